/*
 * Shows the current hero from ZTContext and lets the player rename it. Awake wires the buttons and
 * the rename dialog, and LoadData then fills the headline texts, the attribute icons and the
 * weapon panels. The details button toggles a sheet whose lines are built afresh at each opening
 * by LoadStatsDetails and FillStatsDetails. isStatsDetailsVisible and the active state of
 * pnlStatsDetails are set together, and a reload closes the sheet. The hero is fetched anew in
 * each step rather than kept, so a change of hero shows after the next LoadData.
 */
#include "screens/hero/HeroDetailsPanel.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroDetailsPanel);

KVL2_DESCRIBED_FIELDS(HeroDetailsPanel, fields) {
    using P = HeroDetailsPanel;
    fields.Field("editNameDialog", &P::editNameDialog)
        .Field("txtHeroName", &P::txtHeroName)
        .Field("txtHeroLevel", &P::txtHeroLevel)
        .Field("xpBar", &P::xpBar)
        .Field("txtAttack", &P::txtAttack)
        .Field("txtDefense", &P::txtDefense)
        .Field("txtHP", &P::txtHP)
        .Field("txtMP", &P::txtMP)
        .Field("txtAttackValue", &P::txtAttackValue)
        .Field("txtDefenseValue", &P::txtDefenseValue)
        .Field("txtHPValue", &P::txtHPValue)
        .Field("txtMPValue", &P::txtMPValue)
        .Field("txtAvailableStatsPoints", &P::txtAvailableStatsPoints)
        .Field("weaponSingle", &P::weaponSingle)
        .Field("weaponDouble1", &P::weaponDouble1)
        .Field("weaponDouble2", &P::weaponDouble2)
        .Field("heroStats", &P::heroStats)
        .Field("pnlStatsDetails", &P::pnlStatsDetails)
        .Field("gridStatsDetails", &P::gridStatsDetails)
        .Field("gridInfoDetails", &P::gridInfoDetails)
        .Field("statsDetailsTextPrefab", &P::statsDetailsTextPrefab)
        .Field("statsInfoTextPrefab", &P::statsInfoTextPrefab);
}

namespace {

using DamageTypes = ZTConsts::WeaponDamageTypes;

// Whole number with thousands grouped: 12345.6 reads as 12,346 with English separators.
std::string Grouped(double value) { return ZTHelper::FormatString("{0:N0}", {value}); }
std::string GroupedTenths(float value) { return ZTHelper::FormatString("{0:N1}", {value}); }
// Takes a factor, not a percentage: 0.25 reads "25%". PercentOf is for values that are already in
// percent.
std::string Percent(float factor) { return ZTHelper::FormatString("{0:F0}", {factor * 100.0f}) + "%"; }
std::string PercentOf(int value) { return std::to_string(value) + "%"; }

// Markup typed into a name would restyle every text that shows it; stripping repeats until nothing changes,
// since removing one tag can join the pieces of another. Blanks stay as typed.
std::string WithoutMarkup(const std::string& name) {
    std::string text = name;
    for (std::string stripped = Text::StripRichText(text); stripped != text; stripped = Text::StripRichText(text))
        text = std::move(stripped);
    return text;
}

// An empty text counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

std::string StatLine(const char* key, const std::string& value) { return ZRes::GetString(key) + ": " + value; }

// The amount must already be in percent. The text of pctKey follows the number without a space,
// unlike in Adds, so that text has to bring its own sign or spacing.
std::string AddsPct(const char* key, float amount, const char* pctKey) {
    return ZRes::GetString(key) + " +" + Grouped(amount) + ZRes::GetString(pctKey);
}

std::string Adds(const char* key, const std::string& amount, const char* whatKey) {
    return ZRes::GetString(key) + " +" + amount + " " + ZRes::GetString(whatKey);
}

}  // namespace

