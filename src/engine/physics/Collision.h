#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace kvl {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One contact of a collision, seen from the receiving side.
struct ContactPoint {
    /// World point of the contact.
    Vector3 point;
    /// Normal from the other collider toward the receiving one.
    Vector3 normal;
    /// Distance between the surfaces (negative when they overlap).
    float separation = 0;
    /// The receiving side's collider.
    Collider* thisCollider = nullptr;
    /// The other side's collider.
    Collider* otherCollider = nullptr;
};

// A collision handed to OnCollisionEnter/Stay/Exit, seen from the receiving side. Valid during the call.
class Collision {
public:
    /// The other side's collider.
    Collider* collider = nullptr;
    /// The other side's body, or null.
    Rigidbody* rigidbody = nullptr;
    /// The receiving body's velocity minus the other's, at the start of the step.
    Vector3 relativeVelocity;
    /// Sum of the contact impulses of the step, along the normals toward the receiver.
    Vector3 impulse;
    /// The contacts of the step (none in an exit).
    std::vector<ContactPoint> contacts;

    /// The other side's object.
    GameObject* gameObject() const;
    /// The other side's transform.
    Transform* transform() const;
    /// Number of contacts.
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The contact at an index (a zero contact when out of range).
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<std::size_t>(index)] : ContactPoint{};
    }
};

}  // namespace kvl
