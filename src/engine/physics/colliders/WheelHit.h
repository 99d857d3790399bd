#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class Collider;

/// A wheel's spring: force per metre of compression, damping per m/s, and the rest point along the travel.
struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
};

/// A tyre's slip curve: force rises to the extremum, falls to the asymptote, times stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;
    /// The curve's value at a slip (before stiffness).
    float Evaluate(float slip) const;
};

/// A wheel's ground contact of the last step.
struct WheelHit {
    /// The ground's collider.
    Collider* collider = nullptr;
    /// World point of the contact.
    Vector3 point;
    /// Ground normal.
    Vector3 normal;
    /// The wheel's rolling direction on the contact plane (steered).
    Vector3 forwardDir;
    /// The wheel's sideways direction on the contact plane.
    Vector3 sidewaysDir;
    /// Suspension force, N.
    float force = 0;
    /// Slip along the rolling direction: the tread's speed minus the ground's, m/s.
    float forwardSlip = 0;
    /// Slip across it: the contact's sideways speed, m/s.
    float sidewaysSlip = 0;
};

}  // namespace kvl
