/*
 * Once per frame, turns mouse, keyboard and gamepad look input into one record for the
 * CameraFreeForm on the same object. Start finds that component and picks the right-stick axis
 * names; Update then decides whether looking is allowed, fills the record and pushes it. The
 * record is pushed even when nothing is held, because CameraFreeForm keeps the last one it got and
 * would go on turning.
 */
#include "camera/input/KVCameraInputSampling_FreeForm.h"

#include <algorithm>

#include "camera/modes/CameraFreeForm.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/ui/events/EventSystem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVCameraInputSampling_FreeForm);

KVCameraInputSampling_FreeForm::KVCameraInputSampling_FreeForm(const KVCameraInputSampling_FreeForm& other) = default;

namespace {

bool PointerOverUi() {
    const EventSystem* events = EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

}  // namespace

void KVCameraInputSampling_FreeForm::Start() {
    freeForm = GetComponent<CameraFreeForm>();
    std::string_view platform = Application::platformName();
    // The axis names are shifted by one between platforms: "Right_4" is the horizontal axis on
    // desktop but the vertical one elsewhere, so the two names must be chosen together.
    const bool desktop =
        platform.find("windows") != std::string_view::npos || platform.find("linux") != std::string_view::npos;
    rightAxisX = desktop ? "Right_4" : "Right_3";
    rightAxisY = desktop ? "Right_5" : "Right_4";
}

bool KVCameraInputSampling_FreeForm::LookHeld() const {
    if (cameraMode == KVCameraMode::Always) return true;
    return std::any_of(mouseInput.begin(), mouseInput.end(), [](int b) { return Input::GetMouseButton(b); }) ||
           std::any_of(keyboardInput.begin(), keyboardInput.end(), [](KeyCode k) { return Input::GetKey(k); }) ||
           std::any_of(controllerInput.begin(), controllerInput.end(),
                       [](const std::string& b) { return TouchInput::GetButton(b); });
}

void KVCameraInputSampling_FreeForm::Update() {
    if (!freeForm) return;
    const bool overUi = PointerOverUi();
    // Only a press that starts over the UI sets the latch. Dragging off the UI with the button
    // still down therefore does not begin a look; all look buttons must be up first.
    for (int button : mouseInput)
        if (Input::GetMouseButtonDown(button) && overUi) awaitingRelease_ = true;
    if (awaitingRelease_ &&
        std::none_of(mouseInput.begin(), mouseInput.end(), [](int b) { return Input::GetMouseButton(b); }))
        awaitingRelease_ = false;

    KVCameraInputFreeForm input;
    // Always mode skips the UI and latch checks, but inputSamplingEnabled still applies to it
    // through the next line.
    const bool blocked = cameraMode == KVCameraMode::Input && (overUi || !inputSamplingEnabled || awaitingRelease_);
    const bool looking = !blocked && inputSamplingEnabled && LookHeld() && !Input::GetKey(keyboardInputCancel);
    if (looking) {
        input.inputFreeLook = true;
        input.mouseX = Input::GetAxis("Mouse X") * mouseSensitivity.x;
        float mouseY = Input::GetAxis("Mouse Y");
        input.mouseY = (mouseInvertY ? -mouseY : mouseY) * mouseSensitivity.y;
        if (controllerEnabled) {
            float stickY = Input::GetAxis(rightAxisY);
            // The stick adds to the mouse movement rather than replacing it. With the default
            // inversion and sensitivity, a stickY of 0.5 adds -0.5 * 0.7 = -0.35.
            input.mouseX += Input::GetAxis(rightAxisX) * controllerSensitivity.x;
            input.mouseY += (controllerInvertY ? -stickY : stickY) * controllerSensitivity.y;
        }
        input.mouseWheel = Input::GetAxis("Mouse ScrollWheel");
        input.middleMouseButtonPressed = Input::GetMouseButton(2);
    }
    freeForm->UpdateInput(input);
    if (lockAndHideMouseCursor) {
        Cursor::set_visible(!looking);
        Cursor::set_lockState(looking ? CursorLockMode::Locked : CursorLockMode::None);
    }
    // With the feature off the flag is left alone, so other code may set it.
    if (forceDirectionFeature)
        freeForm->forceCharacterDirection =
            std::any_of(mouseInputForceDirection.begin(), mouseInputForceDirection.end(),
                        [](int b) { return Input::GetMouseButton(b); }) ||
            std::any_of(keyboardInputForceDirection.begin(), keyboardInputForceDirection.end(),
                        [](KeyCode k) { return Input::GetKey(k); });
}

}  // namespace kvl
