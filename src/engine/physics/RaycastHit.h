#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class Collider;
class Rigidbody;
class Transform;

// What a ray or shape cast hit. The collider pointer is valid for the frame of the query.
struct RaycastHit {
    /// The collider hit (null when nothing was hit).
    Collider* collider = nullptr;
    /// World point of the hit ((0,0,0) for a shape that overlapped the cast's start).
    Vector3 point;
    /// Surface normal at the hit, pointing back toward the caster.
    Vector3 normal;
    /// Distance travelled along the cast until the hit.
    float distance = 0;
    /// The body the collider belongs to, or null.
    Rigidbody* rigidbody() const;
    /// The transform of the collider's object, or null.
    Transform* transform() const;
};

}  // namespace kvl
