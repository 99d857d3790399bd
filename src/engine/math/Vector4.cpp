/*
 * Text output, normalisation and stepwise movement for four-component vectors, with w treated like
 * the other components in lengths and distances.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>

namespace kvl {

std::string Vector4::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Vector4& value) { return stream << value.ToString(); }

Vector4 Vector4::Normalize(const Vector4& value) {
    float mag = value.magnitude();
    // Lengths of kEpsilon or less give zero instead of a division by a tiny number.
    if (mag > kEpsilon) {
        return value / mag;
    }
    return zero;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 toVector = target - current;
    float sqrDistance = toVector.sqrMagnitude();
    // Returning target itself avoids overshoot and a zero division; a negative maxDistanceDelta
    // skips the range test and moves away.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = Mathf::Sqrt(sqrDistance);
    return {current.x + toVector.x / distance * maxDistanceDelta, current.y + toVector.y / distance * maxDistanceDelta,
            current.z + toVector.z / distance * maxDistanceDelta, current.w + toVector.w / distance * maxDistanceDelta};
}

}  // namespace kvl
