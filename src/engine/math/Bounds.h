#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace kvl {

// An axis-aligned box given by its centre and its half-size (extents).
struct Bounds {
    /// Centre of the box.
    Vector3 center;
    /// Half the size of the box along each axis.
    Vector3 extents;

    /// An empty box at the origin.
    constexpr Bounds() = default;
    /// A box of a centre and a full size.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    /// The full size, twice the extents.
    constexpr Vector3 size() const { return extents * 2.0f; }
    /// Resizes keeping the centre.
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    /// The minimal corner, center - extents.
    constexpr Vector3 min() const { return center - extents; }
    /// The maximal corner, center + extents.
    constexpr Vector3 max() const { return center + extents; }
    /// Moves the minimal corner keeping the maximal one.
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    /// Moves the maximal corner keeping the minimal one.
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    /// Becomes the box spanning from min to max.
    constexpr void SetMinMax(const Vector3& newMin, const Vector3& newMax) {
        extents = (newMax - newMin) * 0.5f;
        center = newMin + extents;
    }

    /// Whether point lies inside or on the surface.
    constexpr bool Contains(const Vector3& point) const;
    /// Grows the box to include point.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    /// Grows the box to include another box.
    constexpr void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds.center - bounds.extents);
        Encapsulate(bounds.center + bounds.extents);
    }
    /// Grows the size by amount along every axis (the extents by half of it).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    /// Grows the size by amount per axis.
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    /// Whether the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    /// Squared distance from point to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
    /// Whether the ray hits the box.
    bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    /// Whether the ray hits the box; distance gets the distance along the ray to where it enters, negative when
    /// the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    /// Text as "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;

    /// Whether centres and extents compare equal as vectors.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    /// Negation of ==.
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Bounds& value);

constexpr bool Bounds::Contains(const Vector3& point) const {
    Vector3 low = min();
    Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

constexpr bool Bounds::Intersects(const Bounds& other) const {
    Vector3 low = min();
    Vector3 high = max();
    Vector3 otherLow = other.min();
    Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

}  // namespace kvl
