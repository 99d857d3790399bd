/*
 * Picks what the hero is aiming at and shows it on screen. Each frame the update first drops a
 * dead or opened target, then, while the hero can act, runs timed searches for an attack target, a
 * vehicle and a boat, and last moves the marker and the crosshair. Search results pass through
 * setters that ignore an unchanged value, so the scene hears about changes only. The marker and
 * the crosshair share the current target: with one the marker shows, without one a ranged weapon
 * gets the crosshair.
 */
#include "characters/hero/TargetController.h"

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/images/Image.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Enemy.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TargetController);

KVL2_DESCRIBED_FIELDS(TargetController, fields) {
    fields.Field("ImgTarget", &TargetController::ImgTarget)
        .Field("ImgCrosshair", &TargetController::ImgCrosshair)
        .Field("yOffset", &TargetController::yOffset);
}

namespace {

KVCameraController* GameCamera() {
    GameScene* scene = GameScene::Instance.get();
    return scene ? scene->gameCamera.get() : nullptr;
}

// The screen point of a world point in the game camera, or none without one.
bool ScreenPoint(Vector3 world, Vector3& screen) {
    // The main camera stands in only when there is no game camera; a game camera that returns no
    // engine camera makes this fail. On failure the output is left untouched, so callers must test
    // the result before using it.
    KVCameraController* camera = GameCamera();
    Camera* engineCamera = camera ? camera->GetCamera() : Camera::main();
    if (!engineCamera) return false;
    screen = engineCamera->WorldToScreenPoint(world);
    return true;
}

void Show(Image* image, bool shown) {
    if (image) image->set_enabled(shown);
}

}  // namespace

void TargetController::Awake() {
    Show(ImgTarget.get(), false);
    Show(ImgCrosshair.get(), false);
    // The scene's abilities are read once here. Without a scene the flags keep their defaults, so
    // the vehicle and boat searches stay off.
    if (GameScene* scene = GameScene::Instance.get()) {
        IsCheckVehicleEnabled = scene->SceneHasVehicles();
        IsCheckBoatEnabled = scene->SceneHasBoats();
        IsCheckHorseEnabled = scene->SceneHasHorses();
        IsForceCrosshairDisabled = scene->IsActionsDisabledInScene();
    }
    CurrentWeaponChanged(nullptr);
}

void TargetController::Initialize(HeroController& controller) { Controller = &controller; }

// A null weapon counts as not ranged and turns the crosshair off. The stored flag is what later
// lets the per-frame update show the crosshair again after a target is lost.
void TargetController::CurrentWeaponChanged(const std::shared_ptr<GameCardEquipment>& weapon) {
    crosshairEnabled = !IsForceCrosshairDisabled && weapon && weapon->IsRanged();
    Show(ImgCrosshair.get(), crosshairEnabled);
}

// Enabling shows nothing by itself; the next update brings back whichever image applies.
void TargetController::SetActionsDisabled(bool disabled) {
    actionsDisabled = disabled;
    if (!disabled) return;
    Show(ImgTarget.get(), false);
    Show(ImgCrosshair.get(), false);
}

void TargetController::CheckTargetDead() {
    GameObject* target = CurrentTarget.get();
    if (!target) return;
    // A target with a character controller is judged by its death alone; the breakable test is
    // reached only for other objects. That one also looks in the parents, because the targeted
    // object may be a child of the breakable.
    if (auto* character = target->GetComponent<CharBaseController>()) {
        if (character->IsDead()) SetCurrentTarget(nullptr);
    } else if (auto* breakable = target->GetComponentInParent<BreakableObject>();
               breakable && breakable->HasBeenOpened) {
        SetCurrentTarget(nullptr);
    }
}

GameObject* TargetController::UpdateTarget(float angle, float distance) {
    HeroController* hero = Controller.get();
    KVCameraController* camera = GameCamera();
    if (!hero) return nullptr;
    // The search starts from the hero but takes its view from the camera, falling back to the
    // hero's own transform without one.
    const Transform& view = camera ? camera->transform() : hero->transform();
    auto weapon = hero->Weapon();
    GameObject* found = AIUtils::GetClosestAttackTarget(
        hero->transform(), view, ZTConsts::CharParams::SightOffset, angle, distance, hero->AttackTargetMask(),
        ZTConsts::CharParams::TargetOffset, hero->AttackMeleeIgnoreMask(), false, nullptr, weapon && weapon->IsRanged(),
        false);
    // An empty search result is passed on too, which clears the old target once nothing is in
    // reach.
    SetCurrentTarget(found);
    return found;
}

void TargetController::SetCurrentTarget(GameObject* newTarget) {
    if (newTarget == CurrentTarget.get()) return;
    // Must run before the field is overwritten, since it needs the old target to switch its
    // outline off.
    UpdateTargetHighlight(CurrentTarget.get(), newTarget);
    CurrentTarget = newTarget;
    CurrentTargetEnemy = newTarget ? newTarget->GetComponent<EnemyController>() : nullptr;
    CurrentTargetBreakable = newTarget ? newTarget->GetComponentInParent<BreakableObject>() : nullptr;
    UpdateTargetUI();
    if (GameScene* scene = GameScene::Instance.get()) scene->UpdateCurrentTarget(newTarget);
}

void TargetController::SetCurrentVehicle(BaseVehicleController* newVehicle) {
    if (newVehicle == CurrentVehicle.get()) return;
    CurrentVehicle = newVehicle;
    if (GameScene* scene = GameScene::Instance.get()) scene->UpdateCurrentTargetVehicle(newVehicle);
}

