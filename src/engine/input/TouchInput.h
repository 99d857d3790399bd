#pragma once

#include <string_view>

namespace kvl {

// The touch controls' virtual axes and buttons, polled by name ("Horizontal", "Attack", "Cast3"). Unknown
// names read 0 or false. Injected changes (from the controls, the bot, tests and the command) show from the
// next frame, and a button "went down" in every poll of exactly one frame per press.
class TouchInput {
public:
    /// The axis value without smoothing.
    static float GetAxisRaw(std::string_view name);
    /// The axis value (the touch controls write final values, so the same as the raw one).
    static float GetAxis(std::string_view name);
    /// Whether the button is held.
    static bool GetButton(std::string_view name);
    /// Whether the button went down in this frame.
    static bool GetButtonDown(std::string_view name);
    /// Whether the button went up in this frame.
    static bool GetButtonUp(std::string_view name);

    /// Presses the button from the next frame on.
    static void Press(std::string_view name);
    /// Releases the button from the next frame on.
    static void Release(std::string_view name);
    /// Presses the button in the next frame and releases it in the one after.
    static void Tap(std::string_view name);
    /// Sets the axis from the next frame on.
    static void SetAxis(std::string_view name, float value);
    /// Releases every button and zeroes every axis from the next frame on (keys included).
    static void ResetAll();
};

}  // namespace kvl
