#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/ai/AIBaseMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace kvl {

class AllyController;
class CharBaseController;
class CharTargetController;
class GameObject;
class Transform;

// A charging attack: runs at high speed to a fixed point; a refused request ends the charge.
class AICharge : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    float ArrivedThreshold = 0;
    Vector3 targetPosition;
    bool HasReachedTarget = false;

    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats, Vector3 target);
    virtual bool HasArrived(bool isCheckForAttack) const;
    void UpdateSpeed() override;
    void Update() override;
};

// Closes in on a target until the attack-range test passes, refreshing the goal at the throttle's pace. A
// melee pursuer heads for the point just inside its reach on its own side of the target rather than the
// target's centre, so that the agent brakes there by itself: frames of 0.4 s at the auto-play speed would
// otherwise carry it through the reach before the next test, into the target's body.
class AIPursue : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    float CollisionThreshold = 0;  // the least reach of the attack-range test
    std::shared_ptr<CharTargetController> target;
    bool HasReachedTarget = false;

    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> pursued);
    virtual bool HasArrived(bool isCheckForAttack) const;
    void UpdateSpeed() override;
    void Update() override;
    /// Where the pursuer heads: a melee pursuer's point nine tenths into its reach from the target's body,
    /// on the line from the target to the pursuer; the target itself for ranged and static pursuers, and
    /// once the pursuer stands nearer than that point.
    Vector3 ApproachPoint() const;
    // Debug-drawing hook of the agent's path; it draws nothing in the game.
    void DrawGizmos() const {}
};

// A place behind cover from the attacker, and how far it lies from the character's eyes.
struct AICoverSpot {
    Vector3 Position;
    float Distance = 0;
};

// A ranged attacker looks for a spot behind cover from its attacker and runs there.
class AICover : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    static constexpr float rayStep = 25;  // degrees of yaw between the search rays

    std::shared_ptr<CharTargetController> attacker;
    float ArrivedThreshold = 0;
    bool HasArrivedAtCover = false;
    float maxCoverDistance = 10;
    int availableLayerCovers = 0;
    int maxRaycasts = 14;
    float coverOffset = 2;
    std::optional<AICoverSpot> coverSpot;

    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> from);
    virtual bool HasArrived() const;
    /// Picks one of the two nearest spots behind cover and heads there; false when there is none.
    bool FindCover();
    void UpdateSpeed() override;
    void UpdateSpeedFactor() override;
    void Update() override;
};

// Backs off from the target for a while, then decides whether to attack.
class AIFallback : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    float CollisionThreshold = 0;
    std::shared_ptr<CharTargetController> target;
    Vector3 targetPosition;
    bool IsCompleted = false;
    bool ShouldAttack = false;
    float ArrivedThreshold = 0.2f;
    float FallbackMinTime = 0;
    float FallbackMaxTime = 0;
    float fallbackTime = 0;
    bool fallbackPositionCalculated = false;

    virtual void Init(EnemyController& charController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> from);
    virtual bool HasArrived(bool isCheckForAttack) const;
    void UpdateSpeed() override;
    void Update() override;
};

// The fallback's variant that the game never makes: its start keeps nothing, so it completes on its first
// step; stepped with times set, a ranged attacker's point is taken afresh each frame straight away from the
// target, and the fallback's kept-point flag stays unused.
class AIReposition : public AIFallback {
public:
    using AIBaseMovement::Init;
    /// Does nothing at all.
    void Init(EnemyController& charController, std::shared_ptr<AIStats> aiStats,
              std::shared_ptr<CharTargetController> from) override;
    void Update() override;
};

// Runs a few metres away from the target.
class AIFlee : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    std::shared_ptr<CharTargetController> target;
    Vector3 targetPosition;
    float ArrivedThreshold = 0.2f;
    bool HasReachedTarget = false;

    /// False when the mesh has no flee point.
    virtual bool Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> from);
    virtual bool HasArrived(bool isCheckForAttack) const;
    void UpdateSpeed() override;
    void Update() override;
};

// A bystander runs away from an attacker: the first hop and at most five more.
class AIRunAway : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    std::shared_ptr<CharTargetController> attacker;
    Vector3 targetPosition;
    float ArrivedThreshold = 0.2f;
    bool HasReachedTarget = false;
    int RecalculateCounter = 0;

    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> from);
    virtual bool HasArrived(bool isCheckForAttack) const;
    bool IsWalking() const override { return false; }
    void Update() override;
    void CalculateNextPoint();
};

// Keeps an attacking character facing its target; turns no trap or tower.
class AILookAt {
public:
    Ref<EnemyController> enemyController;
    Ref<Transform> owner;
    Ref<Transform> target;

    void Init(EnemyController& controller, GameObject* targetObject);
    void DoLookAt();
    void Update() { DoLookAt(); }
};

// An ally keeps to its side of the leader, resuming only once the leader is well beyond reach.
class AIFollow : public AIBaseMovement {
public:
    using AIBaseMovement::Init;
    float ArrivedThreshold = 0;
    float SmoothResumeThreshold = 0;
    bool HasReachedTarget = false;
    Ref<CharBaseController> target;  // the leader
    float LastDistanceFromTarget = 0;
    bool waitForThreshold = false;
    float targetRadius = 0;
    Vector3 offsetPosition;  // in the leader's own space; zero until drawn

    AllyController* AC() const;
    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats, CharBaseController* leader);
    virtual bool HasArrived();
    void Update() override;
    void Resume() { offsetPosition = Vector3::zero; }
    /// The follow point beside the leader (the owner's own position without a leader).
    Vector3 Target();
};

// An ally walks through a list of destination objects, consuming the list it was given.
class AITargetDestination : public AIFollow {
public:
    Ref<Transform> currentDestination;
    std::shared_ptr<std::vector<Ref<GameObject>>> targetDestinations;  // the caller's list itself
    float LastDistanceFromTarget = 0;

    using AIFollow::Init;
    /// Keeps the caller's list itself, which empties as destinations are reached.
    virtual void Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<std::vector<Ref<GameObject>>> targets);
    bool HasArrived() override;
    void Update() override;
    bool NextDestination();
    Vector3 TargetDestination() const;
};

}  // namespace kvl
