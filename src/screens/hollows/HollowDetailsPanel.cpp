/*
 * Shows one ally in a details panel and offers the single action that fits the screen: a level-up
 * in hero management, a purchase otherwise. SetHollow stores the ally and redraws everything from
 * it, and the button handlers later act on that stored ally. DetailsMode is read during the
 * redraw, so it has to be set before SetHollow is called. A change to the ally or the hero's level
 * shows only after another SetHollow.
 */
#include "screens/hollows/HollowDetailsPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/Button.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowDetailsPanel);

void HollowDetailsPanel::Awake() {
    BindActionButtons();
    for (std::size_t i = 0; i < SpellIcons.size(); ++i) {
        if (!SpellIcons[i]) continue;
        // The listener holds a Ref and tests it at click time, so it does not rely on the panel
        // still being there. The index is copied because the loop variable is gone by then.
        Ref<HollowDetailsPanel> self(this);
        const int index = static_cast<int>(i);
        AddButtonOnClickListener(SpellIcons[i]->gameObject().GetComponent<Button>(), [self, index] {
            if (self) self->BtnSpellClicked(index);
        });
    }
    InitGUI();
}

bool HollowDetailsPanel::IsDialogOpen() const { return IsWindowOpen(spellDetails.get()); }

// An ally has to stay below the hero's level to be raised: with a hero at level 5, an ally at 4
// can go up and one at 5 cannot. Without an ally or a hero the answer is false.
bool HollowDetailsPanel::CanLevelUp() const {
    auto hero = ZTContext::Hero();
    return Ally && hero && Ally->CharLevel < hero->CharLevel;
}

void HollowDetailsPanel::SetHollow(AllyPtr ally) {
    try {
        // Stored before anything is drawn, because the button and spell handlers read this field.
        // If drawing fails halfway, the new ally stays set.
        Ally = std::move(ally);
        if (!Ally) {
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        const auto* build = Ally->BuildStats.get();
        // An ally without build stats is shown as a peasant of no class instead of failing.
        const auto rarity = build ? build->AllyRarity : ZTConsts::AllyRarities::A_Peasant;
        SetText(txtHollowName.get(), Ally->Name);
        SetText(txtHollowClass.get(),
                CardsHelper::GetAllyClassName(build ? build->CharClass : ZTConsts::CharacterClasses::none));
        SetText(txtHollowRarity.get(), "<color=" + CardsHelper::GetRarityForegroundColor(rarity) + ">" +
                                           CardsHelper::GetHollowRarityName(rarity) + "</color>");
        SetText(txtHollowLevel.get(),
                "<size=50%>" + ZRes::GetString("stdLevel") + "</size> " + std::to_string(Ally->CharLevel));
        // Hidden first and shown again only for a purchase, so a panel that changes mode does not
        // keep an old cost line.
        SetActive(CostPanel.get(), false);
        if (DetailsMode == DetailsModes::ShopPurchase && CostPanel) {
            SetActive(CostPanel.get(), true);
            CostPanel->SetCosts(Ally->GetGemsCost(), Ally->GetGoldCost(), Ally->GetKelvarsCost());
        }
        HollowStatIconPanel::ShowStatsOf(*Ally, statIconAttack.get(), statIconDefense.get(), statIconSpeed.get(),
                                         statIconHealth.get());
        // Counts the icons in use, so the next loop can clear the rest. With 2 spells and 4 icons
        // it ends at 2 and icons 2 and 3 are cleared; with 5 spells and 4 icons it ends at 4 and
        // the fifth spell is only logged.
        std::size_t shown = 0;
        for (std::size_t i = 0; i < Ally->Spells.size(); ++i) {
            if (i >= SpellIcons.size()) {
                LogHelper::LogDebugError("Not enough spell icons!", this);
                continue;
            }
            if (SpellIcons[i]) SpellIcons[i]->SetCurrentSpell(Ally->Spells[i], static_cast<int>(i));
            shown = i + 1;
        }
        for (std::size_t i = shown; i < SpellIcons.size(); ++i)
            if (SpellIcons[i]) SpellIcons[i]->SetCurrentSpell(nullptr, -1);
        SetActive(SpellsPanel.get(), !Ally->Spells.empty());
        auto weapon = Ally->GetCurrentEquipment(ZTConsts::EquipCategories::Weapon);
        // With no weapon equipped the icon shows the ally's unarmed weapon.
        if (!weapon) weapon = Ally->GetUnarmedWeapon();
        if (WeaponIcon) WeaponIcon->sprite = LevelPrefabs::GetEquipmentIcon(weapon.get());
        // Every action button is switched off first, so the one chosen below is the only one left
        // visible, whatever the last ally showed.
        for (StdButton* button : {btnAction1.get(), btnAction2.get(), btnAction3.get(), btnAction1Locked.get(),
                                  btnAction2Locked.get(), btnAction3Locked.get()})
            SetActive(button, false);
        for (StdButton* button : {btnAction1Locked.get(), btnAction2Locked.get(), btnAction3Locked.get()})
            if (button) button->SetEnabled(false);
        const auto show = [this](StdButton* button, const char* key, bool enabled) {
            if (!button) return;
            SetActive(button, true);
            button->SetEnabled(enabled);
            button->SetText(ZRes::GetString(key));
        };
        // The level-up uses the second button or its locked twin, depending on CanLevelUp. Any
        // other mode offers the purchase on the first button.
        if (DetailsMode == DetailsModes::HeroManagement) {
            if (CanLevelUp())
                show(btnAction2.get(), "hollowLevelUp", true);
            else
                show(btnAction2Locked.get(), "hollowLevelUpLocked", false);
        } else {
            show(btnAction1.get(), "hollowBuy", true);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HollowDetailsPanel::BtnAction1Clicked() {
    if (DetailsMode == DetailsModes::ShopPurchase && !OnButtonPurchaseClicked.empty())
        OnButtonPurchaseClicked.Invoke(Ally);
}

void HollowDetailsPanel::BtnAction2Clicked() {
    // CanLevelUp is asked again at the click, since either level may have changed after the button
    // was drawn.
    if (DetailsMode == DetailsModes::HeroManagement && CanLevelUp() && !OnButtonLevelUpClicked.empty())
        OnButtonLevelUpClicked.Invoke(Ally);
}

void HollowDetailsPanel::BtnSpellClicked(int spellIdx) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!Ally || !spellDetails || spellIdx < 0) return;
    const auto index = static_cast<std::size_t>(spellIdx);
    if (index >= Ally->Spells.size() || index >= SpellIcons.size()) return;
    spellDetails->Show(Ally->Spells[index]);
}

}  // namespace kvl
