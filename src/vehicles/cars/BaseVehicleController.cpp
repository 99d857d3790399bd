/*
 * Carries out what happens to a vehicle when it is hit and when someone is seated in it. Damage
 * goes through RemoveHealthPoints to the record, and its answer decides between destruction with
 * an explosion and a smoke stage with a dent. Seating builds a whole animated character on the
 * seat, waits for its pose to settle and keeps just a static mesh of it. Characters still waiting
 * are listed in pendingDrivers, which destruction, disabling and DestroyDriversModels empty so
 * that no routine goes on baking for a vehicle that has lost its model.
 */
#include "vehicles/cars/BaseVehicleController.h"

#include <exception>

#include "characters/hero/HeroController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "vehicles/body/VehicleBodyParts.h"
#include "vehicles/body/VehicleDamage.h"
#include "vehicles/body/VehicleSmokeEffect.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BaseVehicleController);

namespace {
// A wreck stays this long after its explosion (paused with the game).
constexpr float WreckSeconds = 4.0f;
// A crash costs this much health per unit of average dent.
constexpr float HealthPerMeshDamage = 5.0f;
// The seated pose settles over this many frames before the driver is baked.
constexpr int DriverSettleFrames = 5;

// The portrait character of the record under the holder: the hero's own controller for the hero, the
// catalogue's class of the type (the plain controller when it has none) for anyone else.
CharBaseController* BuildSeatedCharacter(GameObject& holder, const std::shared_ptr<LevelCharacter>& character) {
    // The record's class decides how it is built: a Hero comes from the hero prefab, an Enemy gets
    // a controller on the holder itself, and any other record gives null.
    if (auto hero = std::dynamic_pointer_cast<Hero>(character)) {
        GameObject* prefab = LevelPrefabs::GetHeroPrefab();
        if (!prefab) return nullptr;
        GameObject& object = Instantiate(*prefab, &holder.transform());
        auto* controller = object.GetComponent<HeroController>();
        if (controller) controller->SetHeroForPortrait(hero);
        return controller;
    }
    auto enemy = std::dynamic_pointer_cast<Enemy>(character);
    if (!enemy) return nullptr;
    EnemyController* controller = nullptr;
    const std::string family = CharStatsHelper::GetCharController(enemy->Type);
    // A class that turns out not to be an EnemyController casts to null and falls through to the
    // plain controller below.
    if (!family.empty()) controller = dynamic_cast<EnemyController*>(ComponentRegistry::Add(holder, family));
    if (controller)
        controller->SetCharacterForPortrait(enemy, nullptr);
    else
        controller = &EnemyController::GenerateForPortrait(holder, enemy);
    return controller;
}

// Keeping no world pose and zeroing the local one puts the child exactly on the seat, whatever way
// the vehicle is turned.
GameObject& MakeSeatChild(Transform& seat, const std::string& name) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&seat, false);
    object.transform().set_localPosition(Vector3::zero);
    object.transform().set_localRotation(Quaternion::identity);
    return object;
}
}  // namespace

void BaseVehicleController::RemoveHealthPoints(float damage, CharBaseController* attackerController,
                                               Vector3 hitPosition) {
    if (!Vehicle) return;
    if (Vehicle->RemoveHealthPoints(damage)) {
        // This call is virtual: the base removes the model for good, while the hero's vehicle only
        // hides it. The explosion comes last and hangs under the vehicle itself, so the loss of
        // the model container does not take it away.
        DestroyVehicle();
        if (GameScene* scene = GameScene::Instance.get()) scene->NotifyVehicleDestroyed(*this, attackerController);
        CreateExplosion();
        // The hero's vehicle is not removed, because Revive can bring it back. Others go after the
        // wreck time, provided they are active and can run the routine.
        if (!dynamic_cast<HeroVehicleController*>(this) && gameObject().activeInHierarchy())
            StartPausableCoroutine(RemoveAfterExplosion());
        return;
    }
    CreateSmokeEffect();
    // A dent needs an attacker to come from. Crash damage passes null, so the dent that caused it
    // is not followed by a second one.
    if (attackerController && VehicleDamage)
        VehicleDamage->ProcessWeaponDamage(&attackerController->transform(), damage, hitPosition);
}

