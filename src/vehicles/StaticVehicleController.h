#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "vehicles/BaseVehicleController.h"

namespace kvl {

// A parked vehicle placed in the level, which the hero can enter. Until the vehicles land it only logs.
class StaticVehicleController : public Behaviour {
public:
    Ref<BaseVehicleController> Controller;  // its vehicle controller, with the vehicle record

    /// Prepares the vehicle for the hero.
    void InitVehicle();
};

}  // namespace kvl
