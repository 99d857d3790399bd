#include "engine/math/Bounds.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace kvl {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    // Slab test: the ray is inside the box between the latest entry and the earliest exit over the three axes.
    Vector3 low = min();
    Vector3 high = max();
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: a miss unless the origin already lies within it.
            if (origin < low[axis] || origin > high[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (low[axis] - origin) / direction;
        float t2 = (high[axis] - origin) / direction;
        if (t1 > t2) {
            float swap = t1;
            t1 = t2;
            t2 = swap;
        }
        entry = Mathf::Max(entry, t1);
        exit = Mathf::Min(exit, t2);
        if (entry > exit) {
            return false;
        }
    }
    if (exit < 0.0f) {
        return false;
    }
    // A ray without a direction that starts inside never enters: it is there at distance 0.
    distance = entry == Mathf::NegativeInfinity ? 0.0f : entry;
    return true;
}

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

std::ostream& operator<<(std::ostream& stream, const Bounds& value) { return stream << value.ToString(); }

}  // namespace kvl
