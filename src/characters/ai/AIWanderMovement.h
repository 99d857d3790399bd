#pragma once

#include "characters/ai/AIBaseMovement.h"
#include "engine/object/Ref.h"

namespace kvl {

class Collider;
class WaitZone;

// Roams around its home point (or wherever it stands, when unlimited), pausing between legs.
class AIWander : public AIBaseMovement {
public:
    float ArrivedThreshold = 0;
    float WaitTime = 0;
    float CurrentWaitTime = 0;

    void Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats) override;
    void UpdateSpeed() override;
    void UpdateSpeedFactor() override;
    void Update() override;
    bool HasArrived() const;
    Vector3 GetNextPosition(bool randomizeRotation);
};

// A town pedestrian: roams the pedestrian mesh and stops at closed pedestrian crossings until they open,
// then crosses at double walking speed.
class AIPedestrianBehavior : public AIBaseMovement {
public:
    static constexpr float SPEED_FACTOR_WHILE_CROSSING = 2;

    float WanderArrivedThreshold = 0;
    float WanderWaitTime = 0;
    float WanderCurrentWaitTime = 0;
    bool IsWaiting = false;
    Ref<WaitZone> currentWaitZone;

    bool IsWalking() const override { return true; }
    void Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats) override;
    void Update() override;
    /// The controller calls it when the character's collider enters a trigger.
    virtual void OnTriggerEnter(Collider& other);
    bool HasArrived() const;
    Vector3 GetNextPosition();
    void CheckWaitZone();
    void SetCurrentWaitZone(WaitZone* zone);
    bool IsOppositeToCurrentWaitZone(const WaitZone* zone) const;
};

}  // namespace kvl
