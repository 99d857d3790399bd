#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace kvl {

// The plane of points p with Dot(normal, p) + distance == 0; the normal side is the positive side.
struct Plane {
    /// Unit normal, pointing to the positive side.
    Vector3 normal;
    /// Signed distance from the plane to the origin, measured along the normal.
    float distance = 0.0f;

    /// A degenerate plane with a zero normal.
    constexpr Plane() = default;
    /// The plane through inPoint facing inNormal (normalised).
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    /// The plane facing inNormal (normalised) at signed distance d from the origin, measured against the normal.
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// The plane through three points, facing the side from which a, b, c run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    /// Becomes the plane through inPoint facing inNormal.
    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) { *this = Plane(inNormal, inPoint); }
    /// Becomes the plane through three points.
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) { *this = Plane(a, b, c); }
    /// Turns the plane to face the other way.
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    /// The same plane facing the other way.
    constexpr Plane flipped() const {
        Plane result = *this;
        result.Flip();
        return result;
    }
    /// Moves the plane by translation.
    constexpr void Translate(const Vector3& translation) { distance += Vector3::Dot(normal, translation); }
    /// The point of the plane nearest to point.
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    /// Signed distance from the plane to point, positive on the normal side.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    /// Whether point lies strictly on the normal side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    /// Whether two points lie on the same side.
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    /// Whether the ray hits the plane ahead of its origin; enter gets the signed distance along the ray, or 0
    /// when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const;
    /// Text as "(normal:(x, y, z), distance:d)".
    std::string ToString() const;
};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Plane& value);

}  // namespace kvl
