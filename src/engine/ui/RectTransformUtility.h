#pragma once

#include "engine/math/Vector2.h"

namespace kvl {

class Component;
class RectTransform;

// Screen points and rectangles. Without a camera (an overlay canvas) a world unit is a screen pixel; the
// camera parameter stands for the canvas's camera and is not used by overlay canvases.
class RectTransformUtility {
public:
    /// The screen point in the rectangle's local units; false when it can't be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    /// Whether the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Component* camera = nullptr);
};

}  // namespace kvl
