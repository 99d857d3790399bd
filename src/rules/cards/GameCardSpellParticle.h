#pragma once

#include <memory>
#include <string>

#include "core/saves/JsonMembers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardSpellTypes.h"

namespace kvl {

class AudioClip;

// A particle effect shown on a spell's caster or target. Saved with the active effect that carries it; the
// particle template is looked up by name when the scene shows it, unless a hit has handed it one of its own.
class GameCardSpellParticle {
public:
    std::string EffectName;  // empty or "*": the projectile's own explosion is shown instead
    bool FollowTarget = false;
    GameCardSpellTypes::ParticlePositions Position = GameCardSpellTypes::ParticlePositions::Feet;
    float EffectScaleFactor = 0;  // the scale at which the particle is shown
    bool NoAudio = false;
    // Loaded resources, never saved (they are left out of the member table below): the template shown in place
    // of the named one, and a clip that plays with the next spawn only.
    Ref<GameObject> EffectPrefab;
    std::shared_ptr<const AudioClip> EffectAudio;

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
