#pragma once

#include <string_view>

namespace kvl {

/// Nine ways to align content in a rectangle, top row first.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor's place along an axis: 0 left or top, 0.5 centre, 1 right or bottom.
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

/// The anchor named as in descriptions ("MiddleCenter"); false when unknown.
bool ParseTextAnchor(std::string_view name, TextAnchor& out);

}  // namespace kvl
