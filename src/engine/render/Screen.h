#pragma once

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
};

}  // namespace kvl
