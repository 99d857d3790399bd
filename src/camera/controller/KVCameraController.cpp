/*
 * Drives the game camera by choosing which of four optional mode components are enabled and
 * feeding them input, targets and settings. Each SetMode method sets ControlsMode, the target, the
 * pivot offset and the smoothing, and Update then branches on that mode every frame. Initialize
 * finds the render camera and the components, so it has to run before a mode is chosen, or
 * ApplyRig has nothing to switch. Combat state, player settings and the mode together decide
 * desiredDistance. Shakes go to a separate component created on first use.
 */
#include "camera/controller/KVCameraController.h"

#include "camera/controller/CameraLayerMaskHelper.h"
#include "camera/modes/CameraFollow.h"
#include "camera/modes/CameraFreeForm.h"
#include "camera/modes/CameraLockOnTarget.h"
#include "camera/modes/CameraOverTheShoulder.h"
#include "characters/base/CharBaseController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "data/characters/Vehicle.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVCameraController);

KVCameraController::KVCameraController(const KVCameraController& other) = default;
KVL2_DESCRIBED_FIELDS(KVCameraController, fields) {
    fields.Field("RenderCamera", &KVCameraController::RenderCamera)
        .Field("testShakerStrength", &KVCameraController::testShakerStrength)
        .Field("rotationSensitivity", &KVCameraController::rotationSensitivity)
        .Field("baseDesiredDistanceChar", &KVCameraController::baseDesiredDistanceChar)
        .Field("baseDesiredDistanceCharCombat", &KVCameraController::baseDesiredDistanceCharCombat)
        .Field("baseDesiredDistanceCharZoomDisabled", &KVCameraController::baseDesiredDistanceCharZoomDisabled)
        .Field("baseDesiredDistanceHorse", &KVCameraController::baseDesiredDistanceHorse)
        .Field("baseDesiredDistanceVehicle", &KVCameraController::baseDesiredDistanceVehicle)
        .Field("collisionDistance", &KVCameraController::collisionDistance)
        .Field("collisionLayer", &KVCameraController::collisionLayer)
        .Field("playerLayer", &KVCameraController::playerLayer)
        .Field("occlusionCheck", &KVCameraController::occlusionCheck)
        .Field("smartPivot", &KVCameraController::smartPivot)
        .Field("thicknessCheck", &KVCameraController::thicknessCheck)
        .Field("smoothTargetModeChar", &KVCameraController::smoothTargetModeChar)
        .Field("smoothTargetModeVehicle", &KVCameraController::smoothTargetModeVehicle)
        .Field("maxThickness", &KVCameraController::maxThickness)
        .Field("pivotAngles", &KVCameraController::pivotAngles);
}

namespace {

using Strength = ZTConsts::CameraShakeStrength;

// The shake presets by strength: W2 to E2 have rows of their own, W1 and anything else the fallback.
struct ShakePreset {
    float explosionStrength;
    // Chooses the kind of shake: above zero Shake plays the explosion and leaves shortStrength
    // unused, at zero it plays the short shake and leaves explosionStrength unused.
    float explosionDuration;
    float shortStrength;
};
constexpr ShakePreset kFallbackShake{8, 0, 0.5f};
constexpr ShakePreset kShakes[] = {
    {8, 0, 1.0f},     // W2
    {8, 0, 2.0f},     // W3
    {8, 0, 0.2f},     // B1
    {8, 0, 0.6f},     // B2
    {8, 0, 2.0f},     // B3
    {8, 0, 0.5f},     // S1
    {8, 0, 1.0f},     // S2
    {6, 0.5f, 0.5f},  // E1
    {8, 0.7f, 0.5f},  // E2
};
constexpr float kShortShakeFrequency = 25;
constexpr int kShortShakeBounces = 5;

// The table starts at enum value 2, so its rows must stay in enum order without gaps. Value 2
// gives row 0 and value 10 gives row 8, the last; value 1 gives -1 and takes the fallback.
ShakePreset PresetOf(Strength strength) {
    int index = static_cast<int>(strength) - 2;
    return index >= 0 && index < static_cast<int>(std::size(kShakes)) ? kShakes[index] : kFallbackShake;
}

// Falls back to default settings while the context has none, so callers need no null check.
const GameSettings& Settings() {
    static const GameSettings defaults;
    return ZTContext::Settings ? *ZTContext::Settings : defaults;
}

bool IsManualControls() { return Settings().CameraControlsMode == 1; }

template <typename Part>
void Switch(const Ref<Part>& part, bool on) {
    // A rig may lack some of the mode components; a missing one is skipped.
    if (part) part->set_enabled(on);
}

}  // namespace

