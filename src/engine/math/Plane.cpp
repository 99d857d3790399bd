/*
 * Intersects a plane with a ray and formats a plane as text.
 */
#include "engine/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace kvl {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // For normal (0, 1, 0) and distance -2, a ray from y = 5 along (0, -1, 0) gives -3 / -1 = 3.
    enter = ndot / vdot;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(distance));
    return "(normal:" + normal.ToString() + ", distance:" + buffer + ")";
}

std::ostream& operator<<(std::ostream& stream, const Plane& value) { return stream << value.ToString(); }

}  // namespace kvl
