#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CameraFreeForm;

/// When the desktop sampler turns the view: always, or while a look input is held.
enum class KVCameraMode { Always = 0, Input = 1 };

// The desktop feed of the free-form part: mouse, keys and the gamepad's right stick, while a look input is
// held (or always). On phones the controller feeds the part from the touch axes instead.
class KVCameraInputSampling_FreeForm : public Behaviour {
public:
    KVCameraInputSampling_FreeForm() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    KVCameraInputSampling_FreeForm(const KVCameraInputSampling_FreeForm& other);
    bool inputSamplingEnabled = true;
    KVCameraMode cameraMode = KVCameraMode::Input;
    std::vector<int> mouseInput{0, 1};
    std::vector<KeyCode> keyboardInput;
    std::vector<std::string> controllerInput;  // gamepad buttons by name
    Vector2 mouseSensitivity{1.5f, 1};
    Vector2 controllerSensitivity{1, 0.7f};
    bool mouseInvertY = false;
    bool controllerInvertY = true;
    bool controllerEnabled = true;
    KeyCode keyboardInputCancel = KeyCode::Escape;
    bool lockAndHideMouseCursor = false;
    bool forceDirectionFeature = false;
    std::vector<int> mouseInputForceDirection{1};
    std::vector<KeyCode> keyboardInputForceDirection;
    std::string rightAxisX, rightAxisY;
    Ref<CameraFreeForm> freeForm;

    void Start() override;
    void Update() override;

private:
    bool LookHeld() const;
    bool awaitingRelease_ = false;  // a look press began over the UI
};

}  // namespace kvl
