/*
 * Maps screen points into a rectangle and tests hits by taking the point as a world position at
 * depth 0; the camera argument is not read.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace kvl {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Component*, Vector2& localPoint) {
    localPoint = rect.WorldToLocal(Vector3(screenPoint.x, screenPoint.y, 0));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Component*) {
    Rect r = rect.worldRect();
    // The edges count as inside, so a point on a border shared by two rectangles hits both.
    return screenPoint.x >= r.xMin() && screenPoint.x <= r.xMax() && screenPoint.y >= r.yMin() &&
           screenPoint.y <= r.yMax();
}

}  // namespace kvl
