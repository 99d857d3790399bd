#pragma once

#include <cstdint>
#include <vector>

#include "camera/controller/CameraTargetable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CameraFollow;
class CameraFreeForm;
class KVCameraController;

/// The lock-on input: whether to follow a target, which one, and whether to cycle this frame.
struct KVCameraInputLockOn {
    bool followingTarget = false;
    std::int32_t cycleIndex = 0;
    bool forceCycle = false;
};

// Turns the view toward a registered lock target, and otherwise hands the view back to the follow rule
// and relaxes the pivot rotation. Nothing registers targets in play, so only the release runs there.
class CameraLockOnTarget : public Behaviour {
public:
    CameraLockOnTarget() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    CameraLockOnTarget(const CameraLockOnTarget& other);
    Ref<CameraTargetable> followTarget;
    float rotationSpeed = 3;
    bool normalizeHeight = false;
    float disableTime = 1.5f;
    bool customInput = true;
    Ref<KVCameraController> cameraController;
    Ref<CameraFreeForm> freeForm;
    Ref<CameraFollow> cameraFollow;
    float currentDisableTime = 0;

    /// Finds the other parts and reports a missing sampler.
    void Initialize();
    /// The input record.
    KVCameraInputLockOn GetInput() const { return inputLockOn; }
    /// Replaces the input record whole.
    void UpdateInput(const KVCameraInputLockOn& input) { inputLockOn = input; }
    /// Registers a target (the list is made on the first).
    void AddTarget(CameraTargetable* targetable);
    /// Takes a target off the list.
    void RemoveTarget(CameraTargetable* targetable);
    /// Replaces the list.
    void SetTargets(std::vector<Ref<CameraTargetable>> newTargets);
    /// Empties the list.
    void ClearTargets();
    /// The registered targets.
    const std::vector<Ref<CameraTargetable>>& Targets() const { return targets; }

    void Update() override;

private:
    void Release(float dt);
    KVCameraInputLockOn inputLockOn;
    std::vector<Ref<CameraTargetable>> targets;
};

}  // namespace kvl
