#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsEnums.h"

namespace kvl {

class PhysicsWorld;

// A moving body made of the colliders on its object and on its descendants down to the next body. Forces
// queue for the next physics step whatever phase calls them; the step writes the pose back to the transform.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Mass in kg.
    float mass() const { return mass_; }
    /// Sets the mass (at least 1e-7 kg).
    void set_mass(float value);
    /// Linear drag: each step v ← v / (1 + dt·drag).
    float drag() const { return drag_; }
    /// Sets the linear drag.
    void set_drag(float value) { drag_ = value < 0 ? 0 : value; }
    /// Angular drag, applied as the linear one.
    float angularDrag() const { return angularDrag_; }
    /// Sets the angular drag.
    void set_angularDrag(float value) { angularDrag_ = value < 0 ? 0 : value; }
    /// Whether gravity acts on the body.
    bool useGravity() const { return useGravity_; }
    /// Switches gravity on or off for the body.
    void set_useGravity(bool value);
    /// Whether the body is moved only by its transform and MovePosition (it still pushes others).
    bool isKinematic() const { return isKinematic_; }
    /// Makes the body kinematic or dynamic.
    void set_isKinematic(bool value);
    /// How the drawn pose follows (stored only).
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    /// Sets how the drawn pose follows.
    void set_interpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    /// How fast motion is tested.
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    /// Sets how fast motion is tested.
    void set_collisionDetectionMode(CollisionDetectionMode value);
    /// The frozen axes.
    RigidbodyConstraints constraints() const { return constraints_; }
    /// Freezes axes of motion.
    void set_constraints(RigidbodyConstraints value);
    /// Largest angular speed, rad/s.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    /// Sets the largest angular speed.
    void set_maxAngularVelocity(float value) { maxAngularVelocity_ = value < 0 ? 0 : value; }
    /// Largest speed at which the body is pushed out of overlaps (stored).
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    /// Sets the largest push-out speed.
    void set_maxDepenetrationVelocity(float value) { maxDepenetrationVelocity_ = value; }
    /// Whether the body collides at all.
    bool detectCollisions() const { return detectCollisions_; }
    /// Switches collisions of the body on or off.
    void set_detectCollisions(bool value);

    /// Velocity, m/s.
    Vector3 velocity() const;
    /// Sets the velocity; acts at once.
    void set_velocity(Vector3 value);
    /// Angular velocity, rad/s.
    Vector3 angularVelocity() const;
    /// Sets the angular velocity.
    void set_angularVelocity(Vector3 value);
    /// Centre of mass in the body's space (from the colliders unless set).
    Vector3 centerOfMass() const;
    /// Sets the centre of mass in the body's space.
    void set_centerOfMass(Vector3 value);
    /// Goes back to the centre of mass the colliders give.
    void ResetCenterOfMass();
    /// Centre of mass in world space.
    Vector3 worldCenterOfMass() const;
    /// Velocity of a world point moving with the body: v + ω × (p − worldCenterOfMass).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    /// World position of the body.
    Vector3 position() const;
    /// World rotation of the body.
    Quaternion rotation() const;
    /// Whether the body sleeps.
    bool IsSleeping() const;
    /// Wakes the body.
    void WakeUp();
    /// Puts the body to sleep.
    void Sleep();

    /// Adds a force for the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force in the body's own space.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque for the next step.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Adds a torque in the body's own space.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point: the force, and the torque it makes about the centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Moves a kinematic body to a position in the next step, swept (a dynamic one is placed there).
    void MovePosition(Vector3 position);
    /// Turns a kinematic body to a rotation in the next step.
    void MoveRotation(Quaternion rotation);

    void OnEnable() override;
    void OnDisable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* World() const;

    struct QueuedForce {
        Vector3 value;  // world space
        bool torque;
        ForceMode mode;
    };

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7;
    float maxDepenetrationVelocity_ = 1e10f;
    bool detectCollisions_ = true;
    std::optional<Vector3> centerOfMass_;
    // What the body holds while outside the world (before enabling), handed over when it joins.
    Vector3 velocity_, angularVelocity_;
    std::vector<QueuedForce> queued_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    void* record_ = nullptr;
};

}  // namespace kvl
