#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CameraLockOnTarget;

// The desktop feed of the lock-on part: a lock-on input toggles following, next and previous inputs cycle
// through the targets, starting over after a pause.
class KVCameraInputSampling_LockOn : public Behaviour {
public:
    KVCameraInputSampling_LockOn() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    KVCameraInputSampling_LockOn(const KVCameraInputSampling_LockOn& other);
    bool inputSamplingEnabled = true;
    float cycleCooldown = 1.5f;
    std::vector<int> mouseLockOnInput{1};
    std::vector<KeyCode> keyboardLockOnInput;
    std::vector<std::string> controllerLockOnInput;  // gamepad buttons by name, toggling each held frame
    KeyCode keyboardCycleTargetNext = KeyCode::Q;
    KeyCode keyboardCycleTargetPrevious = KeyCode::E;
    Ref<CameraLockOnTarget> lockOn;

    void Start() override;
    void Update() override;

private:
    float sinceLastCycle_ = 0;
};

}  // namespace kvl
