#include "rules/characters/AIStats.h"

#include "data/characters/Vehicle.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

void AIStats::UpdateSpeedStats(const LevelCharacter& chr) {
    RunSpeed = chr.GetRunSpeed();
    WalkSpeed = chr.GetWalkSpeed();
    WanderSpeed = WalkSpeed;
    SpeedFactor = chr.GetMoveSpeedFactor(false);
}

// The same conversion as the traffic's own speed helper, which the rules cannot reach.
AIVehicleStats::AIVehicleStats(const Vehicle& vehicle) : MovementSpeed(vehicle.TrafficMaxSpeed * AgentSpeedPerKph) {}

}  // namespace kvl
