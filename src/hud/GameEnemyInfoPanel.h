#pragma once

#include <array>
#include <memory>

#include "engine/object/Behaviour.h"
#include "rules/LevelCharacter.h"

namespace kvl {

// The HUD panel of the hero's current enemies (up to three). Until the HUD lands it is a stand-in that keeps what it is
// told.
class GameEnemyInfoPanel : public Behaviour {
public:
    /// Shows the first, second or third enemy (null clears it).
    void SetCharacter1(std::shared_ptr<LevelCharacter> character) { Characters[0] = std::move(character); }
    void SetCharacter2(std::shared_ptr<LevelCharacter> character) { Characters[1] = std::move(character); }
    void SetCharacter3(std::shared_ptr<LevelCharacter> character) { Characters[2] = std::move(character); }

    /// The enemies shown.
    std::array<std::shared_ptr<LevelCharacter>, 3> Characters;
};

}  // namespace kvl
