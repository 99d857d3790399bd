/*
 * Holds one process-wide screen size, 1920 by 1080 at first, which SetResolution keeps at 1 pixel
 * or more each way.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace kvl {

namespace {
int screenWidth = 1920;
int screenHeight = 1080;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace kvl
