#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace kvl {

// The timing of one animation of a character: its authored and its played length, and the fractions of the
// played time at which damage lands, the lock ends, a projectile leaves or a trail shows.
struct CharAnimationProperties {
    float BaseLength = 0;                   // seconds of the clip of that name
    float SpawnProjectileOrTrailDelay = 0;  // ranged: seconds to the release; melee: share of the time to the trail
    float TargetLength = 0;                 // seconds the animation takes in play at attack speed 1
    float DamageDelayFactor = 0;            // share of the attack time at which a melee hit resolves
    float LockTimeFactor = 0;               // share of the attack time the character stays locked
    std::string TrailDirection;             // swing-trail direction code
    int TrailType = 0;                      // 0 normal, 1 heavy
    Vector3 TrailOffset;
    std::string SfxType;             // attack sound key
    float IKHandsFactorStart = 0;    // share of the play time after which the left hand takes the weapon
    float IKHandsFactorEnd = 0;      // further share after which it lets go again
    bool IKHandsOnMovement = false;  // the left hand stays on the weapon while walking
};

}  // namespace kvl
