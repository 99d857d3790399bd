#pragma once

#include <functional>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Rigidbody;

// Drives a boat's body: thrust along its forward up to maxSpeed and a turning torque. It never steps itself:
// the game's boat controller calls PhysicsStep in its own fixed step.
class ShipPhysics : public Behaviour {
public:
    /// The body driven (the one on this object or above it when unset).
    Ref<Rigidbody> rigidbody;
    /// Forward force at full throttle, N.
    float thrust = 5000;
    /// Turning torque at full steer, N·m.
    float turnTorque = 2000;
    /// Top speed, m/s.
    float maxSpeed = 8;
    /// Steering, −1 to 1.
    float steer = 0;
    /// Throttle, −1 to 1.
    float throttle = 0;
    /// Whether PhysicsStep reads steer and throttle from the "Horizontal" and "Vertical" axes first.
    bool readInputAxes = true;

    /// Where axes are read from (the input module sets it); without one steer and throttle stay as set.
    static void SetAxisSource(std::function<float(std::string_view axis)> source);

    /// Applies one fixed step of thrust and steering.
    void PhysicsStep();

    void Awake() override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
