#pragma once

#include "engine/math/Vector2.h"

namespace kvl {

class Camera;
class RectTransform;

// Screen points and rectangles. Without a camera (an overlay canvas) a world unit is a screen pixel; with one
// (a canvas in front of a camera or in the world) the point is carried along the camera's ray onto the
// rectangle's plane.
class RectTransformUtility {
public:
    /// The screen point in the rectangle's local units; false when it can't be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    /// Whether the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace kvl
