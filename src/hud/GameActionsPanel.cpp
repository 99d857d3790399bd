/*
 * Registers the action panel and counts the inventory and level messages it receives.
 */
#include "hud/GameActionsPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActionsPanel);

bool GameActionsPanel::HandleMessage(std::string_view message, const std::any&) {
    if (message == "HeroInventoryUpdated") {
        ++InventoryUpdates;
        return true;
    }
    if (message == "HeroLevelUpdated") {
        ++LevelUpdates;
        return true;
    }
    // Other messages leave both counters alone and are reported as not handled.
    return false;
}

}  // namespace kvl
