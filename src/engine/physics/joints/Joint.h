#pragma once

#include <limits>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace kvl {

class Rigidbody;

// A link between two bodies. Joints keep their settings only and constrain nothing: ragdolls are made with
// kinematic flags and collider switches instead.
class Joint : public Component {
public:
    /// The body at the other end (null: the world).
    Ref<Rigidbody> connectedBody;
    /// Anchor in this object's space.
    Vector3 anchor = Vector3::zero;
    /// Anchor in the connected body's space.
    Vector3 connectedAnchor = Vector3::zero;
    /// Main axis in this object's space.
    Vector3 axis = Vector3::right;
    /// Force that would break the joint.
    float breakForce = std::numeric_limits<float>::infinity();
    /// Torque that would break the joint.
    float breakTorque = std::numeric_limits<float>::infinity();
    /// Whether the two bodies collide with each other.
    bool enableCollision = false;

    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
