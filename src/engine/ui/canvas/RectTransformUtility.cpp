/*
 * Maps screen points into a rectangle's local units and tests them against its bounds.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Without a camera the screen point is used as the world point directly.
    Vector3 world(screenPoint.x, screenPoint.y, 0);
    if (camera) {
        Ray ray = camera->ScreenPointToRay(world);
        // The plane goes through the rectangle's position and faces along its rotated back vector.
        // If the ray misses it, localPoint is left unwritten, so callers must check the result
        // first.
        Plane plane(rect.rotation() * Vector3::back, rect.position());
        float enter = 0;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
    }
    localPoint = rect.WorldToLocal(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    // All four borders count as inside, so a point on the edge shared by two touching rectangles
    // is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace kvl