KVCameraController::KVCameraController() {
    hits.resize(static_cast<std::size_t>(maxRaycastHitCount));
    startHits.resize(static_cast<std::size_t>(maxThicknessRaycastHitCount));
    endHits.resize(static_cast<std::size_t>(maxThicknessRaycastHitCount));
    cameraNormalMode = true;
    // Starts at the wanted distance, so there is no gap to close at first.
    distance = desiredDistance;
    UpdateOffsetVector(offsetVector);
    offsetTestNeeded = cameraOffsetVector != Vector3::zero;
}

void KVCameraController::Awake() {
    // Takes over the rotation the rig was placed with, while the pivot rotations start neutral.
    cameraRotation = transform().rotation();
    smartPivotRotation = pivotRotation = currentPivotRotation = Quaternion::identity;
}

void KVCameraController::Initialize() {
    ++initializations_;
    // An assigned camera wins, then one found among the children, inactive ones included, and only
    // then is one added. From here on RenderCamera is set.
    if (!RenderCamera) RenderCamera = gameObject().GetComponentInChildren<Camera>(true);
    if (!RenderCamera) RenderCamera = &gameObject().AddComponent<Camera>();
    RenderCamera->gameObject().SetActive(true);
    freeForm = GetComponent<CameraFreeForm>();
    lockOnTarget = GetComponent<CameraLockOnTarget>();
    follow = GetComponent<CameraFollow>();
    overTheShoulder = GetComponent<CameraOverTheShoulder>();
    if (freeForm) freeForm->Initialize();
    if (lockOnTarget) lockOnTarget->Initialize();
    if (follow) follow->Initialize();
    if (overTheShoulder) overTheShoulder->Initialize();
    inputFreeForm = KVCameraInputFreeForm{};
    initialized_ = true;
    // Passing false leaves the follow switch and the combat distance alone, as both depend on a
    // mode; SetModeCharacter sets them later. The sensitivity and the distance offset are ready by
    // then.
    InitSettings(false);
    UpdateWeapon();
}

void KVCameraController::InitSettings(bool isUpdate) {
    const GameSettings& settings = Settings();
    // The manual controls setting governs follow on foot only. Horse and vehicle modes keep follow
    // on whatever the setting, so an update must not switch it there.
    if (isUpdate && ControlsMode == ZTConsts::GameControlModes::Character) Switch(follow, !IsManualControls());
    // Restarts from the base value each time, so repeated calls don't add up. A setting of 2 adds
    // 0.5 to both axes, a setting of -2 takes 0.5 away.
    rotationSensitivityActual = rotationSensitivity;
    if (settings.CameraSensitivity != 0) {
        rotationSensitivityActual.x += 0.25f * settings.CameraSensitivity;
        rotationSensitivityActual.y += 0.25f * settings.CameraSensitivity;
    }
    cameraDistanceOffset = settings.CameraDistance;
    // Sets the same combat state again to recompute desiredDistance, which makes a changed
    // distance offset show at once on foot.
    if (isUpdate) SetCombatMode(IsCombat);
}

void KVCameraController::UpdateWeapon() {
    GameScene* scene = GameScene::Instance.get();
    HeroController* hero = scene ? scene->heroController.get() : nullptr;
    if (!hero || !overTheShoulder) return;
    // Without a weapon the shoulder side stays as it was.
    if (std::shared_ptr<GameCardEquipment> weapon = hero->Weapon()) overTheShoulder->left = weapon->IsBow();
}

