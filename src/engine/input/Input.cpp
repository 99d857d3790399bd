/*
 * Offers keys, mouse buttons and desktop axes as static calls that all end in the current input
 * module. Each key or axis is turned into a prefixed string, and the setters build the same string
 * as the getters, so a simulated press is seen by the matching query. Cursor state is held apart
 * from that, in two variables.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputModule.h"

namespace kvl {

namespace {

// Keys and desktop axes share the module's table with the virtual controls under names no control uses.
std::string KeyName(KeyCode key) { return "#key" + std::to_string(static_cast<int>(key)); }
// "Horizontal" becomes "#axisHorizontal", which keeps it apart from a virtual control called
// "Horizontal".
std::string AxisName(std::string_view name) { return "#axis" + std::string(name); }
// Buttons other than 0, 1 and 2 map to KeyCode::None, so they share that key's entry.
KeyCode MouseKey(int button) {
    return button == 1   ? KeyCode::Mouse1
           : button == 2 ? KeyCode::Mouse2
           : button == 0 ? KeyCode::Mouse0
                         : KeyCode::None;
}

CursorLockMode cursorLock = CursorLockMode::None;
bool cursorVisible = true;

}  // namespace

bool Input::GetKey(KeyCode key) { return InputModule::Current().Held(KeyName(key)); }
bool Input::GetKeyDown(KeyCode key) { return InputModule::Current().Down(KeyName(key)); }
bool Input::GetKeyUp(KeyCode key) { return InputModule::Current().Up(KeyName(key)); }
// Mouse buttons are ordinary keys here: after PressKey(KeyCode::Mouse0), GetMouseButton(0) asks
// for the same entry.
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
float Input::GetAxis(std::string_view name) { return InputModule::Current().Axis(AxisName(name)); }
Vector3 Input::mousePosition() { return InputModule::Current().pointer(); }
void Input::PressKey(KeyCode key) { InputModule::Current().Press(KeyName(key)); }
void Input::ReleaseKey(KeyCode key) { InputModule::Current().Release(KeyName(key)); }
void Input::TapKey(KeyCode key) { InputModule::Current().Tap(KeyName(key)); }
// Must use the same prefix as GetAxis, or the value set would never be read back.
void Input::SetAxis(std::string_view name, float value) { InputModule::Current().SetAxis(AxisName(name), value); }
void Input::SetMousePosition(Vector3 position) { InputModule::Current().SetPointer(position); }

CursorLockMode Cursor::lockState() { return cursorLock; }
void Cursor::set_lockState(CursorLockMode mode) { cursorLock = mode; }
bool Cursor::visible() { return cursorVisible; }
void Cursor::set_visible(bool value) { cursorVisible = value; }

}  // namespace kvl
