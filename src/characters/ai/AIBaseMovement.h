#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace kvl {

class AIStats;
class CharTargetController;
class EnemyController;
class GameObject;
class NavMeshAgent;

// The base of the movement behaviours: a small object the controller makes when it enters an AI status,
// starts, ticks once per frame and drops. It binds the controller's navigation agent, sets its speeds, and
// throttles and filters the requests to walk somewhere, so that a behaviour asking every frame re-paths at
// most once per UpdateDestinationTime and never for a point within 0.1 m of the current destination.
class AIBaseMovement {
public:
    static constexpr float UpdateDestinationTime = 0.3f;  // seconds between accepted destination requests

    Ref<EnemyController> Controller;
    Ref<GameObject> owner;
    Vector3 startPosition;
    std::shared_ptr<AIStats> stats;  // shared with the controller
    bool destinationSet = false;
    float updateDestinationTimer = 0;

    virtual ~AIBaseMovement() = default;

    /// The controller's navigation agent (none when it has none).
    NavMeshAgent* Agent() const;

    /// Binds the controller and its stats, clears the throttle, takes the home point, puts the agent on the
    /// humanoid mesh and applies this behaviour's speeds.
    virtual void Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats);
    /// Walking behaviours move at the walk speed.
    virtual bool IsWalking() const { return false; }
    /// Speed, turning speed and acceleration of the agent.
    virtual void UpdateSpeed();
    /// The agent's speed only, after the character's speed factor changed.
    virtual void UpdateSpeedFactor();
    /// Asks the agent to go to the point, throttled unless skipCheckTimer; static enemies only turn (or not
    /// at all) and answer true; a disabled agent answers false.
    virtual bool SetDestination(Vector3 target, bool skipCheckTimer);
    virtual Vector3 Velocity() const;
    virtual void Reset(Vector3 newStartPosition) { startPosition = newStartPosition; }
    virtual void Stop();
    /// The behaviour's per-frame step, called by the controller.
    virtual void Update() = 0;

    /// Restarts the agent cleared, moving, and driving the owner's position and rotation.
    void ActivateAgent();
    void DestinationReset();
    /// The throttle alone: true (and armed again) when a refresh is due.
    bool CheckSetDestinationTimer();
    /// The mesh point of the agent's type within 2 m of the target, or zero with hasTarget false.
    Vector3 GetTargetPositionOnNavmesh(Vector3 target, bool& hasTarget) const;
    /// Whether the target is within the attack reach: ranged attackers by sight within their range, melee
    /// attackers within 0.6 of their melee distance while closing in and 0.9 while attacking.
    bool IsTargetAtAttackRange(bool isCheckForAttack, const CharTargetController* target, float CollisionThreshold,
                               float rangedDistanceFactor) const;
    /// Puts the agent on the mesh of the agent type where it stands (keeping its destination), as setting
    /// the type of an agent does.
    static void UseAgentType(NavMeshAgent& agent, int agentTypeId);

protected:
    // The walk or run speed, as IsWalking says.
    float BaseSpeed() const;
    // Speed, the stats' turning speed, and an acceleration of twice the speed but at least minAcceleration.
    void ApplySpeeds(float speed, float minAcceleration);
};

}  // namespace kvl
