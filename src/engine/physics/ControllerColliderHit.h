#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collider a character motor touched during one Move, handed to OnControllerColliderHit.
class ControllerColliderHit {
public:
    /// The moving controller.
    CharacterController* controller = nullptr;
    /// The collider touched.
    Collider* collider = nullptr;
    /// World point of the touch.
    Vector3 point;
    /// Surface normal at the touch.
    Vector3 normal;
    /// Direction of the move that touched.
    Vector3 moveDirection;
    /// Length of that move.
    float moveLength = 0;

    /// The collider's body, or null.
    Rigidbody* rigidbody() const;
    /// The collider's object.
    GameObject* gameObject() const;
    /// The collider's transform.
    Transform* transform() const;
};

}  // namespace kvl
