/*
 * Steers the controller's cameraRotation toward a view from behind the target and relaxes its
 * pivotRotation to identity. Each Update passes through the free-look pause and the follow switch,
 * works out the wanted rotation from heading, tilt and slope, and then asks TurnRate how fast to
 * approach it. Initialize must have found the controller, or Update does nothing.
 */
#include "camera/modes/CameraFollow.h"

#include "camera/controller/KVCameraController.h"
#include "camera/modes/CameraFreeForm.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraFollow);

CameraFollow::CameraFollow(const CameraFollow& other) = default;
KVL2_DESCRIBED_FIELDS(CameraFollow, fields) {
    fields.Field("tiltVector", &CameraFollow::tiltVector)
        .Field("tiltVectorCombat", &CameraFollow::tiltVectorCombat)
        .Field("layerMask", &CameraFollow::layerMask)
        .Field("alignOnSlopes", &CameraFollow::alignOnSlopes);
}

void CameraFollow::Initialize() {
    cc = GetComponent<KVCameraController>();
    freeForm = GetComponent<CameraFreeForm>();
}

Vector3 CameraFollow::GetTiltVector() const {
    Vector3 tilt = IsCombat ? tiltVectorCombat : tiltVector;
    float height = ZTContext::Settings ? ZTContext::Settings->CameraHeight : 0.0f;
    // A larger height setting tilts the view further down: with the default tilt of -0.1, a height
    // of 0.5 gives -0.1 - 0.15 = -0.25.
    if (height > 0) tilt.y += -0.3f * height;
    return tilt;
}

void CameraFollow::ResetToTarget() {
    if (!cc || !cc->target) return;
    cc->pivotRotation = Quaternion::identity;
    cc->cameraRotation = Quaternion::LookRotation(cc->target->forward() + GetTiltVector(), Vector3::up);
}

void CameraFollow::Update() {
    if (!cc || !cc->target) return;
    const float dt = Time::deltaTime();
    // Free look refills the timer every frame it lasts, so the pause runs for the full disableTime
    // after the input ends.
    if (freeForm && freeForm->GetInput().inputFreeLook) currentDisableTime = disableTime;
    if (currentDisableTime > 0) {
        currentDisableTime -= dt;
        return;
    }
    if (!follow) {
        cc->smoothPivot = false;
        return;
    }
    cc->smoothPivot = true;
    Transform& followed = *cc->target;
    const Vector3 F = followed.forward();
    // A zero prevPosition stands for "no sample yet", which avoids reading the first frame as a
    // jump from the origin.
    if (checkMotionForBackwards && prevPosition != Vector3::zero) {
        Vector3 motion = followed.position() - prevPosition;
        // Reversing counts only when the motion points almost straight against the heading. Below
        // the motion threshold the last answer is kept, so the view does not flip when the target
        // stops.
        if (motion.magnitude() > backwardsMotionThreshold) lookBackwards = Vector3::Angle(motion, F) > angleThreshold;
    }
    if (checkMotionForBackwards) prevPosition = followed.position();

    const Vector3 tilt = GetTiltVector();
    Quaternion wanted = Quaternion::LookRotation(lookBackwards ? tilt - F : F + tilt, Vector3::up);
    if (alignOnSlopes) {
        RaycastHit hit;
        // With no ground within 25 units the normal falls back to up, which makes the slope 0 and
        // adds no turn.
        Vector3 normal =
            Physics::Raycast(followed.position(), Vector3::down, hit, 25, layerMask, QueryTriggerInteraction::Ignore)
                ? hit.normal
                : Vector3::up;
        float slope = Vector3::Angle(normal, Vector3::up);
        float turn = alignDirectionDownwards ? -slope : slope;
        wanted = KVCameraController::StabilizeSlerpRotation(
            wanted, wanted * Quaternion::AngleAxis(turn, Vector3::right), dt * rotationSpeedSlopes);
    }
    const float rate = TurnRate(wanted.eulerAngles().y);
    // A negative rate leaves both rotations untouched, whereas a rate of 0 still goes through the
    // calls below with a zero step.
    if (rate < 0) return;
    cc->pivotRotation = Quaternion::Slerp(cc->pivotRotation, Quaternion::identity, rate * dt);
    cc->cameraRotation = KVCameraController::StabilizeSlerpRotation(cc->cameraRotation, wanted, rate * dt);
}

// The turn rate of this frame; negative when the rule must not turn at all this frame.
float CameraFollow::TurnRate(float wantedYaw) {
    if (cc->ControlsMode != ZTConsts::GameControlModes::Character) return rotationSpeed;
    // DeltaAngle takes the short way round, so yaws of 350 and 10 differ by 20, not 340. Past the
    // limit the start delay is also reset.
    if (std::abs(Mathf::DeltaAngle(wantedYaw, cc->cameraRotation.eulerAngles().y)) > kNoTurnAngle) {
        currentRotationDelayTime = 0;
        return -1;
    }
    // Aiming at a target and melee attacks return before the speed and delay checks, so they turn
    // the camera even when the hero stands still.
    if (cc->IsAiming() && cc->HeroCurrentTarget) return 2 * rotationSpeed;
    if (cc->IsAttackingMelee()) return rotationSpeed;
    // A speed of 0.5 counts as standing, while 0.8 follows at 0.8 of rotationSpeed once the delay
    // has passed.
    float s = cc->HeroSpeed < kSlowestFollowed ? 0.0f : Mathf::Clamp01(cc->HeroSpeed);
    if (s == 0) {
        currentRotationDelayTime = 0;
        return 0;
    }
    // The delay builds up over moving frames and a stop resets it: with 0.1 second frames, three
    // frames are held back and the fourth turns.
    if (currentRotationDelayTime < kStartDelay) {
        currentRotationDelayTime += Time::deltaTime();
        return 0;
    }
    return s * rotationSpeed;
}

}  // namespace kvl
