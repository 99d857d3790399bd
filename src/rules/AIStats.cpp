/*
 * Copies a character's current speeds into the stats; wandering uses the walking speed.
 */
#include "rules/AIStats.h"

#include "rules/LevelCharacter.h"

namespace kvl {

void AIStats::UpdateSpeedStats(const LevelCharacter& chr) {
    RunSpeed = chr.GetRunSpeed();
    WalkSpeed = chr.GetWalkSpeed();
    WanderSpeed = WalkSpeed;
    SpeedFactor = chr.GetMoveSpeedFactor(false);
}

}  // namespace kvl