Routine BaseVehicleController::RemoveAfterExplosion() {
    co_await WaitForSeconds{WreckSeconds};
    Destroy(&gameObject());
}

// An average dent of 2 costs 2 * 5 = 10 health points. The zero hit position is never used, since
// it matters only together with an attacker.
void BaseVehicleController::RemoveHealthPointsFromCollision(float meshDamage) {
    RemoveHealthPoints(meshDamage * HealthPerMeshDamage, nullptr, Vector3::zero);
}

void BaseVehicleController::DestroyVehicle() {
    try {
        // Pending drivers go first, while the seats under the model still exist; their routines
        // are stopped rather than left to find the seat gone.
        AbandonPendingDrivers();
        if (GameObject* model = ModelContainer.get()) Destroy(model);
        if (VehicleSmokeEffect* smoke = SmokeEffect.get()) {
            Destroy(&smoke->gameObject());
            // With the reference emptied at once, a later CreateSmokeEffect builds a new effect
            // instead of using one that is on its way out.
            SmokeEffect = Ref<VehicleSmokeEffect>();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

void BaseVehicleController::CreateDriver(std::shared_ptr<LevelCharacter> driverChar, int index) {
    if (index != 0 && index != 1) return;
    VehicleBodyParts* parts = VehicleBody.get();
    Transform* seat = parts ? (index == 0 ? parts->driverSeat.get() : parts->driverSeat2.get()) : nullptr;
    if (!seat) {
        LogHelper::LogDebug(index == 0 ? "VEHICLE MISSING driverSeat Object!"
                                       : "VEHICLE MISSING driverSeat2 Object for second driver!");
        return;
    }
    if (!driverChar) {
        LogHelper::LogDebugError("Error: no character to seat in the vehicle");
        return;
    }
    // Baking relies on a routine of this object, so an inactive vehicle seats nobody and no
    // temporary character is left behind.
    if (!gameObject().activeInHierarchy()) return;
    const std::string name = "DRIVER" + std::to_string(index);
    GameObject& temp = MakeSeatChild(*seat, name);
    try {
        // When no character could be built, the empty seat child is still queued and ends as a
        // model without a mesh.
        if (CharBaseController* character = BuildSeatedCharacter(temp, driverChar)) {
            if (!character->Visual) {
                character->InitVisual(gameObject().layer());
                character->InitAnimators();
            }
            if (GameObject* visual = character->Visual.get()) visual->transform().set_localScale(Vector3::one);
            // The search includes inactive objects. With its colliders off, the character cannot
            // push against the car it sits in.
            for (Collider* collider : temp.GetComponentsInChildren<Collider>(true)) collider->set_enabled(false);
            // Animators may otherwise stop posing while out of view, and the bake would then
            // freeze a pose that is not seated.
            for (Animator* animator : temp.GetComponentsInChildren<Animator>(true))
                animator->set_cullingMode(AnimatorCullingMode::AlwaysAnimate);
            character->AnimatorSetTrigger("SitInCarTrigger");
            // Only the controller stops here; the animator goes on and plays the seating that was
            // just triggered.
            character->set_enabled(false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
        // The character is not in pendingDrivers yet, so nothing else would remove it after a
        // failure.
        DestroyImmediate(&temp);
        return;
    }
    // The entry is listed before the routine starts. The handle is then filled in by searching for
    // the character, so if the entry is already gone nothing is written.
    pendingDrivers.push_back({Ref<GameObject>(&temp), RoutineHandle()});
    RoutineHandle handle = StartRoutine(BakeDriverLater(Ref<GameObject>(&temp), Ref<Transform>(seat), index));
    for (PendingDriver& pending : pendingDrivers)
        if (pending.temp.get() == &temp) pending.routine = handle;
}

// Waits, then replaces the temporary character with a plain mesh model on the same seat. The
// references are checked after each wait, because either object may be destroyed between frames.
Routine BaseVehicleController::BakeDriverLater(Ref<GameObject> temp, Ref<Transform> seat, int index) {
    int frames = 0;
    // The counter is tested after each wait: 0 to 4 go round again and 5 ends the loop, which
    // makes six waits in all.
    do {
        co_await NextFrame{};
        // Seating ended early (the vehicle or its model went): nothing is baked.
        if (!temp || !seat) {
            if (GameObject* left = temp.get()) Destroy(left);
            // If the character is already gone both sides are null, so this also drops any other
            // entry whose character no longer exists.
            std::erase_if(pendingDrivers, [&](const PendingDriver& p) { return p.temp.get() == temp.get(); });
            co_return;
        }
    } while (frames++ < DriverSettleFrames);

    GameObject& model = MakeSeatChild(*seat, "DRIVER" + std::to_string(index));
    model.transform().set_localScale(Vector3::one);
    // A modular model hides the parts it does not wear: the seat shows a worn one.
    auto* skinned = temp->GetComponentInChildren<SkinnedMeshRenderer>();
    // A worn, active part is preferred; a hidden one is taken only when no active part is found.
    if (!skinned) skinned = temp->GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (skinned) {
        auto baked = std::make_shared<Mesh>();
        // The snapshot holds the current pose in a mesh of its own, so the character and its
        // animator are no longer needed afterwards.
        skinned->BakeMesh(*baked);
        model.AddComponent<MeshFilter>().set_sharedMesh(baked);
        auto& renderer = model.AddComponent<MeshRenderer>();
        renderer.set_sharedMaterial(skinned->sharedMaterial());
        renderer.shadowCastingMode = ShadowCastingMode::Off;
        renderer.receiveShadows = false;
        renderer.lightProbeUsage = LightProbeUsage::Off;
        renderer.motionVectorGenerationMode = MotionVectorGenerationMode::ForceNoMotion;
    }
    DriverModels.emplace_back(&model);
    // The entry is dropped before the character is destroyed, so AbandonPendingDrivers does not
    // deal with a seating that has finished.
    std::erase_if(pendingDrivers, [&](const PendingDriver& pending) { return pending.temp.get() == temp.get(); });
    Destroy(temp.get());
}

void BaseVehicleController::AbandonPendingDrivers() {
    // The list is taken over before any routine is stopped, so nothing set off by the stopping can
    // change the vector being walked. The clear makes the moved-from member certainly empty.
    std::vector<PendingDriver> pending = std::move(pendingDrivers);
    pendingDrivers.clear();
    for (PendingDriver& driver : pending) {
        if (driver.routine) StopRoutine(driver.routine);
        if (GameObject* temp = driver.temp.get()) Destroy(temp);
    }
}

void BaseVehicleController::OnDisable() {
    // A vehicle pooled or taken by the hero keeps no half-seated driver.
    AbandonPendingDrivers();
    CoroutineBehavior::OnDisable();
}

void BaseVehicleController::DestroyDriversModels() {
    // Stopping the seatings first keeps a late bake from adding a model after the list has been
    // cleared.
    AbandonPendingDrivers();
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
        // The pose is reset after the particles are prepared, so the explosion ends up at the
        // vehicle's origin whatever the earlier steps left.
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
        // Without body parts or an anchor the effect stays where it was instantiated, with every
        // stage off.
        SmokeEffect->Initialize(parts ? parts->smokePosition.get() : nullptr);
    }
    // Without a maximum there is no share of health to show.
    if (Vehicle->MaxHealthPoints <= 0) return;
    // With 90 of 300 points left this gives 30, which shows the second smoke. The limits are
    // tested from the lowest up, since 10 percent would also pass the tests for 40 and 80; above
    // 80 no stage is switched on.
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
        // The source is added once and reused for later hits, so a vehicle does not gather one
        // source per hit.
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
