#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/WheelCollider.h"

namespace kvl::Torvan {

// One wheel of a vehicle as it is set up: its collider, the parts that show it, and what it does.
struct Wheel {
    /// The wheel collider that gives suspension and ground contact.
    Ref<WheelCollider> wheelCollider;
    /// The visible wheel, or none.
    Ref<Transform> wheelTransform;
    /// The visible brake caliper, or none.
    Ref<Transform> caliperTransform;
    /// Turns with the steering.
    bool steer = false;
    /// Is driven by the motor.
    bool drive = false;
    /// Brakes with the brake input.
    bool brake = true;
    /// Brakes with the handbrake input.
    bool handbrake = false;
};

}  // namespace kvl::Torvan
