#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class KVCameraController;

/// The shoulder input: whether the hero aims, and a leaning side the part does not read.
struct KVCameraInputShoulder {
    bool aiming = false;
    bool left = false;
};

// Slides the view sideways over the hero's shoulder while the hero aims (over the left one with a bow) and
// back when it stops.
class CameraOverTheShoulder : public Behaviour {
public:
    CameraOverTheShoulder() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    CameraOverTheShoulder(const CameraOverTheShoulder& other);
    float maxValue = 0.6f;
    float aimSpeed = 7;
    float releaseSpeed = 7;
    bool left = false;
    Vector3 baseOffset;
    Vector3 slideAxis{1, 0, 0};
    Vector3 additionalAxisMovement;
    bool customInput = true;
    Ref<KVCameraController> cc;
    Vector3 aimingOffsetLeft, aimingOffsetRight;
    Vector3 currentOffsetValue;
    float originalFov = 0, currentFov = 0;

    /// Finds the controller and works out the two aiming offsets.
    void Initialize();
    /// The input record.
    KVCameraInputShoulder GetInput() const { return inputShoulder; }
    /// Replaces the input record whole.
    void UpdateInput(const KVCameraInputShoulder& input) { inputShoulder = input; }

    void Update() override;

private:
    KVCameraInputShoulder inputShoulder;
};

}  // namespace kvl
