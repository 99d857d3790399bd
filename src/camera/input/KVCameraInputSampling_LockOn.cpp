/*
 * Edits the lock-on record of the CameraLockOnTarget on the same object: a lock-on input flips
 * following, and the next and previous keys request a cycle and move its index.
 */
#include "camera/input/KVCameraInputSampling_LockOn.h"

#include <algorithm>

#include "camera/modes/CameraLockOnTarget.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVCameraInputSampling_LockOn);

KVCameraInputSampling_LockOn::KVCameraInputSampling_LockOn(const KVCameraInputSampling_LockOn& other) = default;

void KVCameraInputSampling_LockOn::Start() { lockOn = GetComponent<CameraLockOnTarget>(); }

void KVCameraInputSampling_LockOn::Update() {
    if (!lockOn || !inputSamplingEnabled) return;
    // Starts from the part's current record because the part changes it too: it clears
    // followingTarget when no target is left and zeroes cycleIndex on release.
    KVCameraInputLockOn input = lockOn->GetInput();
    const bool toggle = std::any_of(mouseLockOnInput.begin(), mouseLockOnInput.end(),
                                    [](int b) { return Input::GetMouseButtonDown(b); }) ||
                        std::any_of(keyboardLockOnInput.begin(), keyboardLockOnInput.end(),
                                    [](KeyCode k) { return Input::GetKeyDown(k); }) ||
                        std::any_of(controllerLockOnInput.begin(), controllerLockOnInput.end(),
                                    [](const std::string& b) { return TouchInput::GetButton(b); });
    if (toggle) input.followingTarget = !input.followingTarget;
    sinceLastCycle_ += Time::deltaTime();
    const int step =
        (Input::GetKeyDown(keyboardCycleTargetNext) ? 1 : 0) - (Input::GetKeyDown(keyboardCycleTargetPrevious) ? 1 : 0);
    // Pressing both keys in one frame gives a step of 0 but still requests a cycle.
    input.forceCycle = Input::GetKeyDown(keyboardCycleTargetNext) || Input::GetKeyDown(keyboardCycleTargetPrevious);
    if (input.forceCycle) {
        // With the default 1.5 seconds, two quick next presses count 1, 2, while a further one
        // after a 2 second pause starts over and gives 1.
        if (sinceLastCycle_ > cycleCooldown) input.cycleIndex = 0;
        input.cycleIndex += step;
        sinceLastCycle_ = 0;
    }
    lockOn->UpdateInput(input);
}

}  // namespace kvl
