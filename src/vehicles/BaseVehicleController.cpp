/*
 * Turns hits and crashes on a vehicle into lost health and shows the result as smoke, fire, dents
 * or an explosion. Crash damage is converted to health and then takes the same path as a weapon
 * hit: RemoveHealthPoints asks the record whether the health is gone, and either wrecks the
 * vehicle or updates its smoke and dents. The smoke effect and the hit sound are made on first use
 * and kept for later hits. A missing effect prefab is logged and skipped, so the damage itself
 * still counts.
 */
#include "vehicles/BaseVehicleController.h"

#include <exception>

#include "core/LogHelper.h"
#include "core/ZTHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/GameScene.h"
#include "vehicles/HeroVehicleController.h"
#include "vehicles/VehicleBodyParts.h"
#include "vehicles/VehicleDamage.h"
#include "vehicles/VehicleSmokeEffect.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BaseVehicleController);

namespace {
// A wreck stays this long after its explosion (paused with the game).
constexpr float WreckSeconds = 4.0f;
// A crash costs this much health per unit of average dent.
constexpr float HealthPerMeshDamage = 5.0f;
}  // namespace

void BaseVehicleController::RemoveHealthPoints(float damage, CharBaseController* attackerController,
                                               Vector3 hitPosition) {
    if (!Vehicle) return;
    if (Vehicle->RemoveHealthPoints(damage)) {
        // The model and the old smoke go first, then the explosion is added under the vehicle's
        // own transform, so it doesn't vanish with the model. The call is virtual, so an AI
        // vehicle also loses its agent, body and obstacle here.
        DestroyVehicle();
        if (GameScene* scene = GameScene::Instance.get()) scene->NotifyVehicleDestroyed(*this, attackerController);
        CreateExplosion();
        // The timed removal starts only for an active vehicle that isn't the hero's.
        if (!dynamic_cast<HeroVehicleController*>(this) && gameObject().activeInHierarchy())
            StartPausableCoroutine(RemoveAfterExplosion());
        return;
    }
    CreateSmokeEffect();
    // Crashes arrive with a null attacker, so they cost health and raise smoke but make no dents
    // through this call.
    if (attackerController && VehicleDamage)
        VehicleDamage->ProcessWeaponDamage(&attackerController->transform(), damage, hitPosition);
}

Routine BaseVehicleController::RemoveAfterExplosion() {
    co_await WaitForSeconds{WreckSeconds};
    Destroy(&gameObject());
}

void BaseVehicleController::RemoveHealthPointsFromCollision(float meshDamage) {
    // An average dent of 2 costs 2 * 5 = 10 health points.
    RemoveHealthPoints(meshDamage * HealthPerMeshDamage, nullptr, Vector3::zero);
}

void BaseVehicleController::DestroyVehicle() {
    try {
        if (GameObject* model = ModelContainer.get()) Destroy(model);
        if (VehicleSmokeEffect* smoke = SmokeEffect.get()) {
            Destroy(&smoke->gameObject());
            // Emptied by hand, so the old effect isn't taken for a usable one while its
            // destruction is still pending.
            SmokeEffect = Ref<VehicleSmokeEffect>();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

void BaseVehicleController::DestroyDriversModels() {
    for (const Ref<GameObject>& model : DriverModels)
        if (GameObject* object = model.get()) Destroy(object);
    DriverModels.clear();
}

void BaseVehicleController::CreateExplosion() {
    try {
        GameObject* prefab = Resources::Load("Vehicles/VehicleExplosion");
        if (!prefab) {
            LogHelper::LogDebugError("Error:Vehicles/VehicleExplosion is missing");
            return;
        }
        GameObject& explosion = Instantiate(*prefab, &transform());
        ZTHelper::PrepareProjectileParticlesFirstTime(&explosion, false, false, true, nullptr, true, false, false,
                                                      false);
        explosion.transform().set_localPosition(Vector3::zero);
        explosion.transform().set_localRotation(Quaternion::identity);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

void BaseVehicleController::CreateSmokeEffect() {
    if (!Vehicle) return;
    if (!SmokeEffect) {
        GameObject* prefab = Resources::Load("Vehicles/VehicleSmoke");
        if (!prefab) {
            LogHelper::LogDebugError("Error:Vehicles/VehicleSmoke is missing");
            return;
        }
        GameObject& copy = Instantiate(*prefab, &transform());
        SmokeEffect = Ref<VehicleSmokeEffect>(copy.GetComponent<VehicleSmokeEffect>());
        if (!SmokeEffect) return;
        VehicleBodyParts* parts = VehicleBody.get();
        SmokeEffect->Initialize(parts ? parts->smokePosition.get() : nullptr);
    }
    // Without a maximum there is no share of health to show.
    if (Vehicle->MaxHealthPoints <= 0) return;
    // The limits belong to the worse stage: 30 of 200 points is 15 percent and burns, 31 is 15.5
    // percent and gives the second smoke. Above 80 percent no stage is switched on.
    float percent = Vehicle->CurrentHealthPoints * 100.0f / static_cast<float>(Vehicle->MaxHealthPoints);
    if (percent <= 15)
        SmokeEffect->ActivateFire();
    else if (percent <= 40)
        SmokeEffect->ActivateSmoke2();
    else if (percent <= 80)
        SmokeEffect->ActivateSmoke1();
}

void BaseVehicleController::PlayHitSfx() {
    try {
        if (!ZTHelper::IsSoundOn()) return;
        // The first hit adds the source, and later hits replay the same one.
        if (!audioHit) {
            auto& source = gameObject().AddComponent<AudioSource>();
            source.set_clip(Resources::Load<AudioClip>("Vehicles/vehicle_damage1"));
            source.playOnAwake = false;
            source.loop = false;
            source.spatialBlend = 0.5f;
            audioHit = Ref<AudioSource>(&source);
        }
        audioHit->Play();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