void TargetController::SetCurrentBoat(BoatVisualController* newBoat) {
    if (newBoat == CurrentBoat.get()) return;
    CurrentBoat = newBoat;
    if (GameScene* scene = GameScene::Instance.get()) scene->UpdateCurrentTargetBoat(newBoat);
}

void TargetController::Update() {
    HeroController* hero = Controller.get();
    if (actionsDisabled || !hero || !hero->enabled() || !hero->gameObject().activeInHierarchy()) return;
    CheckTargetDead();
    // While the hero cannot act, the timers stand still and the targets are kept; the marker and
    // crosshair below still follow the camera.
    if (hero->canAction) {
        const float dt = Time::deltaTime();
        cooldownTargetTime += dt;
        // The timer restarts from zero and drops the excess: with frames of 0.15 s the search runs
        // on every second frame, at 0.30 s.
        if (cooldownTargetTime >= 0.2f) {
            auto weapon = hero->Weapon();
            const bool ranged = weapon && weapon->IsRanged();
            UpdateTarget(90.0f, ranged ? hero->GetRangedAttackDistance() : 8.0f);
            cooldownTargetTime = 0;
        }
        if (IsCheckVehicleEnabled) {
            cooldownVehicleTime += dt;
            if (cooldownVehicleTime >= 0.2f) {
                float distance = 0;
                BaseAIVehicleController* vehicle = AIUtils::GetClosestTarget<BaseAIVehicleController>(
                    hero->transform(), ZTConsts::CharParams::SightOffset, 2.5f, ZTContext::Layers::VehicleMask,
                    distance);
                // One that cannot be entered now (guards inside) never opens the enter button.
                SetCurrentVehicle(vehicle && vehicle->CanBeEntered() ? vehicle : nullptr);
                cooldownVehicleTime = 0;
            }
        }
        // Boats are searched with the same layer mask as vehicles and told apart by component
        // type, less often and from farther away: 3.5 against 2.5.
        if (IsCheckBoatEnabled) {
            cooldownBoatTime += dt;
            if (cooldownBoatTime >= 0.3f) {
                float distance = 0;
                SetCurrentBoat(AIUtils::GetClosestTarget<BoatVisualController>(
                    hero->transform(), ZTConsts::CharParams::SightOffset, 3.5f, ZTContext::Layers::VehicleMask,
                    distance));
                cooldownBoatTime = 0;
            }
        }
    }
    UpdateTargetUI();
    UpdateCrosshairUI();
}

Color TargetController::TargetColor() const {
    // The default of 120 gives an alpha of about 0.47.
    const float alpha = static_cast<float>(TargetAlpha) / 255.0f;
    const Color hostile(1, 0, 20.0f / 255.0f, alpha);
    EnemyController* enemy = CurrentTargetEnemy.get();
    auto record = enemy ? std::dynamic_pointer_cast<Enemy>(enemy->Char) : nullptr;
    // Targets without an enemy record, such as breakables, get the hostile colour.
    if (!record) return hostile;
    switch (record->CharBehaviour) {
        case ZTConsts::CharacterBehaviours::Passive:
            return Color(38.0f / 255.0f, 1, 0, alpha);
        case ZTConsts::CharacterBehaviours::Neutral:
            return Color(1, 173.0f / 255.0f, 0, alpha);
        default:
            return hostile;
    }
}

void TargetController::UpdateTargetUI() {
    Image* marker = ImgTarget.get();
    if (!marker) return;
    GameObject* target = CurrentTarget.get();
    Vector3 screen;
    // Having no target and having no camera end the same way, with the marker hidden rather than
    // left at an old position.
    if (!target || !ScreenPoint(target->transform().position() + Vector3(0, yOffset, 0), screen)) {
        Show(marker, false);
        return;
    }
    marker->transform().set_position(screen);
    marker->set_color(TargetColor());
    Show(marker, true);
}

void TargetController::UpdateCrosshairUI() {
    Image* crosshair = ImgCrosshair.get();
    HeroController* hero = Controller.get();
    // Nothing needs hiding here when the crosshair is disabled, as the weapon change that cleared
    // the flag already did it.
    if (!crosshairEnabled || !crosshair || !hero) return;
    if (CurrentTarget) {
        Show(crosshair, false);
        return;
    }
    KVCameraController* camera = GameCamera();
    const Vector3 forward = camera ? camera->Forward() : hero->transform().forward();
    // The aim point lies 20 units along the view and is raised by 20 * 0.15 = 3. With a collider
    // height of 2 and a level view it ends up 1.2 + 3 = 4.2 above the hero's origin.
    const Vector3 point = hero->transform().position() + Vector3(0, 0.6f * hero->ColliderHeight, 0) +
                          20.0f * (forward + Vector3(0, 0.15f, 0));
    Vector3 screen;
    if (!ScreenPoint(point, screen)) return;
    crosshair->transform().set_position(screen);
    Show(crosshair, true);
}

void TargetController::UpdateTargetHighlight(GameObject* currentTarget, GameObject* newTarget) {
    if (currentTarget)
        if (auto* outline = currentTarget->GetComponent<OutlineHighlight>()) outline->set_highlighted(false);
    // Only objects on the breakable layer get an outline; for others the marker is the only sign.
    if (!newTarget || newTarget->layer() != ZTContext::Layers::Breakable) return;
    auto* outline = newTarget->GetComponent<OutlineHighlight>();
    // The component stays on the object after deselection, so the profile is loaded only when the
    // outline is first added here.
    if (!outline) {
        outline = &newTarget->AddComponent<OutlineHighlight>();
        outline->LoadProfile(HighlightProfilePath);
    }
    outline->set_highlighted(true);
}

}  // namespace kvl