void KVCameraController::SetCombatMode(bool combatMode) {
    const bool zoomDisabled = Settings().CameraCombatZoomDisabled;
    // IsCombat stands for the closer combat view, not for combat itself: with the zoom disabled it
    // stays false, which also keeps CombatCheck idle. The follow component still gets the plain
    // combat state.
    IsCombat = combatMode && !zoomDisabled;
    if (follow) follow->IsCombat = combatMode;
    // The distances below are for a hero on foot; other modes keep the distance they set
    // themselves.
    if (ControlsMode != ZTConsts::GameControlModes::Character) return;
    float base = zoomDisabled ? baseDesiredDistanceCharZoomDisabled
                              : (IsCombat ? baseDesiredDistanceCharCombat : baseDesiredDistanceChar);
    // The disabled zoom has precedence over combat, and the player's offset is added to whichever
    // base was chosen.
    desiredDistance = base + cameraDistanceOffset;
}

void KVCameraController::SetAiming(bool aiming, CharBaseController* heroCurrentTarget) {
    // Stored before the early return, because the target can change while the hero goes on aiming.
    // The shoulder component is told only when aiming starts or stops.
    HeroCurrentTarget = heroCurrentTarget;
    if (aiming == isAiming_) return;
    isAiming_ = aiming;
    if (overTheShoulder) overTheShoulder->UpdateInput(KVCameraInputShoulder{aiming, false});
}

// Lock-on and over-the-shoulder share one switch, so they are on or off together. SetModeCharacter
// is the caller that turns them on.
void KVCameraController::ApplyRig(bool freeFormOn, bool followOn, bool shoulderAndLockOn) {
    Switch(freeForm, freeFormOn);
    Switch(follow, followOn);
    Switch(lockOnTarget, shoulderAndLockOn);
    Switch(overTheShoulder, shoulderAndLockOn);
}

void KVCameraController::SetModeCharacter(CharBaseController* character, bool resetToTarget) {
    ControlsMode = ZTConsts::GameControlModes::Character;
    followed_ = character;
    SetTarget(character ? &character->transform() : nullptr);
    // Drops the boat's camera, which only boat mode uses.
    referenceCamera = nullptr;
    ApplyRig(true, !IsManualControls(), true);
    if (follow) {
        follow->lookBackwards = false;
        follow->checkMotionForBackwards = false;
        follow->rotationSpeed = 0.8f;
    }
    // Puts the pivot near the head: a collider 2 units high gives an offset of 1.8. Without a
    // character the previous offset stays.
    if (character) UpdateOffsetVector(Vector3(0, 0.9f * character->ColliderHeight, 0));
    desiredDistance = baseDesiredDistanceChar + cameraDistanceOffset;
    smoothTargetMode = smoothTargetModeChar;
    smoothFollowTime = smoothFollowTimeChar;
    if (resetToTarget) ResetToTarget();
}

// Takes a plain Component, since only its transform is needed. Unlike on foot, the pivot height is
// fixed, the player's distance offset is not added and the view is reset to the target on every
// call.
void KVCameraController::SetModeHorse(Component* horse) {
    ControlsMode = ZTConsts::GameControlModes::Horse;
    followed_ = nullptr;
    SetTarget(horse ? &horse->transform() : nullptr);
    referenceCamera = nullptr;
    ApplyRig(true, true, false);
    if (follow) {
        follow->lookBackwards = false;
        follow->checkMotionForBackwards = false;
        follow->rotationSpeed = 1.0f;
    }
    UpdateOffsetVector(Vector3(0, 2, 0));
    desiredDistance = baseDesiredDistanceHorse;
    smoothTargetMode = smoothTargetModeChar;
    smoothFollowTime = smoothFollowTimeChar;
    ResetToTarget();
}

