/*
 * Moves a grenade to a point and explodes it when its time is up, wherever it is by then. The
 * launch calls ApplyProjectileForce to set the goal, and Update replaces the base's version, so
 * only the lifetime is counted here and no collider timing runs.
 */
#include "world/projectiles/ProjectileGranadeController.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "world/projectiles/ProjectileGranadeStaticController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectileGranadeController);
KVL2_REGISTER_COMPONENT(ProjectileGranadeStaticController);

void ProjectileGranadeController::ApplyProjectileForce() {
    // The goal lies 0.3 above the target point. No force is applied; Update moves the transform.
    positionTo_ = targetPosition_ + Vector3(0, 0.3f, 0);
    arriveDistance_ = 0.2f;
    hasArrived_ = false;
}

void ProjectileGranadeController::Update() {
    if (!isInitialized_) return;
    if (!IsStatic() && !hasArrived_) {
        transform().set_position(Vector3::MoveTowards(transform().position(), positionTo_, speed * Time::deltaTime()));
        if (Vector3::Distance(transform().position(), positionTo_) < arriveDistance_) hasArrived_ = true;
    }
    // Tested after the movement, so a grenade with a pending explosion still travels on.
    if (isExploding_ || isExploded_) return;
    currentLifeTime_ += Time::deltaTime();
    if (currentLifeTime_ >= duration_) GranadeExplode();
}

void ProjectileGranadeController::GranadeExplode() {
    // Shares isExploded_ with the base's Explode, so whichever comes first is the only explosion.
    if (isExploded_) return;
    isExploded_ = true;
    TakeExplosion(transform().position() + Vector3(0, 0.3f, 0));
    // A grenade thrown without a spell has no effects to hand on; it only goes back to the pool.
    if (spell_) {
        if (GameScene* scene = Scene())
            scene->ApplyHitSpellEffects(attackerController_.get(), hitTarget_.get(), spell_, transform().position(),
                                        explosionPrefab_.get(), explosionAudio_, explosionScaleFactor_);
    } else {
        LogHelper::LogDebugError("Grenade exploded without a spell: " + projectileStats_.ProjectileType);
    }
    DoDestroy(0);
}

}  // namespace kvl
