#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CameraOverTheShoulder;

// The desktop feed of the shoulder part: aiming while an aim input is held, and a leaning toggle that the
// part does not read (the side follows the weapon).
class KVCameraInputSampling_Shoulder : public Behaviour {
public:
    KVCameraInputSampling_Shoulder() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    KVCameraInputSampling_Shoulder(const KVCameraInputSampling_Shoulder& other);
    bool inputSamplingEnabled = true;
    std::vector<int> inputMouseAimMode{1};
    std::vector<KeyCode> inputKeyboardAimMode;
    std::vector<std::string> inputControllerAimMode;  // gamepad buttons by name
    std::vector<KeyCode> inputKeyboardChangeLeaning{KeyCode::LeftShift};
    Ref<CameraOverTheShoulder> shoulder;

    void Start() override;
    void Update() override;
};

}  // namespace kvl
