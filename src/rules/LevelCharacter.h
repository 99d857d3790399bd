#pragma once

#include <memory>
#include <vector>

#include "rules/GameCardSpell.h"

namespace kvl {

// The base record of every character. This holds what the equipment figures read (the spells the character
// knows); the rest of the character's record joins it with the character rules.
class LevelCharacter {
public:
    std::vector<std::shared_ptr<GameCardSpell>> Spells;  // empty for a new character

    virtual ~LevelCharacter() = default;
};

}  // namespace kvl
