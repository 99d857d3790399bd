/*
 * Fills the details of the selected spell and decides whether it can be learned. SetSpell is the
 * centre: it stores the spell, writes the texts, picks one pair of learn buttons and asks
 * CheckLearn which button of the pair to show. Clicks go out as events carrying a card, so the
 * learning itself is left to the subscriber. A change made in the bindings dialog comes back
 * through its closed event, which refills the panel and then asks the tree to reload.
 */
#include "screens/spells/HeroSpellDetailsPanel.h"

#include <exception>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellDetailsPanel);

namespace {

// Builds rich text: the localized label at size 20, then the value in coloured italics.
std::string Valued(const char* key, const std::string& value) {
    return "<size=20>" + ZRes::GetString(key) + "</size> <color=#f1d852><i>" + value + "</i></color>";
}

// The predecessor is the spell one row up in the same category and column: a spell at column 2,
// row 3 needs the hero to own the one at column 2, row 2. Its level does not matter.
bool OwnsPredecessor(const Hero& hero, const GameCardSpell& spell) {
    for (const auto& known : hero.Spells)
        if (known && known->SpellCategory == spell.SpellCategory && known->TreeCol == spell.TreeCol &&
            known->TreeRow == spell.TreeRow - 1)
            return true;
    return false;
}

// Searches the whole category tree, because the hero does not own the spell being named. Gives an
// empty string when the tree has no entry there.
std::string PredecessorName(const GameCardSpell& spell) {
    for (const auto& entry : CardsHelper::GetHeroSpellTree(spell.SpellCategory))
        if (entry && entry->TreeCol == spell.TreeCol && entry->TreeRow == spell.TreeRow - 1) return entry->Name;
    return {};
}

}  // namespace

void HeroSpellDetailsPanel::Awake() {
    // The handlers capture a Ref and test it before calling, instead of relying on a raw pointer
    // to the panel.
    Ref<HeroSpellDetailsPanel> self(this);
    // Both learn buttons lead to the same handler; the locked twins get none here, as they only
    // show the reason.
    for (StdButton* button : {btnLearn.get(), btnLearnBinding.get()})
        if (button)
            subscriptions_.push_back(button->OnClick.Subscribe([self] {
                if (self) self->BtnLearnClick();
            }));
    if (btnBinding)
        subscriptions_.push_back(btnBinding->OnClick.Subscribe([self] {
            if (self) self->BtnBindingClick();
        }));
    if (!bindingsDlg) return;
    subscriptions_.push_back(bindingsDlg->SpellBindingsDialogClosed.Subscribe([self] {
        if (self) self->BindingsDlg_SpellBindingsDialogClosed();
    }));
    // The dialog leaves its buttons to its owner: binding button i chooses action button i + 1.
    Ref<HeroSpellBindingsDialog> dialog = bindingsDlg;
    for (std::size_t i = 0; i < bindingsDlg->btnBindings.size(); ++i)
        if (StdButton* button = bindingsDlg->btnBindings[i].get())
            subscriptions_.push_back(button->OnClick.Subscribe([dialog, i] {
                if (dialog) dialog->ButtonBindingClicked(static_cast<int>(i) + 1);
            }));
    if (StdButton* close = bindingsDlg->btnClose.get())
        subscriptions_.push_back(close->OnClick.Subscribe([dialog] {
            if (dialog) dialog->ButtonCloseClicked();
        }));
}

