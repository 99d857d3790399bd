#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/traffic/TrafficNetwork.h"

namespace kvl {

// A traffic car: it drives on its agent from connection to connection along the lanes, at the lower of its
// own top speed and the road's limit, stops while something stands right in front of it, sounds its horn
// once an activation at a character, and keeps to the speed of a slower car ahead for the rest of a lane.
class TrafficVehicleController : public BaseAIVehicleController {
public:
    Ref<TrafficLane> currentLane;
    Ref<NavConnection> currentDestination;
    Ref<AudioSource> audioHorn;  // none when the record has no horn sound
    bool hornPlayed = false;

    /// A car of the record from its group's shared template, at the origin under the container.
    static TrafficVehicleController* Generate(std::shared_ptr<kvl::Vehicle> vehicle, Transform& container);
    /// A car of the record at the spawn point, on its lane and driving to its destination.
    static TrafficVehicleController* Generate(std::shared_ptr<kvl::Vehicle> vehicle, VehicleSpawn& vehicleSpawn,
                                              Transform& container);

    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Traffic; }
    void Initialize(std::shared_ptr<kvl::Vehicle> vehicle) override;
    void ActivateFromPool() override;
    /// Free body or agent mode; back on the agent it drives to its destination again.
    void SetPhysicsEnabled(bool physicsEnabled) override;
    using BaseAIVehicleController::SetPhysicsEnabled;
    void DisableSceneObject() override;
    void DestroySceneObject() override;
    /// Puts the car on the lane, facing and driving to the destination at the lane's speed.
    void SetInitialPosition(TrafficLane* lane, NavConnection* destination) override;
    void RegisterVehicle(TrafficLane& lane, bool isAdd);
    /// Parks the car for good: a free body the hero can enter.
    void SetAsStaticVehicle();
    /// Whether something stands right in front of the car; a slower car ahead sets this car's speed.
    bool CheckBlocked();
    /// The record's top speed within the lane's limit, as an agent speed.
    float LaneSpeed(const TrafficLane* lane) const;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    /// A car removed by anything else leaves its lane too, so that the lane's spawn point serves again.
    void OnDestroy() override;

private:
    static TrafficVehicleController* Build(std::shared_ptr<kvl::Vehicle> vehicle, Vector3 position, Quaternion rotation,
                                           Transform& container);
};

}  // namespace kvl
