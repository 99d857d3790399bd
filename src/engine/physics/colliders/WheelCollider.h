#pragma once

#include <cstdint>
#include <vector>
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/PoseStamp.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/WheelHit.h"
#include "engine/physics/world/BeforeSolverStep.h"

namespace kvl {

class Rigidbody;

// A wheel of a body: no shape of its own and no query target, but a suspension ray cast down from its centre
// each physics step. The spring force F = max(0, spring·c + damper·ċ) pushes the body up at the contact.
// With a friction stiffness of 0 it makes no tyre force, so the game's own tyre model applies every force.
class WheelCollider : public Component, public BeforeSolverStep {
public:
    /// Centre of the wheel in the object's space.
    Vector3 center = Vector3::zero;
    /// Wheel radius.
    float radius = 0.5f;
    /// Longest travel of the suspension.
    float suspensionDistance = 0.3f;
    /// Height above the contact point where the force acts.
    float forceAppPointDistance = 0;
    /// Mass of the wheel, kg.
    float mass = 20;
    /// The suspension spring.
    JointSpring suspensionSpring;
    /// Tyre curve along the rolling direction.
    WheelFrictionCurve forwardFriction;
    /// Tyre curve across it.
    WheelFrictionCurve sidewaysFriction;
    /// Drive torque, N·m.
    float motorTorque = 0;
    /// Brake torque, N·m.
    float brakeTorque = 0;
    /// Steering angle about the wheel's up, degrees.
    float steerAngle = 0;

    /// Whether the wheel takes part in the physics steps.
    bool enabled() const { return enabled_; }
    /// Switches the wheel on or off; a wheel switched off carries nothing and touches no ground.
    void set_enabled(bool value);
    bool isEnabled() const override { return enabled_; }

    /// Whether the wheel touched ground in the last step.
    bool isGrounded() const { return grounded_; }
    /// Spin in revolutions per minute.
    float rpm() const { return rpm_; }
    /// The share of the body's mass this wheel carries.
    float sprungMass() const;
    /// The last step's ground contact; false when in the air. Its collider is null once that ground is gone.
    bool GetGroundHit(WheelHit& hit) const;
    /// The wheel's world centre and rotation (steer and spin), for drawing.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// Stored only: one evaluation per step.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    /// The body the wheel belongs to, or null.
    Rigidbody* attachedRigidbody() const;
    /// Current compression of the suspension, 0 to suspensionDistance.
    float compression() const { return compression_; }

    /// Casts the suspension ray and applies its forces to the body (the physics step calls it).
    void PhysicsStep(float fixedDeltaTime) override;

    void OnEnable() override;
    void OnDisable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    // The world centre and rotation the suspension ray starts from, read through the parents' matrices again
    // only when a transform of the chain or the centre changes.
    void ReadWorldPose();
    // The steering turn about the wheel's up: the sine and cosine of its half angle are kept while the angle is.
    Quaternion SteerRotation(Vector3 up);

    bool enabled_ = true;
    bool grounded_ = false;
    float rpm_ = 0;
    float compression_ = 0;
    float lastCompression_ = 0;
    bool hadCompression_ = false;
    float angularVelocity_ = 0;
    float spin_ = 0;
    WheelHit hit_;
    Ref<Collider> hitCollider_;  // the ground of hit_, read live: it may be destroyed before the next step
    std::vector<RaycastHit> hits_;
    mutable Ref<Rigidbody> body_;  // attachedRigidbody's answer, while the hierarchy above is unchanged
    mutable std::uint64_t bodyStamp_ = ~0ull;
    mutable bool bodyFound_ = false;  // the suspension ray's answer, kept so that a step allocates nothing
    PoseStamp poseStamp_;
    Vector3 poseCenter_;  // the centre worldCenter_ was read for
    Vector3 worldCenter_;
    Quaternion worldRotation_;
    float steerFor_ = 0;  // the angle steerSin_ and steerCos_ were taken for
    float steerSin_ = 0, steerCos_ = 1;
    bool steerTaken_ = false;
};

}  // namespace kvl