void HeroSpellDetailsPanel::OnDestroy() {
    // The tokens cover the dialog's event and buttons as well as the panel's own buttons.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool HeroSpellDetailsPanel::IsDialogOpen() const { return bindingsDlg && bindingsDlg->IsVisible(); }

std::shared_ptr<GameCardSpell> HeroSpellDetailsPanel::CardToLearn(const std::shared_ptr<GameCardSpell>& spell) {
    if (!spell) return nullptr;
    return spell->IsEquipped ? CardsHelper::GetSpellNextLevel(*spell) : spell;
}

// Checks run in order: hero, next level, hero level, predecessor, spell points. isRequirementOk
// speaks for the hero level alone, so it can be true while the result is false.
bool HeroSpellDetailsPanel::CheckLearn(const GameCardSpell& spell, std::string& reason, bool& isRequirementOk,
                                       bool& isMaxReached, bool& isPrevSpellRequired) {
    isRequirementOk = isMaxReached = isPrevSpellRequired = false;
    reason.clear();
    const auto hero = ZTContext::Hero();
    if (!hero) return false;
    // A learned spell is judged by the next level's requirement: if the owned level needs hero
    // level 2 and the next needs 5, then 5 counts.
    int level = spell.MinHeroLevel;
    if (spell.IsEquipped) {
        const auto next = CardsHelper::GetSpellNextLevel(spell);
        if (!next) {
            reason = ZRes::GetString("spellMaxLevelReached");
            isMaxReached = true;
            return false;
        }
        level = next->MinHeroLevel;
    }
    if (hero->CharLevel < level)
        reason = ZRes::GetString("spellMinLevelRequired") + " " + std::to_string(level);
    else
        isRequirementOk = true;
    // Checked even when the hero level is too low, and its reason then replaces the level text.
    // Row 1 has no predecessor. For a level 3 hero, a spell needing level 5 with its predecessor
    // missing ends with the predecessor's name as the reason and isRequirementOk false.
    if (!spell.IgnoreDependency && spell.TreeRow > 1 && !OwnsPredecessor(*hero, spell)) {
        reason = ZRes::GetString("spellRequiresPrev") + " " + PredecessorName(spell);
        isPrevSpellRequired = true;
        return false;
    }
    // With no spell points left the result is false, yet no reason is set for it.
    return hero->AvailableSpellPoints > 0 && isRequirementOk;
}

bool HeroSpellDetailsPanel::IsLearnEnabled(StdButton* lockedButton, bool& isRequirementOk, bool& isMaxReached,
                                           bool& isPrevSpellRequired) const {
    isRequirementOk = isMaxReached = isPrevSpellRequired = false;
    if (!Spell) return false;
    std::string reason;
    const bool enabled = CheckLearn(*Spell, reason, isRequirementOk, isMaxReached, isPrevSpellRequired);
    // An empty reason leaves the button's text alone. SetSpell calls this only when the hero has
    // spell points, and a refusal then comes with a reason.
    if (lockedButton && !reason.empty()) lockedButton->SetText(reason);
    return enabled;
}

std::string HeroSpellDetailsPanel::LearnLabel(int level) const {
    return "<size=50%>" + ZRes::GetString("spellLearn") + "</size>\n" + ZRes::GetString("stdLevel") + " " +
           std::to_string(level);
}

void HeroSpellDetailsPanel::SetSpell(std::shared_ptr<GameCardSpell> spell) {
    try {
        Spell = std::move(spell);
        if (!Spell) {
            // The old texts stay in place while hidden; the next spell activates the panel again
            // and overwrites them.
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        const GameCardSpell& shown = *Spell;
        const auto next = CardsHelper::GetSpellNextLevel(shown);

        SetText(txtHeaderTitle.get(), ZRes::GetString("spellDetailsTitle"));
        SetText(txtItemName.get(), shown.Name);
        SetText(txtLevel.get(),
                Valued("stdLevel", std::to_string(shown.SpellLevel) + " / " + std::to_string(shown.MaxSpellLevel)));

        // All four are hidden first because the branches below only switch labels on; otherwise a
        // passive spell shown after an active one would keep its cooldown.
        for (Text* text : {txtPassiveLabel.get(), txtToggleLabel.get(), txtCooldown.get(), txtMagicCost.get()})
            SetActive(text, false);
        // Passive takes precedence over toggle, and the cooldown appears only for a spell that is
        // neither. The magic cost below is independent of this choice.
        if (shown.IsPassive)
            SetActive(txtPassiveLabel.get(), true);
        else if (shown.IsToggle)
            SetActive(txtToggleLabel.get(), true);
        else
            SetTextAndActive(txtCooldown.get(),
                             Valued("spellCooldown", ZTHelper::FormatString("{0}", {shown.CooldownTime}) + "s"));
        if (shown.MagicCost > 0)
            SetTextAndActive(txtMagicCost.get(), Valued("spellMagicCost", std::to_string(shown.MagicCost)));

        if (imgItemIcon) imgItemIcon->sprite = LevelPrefabs::GetSpellIcon(shown);

        std::string description = shown.Description;
        // The preview text comes from the next level's card, not from the shown one, and is left
        // out at the last level.
        if (next && !next->NextLevelDescription.empty())
            description += "\n\n<color=#ABDDE8FF><size=70%><b>" + ZRes::GetString("spellNextLevel") + ":</size></b>\n" +
                           next->NextLevelDescription + "</color>";
        SetText(txtSpellDesc.get(), description);

        const bool requirements = !shown.RequiredWeaponCategories.empty();
        SetActive(titleWeaponRequirements.get(), requirements);
        SetActive(txtWeaponRequirements.get(), requirements);
        if (requirements) SetText(txtWeaponRequirements.get(), shown.GetRequiredWeaponCategoriesDesc());

        const auto hero = ZTContext::Hero();
        // Without spell points even the locked buttons are hidden, so no reason is displayed.
        if (!hero || hero->AvailableSpellPoints <= 0) {
            for (StdButton* button :
                 {btnLearn.get(), btnLearnLocked.get(), btnLearnBinding.get(), btnLearnLockedBinding.get()})
                SetActive(button, false);
        } else {
            StdButton* learn = btnLearn.get();
            StdButton* locked = btnLearnLocked.get();
            // A spell not yet learned offers its own level: a level 1 card is labelled with level
            // 1. A learned one offers the level of its next card.
            if (!shown.IsEquipped) {
                SetActive(btnLearnBinding.get(), false);
                SetActive(btnLearnLockedBinding.get(), false);
                if (learn) learn->SetText(LearnLabel(shown.SpellLevel));
            } else if (shown.IsPassive) {
                SetActive(btnLearnBinding.get(), false);
                SetActive(btnLearnLockedBinding.get(), false);
                // At the last level there is no next card and the label is left as it was;
                // CheckLearn then refuses, so the locked button shows instead.
                if (next && learn) learn->SetText(LearnLabel(next->SpellLevel));
            } else {
                SetActive(btnLearn.get(), false);
                SetActive(btnLearnLocked.get(), false);
                // From here learn and locked point at the binding pair, so the shared code below
                // fills and toggles that pair while the plain one stays hidden.
                learn = btnLearnBinding.get();
                locked = btnLearnLockedBinding.get();
                if (next && learn) learn->SetText(LearnLabel(next->SpellLevel));
            }
            bool requirementOk = false, maxReached = false, prevRequired = false;
            const bool enabled = IsLearnEnabled(locked, requirementOk, maxReached, prevRequired);
            // Exactly one button of the chosen pair is shown.
            SetActive(learn, enabled);
            SetActive(locked, !enabled);
        }

        // Only a learned spell that is not passive can be bound. A ButtonBinding of 3 shows as 3,
        // while 0 shows the text for an empty binding.
        const bool bindable = shown.IsEquipped && !shown.IsPassive;
        SetActive(btnBinding.get(), bindable);
        if (bindable && btnBinding)
            btnBinding->SetText(
                "<size=50%>" + ZRes::GetString("spellBinding") + "</size>\n<b>" +
                (shown.ButtonBinding > 0 ? std::to_string(shown.ButtonBinding) : ZRes::GetString("spellBindingEmpty")) +
                "</b>");
    } catch (const std::exception& e) {
        // A failure ends the fill at that point; what was already set stays.
        LogHelper::LogException(e, this);
    }
}

void HeroSpellDetailsPanel::BtnLearnClick() {
    if (OnButtonLearnClicked.empty()) return;
    // At the last level CardToLearn gives null and no event is raised.
    if (auto card = CardToLearn(Spell)) OnButtonLearnClicked.Invoke(card);
}

void HeroSpellDetailsPanel::BtnBindingClick() {
    if (Spell && bindingsDlg) bindingsDlg->Show(Spell);
}

void HeroSpellDetailsPanel::BindingsDlg_SpellBindingsDialogClosed() {
    // A false Result means there is nothing to refresh, so neither the panel nor the tree is
    // touched.
    if (!bindingsDlg || !bindingsDlg->Result) return;
    SetSpell(Spell);
    if (!ReloadSpellsTree.empty()) ReloadSpellsTree.Invoke(Spell);
}

}  // namespace kvl
