#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "rules/characters/AIStats.h"

namespace kvl {

class BaseAIVehicleController;
class Component;
class GameObject;
class HorseWaypoint;
class StdHorseController;
class NavMeshAgent;
class VehicleWaypoint;

// The base of an AI vehicle's movement: binds the navigation agent on the vehicle's object and drives it
// without a throttle; a request within 0.1 m of the current destination causes no new path.
class VehicleAIBaseMovement {
public:
    Ref<BaseAIVehicleController> Controller;
    Ref<GameObject> owner;
    Vector3 startPosition;
    std::shared_ptr<AIVehicleStats> stats;

    virtual ~VehicleAIBaseMovement() = default;

    NavMeshAgent* Agent() const;
    /// Binds the vehicle and sets the agent's type, speeds and braking, overwriting any speed set before.
    virtual void Init(BaseAIVehicleController& controller, std::shared_ptr<AIVehicleStats> vehicleStats);
    virtual bool SetDestination(Vector3 target);
    virtual Vector3 Velocity() const;
    virtual void Reset(Vector3 newStartPosition) { startPosition = newStartPosition; }
    virtual void Stop();
    virtual void Update() = 0;
    /// The mesh point of the agent's type within 2 m of the target, or zero with hasTarget false.
    Vector3 GetTargetPositionOnNavmesh(Vector3 target, bool& hasTarget) const;
};

// Drives along a route of vehicle waypoints, consuming its own copy of the list.
class VehicleAIMoveToWaypoints : public VehicleAIBaseMovement {
public:
    using VehicleAIBaseMovement::Init;
    Ref<VehicleWaypoint> targetWaypoint;
    std::vector<Ref<VehicleWaypoint>> waypoints;
    float LastDistanceFromTarget = 0;
    float ArrivedThreshold = 1.5f;
    bool HasReachedTarget = false;

    /// An empty route starts ended.
    virtual void Init(BaseAIVehicleController& vehicleController, std::shared_ptr<AIVehicleStats> vehicleStats,
                      const std::vector<Ref<VehicleWaypoint>>& route);
    void Update() override;
    bool HasArrived();
    bool NextDestination();
    Vector3 TargetDestination() const;
};

// Chases a target object, refreshing the goal at most every UPDATE_DESTINATION_TIME.
class VehicleAIPursue : public VehicleAIBaseMovement {
public:
    using VehicleAIBaseMovement::Init;
    static constexpr float UPDATE_DESTINATION_TIME = 0.5f;
    float ArrivedThreshold = 5;
    Ref<GameObject> target;
    bool HasReachedTarget = false;
    bool destinationSet = false;
    float updateDestinationTimer = 0;

    virtual void Init(BaseAIVehicleController& vehicleController, std::shared_ptr<AIVehicleStats> vehicleStats,
                      GameObject* chased);
    virtual bool HasArrived(bool isCheckForAttack) const;
    void Update() override;
};

// Rides an AI horse along a route of horse waypoints; the horse's controller sets its own speed.
class HorseAIMoveToWaypoints {
public:
    Ref<StdHorseController> horseController;
    Ref<HorseWaypoint> targetWaypoint;
    std::vector<Ref<HorseWaypoint>> waypoints;
    float LastDistanceFromTarget = 0;
    float ArrivedThreshold = 1;
    bool HasReachedTarget = false;

    virtual ~HorseAIMoveToWaypoints() = default;
    /// An empty route starts ended.
    virtual void Init(StdHorseController& horse, const std::vector<Ref<HorseWaypoint>>& route);
    /// Filters only an identical destination.
    virtual bool SetDestination(Vector3 target);
    void Update();
    bool HasArrived();
    bool NextDestination();
    Vector3 TargetDestination() const;

private:
    NavMeshAgent* Agent() const;
};

}  // namespace kvl
