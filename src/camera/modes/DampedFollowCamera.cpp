/*
 * Drives a follow camera whose placement depends on the control mode. Update moves it in boat and
 * vehicle modes and gathers the player's turn input; LateUpdate places it behind the target or at
 * a fixed angle in character and horse modes. The SetTarget methods choose the sizes, while the
 * SetMode methods choose the mode, the target and the far clip. A shaker component is found or
 * added at the first shake.
 */
#include "camera/modes/DampedFollowCamera.h"

#include "characters/base/CharBaseController.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DampedFollowCamera);

DampedFollowCamera::DampedFollowCamera(const DampedFollowCamera& other) = default;

namespace {

using Mode = ZTConsts::GameControlModes;
using Strength = ZTConsts::CameraShakeStrength;

// Brings an angle into -180 to 180 by adding or subtracting 360 once.
float Wrap180(float angle) {
    // One step is enough for angles within 540 of zero: 190 becomes -170.
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

// Short-shake strengths of this camera by strength, W2 to E2; W1 and anything else take 0.3.
constexpr float kShortStrengths[] = {1.0f, 2.0f, 0.2f, 0.6f, 2.0f, 0.5f, 1.0f, 0.3f, 0.3f};
// The three tables share one index, and the bounds check uses only the first, so they must keep
// the same length. A zero duration selects the short shake.
constexpr float kExplosionStrengths[] = {8, 8, 8, 8, 8, 8, 8, 6, 8};
constexpr float kExplosionDurations[] = {0, 0, 0, 0, 0, 0, 0, 0.5f, 0.7f};

}  // namespace

void DampedFollowCamera::Awake() { RenderCamera = gameObject().GetComponentInChildren<Camera>(true); }

void DampedFollowCamera::Initialize() {
    if (RenderCamera) RenderCamera->gameObject().SetActive(true);
    // A fresh follower drops all smoothing state before the tunings are copied in.
    vehicleCamera = DampedFollowCameraVehicle{};
    vehicleCamera.distance = vehicleCameraDistance;
    vehicleCamera.height = vehicleCameraHeight;
    vehicleCamera.rotationDamping = vehicleCameraRotationSmoothness;
}

void DampedFollowCamera::SetTarget(CharBaseController* character) {
    // A null character leaves the old target and sizes in place.
    if (!character) return;
    const float h = character->ColliderHeight;
    target = &character->transform();
    // The framing scales with the collider: a height of 2 gives a camera height of 2.2, a look
    // offset of 1.6 and a distance of 3.8.
    height = 1.1f * h;
    targetOffset = Vector3(0, 0.8f * h, 0);
    distance = 1.9f * h;
}

void DampedFollowCamera::SetTargetHorse(Component* horse) {
    if (!horse) return;
    target = &horse->transform();
    distance = 4;
    height = 3;
    targetOffset = Vector3(0, 2, 0);
}

void DampedFollowCamera::SetTarget(Transform* plain) {
    target = plain;
    targetOffset = defaultTargetOffset;
    height = defaultHeight;
    distance = defaultDistance;
}

void DampedFollowCamera::SetMode(Mode mode, Camera* reference, float additionaFarClipDistance) {
    ControlsMode = mode;
    referenceCamera = reference;
    // Zero in originalFarClipDistance means the far clip is not raised. Repeated calls therefore
    // add the extra distance only once, until RestoreFarClip clears the mark.
    if (RenderCamera && originalFarClipDistance == 0) {
        originalFarClipDistance = RenderCamera->farClipPlane;
        RenderCamera->farClipPlane += additionaFarClipDistance;
    }
}

void DampedFollowCamera::SetMode(Mode mode, Transform* newTarget, Vector3 offset) {
    // The target must be set before ResetToTarget, which reads its yaw. Height and distance are
    // untouched here, so they stay as the last SetTarget call left them.
    target = newTarget;
    ControlsMode = mode;
    if (newTarget) {
        if (mode == Mode::Vehicle || mode == Mode::Boat)
            vehicleCameraTargetOffset = offset;
        else
            ResetToTarget();
    }
    RestoreFarClip();
}

void DampedFollowCamera::SetMode(Mode mode, CharBaseController* character) {
    // SetTarget supplies the sizes, then the transform overload sets the mode and snaps. A null
    // character skips the sizing but still clears the target.
    SetTarget(character);
    SetMode(mode, character ? &character->transform() : nullptr, Vector3::zero);
}

void DampedFollowCamera::SetModeHorse(Mode mode, Component* horse) {
    SetTargetHorse(horse);
    SetMode(mode, horse ? &horse->transform() : nullptr, Vector3::zero);
}

void DampedFollowCamera::RestoreFarClip() {
    if (originalFarClipDistance == 0) return;
    if (RenderCamera) RenderCamera->farClipPlane = originalFarClipDistance;
    // Clearing the mark lets a later SetMode raise the far clip again.
    originalFarClipDistance = 0;
}

void DampedFollowCamera::ResetToTarget() {
    if (!target) return;
    Vector3 e = transform().eulerAngles();
    // Pitch and roll stay; only the yaw is taken from the target.
    transform().set_eulerAngles(Vector3(e.x, target->eulerAngles().y, e.z));
    skipSoftTracking = true;
}

void DampedFollowCamera::Update() {
    if (ControlsMode == Mode::Boat) {
        if (referenceCamera)
            transform().SetPositionAndRotation(referenceCamera->transform().position(),
                                               referenceCamera->transform().rotation());
    } else if (ControlsMode == Mode::Vehicle) {
        // The tunings are copied every frame, so changes to the public fields reach the follower
        // at once.
        vehicleCamera.distance = vehicleCameraDistance;
        vehicleCamera.height = vehicleCameraHeight;
        vehicleCamera.rotationDamping = vehicleCameraRotationSmoothness;
        vehicleCamera.Update(transform(), target.get(), vehicleCameraTargetOffset, Time::deltaTime());
    }
    // The check comes after the boat and vehicle branches, so those cameras keep moving while
    // input is disabled.
    if (IsInputDisabled) return;
    const float h = TouchInput::GetAxisRaw("CameraHorizontal");
    // The follow view takes the axis as a momentary lead, while the fixed view accumulates it.
    // Holding the axis at 1 for ten updates leaves the first at 40 degrees and brings the second
    // from 0 to 40.
    userRotationBehind.x = 40 * h;
    userRotationFixed.x += 4 * h;
    userRotationBehind = Vector2(Wrap180(userRotationBehind.x), Wrap180(userRotationBehind.y));
    userRotationFixed = Vector2(Wrap180(userRotationFixed.x), Wrap180(userRotationFixed.y));
}

void DampedFollowCamera::LateUpdate() {
    if (ControlsMode != Mode::Character && ControlsMode != Mode::Horse) return;
    if (useFixedCamera)
        PlaceFixed();
    else if (target)
        PlaceBehind();
}

void DampedFollowCamera::PlaceFixed() {
    if (!target) return;
    const float yaw = fixedCamAngleY + userRotationFixed.x;
    // At the default yaw of 45 with no user turn, the camera stands at about (-7.07, 6, -7.07)
    // from the target.
    const Vector3 back = Quaternion::Euler(0, yaw, 0) * Vector3::back;
    transform().set_position(target->position() + back * fixedCamDistance + Vector3(0, fixedCamHeight, 0));
    transform().LookAt(target->position() + transform().rotation() * targetOffset);
}

void DampedFollowCamera::PlaceBehind() {
    const float dt = Time::deltaTime();
    float a = transform().eulerAngles().y;
    const float b = transform().position().y;
    // Below 0.3 the hero counts as standing and the camera does not swing behind him; speeds above
    // 1 count as 1.
    const float s = HeroSpeed < 0.3f ? 0.0f : Mathf::Clamp01(HeroSpeed);
    const float u = Wrap180(userRotationBehind.x);
    float c = target->eulerAngles().y;
    float d = target->position().y + height + (IsZoomedIn ? ZoomedInHeight : 0.0f);
    const float wantedDistance = distance + (IsZoomedIn ? ZoomedInDistance : 0.0f);
    // When snapping, the target's yaw and height are used undamped, and the zero distance makes
    // the step below take the wanted distance at once.
    if (skipSoftTracking) {
        currentDistance = 0;
    } else {
        a += u * Mathf::Clamp01(userRotationDamping * dt);
        const float e = Mathf::DeltaAngle(a, c);
        // When the target faces more than 150 degrees away from the view, as when running at the
        // camera, the turn stops so that the view does not spin round. Otherwise, speed 0.5 with
        // damping 3 gives a rate of 1.5, and a 90 degree gap closes by 2.7 degrees in 0.02 s.
        const float r = LockRotation ? 3.0f : (std::abs(e) > 150 ? 0.0f : s * rotationDamping);
        c = a + e * Mathf::Clamp01(dt * r);
        d = b + (d - b) * Mathf::Clamp01(heightDamping * dt);
    }
    currentDistance = currentDistance == 0
                          ? wantedDistance
                          : Mathf::Lerp(currentDistance, wantedDistance, Mathf::Clamp01(distanceDamping * dt));
    const Vector3 fwd = Quaternion::Euler(0, c, 0) * Vector3::forward;
    // The look offset is turned by the rotation the camera had before this placement, since LookAt
    // comes last.
    const Vector3 offset = transform().rotation() * targetOffset;
    const Vector3 t = target->position();
    transform().set_position(
        Vector3(t.x + offset.x - fwd.x * currentDistance, d, t.z + offset.z - fwd.z * currentDistance));
    transform().LookAt(t + offset);
    // Cleared only after use, so one reset snaps exactly one placement.
    skipSoftTracking = false;
}

void DampedFollowCamera::Shake(Strength shakeStrength, bool isCriticalHit, bool isEnemyDead) {
    if (shakeStrength == Strength::none) return;
    if (!shakeComponent) {
        shakeComponent = GetComponent<CameraShaker>();
        if (!shakeComponent) shakeComponent = &gameObject().AddComponent<CameraShaker>();
        shakeComponent->target = RenderCamera ? &RenderCamera->transform() : nullptr;
    }
    // The tables start at enum value 2, so value 2 reads entry 0 and value 10 entry 8; other
    // values take the fallbacks.
    const int index = static_cast<int>(shakeStrength) - 2;
    const bool listed = index >= 0 && index < static_cast<int>(std::size(kShortStrengths));
    float explosion = listed ? kExplosionStrengths[index] : 8.0f;
    const float duration = listed ? kExplosionDurations[index] : 0.0f;
    float shortStrength = listed ? kShortStrengths[index] : 0.3f;
    // A critical hit takes precedence: a critical killing blow adds 0.1, not 0.3.
    if (isCriticalHit)
        shortStrength += 0.1f;
    else if (isEnemyDead)
        shortStrength += 0.2f;
    // The manual strength replaces the table value and the bonuses, but the duration still decides
    // which kind of shake runs.
    if (manualShakerStrength > 0) explosion = shortStrength = manualShakerStrength;
    if (duration > 0)
        shakeComponent->ShakeExplosion3D(explosion, duration);
    else
        shakeComponent->ShakeShort3D(shortStrength, 25, 5);
}

void DampedFollowCamera::StopShake() {
    if (shakeComponent) shakeComponent->StopAll();
}

}  // namespace kvl
