/*
 * Holds an orb back for a short delay, then moves it a step per frame towards a point at a set
 * height over its target. On arrival it reports the pick-up to the game scene, spawns the burst
 * and deactivates the orb. Initialize supplies the target and resets the delay and the arrival
 * flag, so an orb can fly again, but it does not reactivate the object.
 */
#include "world/projectiles/SoulDropController.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SoulDropController);
KVL2_DESCRIBED_FIELDS(SoulDropController, fields) {
    fields.Field("ExplosionPrefab", &SoulDropController::ExplosionPrefab)
        .Field("SoulsQuantity", &SoulDropController::SoulsQuantity);
}

void SoulDropController::Initialize(GameObject* newTarget, float newTargetY, int soulsQuantity, float soulScale,
                                    float newExplosionScale) {
    target = newTarget;
    targetY = newTargetY;
    SoulsQuantity = soulsQuantity;
    explosionScale = newExplosionScale;
    hasArrived = false;
    currentDelay = 0;
    transform().set_localScale(Vector3(soulScale, soulScale, soulScale));
}

void SoulDropController::Update() {
    if (!target || hasArrived) return;
    try {
        if (currentDelay < 0.75f) {
            currentDelay += Time::deltaTime();
            return;
        }
        // Worked out afresh each frame, so the orb follows a moving target.
        const Vector3 goal = target->transform().position() + Vector3(0, targetY, 0);
        // At 15 units per second a 0.02 s frame moves the orb 0.3 units; MoveTowards stops at the
        // goal instead of overshooting.
        transform().set_position(Vector3::MoveTowards(transform().position(), goal, 15 * Time::deltaTime()));
        if (Vector3::Distance(transform().position(), goal) >= 0.25f) return;
        hasArrived = true;
        GameScene* scene = GameScene::Instance;
        if (scene) scene->HandleSoulsPicked(*this);
        if (ExplosionPrefab) {
            GameObject& burst = Instantiate(*ExplosionPrefab, transform().position(), Quaternion::identity,
                                            scene ? &scene->transform() : nullptr);
            burst.transform().set_localScale(Vector3(explosionScale, explosionScale, explosionScale));
        }
        gameObject().SetActive(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error in soul drop update:") + e.what());
        // Ends the flight after a failure, so the same error is not logged again every frame.
        hasArrived = true;
    }
}

}  // namespace kvl
