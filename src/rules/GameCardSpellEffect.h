#pragma once

#include <string>

#include "rules/GameCardSpellTypes.h"

namespace kvl {

// One effect of a spell: what it does and how strongly. This holds what the equipment figures read of it
// (the damage factor of passive spells); the effect's targeting, timing and particles join it with the
// spell rules.
class GameCardSpellEffect {
public:
    std::string EffectId;
    GameCardSpellTypes::EffectTypes EffectType = GameCardSpellTypes::EffectTypes::None;
    float Value = 0;  // strength at the card's level; for the factor types 0.3 means 30 %

    /// An effect with a new GUID as its id.
    GameCardSpellEffect();
};

}  // namespace kvl
