#pragma once

namespace kvl {

/// How the desktop cursor is held.
enum class CursorLockMode { None, Locked, Confined };

// The desktop cursor's state; headless it is only remembered, until the engine stops.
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
