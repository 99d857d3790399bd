#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "rules/LevelCharacter.h"

namespace kvl {

// The HUD panel of one party member's health, mana and level (the hero's unless it is an ally's). Until the HUD lands
// it is a stand-in that keeps what it is told.
class GameCharacterInfoPanel : public Behaviour {
public:
    bool IsAlly = false;

    /// Shows the character.
    void SetCharacter(std::shared_ptr<LevelCharacter> character) { Character = std::move(character); }
    /// "CharsInfoUpdated" asks for a full redraw on the next update.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    /// The character shown.
    std::shared_ptr<LevelCharacter> Character;
    /// How often a redraw was asked.
    int RedrawsAsked = 0;
};

}  // namespace kvl
