/*
 * Resolves where a text is drawn; toasts need no camera.
 */
#include "engine/extras/floatingtext/FloatingTextEntry.h"

#include "engine/render/cameras/Camera.h"

namespace kvl {

Vector3 FloatingTextEntry::screenPosition(const Camera* camera) const {
    if (onScreen) return point;
    // The negative z reads as behind the camera.
    if (!camera) return Vector3(0, 0, -1);
    return camera->WorldToScreenPoint(worldPosition());
}

}  // namespace kvl
