/*
 * Aims a shot once at launch and then moves it to the aimed point. ApplyProjectileForce picks the
 * goal, the target and whether a weapon shot shows an explosion; Update only travels and calls
 * Explode on arrival, without counting the lifetime.
 */
#include "world/projectiles/ProjectileInstantController.h"

#include "characters/base/CharBaseController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectileInstantController);

void ProjectileInstantController::ApplyProjectileForce() {
    hasArrived_ = false;
    createExplosionOnArrival_ = true;
    // A speed of 0 leaves the value already in the field.
    if (projectileStats_.ProjectileSpeed > 0) speed = projectileStats_.ProjectileSpeed;
    arriveDistance_ = 0.25f;
    Vector3 from = transform().position();
    Vector3 flat = targetPosition_ - from;
    flat.y = 0;
    // The target is nearer, measured over the ground, than its own radius, so no ray is cast. The
    // shot keeps its height, and a 0.1 sphere looks for a target already touching it.
    if (flat.magnitude() <= targetRadius_) {
        positionTo_ = Vector3(targetPosition_.x, from.y, targetPosition_.z);
        for (Collider* near : Physics::OverlapSphere(from, 0.1f, hitMask_, QueryTriggerInteraction::Ignore)) {
            int layer = near->gameObject().layer();
            if (!IsTargetLayer(layer)) continue;
            hitTarget_ = near->gameObject();
            if (near->gameObject().GetComponentInParent<CharBaseController>(true)) createExplosionOnArrival_ = false;
        }
        return;
    }
    RaycastHit hit;
    if (Physics::Raycast(from, transform().forward(), hit, 60, hitMask_, QueryTriggerInteraction::Ignore)) {
        positionTo_ = hit.point;
        GameObject& object = hit.collider->gameObject();
        if (IsTargetLayer(object.layer())) {
            hitTarget_ = object;
            if (auto* character = object.GetComponentInParent<CharBaseController>(true)) {
                // Arrival is judged by the character's own radius around the hit point instead of
                // 0.25.
                arriveDistance_ = character->ColliderRadius;
                createExplosionOnArrival_ = false;
            }
        }
    } else {
        // Nothing within 60 units: the shot flies that far and ends without a target or explosion.
        hitTarget_ = nullptr;
        positionTo_ = from + transform().forward() * 60;
        createExplosionOnArrival_ = false;
    }
}

void ProjectileInstantController::Update() {
    if (!isInitialized_ || isExploded_ || hasArrived_) return;
    transform().set_position(Vector3::MoveTowards(transform().position(), positionTo_, speed * Time::deltaTime()));
    if (Vector3::Distance(transform().position(), positionTo_) < arriveDistance_) {
        hasArrived_ = true;
        Explode(createExplosionOnArrival_, false);
    }
}

}  // namespace kvl
