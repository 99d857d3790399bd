#pragma once

#include <any>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The touch action panel: attack, roll, weapons, spells, potions and the menu buttons. Until the HUD lands it is a
// stand-in that keeps what it is told.
class GameActionsPanel : public Behaviour {
public:
    Event<> OpenInventoryClicked;
    Event<> HeroManagementClicked;
    Event<> QuickHpPotionClicked;
    Event<> QuickMpPotionClicked;
    Event<> PauseClicked;
    Event<> ReloadWeaponClicked;
    Event<> WorldMapClicked;

    /// Refreshes allies, spell buttons, weapon, potion counters and the level-up badge.
    void UpdateUI() { ++UpdatesAsked; }
    /// Shows or hides the hero's action controls, with the second flag also the movement and menu controls.
    void SetActionsEnabled(bool enabled, bool applyToCommonButtons) {
        ActionsEnabled = enabled;
        CommonButtonsEnabled = applyToCommonButtons ? enabled : CommonButtonsEnabled;
    }
    /// "HeroInventoryUpdated" refreshes the potion counters, "HeroLevelUpdated" the level-up marker.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    int UpdatesAsked = 0;
    bool ActionsEnabled = true;
    bool CommonButtonsEnabled = true;
    int InventoryUpdates = 0;
    int LevelUpdates = 0;
};

}  // namespace kvl
