/*
 * Feeds the CameraOverTheShoulder on the same object by reading its record, refreshing the aim
 * state and the side flag, and writing it back each frame.
 */
#include "camera/input/KVCameraInputSampling_Shoulder.h"

#include <algorithm>

#include "camera/modes/CameraOverTheShoulder.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVCameraInputSampling_Shoulder);

KVCameraInputSampling_Shoulder::KVCameraInputSampling_Shoulder(const KVCameraInputSampling_Shoulder& other) = default;

void KVCameraInputSampling_Shoulder::Start() { shoulder = GetComponent<CameraOverTheShoulder>(); }

void KVCameraInputSampling_Shoulder::Update() {
    if (!shoulder || !inputSamplingEnabled) return;
    // Reading the record back keeps the left flag between frames, since it is toggled and not
    // recomputed; aiming is rebuilt from the inputs every time.
    KVCameraInputShoulder input = shoulder->GetInput();
    input.aiming = std::any_of(inputMouseAimMode.begin(), inputMouseAimMode.end(),
                               [](int b) { return Input::GetMouseButton(b); }) ||
                   std::any_of(inputControllerAimMode.begin(), inputControllerAimMode.end(),
                               [](const std::string& b) { return TouchInput::GetButton(b); }) ||
                   std::any_of(inputKeyboardAimMode.begin(), inputKeyboardAimMode.end(),
                               [](KeyCode k) { return Input::GetKeyDown(k); });
    // Each listed key flips the flag by itself, so two of them pressed in the same frame cancel
    // out.
    for (KeyCode k : inputKeyboardChangeLeaning)
        if (Input::GetKeyDown(k)) input.left = !input.left;
    shoulder->UpdateInput(input);
}

}  // namespace kvl
