#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "rules/characters/Enemy.h"
#include "vehicles/cars/BaseVehicleController.h"

namespace kvl {

class NavConnection;
class TrafficLane;
class VehicleAIPursue;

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
    /// Keeps only the model of the container named as the record's type (its local x at 0); the others are
    /// switched off at once and go at the frame's end. A missing model is logged and leaves none.
    void ActivateVehicleModel();
    /// The type's model, painted with the record's paint (a new one is remembered in the record), and its body
    /// parts resolved; throws when the model has none.
    VehicleBodyParts& PrepareModel();

    /// Gives the agent its goal again after a resume (none for a null goal).
    void GiveGoalAgain(const Vector3* goal);
    /// A pursuit whose prey's object is gone (a car the hero left) takes the hero's current object, at once.
    static void FollowHeroWhenTargetGone(VehicleAIPursue& pursuit);
    /// The record's shared AI template instantiated at the pose under the parent with its traffic controller
    /// taken out, whose model container is given back; null (logged) without a record, template or controller.
    static GameObject* InstantiateAITemplate(const kvl::Vehicle* vehicle, const Transform& position, Transform& parent,
                                             Ref<GameObject>& modelContainer);
    /// A vehicle of the record from the shared AI template, driven by a controller of the class in place of the
    /// template's traffic controller, initialised; null when the template cannot be had.
    template <typename Controller>
    static Controller* GenerateFromAITemplate(std::shared_ptr<kvl::Vehicle> vehicle, const Transform& position,
                                              Transform& parent) {
        Ref<GameObject> model;
        GameObject* object = InstantiateAITemplate(vehicle.get(), position, parent, model);
        if (!object) return nullptr;
        auto& controller = object->AddComponent<Controller>();
        controller.ModelContainer = model;
        controller.Initialize(std::move(vehicle));
        return &controller;
    }

private:
    Routine SwitchLater(bool physicsEnabled, float delay);
    RoutineHandle physicsEnabledCoroutine;
};

}  // namespace kvl
