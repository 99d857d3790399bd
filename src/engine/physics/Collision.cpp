/*
 * Lets collision, raycast and controller hit records reach the object, transform or body behind
 * their collider, giving null when no collider is set; Collision.h only forward-declares Collider,
 * so these bodies need the full type included here.
 */
#include "engine/physics/Collision.h"

#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"

namespace kvl {

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

// Asks the collider on each call, whereas Collision carries its body as a stored field.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* ControllerColliderHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace kvl
