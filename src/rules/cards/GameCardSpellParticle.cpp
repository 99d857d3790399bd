/*
 * Stores the settings of one particle and decides from its name alone whether the projectile's
 * explosion takes its place.
 */
#include "rules/cards/GameCardSpellParticle.h"

#include <utility>

namespace kvl {

GameCardSpellParticle::GameCardSpellParticle(std::string effectName, bool followTarget,
                                             GameCardSpellTypes::ParticlePositions position, float effectScaleFactor,
                                             bool noAudio)
    : EffectName(std::move(effectName)),
      FollowTarget(followTarget),
      Position(position),
      EffectScaleFactor(effectScaleFactor),
      NoAudio(noAudio) {}

// A default-constructed particle has an empty name, so this holds until a real name is set.
bool GameCardSpellParticle::UseProjectileExplosionPrefab() const { return EffectName.empty() || EffectName == "*"; }

}  // namespace kvl
