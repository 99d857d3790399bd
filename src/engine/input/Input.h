#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace kvl {

// Keys, mouse buttons, desktop axes ("Mouse X", "Mouse Y", the gamepad's "Right_3" … "Right_5") and the
// mouse position. Like the touch controls, injected changes show from the next frame. The device's back
// key is Escape going up in this frame.
class Input {
public:
    /// Whether the key is held.
    static bool GetKey(KeyCode key);
    /// Whether the key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// Whether the key went up in this frame.
    static bool GetKeyUp(KeyCode key);
    /// Whether the mouse button (0 left, 1 right, 2 middle) is held.
    static bool GetMouseButton(int button);
    /// Whether the mouse button went down in this frame.
    static bool GetMouseButtonDown(int button);
    /// Whether the mouse button went up in this frame.
    static bool GetMouseButtonUp(int button);
    /// A desktop axis (0 when unknown).
    static float GetAxis(std::string_view name);
    /// A desktop axis without smoothing.
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    /// The mouse position in screen pixels.
    static Vector3 mousePosition();

    /// Presses a key from the next frame on.
    static void PressKey(KeyCode key);
    /// Releases a key from the next frame on.
    static void ReleaseKey(KeyCode key);
    /// Presses a key in the next frame and releases it in the one after.
    static void TapKey(KeyCode key);
    /// Sets a desktop axis from the next frame on.
    static void SetAxis(std::string_view name, float value);
    /// Moves the mouse from the next frame on.
    static void SetMousePosition(Vector3 position);
};

/// How the desktop cursor is held.
enum class CursorLockMode { None, Locked, Confined };

// The desktop cursor's state; headless it is only remembered.
class Cursor {
public:
    /// How the cursor is held.
    static CursorLockMode lockState();
    /// Sets how the cursor is held.
    static void set_lockState(CursorLockMode mode);
    /// Whether the cursor is shown.
    static bool visible();
    /// Shows or hides the cursor.
    static void set_visible(bool value);
};

}  // namespace kvl
