#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class LevelCharacter;
class Vehicle;

// Movement and perception parameters of a computer-controlled character. The character controller fills
// the sight, reach and mask values from itself; the speeds come from the character and are refreshed
// whenever its speed factors change. Never saved.
class AIStats {
public:
    float ColliderRadius = 0;
    float RunSpeed = 0;
    float WalkSpeed = 0;
    float AngularSpeed = 240;
    float WanderMaxDistance = 10;
    bool WanderIsUnlimited = false;
    float WanderWaitTime = 0;  // seconds
    float WanderSpeed = 0;
    float FallbackSpeed = 0;
    float FleeSpeed = 0;
    float SpeedFactor = 0;
    float ViewFOV = 0;
    float ViewDistance = 0;
    float WakeDistance = 0;
    float FindTargetDistance = 0;
    Vector3 ViewPivotOffset;
    Vector3 AttackPivotOffset;
    bool IsAttackRanged = false;
    float RangedAttackDistance = 0;
    float RangedAttackAngle = 90;  // 360 for a static tower
    float MeleeAttackDistance = 0;
    bool WanderUsePedestrianAreaMask = false;
    int AttackTargetMask = 0;
    int AttackIgnoreMask = 0;

    /// Speeds from the character: run and walk speed, wander speed (the walk speed) and move factor.
    void UpdateSpeedStats(const LevelCharacter& chr);
};

// Movement and attack parameters of an AI-driven vehicle, from its vehicle record. Never saved.
class AIVehicleStats {
public:
    // Navigation-agent speed per km/h of road speed.
    static constexpr float AgentSpeedPerKph = 0.12f;

    float MovementSpeed = 0;
    float AngularSpeed = 90;
    int AttackTargetMask = 0;
    int AttackIgnoreMask = 0;

    AIVehicleStats() = default;
    /// The vehicle's traffic top speed as the agent speed; the masks stay empty.
    explicit AIVehicleStats(const Vehicle& vehicle);
};

}  // namespace kvl
