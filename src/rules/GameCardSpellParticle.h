#pragma once

#include <string>

#include "core/JsonMembers.h"
#include "rules/GameCardSpellTypes.h"

namespace kvl {

// A particle effect shown on a spell's caster or target. Saved with the active effect that carries it; the
// particle template and its sound are looked up by name when the scene shows it.
class GameCardSpellParticle {
public:
    std::string EffectName;  // empty or "*": the projectile's own explosion is shown instead
    bool FollowTarget = false;
    GameCardSpellTypes::ParticlePositions Position = GameCardSpellTypes::ParticlePositions::Feet;
    float EffectScaleFactor = 0;  // the scale at which the particle is shown
    bool NoAudio = false;

    /// An unnamed particle (used by the JSON reader).
    GameCardSpellParticle() = default;
    /// A particle with the given values, stored unchanged.
    GameCardSpellParticle(std::string effectName, bool followTarget, GameCardSpellTypes::ParticlePositions position,
                          float effectScaleFactor, bool noAudio);

    /// Whether the projectile's explosion stands in for this particle (no name, or "*").
    bool UseProjectileExplosionPrefab() const;

    KVL2_JSON_RECORD(GameCardSpellParticle, KVL2_KEY(EffectName, "en"), KVL2_KEY(FollowTarget, "ft"),
                     KVL2_KEY(Position, "ps"), KVL2_KEY(EffectScaleFactor, "sc"), KVL2_IGNORE(NoAudio))
};

}  // namespace kvl
