#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace kvl {

// The body of something moved by hand or by an agent (a character, a horse): kinematic, no gravity, frozen, so
// physics never moves it.
inline Rigidbody& SetUpStillBody(GameObject& object) {
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body) body = &object.AddComponent<Rigidbody>();
    body->set_mass(1);
    body->set_drag(0);
    body->set_angularDrag(0.05f);
    body->set_useGravity(false);
    body->set_isKinematic(true);
    body->set_interpolation(RigidbodyInterpolation::None);
    body->set_collisionDetectionMode(CollisionDetectionMode::Discrete);
    body->set_constraints(RigidbodyConstraints::FreezeAll);
    return *body;
}

// A capsule obstacle that carves the mesh once it has stood still for 0.3 s, left disabled.
inline NavMeshObstacle& SetUpCarvingObstacle(GameObject& object, float radius, Vector3 center, float height) {
    NavMeshObstacle* o = object.GetComponent<NavMeshObstacle>();
    if (!o) o = &object.AddComponent<NavMeshObstacle>();
    o->shape = NavMeshObstacleShape::Capsule;
    o->radius = radius;
    o->center = center;
    o->height = height;
    o->carving = true;
    o->carveOnlyStationary = true;
    o->carvingTimeToStationary = 0.3f;
    o->carvingMoveThreshold = 0.05f;
    o->set_enabled(false);
    return *o;
}

}  // namespace kvl
