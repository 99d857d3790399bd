/*
 * Keeps a list of lock targets and, while the input record asks for following, turns the view
 * toward the chosen one. Update waits out the free-look pause, picks a target if it has none or a
 * cycle is requested, and then steers either the controller's pivotRotation or its cameraRotation.
 * When nothing is followed, Release runs every frame and gives the view back to CameraFollow.
 */
#include "camera/modes/CameraLockOnTarget.h"

#include <algorithm>

#include "camera/controller/CameraTargetable.h"
#include "camera/controller/KVCameraController.h"
#include "camera/input/KVCameraInputSampling_LockOn.h"
#include "camera/modes/CameraFollow.h"
#include "camera/modes/CameraFreeForm.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraLockOnTarget);

CameraLockOnTarget::CameraLockOnTarget(const CameraLockOnTarget& other) = default;
KVL2_REGISTER_COMPONENT(CameraTargetable);
KVL2_DESCRIBED_FIELDS(CameraLockOnTarget, fields) { fields.Field("customInput", &CameraLockOnTarget::customInput); }
KVL2_DESCRIBED_FIELDS(CameraTargetable, fields) { fields.Field("offset", &CameraTargetable::offset); }

void CameraLockOnTarget::Initialize() {
    currentDisableTime = 0;
    cameraController = GetComponent<KVCameraController>();
    freeForm = GetComponent<CameraFreeForm>();
    cameraFollow = GetComponent<CameraFollow>();
    if (!customInput && !GetComponent<KVCameraInputSampling_LockOn>())
        Debug::LogError("CameraInputSampling_LockOn not found on " + gameObject().name() +
                        ". Consider adding it to get input sampling or enable customInput to skip this message");
}

void CameraLockOnTarget::AddTarget(CameraTargetable* targetable) { targets.emplace_back(targetable); }

// Removes every entry for this target, which matters because AddTarget does not check for
// duplicates.
void CameraLockOnTarget::RemoveTarget(CameraTargetable* targetable) {
    std::erase_if(targets, [&](const Ref<CameraTargetable>& t) { return t.get() == targetable; });
}

void CameraLockOnTarget::SetTargets(std::vector<Ref<CameraTargetable>> newTargets) { targets = std::move(newTargets); }

// The target being followed is held separately in followTarget, so emptying the list does not end
// a lock already in progress.
void CameraLockOnTarget::ClearTargets() { targets.clear(); }

void CameraLockOnTarget::Update() {
    KVCameraController* cc = cameraController.get();
    if (!cc || !cc->target) return;
    const float dt = Time::deltaTime();
    if (freeForm && freeForm->GetInput().inputFreeLook) currentDisableTime = disableTime;
    if (currentDisableTime > 0) {
        // During the pause neither the lock nor Release runs, so followTarget and the follow
        // switch stay as they were.
        cc->smoothPivot = false;
        currentDisableTime -= dt;
        return;
    }
    cc->smoothPivot = true;
    if (inputLockOn.followingTarget) {
        // Dead references must go before the empty check, or front() could yield a destroyed
        // target.
        std::erase_if(targets, [](const Ref<CameraTargetable>& t) { return !t; });
        if (inputLockOn.forceCycle || !followTarget) {
            if (targets.empty()) {
                // Clearing the request falls through to Release, and the player has to toggle the
                // lock again to get a new one.
                inputLockOn.followingTarget = false;
            } else {
                followTarget = targets.front();
                // The new target is only stored in this frame; turning toward it starts in a later
                // Update without a cycle request.
                return;
            }
        } else {
            // Both rules write cameraRotation and pivotRotation, so the follow rule is held off
            // for as long as the lock steers.
            if (cameraFollow) cameraFollow->follow = false;
            const Vector3 aim = followTarget->transform().position() + followTarget->offset;
            const bool freeTurns = freeForm && freeForm->stationaryModeHorizontal == KVStationaryModeType::Free &&
                                   freeForm->stationaryModeVertical == KVStationaryModeType::Free;
            if (!freeTurns) {
                Vector3 toAim = aim - transform().position();
                if (normalizeHeight) toAim.y = 0;
                // Solves cameraRotation * pivotRotation = look direction, leaving cameraRotation
                // unchanged. With pure yaw, a camera at 30 and an aim at 50 give a pivot of 20.
                // This snaps at once, without smoothing.
                cc->pivotRotation = Quaternion::Inverse(cc->cameraRotation) * Quaternion::LookRotation(toAim);
            } else {
                // Measures from the offset target point instead of the camera, so the aim
                // direction does not depend on where the orbit has placed the camera.
                Vector3 from = cc->targetPosition + cc->offsetVector + cc->cameraOffsetVector;
                Vector3 toAim = aim - from;
                if (normalizeHeight) toAim.y = 0;
                cc->cameraRotation =
                    Quaternion::Slerp(cc->cameraRotation, Quaternion::LookRotation(toAim), dt * rotationSpeed);
            }
            return;
        }
    }
    Release(dt);
}

// Relies on Update having checked cameraController. Since it sets follow to true on every call, it
// also overrides a pause made by CameraDisableFollow once this part's own free-look pause has run
// out.
void CameraLockOnTarget::Release(float dt) {
    followTarget = nullptr;
    if (cameraFollow) cameraFollow->follow = true;
    cameraController->pivotRotation =
        Quaternion::Slerp(cameraController->pivotRotation, Quaternion::identity, dt * rotationSpeed);
    inputLockOn.cycleIndex = 0;
}

}  // namespace kvl
