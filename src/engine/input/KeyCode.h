#pragma once

namespace kvl {

/// The keys and mouse buttons the game reads (Escape is the device's back key).
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    D,
    S,
    W,
    Mouse0,
    Mouse1,
    Mouse2,
    Q,
    E,
    R,
};

}  // namespace kvl