void HeroDetailsPanel::Awake() {
    try {
        // The callbacks hold this reference instead of a bare pointer and test it before each
        // call, so a click or a dialog result that arrives after the panel is gone does nothing.
        Ref<HeroDetailsPanel> self(this);
        if (editNameDialog) {
            dialogClosed_ = editNameDialog->EditCharNameDialogClosed.Subscribe(
                [self](EditCharNameDialog& dialog, bool result, const std::string& name) {
                    if (self) self->EditNameDialog_EditCharNameDialogClosed(dialog, result, name);
                });
        }
        // The buttons of the layout, the dialog's among them, answer by name, as the other panels' buttons do.
        auto bind = [&](const char* name, void (HeroDetailsPanel::*action)()) {
            // Buttons are found by their object name, so renaming one in the layout leaves it
            // without an action; a name that is not found is passed over silently.
            if (auto* button = SceneObjectExtensions::FindByName<StdButton>(&gameObject(), name, true))
                button->OnClick += [self, action] {
                    if (self) (self.get()->*action)();
                };
        };
        bind("btnEditCharName", &HeroDetailsPanel::ButtonEditCharNameClicked);
        bind("btnDetails", &HeroDetailsPanel::BtnDetailsClicked);
        if (editNameDialog) {
            // These two buttons act on the dialog alone, so their callbacks depend on the dialog's
            // lifetime and not on the panel's. The outcome reaches the panel through
            // EditCharNameDialogClosed.
            Ref<EditCharNameDialog> dialog = editNameDialog;
            auto bindDialog = [&](const char* name, void (EditCharNameDialog::*action)()) {
                if (auto* button = SceneObjectExtensions::FindByName<StdButton>(&dialog->gameObject(), name, true))
                    button->OnClick += [dialog, action] {
                        if (dialog) (dialog.get()->*action)();
                    };
            };
            bindDialog("btnConfirm", &EditCharNameDialog::ButtonConfirmClicked);
            bindDialog("btnCancel", &EditCharNameDialog::ButtonCancelClicked);
        }
        UIHelper::InitComponentSfx(&gameObject());
        // The flag and the panel start out hidden together, so the first click on the details
        // button opens the sheet.
        isStatsDetailsVisible = false;
        SetActive(pnlStatsDetails.get(), false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The dialog is a separate object and may outlive the panel, so its event must let go of the
// handler here.
void HeroDetailsPanel::OnDestroy() { dialogClosed_.Unsubscribe(); }

bool HeroDetailsPanel::IsDialogOpen() const { return editNameDialog && editNameDialog->IsVisible(); }

// Rereads everything from the hero, so it has to be called again after the hero changes. With no
// hero it returns at once and the previous texts stay.
void HeroDetailsPanel::LoadData() {
    try {
        const auto hero = ZTContext::Hero();
        if (!hero) return;
        // Only the shown text is stripped; the stored name is left as it is.
        SetText(txtHeroName.get(), WithoutMarkup(hero->HeroName));
        SetText(txtHeroLevel.get(),
                "<size=30%>" + ZRes::GetString("stdLevel") + "</size> " + std::to_string(hero->CharLevel));
        // Per mille of the level's progress; nearbyint keeps the default rounding, halves to even.
        if (xpBar) xpBar->SetValue(static_cast<int>(std::nearbyint(hero->GetCurrentXpPct() * 10.0f)), 1000);

        SetText(txtAttack.get(), ZRes::GetString("char_stat_attack"));
        SetText(txtDefense.get(), ZRes::GetString("char_stat_defense"));
        SetText(txtHP.get(), ZRes::GetString("char_stat_health"));
        SetText(txtMP.get(), ZRes::GetString("char_stat_mana"));
        // The headline attack value is damage per second; damage without the time factor appears
        // only on the details sheet.
        SetText(txtAttackValue.get(), Grouped(hero->GetCurrentDamagePerSecond(true)));
        SetText(txtDefenseValue.get(), Grouped(hero->GetCurrentArmor(DamageTypes::None, true)));
        SetText(txtHPValue.get(), Grouped(hero->GetMaxHealthPoints()));
        SetText(txtMPValue.get(), Grouped(hero->GetMaxMagicPoints()));

        SetText(txtAvailableStatsPoints.get(),
                "<size=70%>" + ZRes::GetString("heroStatPoints") + ": </size><color=#EFCC11>" +
                    std::to_string(hero->AvailableStatsPoints) + "</color>   <size=70%>" +
                    ZRes::GetString("heroSpellPoints") + ": </size><color=#EFCC11>" +
                    std::to_string(hero->AvailableSpellPoints) + "</color>");

        const StdStats stats = hero->GetCurrentStats();
        const int values[] = {stats.Str, stats.Dex, stats.Int, stats.Con};
        // The index does double duty: it picks the value and is passed on as the attribute's
        // number, which the icon panel casts to CharStatsTypes. The order of values, of heroStats
        // and of that enum must therefore agree. Missing icons are tolerated, and those past the
        // fourth are left alone.
        for (std::size_t i = 0; i < heroStats.size() && i < 4; ++i)
            if (heroStats[i]) heroStats[i]->SetCurrentStat(static_cast<int>(i), values[i]);

        const auto firearm = hero->Firearm();
        // One large weapon panel or a pair, never both: without a firearm the single panel shows
        // the weapon, with one the weapon takes the first panel of the pair and the firearm the
        // second.
        SetActive(weaponSingle.get(), !firearm);
        SetActive(weaponDouble1.get(), firearm != nullptr);
        SetActive(weaponDouble2.get(), firearm != nullptr);
        if (firearm) {
            if (weaponDouble1) weaponDouble1->SetCurrentEquipment(hero->Weapon(), 0);
            if (weaponDouble2) weaponDouble2->SetCurrentEquipment(firearm, 1);
        } else if (weaponSingle) {
            weaponSingle->SetCurrentEquipment(hero->Weapon(), 0);
        }

        // The sheet is filled only when it is opened, so an open one would go on showing the old
        // numbers. Closing it makes the next click build it from the current hero.
        isStatsDetailsVisible = false;
        SetActive(pnlStatsDetails.get(), false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroDetailsPanel::ButtonEditCharNameClicked() {
    try {
        const auto hero = ZTContext::Hero();
        if (!editNameDialog || !hero) return;
        // The dialog receives the stored name, not the stripped one shown on the panel.
        editNameDialog->SetCurrentCharName(hero->HeroName);
        editNameDialog->Show();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void HeroDetailsPanel::EditNameDialog_EditCharNameDialogClosed(EditCharNameDialog&, bool result,
                                                               const std::string& newCharName) {
    try {
        // A closing without confirmation or with a blank entry keeps the old name.
        if (!result || IsBlank(newCharName)) return;
        const auto hero = ZTContext::Hero();
        if (!hero) return;
        // A name that was nothing but markup would leave the hero nameless: it changes nothing.
        std::string name = WithoutMarkup(newCharName);
        if (IsBlank(name)) return;
        // The move empties the local string, so the text below has to be set from the hero.
        hero->HeroName = std::move(name);
        SetText(txtHeroName.get(), hero->HeroName);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The panel is activated before the routine starts, so the lines are added to a visible layout.
// Closing starts nothing and leaves the old lines in place until the next opening clears them.
void HeroDetailsPanel::BtnDetailsClicked() {
    try {
        isStatsDetailsVisible = !isStatsDetailsVisible;
        SetActive(pnlStatsDetails.get(), isStatsDetailsVisible);
        if (isStatsDetailsVisible) StartRoutine(LoadStatsDetails());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The copy is activated explicitly, so the template itself may be kept inactive. Without a
// template or a grid the line is dropped quietly.
void HeroDetailsPanel::AddLine(GameObject* prefab, GameObject* grid, const std::string& text) {
    if (!prefab || !grid) return;
    GameObject& line = Instantiate(*prefab, &grid->transform());
    line.SetActive(true);
    SetText(line.GetComponentInChildren<Text>(true), text);
}

void HeroDetailsPanel::AddStats(const std::string& text) {
    AddLine(statsDetailsTextPrefab.get(), gridStatsDetails.get(), text);
}

void HeroDetailsPanel::AddInfo(const std::string& text) {
    AddLine(statsInfoTextPrefab.get(), gridInfoDetails.get(), text);
}

// Violet-blue marks an increased value and orange any other.
void HeroDetailsPanel::SetStatsText(Text* text, int value, bool isIncreased) const {
    if (!text) return;
    text->set_text(std::to_string(value));
    text->set_color(isIncreased ? Color(0.45f, 0.4f, 1.0f, 1.0f) : Color(0.95f, 0.5f, 0.12f, 1.0f));
}

// Both grids are cleared before the hero is looked up, so lines never pile up over repeated
// openings, and without a hero the sheet is left empty.
void HeroDetailsPanel::FillStatsDetails() {
    if (gridStatsDetails) UIHelper::DestroyChildren(&gridStatsDetails->transform());
    if (gridInfoDetails) UIHelper::DestroyChildren(&gridInfoDetails->transform());
    const auto hero = ZTContext::Hero();
    if (!hero) return;
    const Hero& h = *hero;
    const StdStats stats = h.GetCurrentStats();
    const std::string perSecond = "/" + ZRes::GetString("charStatsSeconds");

    AddStats(StatLine("charStatsDamage", Grouped(h.GetCurrentDamage(true))));
    AddStats(StatLine("charStatsDps", Grouped(h.GetCurrentDamagePerSecond(true))));
    AddStats(StatLine("charStatsArmor", Grouped(h.GetCurrentArmor(DamageTypes::None, true))));
    // The reductions are factors, so 0.35 reads "35%".
    AddStats(StatLine("charStatsDmgRed", Percent(h.GetCurrentDamageReduction(DamageTypes::CutBlunt))));
    AddStats(StatLine("charStatsArmorSpell", Grouped(h.GetCurrentArmor(DamageTypes::Magic, true))));
    AddStats(StatLine("charStatsDmgRedSpell", Percent(h.GetCurrentDamageReduction(DamageTypes::Magic))));
    AddStats(StatLine("charStatsHP", Grouped(h.GetMaxHealthPoints())));
    AddStats(StatLine("charStatsMP", Grouped(h.GetMaxMagicPoints())));
    AddStats(StatLine("charStatsHPRegen", Grouped(h.GetRegenHpPerSecond()) + perSecond));
    AddStats(StatLine("charStatsMPRegen", Grouped(h.GetRegenMpPerSecond()) + perSecond));
    // Block, dodge and critical chance come in percent already and must not go through Percent,
    // which would multiply them by 100. Dodge is formatted separately to cut its decimals.
    AddStats(StatLine("charStatsBlockPct", PercentOf(h.GetBlockPct())));
    AddStats(StatLine("charStatsDodgePct", ZTHelper::FormatString("{0:F0}", {h.GetDodgePct()}) + "%"));
    AddStats(StatLine("charStatsCritPct", PercentOf(h.GetCriticalPct())));
    // An empty line sets the combat values apart from the speed, leech and loot factors.
    AddStats("");
    AddStats(StatLine("charStatsMoveSpeed", Percent(h.GetMoveSpeedFactor(false))));
    AddStats(StatLine("charStatsAtkSpeed", Percent(h.GetAttackSpeedFactor())));
    AddStats(StatLine("charStatsLifeLeech", Percent(h.GetLifeLeechFactor())));
    AddStats(StatLine("charStatsMagicLeech", Percent(h.GetManaLeechFactor())));
    AddStats(StatLine("charStatsGoldFound", Percent(h.GetCurrentGoldFactor())));
    // Luck is a bonus counted from zero, while the gold factor is printed as it comes. Adding 1
    // makes no luck read "100%" and a luck of 0.2 read "120%".
    AddStats(StatLine("charStatsDropLuck", Percent(h.GetCurrentLuckFactor() + 1.0f)));

    const auto weapon = h.Weapon();
    // The weapon decides which attribute gets the damage line: Intelligence for magic damage,
    // Dexterity for a bow, Strength for anything else, bare hands included. Magic is tested first,
    // so a bow with magic damage counts as magic and exactly one damage line is added.
    const bool magic = weapon && weapon->DamageType == DamageTypes::Magic;
    const bool bow = !magic && weapon && weapon->IsBow();
    const auto S = static_cast<float>(stats.Str);
    const auto D = static_cast<float>(stats.Dex);
    const auto I = static_cast<float>(stats.Int);
    // Each point of Strength adds 1.1 percent, so 50 points read +55. This rate and the others
    // below, except mana regeneration, are repeated in HeroStatDetailsPanel::EffectArguments and
    // have to be changed in both places.
    if (!magic && !bow) AddInfo(AddsPct("charStatsStrengthAdd", S * 0.011f * 100.0f, "charStatsPctDamage"));
    AddInfo(Adds("charStatsStrengthAdd", Grouped(stats.Str), "charStatsArmor"));
    if (bow) AddInfo(AddsPct("charStatsDexterityAdds", D * 0.008f * 100.0f, "charStatsPctDamage"));
    // One decimal is kept because a point is worth only 0.08: 30 Dexterity give +2.4.
    AddInfo(ZRes::GetString("charStatsDexterityAdds") + " +" + GroupedTenths(D * 0.08f) +
            ZRes::GetString("charStatsPctCritical"));
    // With 10 Intelligence the three lines read +250 mana, +1.5 mana regeneration and +20 spell
    // armor.
    AddInfo(Adds("charStatsIntelligenceAdd", Grouped(stats.Int * 25), "charStatsMP"));
    AddInfo(Adds("charStatsIntelligenceAdd", GroupedTenths(I * 0.15f), "charStatsMPSecRegen"));
    AddInfo(Adds("charStatsIntelligenceAdd", Grouped(stats.Int * 2), "charStatsArmorSpell"));
    if (magic) AddInfo(AddsPct("charStatsIntelligenceAdd", I * 0.005f * 100.0f, "charStatsPctDamage"));
    AddInfo(Adds("charStatsConstitutionAdd", Grouped(stats.Con * 100), "charStatsHP"));
}

// A failure while filling is logged here, and the routine still goes on to refresh the layout with
// the lines that were added.
Routine HeroDetailsPanel::LoadStatsDetails() {
    try {
        FillStatsDetails();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("ERROR:") + e.what());
    }
    // The refresh waits for the end of the frame in which the lines were replaced. The panel may
    // be destroyed during the wait, so it is tested only afterwards.
    co_await WaitForEndOfFrame{};
    // Hiding and showing again lets the layout take the freshly added lines.
    if (pnlStatsDetails) {
        pnlStatsDetails->SetActive(false);
        pnlStatsDetails->SetActive(true);
        UIHelper::RefreshLayout(pnlStatsDetails.get());
    }
}

}  // namespace kvl
