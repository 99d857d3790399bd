#pragma once

#include "camera/input/KVCameraInputFreeForm.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;
class KVCameraController;

/// How the lock-on part may turn the view on one axis.
enum class KVStationaryModeType { Free = 0, Fixed = 1, Limited = 2, RotateWhenLimited = 3 };

// The free-form orbit: turns the frame's orbit input into yaw about the target's up axis and pitch about
// the camera's right axis around the pivot, within the pitch limits, and hands the downward pitch over to
// the smart pivot while the camera rests on floor-like ground. It runs in the late update, before the
// controller places the camera.
class CameraFreeForm : public Behaviour {
public:
    CameraFreeForm() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    CameraFreeForm(const CameraFreeForm& other);
    bool cameraEnabled = true;
    float yAngleLimitMin = 0;
    float yAngleLimitMax = 180;
    KVStationaryModeType stationaryModeHorizontal = KVStationaryModeType::Free;
    KVStationaryModeType stationaryModeVertical = KVStationaryModeType::Free;
    bool smoothing = false;
    float smoothSpeed = 3;
    bool forceCharacterDirection = false;
    bool stabilizeRotation = false;
    bool customInput = true;
    float x = 0, y = 0;
    float yAngle = 0;
    float angle = 0;
    Vector3 upVector = Vector3::up;
    Vector3 downVector = Vector3::down;
    bool smartPivotInit = true;
    float smoothHorizontal = 0, smoothVertical = 0;
    Ref<KVCameraController> cameraController;
    Ref<GameObject> dummy;

    /// Creates the pivot helper, finds the controller and reports a missing sampler.
    void Initialize();
    /// The input record.
    KVCameraInputFreeForm GetInput() const { return inputFreeForm; }
    /// Replaces the input record whole.
    void UpdateInput(const KVCameraInputFreeForm& input) { inputFreeForm = input; }

    int ExecutionOrder() const override { return 900; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    KVCameraInputFreeForm inputFreeForm;
};

}  // namespace kvl
