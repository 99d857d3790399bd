#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace kvl {

// A half-line from an origin along a direction. The constructor normalises the direction; assigning the
// field directly keeps whatever is written.
struct Ray {
    /// Start point.
    Vector3 origin;
    /// Direction, unit length when set by the constructor.
    Vector3 direction;

    /// A ray at the origin with a zero direction.
    constexpr Ray() = default;
    /// A ray from origin along direction, normalised (zero when direction is 1e-5 long or less).
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    /// Text as "Origin: (x, y, z), Dir: (x, y, z)".
    std::string ToString() const;
};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Ray& value);

}  // namespace kvl
