/*
 * Forwards each call by name to the InputModule of the running engine and keeps no state of its
 * own. Polls therefore read the values latched for this frame, and changes go into the module's
 * queue.
 */
#include "engine/input/TouchInput.h"

#include "engine/input/InputModule.h"

namespace kvl {

float TouchInput::GetAxisRaw(std::string_view name) { return InputModule::Current().Axis(name); }
float TouchInput::GetAxis(std::string_view name) { return InputModule::Current().Axis(name); }
bool TouchInput::GetButton(std::string_view name) { return InputModule::Current().Held(name); }
bool TouchInput::GetButtonDown(std::string_view name) { return InputModule::Current().Down(name); }
bool TouchInput::GetButtonUp(std::string_view name) { return InputModule::Current().Up(name); }
void TouchInput::Press(std::string_view name) { InputModule::Current().Press(name); }
void TouchInput::Release(std::string_view name) { InputModule::Current().Release(name); }
void TouchInput::Tap(std::string_view name) { InputModule::Current().Tap(name); }
void TouchInput::SetAxis(std::string_view name, float value) { InputModule::Current().SetAxis(name, value); }
// Changes queued after this call in the same frame still apply on top of the reset.
void TouchInput::ResetAll() { InputModule::Current().ResetAll(); }

}  // namespace kvl
