#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

class CharTargetController;
class Transform;
class Vehicle;

// A guard vehicle that chases the hero and lets its guards out on arrival. Until the vehicles land the
// guards manager's calls are logged and no vehicle is made.
class GuardsVehicleController : public Behaviour {
public:
    /// Makes the guard vehicle of the record at the position under the container; null until vehicles land.
    static GuardsVehicleController* Generate(std::shared_ptr<Vehicle> vehicle, Vector3 position, Transform& container);
    /// Sends the vehicle after the target.
    void Activate(std::shared_ptr<CharTargetController> target);
};

}  // namespace kvl