void KVCameraController::SetModeVehicle(HeroVehicleController* vehicle) {
    ControlsMode = ZTConsts::GameControlModes::Vehicle;
    followed_ = nullptr;
    SetTarget(vehicle ? &vehicle->transform() : nullptr);
    referenceCamera = nullptr;
    ApplyRig(true, true, false);
    if (follow) {
        follow->lookBackwards = false;
        // Only vehicles turn this on; the other two modes with a target clear it, so that it
        // doesn't carry over after the hero gets out.
        follow->checkMotionForBackwards = true;
        follow->rotationSpeed = 2.0f;
    }
    // Each vehicle's own offset is raised by 1.5. An offset of (0, 1, 0) gives (0, 2.5, 0);
    // without vehicle data the pivot is simply 1.5 up.
    Vector3 offset = vehicle && vehicle->Vehicle ? vehicle->Vehicle->CameraOffset : Vector3::zero;
    UpdateOffsetVector(offset + Vector3(0, 1.5f, 0));
    desiredDistance = baseDesiredDistanceVehicle;
    smoothTargetMode = smoothTargetModeVehicle;
    smoothFollowTime = smoothFollowTimeVehicle;
    ResetToTarget();
}

void KVCameraController::SetModeBoat(Camera* boatCamera, float) {
    ControlsMode = ZTConsts::GameControlModes::Boat;
    followed_ = nullptr;
    SetTarget(nullptr);
    referenceCamera = boatCamera;
    // All mode components are off because Update copies the boat camera's position and rotation
    // each frame; one left on could compete for the same transform.
    ApplyRig(false, false, false);
    smoothTargetMode = smoothTargetModeVehicle;
    smoothFollowTime = smoothFollowTimeVehicle;
}

void KVCameraController::SetTarget(Transform* newTarget) {
    target = newTarget;
    // Clearing the target keeps the remembered positions, which the next real target overwrites.
    if (!newTarget) return;
    cameraRotation = transform().rotation();
    // All three positions start at the new target, so smoothing doesn't sweep across from the old
    // one.
    prevTargetPos = targetPosition = smoothedTargetPosition = newTarget->position();
    prevPosition = transform().position();
    WarnAboutColliders(*newTarget);
    initDone = true;
}

void KVCameraController::WarnAboutColliders(Transform& newTarget) const {
    // Only logs and changes no layer. Colliders on inactive children are checked as well, since
    // they may be activated later.
    for (Collider* collider : newTarget.gameObject().GetComponentsInChildren<Collider>(true)) {
        const GameObject& owner = collider->gameObject();
        if (CameraLayerMaskHelper::IsInLayerMask(owner, playerLayer)) continue;
        Debug::LogWarning("The target \"" + owner.name() +
                          "\" has a collider which is not in the player layer. To fix: Change the layer of \"" +
                          owner.name() + "\" to the layer referenced in CameraController->Player layer");
    }
    if (const Collider* own = GetComponent<Collider>())
        if (CameraLayerMaskHelper::IsInLayerMask(own->gameObject(), collisionLayer))
            Debug::LogWarning(
                "Camera is colliding with the collision layer. Consider changing the camera to a layer that isn't in "
                "the collision layer. Example to fix: Change the camera to the player layer.");
}

void KVCameraController::ResetToTarget() {
    if (follow) follow->ResetToTarget();
}

void KVCameraController::Update() {
    if (ControlsMode == ZTConsts::GameControlModes::Boat) {
        // Without a boat camera the rig stays where it is. Boat mode returns either way, so it
        // reads no input and runs no combat check.
        if (referenceCamera)
            transform().SetPositionAndRotation(referenceCamera->transform().position(),
                                               referenceCamera->transform().rotation());
        return;
    }
    // Without the free-form component nothing can take the input, and CombatCheck is not reached
    // either.
    if (!freeForm) return;
    if (IsInputDisabled) {
        // Zeros are still sent on below; otherwise the last movement would remain in inputFreeForm
        // and keep turning the view.
        inputFreeForm.mouseX = 0;
        inputFreeForm.mouseY = 0;
        inputFreeForm.inputFreeLook = false;
    } else {
        inputFreeForm.mouseX = TouchInput::GetAxisRaw("CameraHorizontal") * rotationSensitivityActual.x;
        // Vertical input counts only on foot. On a horse or in a vehicle it is zero, so moving
        // only that axis doesn't start free look.
        inputFreeForm.mouseY = ControlsMode == ZTConsts::GameControlModes::Character
                                   ? TouchInput::GetAxisRaw("CameraVertical") * rotationSensitivityActual.y
                                   : 0.0f;
        inputFreeForm.inputFreeLook = inputFreeForm.mouseX != 0 || inputFreeForm.mouseY != 0;
    }
    freeForm->UpdateInput(inputFreeForm);
    CombatCheck();
}

