#pragma once

#include "engine/math/Rect.h"

namespace kvl {

// The device's screen in pixels. Headless there is no screen: the size is a setting (1920 by 1080 unless
// a test or the command sets another), so that layout rules see the shape a player's device has.
class Screen {
public:
    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// Sets the screen size.
    static void SetResolution(int width, int height);
    /// The part of the screen clear of notches and rounded corners, in pixels (the whole screen unless set).
    static Rect safeArea();
    /// Sets the safe area (an empty rectangle goes back to the whole screen).
    static void set_safeArea(Rect area);
};

}  // namespace kvl
