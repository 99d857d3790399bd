#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "rules/characters/Enemy.h"
#include "vehicles/BaseVehicleController.h"

namespace kvl {

class NavConnection;
class TrafficLane;

// A vehicle the game drives itself. It turns the shared template into one vehicle type, builds its exits,
// front point and obstacle from the body, and runs either on its navigation agent (kinematic) or as a free
// body when something pushes it.
class BaseAIVehicleController : public BaseVehicleController {
public:
    Ref<NavMeshAgent> agent;
    Ref<Rigidbody> rb;
    std::vector<std::shared_ptr<Enemy>> DriverCharacters;
    Ref<NavMeshObstacle> obstacle;
    Ref<Transform> front;  // just ahead of the bumper
    Ref<Transform> exitPosition1, exitPosition2, exitPosition3;
    Ref<Transform> allyExitPosition;
    std::vector<Ref<CapsuleCollider>> wheelsPhysicsColliders;
    bool isBlocked = false;
    float blockedCheckTime = 0;
    bool IsMovementDisabled = false;  // once set, the motion mode never changes again
    bool IsUsedByPlayer = false;

    virtual ZTConsts::VehicleAITypes AIType() const = 0;
    virtual bool IsGuardsVehicle() const { return false; }
    virtual bool IsChaseVehicle() const { return false; }

    /// Builds the vehicle from the shared template for the record. Throws when the kept model has no
    /// body parts; nothing measured is left behind either way.
    virtual void Initialize(std::shared_ptr<kvl::Vehicle> vehicle);
    /// Reuse from the pool: intact, full health, undented, without smoke.
    virtual void ActivateFromPool();
    /// Makes the occupants of the record (none while some are still inside), seating the first two.
    void GenerateDriver(bool isGuard);
    /// Lets every occupant out at its exit and returns their spawned controllers.
    std::vector<EnemyController*> ExitDriversFromVehicle();
    /// Switches the motion mode after a delay (at once for 0), replacing a pending switch.
    void SetPhysicsEnabled(bool physicsEnabled, float delay);
    /// Free body (true) or agent-driven kinematic body (false).
    virtual void SetPhysicsEnabled(bool physicsEnabled);
    /// A vehicle the hero left stays a free body for good.
    void DisableMovementsOnPlayerExit();
    void SetWheelsPhysicsEnabled(bool enabled);
    /// Turns the wheels a fixed step while the agent drives faster than 0.1 m/s.
    void UpdateWheelsRotation();
    /// Whether the hero may take it: no guard inside.
    virtual bool CanBeEntered() const;
    void DestroyVehicle() override;
    virtual void DisableSceneObject();
    virtual void DestroySceneObject();
    /// Puts the vehicle on a traffic lane, driving to the destination; nothing for other kinds.
    virtual void SetInitialPosition(TrafficLane* lane, NavConnection* destination) {
        (void)lane;
        (void)destination;
    }
    /// Holds the agent still and lets the obstacle stand for it.
    virtual void StopAgent();
    /// Lets the agent go on once the obstacle's hole has closed.
    void ResumeAgent();

protected:
    virtual Routine ResumeAgentCoroutine();

private:
    Routine SwitchLater(bool physicsEnabled, float delay);
    RoutineHandle physicsEnabledCoroutine;
};

}  // namespace kvl