void KVCameraController::CombatCheck() {
    if (!IsCombat) return;
    // Collects frame time so that the scene is asked about enemies once per interval rather than
    // every frame.
    lastCheckEnemiesTime += Time::deltaTime();
    if (lastCheckEnemiesTime < CHECK_ENEMIES_TIME_SEC) return;
    lastCheckEnemiesTime = 0;
    GameScene* scene = GameScene::Instance.get();
    if (scene && scene->HasEnemiesActive()) {
        // Any active enemy restarts the quiet time, so only an unbroken run of empty checks ends
        // combat.
        deactivationTime = 0;
        return;
    }
    // Quiet time grows by whole intervals. With an interval of 1 second and a minimum of 3, for
    // example, the third empty check in a row would end combat.
    deactivationTime += CHECK_ENEMIES_TIME_SEC;
    if (deactivationTime >= MIN_TIME_FOR_DEACTIVATION_SEC) {
        deactivationTime = 0;
        // Clears IsCombat and with it these checks, until SetCombatMode turns combat on again.
        SetCombatMode(false);
    }
}

void KVCameraController::Shake(Strength shakeStrength, bool isCriticalHit, bool isEnemyDead, bool isVehicleDestroyed) {
    if (shakeStrength == Strength::none) return;
    // Found or added at the first shake and then kept. The target is assigned only here, so
    // RenderCamera should be known by then, which Initialize sees to.
    if (!shakeComponent) {
        shakeComponent = GetComponent<CameraShaker>();
        if (!shakeComponent) shakeComponent = &gameObject().AddComponent<CameraShaker>();
        shakeComponent->target = RenderCamera ? &RenderCamera->transform() : nullptr;
    }
    ShakePreset preset = PresetOf(shakeStrength);
    // Only the first flag that holds counts. B2 has 0.6: a critical hit that also kills gives 0.7,
    // a plain kill 0.8 and a destroyed vehicle 1.1.
    float shortStrength = preset.shortStrength;
    if (isCriticalHit)
        shortStrength += 0.1f;
    else if (isEnemyDead)
        shortStrength += 0.2f;
    else if (isVehicleDestroyed)
        shortStrength += 0.5f;
    float explosionStrength = preset.explosionStrength;
    // A positive test value replaces both strengths, bonus included, but the preset's duration
    // still picks the kind of shake.
    if (testShakerStrength > 0) explosionStrength = shortStrength = testShakerStrength;
    if (preset.explosionDuration > 0)
        shakeComponent->ShakeExplosion3D(explosionStrength, preset.explosionDuration);
    else
        shakeComponent->ShakeShort3D(shortStrength, kShortShakeFrequency, kShortShakeBounces);
}

void KVCameraController::StopShake() {
    // Before the first shake there is no component and nothing to stop.
    if (shakeComponent) shakeComponent->StopAll();
}

Camera* KVCameraController::GetCamera() const {
    // The search through the children lets view queries work before Initialize has set
    // RenderCamera.
    return RenderCamera ? RenderCamera.get() : gameObject().GetComponentInChildren<Camera>(true);
}

Vector3 KVCameraController::Forward() const {
    const Camera* camera = GetCamera();
    return camera ? camera->transform().forward() : transform().forward();
}

float KVCameraController::Yaw() const {
    const Camera* camera = GetCamera();
    return camera ? camera->transform().eulerAngles().y : transform().eulerAngles().y;
}

Vector3 KVCameraController::WorldToViewportPoint(Vector3 position) const {
    const Camera* camera = GetCamera();
    // Without a camera the answer is the middle of the view at depth 0, which code reading only x
    // and y would take for a visible point.
    return camera ? camera->WorldToViewportPoint(position) : Vector3(0.5f, 0.5f, 0);
}

bool KVCameraController::IsInView(Vector3 position) const {
    if (!GetCamera()) return false;
    Vector3 p = WorldToViewportPoint(position);
    // Points on the border count as inside. The depth test is needed because a point behind the
    // camera can also project to x and y between 0 and 1.
    return p.z > 0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

}  // namespace kvl
