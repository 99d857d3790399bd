#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

// A parked car of a fixed type placed in the level, which the hero can enter. Its marker goes on creation;
// the car is made then, or when asked with SkipInitialization set.
class StaticVehicleController : public Behaviour {
public:
    ZTConsts::VehicleTypes VehicleType{};
    Ref<GameObject> Placeholder;  // a marker for the level's layout only
    bool SkipInitialization = false;
    Ref<TrafficVehicleController> Controller;  // the parked car, with its vehicle record
    bool isInitialized = false;

    void Awake() override;
    /// Makes the parked car in place, once.
    void InitVehicle();
};

}  // namespace kvl
