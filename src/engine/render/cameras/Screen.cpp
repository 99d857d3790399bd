/*
 * Holds one screen size and one safe area for the whole process, shared by every caller.
 */
#include "engine/render/cameras/Screen.h"

#include <algorithm>

namespace kvl {

namespace {
int screenWidth = 1920;
int screenHeight = 1080;
Rect safeAreaSet;  // empty: the whole screen
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

Rect Screen::safeArea() {
    // A zero or negative side counts as unset, so the result then follows later resolution
    // changes.
    if (safeAreaSet.width <= 0 || safeAreaSet.height <= 0)
        return Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    return safeAreaSet;
}

void Screen::set_safeArea(Rect area) { safeAreaSet = area; }

}  // namespace kvl
