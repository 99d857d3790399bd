#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/BeforeSolverStep.h"

namespace kvl {

class Rigidbody;

// Floats a dynamic body: each point (in the object's space) below the water pushes up in proportion to its
// depth, F = waterDensity · g · volumePerPoint · depth, less damping of the point's vertical speed. It acts
// only while enabled and the body is not kinematic.
class Buoyancy : public Behaviour, public BeforeSolverStep {
public:
    /// Points that float, in the object's space (the origin when empty).
    std::vector<Vector3> points;
    /// Volume each point stands for, m³ (per metre of depth).
    float volumePerPoint = 0.25f;
    /// Water density, kg/m³.
    float waterDensity = 1000;
    /// Damping of a submerged point's vertical speed, per second (times the body's share of mass).
    float damping = 1;

    /// Applies the forces of one physics step (the physics world calls it before its step).
    void PhysicsStep(float fixedDeltaTime) override;

    void OnEnable() override;
    void OnDisable() override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
