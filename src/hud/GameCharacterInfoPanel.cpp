/*
 * Registers the character panel and counts its redraw requests; a message of another name changes
 * nothing and returns false.
 */
#include "hud/GameCharacterInfoPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameCharacterInfoPanel);

bool GameCharacterInfoPanel::HandleMessage(std::string_view message, const std::any&) {
    if (message != "CharsInfoUpdated") return false;
    ++RedrawsAsked;
    return true;
}

}  // namespace kvl
