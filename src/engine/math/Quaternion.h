#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace kvl {

// A rotation as a unit quaternion. Angles are degrees; Euler angles apply z, then x, then y (roll, pitch, yaw),
// each about the fixed world axes. A default-constructed value is all zeros, not the identity.
struct Quaternion {
    /// Tolerance of equality: two rotations are equal when their dot product exceeds 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    /// X of the imaginary vector, axis times sin(angle / 2).
    float x = 0.0f;
    /// Y of the imaginary vector.
    float y = 0.0f;
    /// Z of the imaginary vector.
    float z = 0.0f;
    /// Scalar term, cos(angle / 2).
    float w = 0.0f;

    /// All zeros (not a rotation until set).
    constexpr Quaternion() = default;
    /// A quaternion of the given components, taken as they are.
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Component by index (0 to 3); throws std::out_of_range otherwise.
    constexpr float operator[](int index) const;
    /// Writable component by index; throws std::out_of_range otherwise.
    constexpr float& operator[](int index);
    /// Sets all components.
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// The rotation as Euler angles in degrees, each in [0, 360); at straight up or down z reads 0.
    Vector3 eulerAngles() const;
    /// Becomes the rotation of the given Euler angles in degrees.
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    /// Becomes LookRotation(view, up).
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) { *this = LookRotation(view, up); }
    /// Becomes FromToRotation(fromDirection, toDirection).
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }
    /// The angle in degrees, in [0, 360], and unit axis of the rotation; the axis is right for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// This rotation scaled to unit length, or the identity when it is zero.
    Quaternion normalized() const { return Normalize(*this); }
    /// Scales this rotation to unit length, or sets it to the identity when it is zero.
    void Normalize() { *this = Normalize(*this); }
    /// Text as "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)".
    std::string ToString() const;

    /// Rotation by z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z);
    /// Euler(euler.x, euler.y, euler.z).
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Rotation by angle degrees about axis (90 about up turns forward to right); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Rotation turning Z onto forward with Y as near upwards as possible; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    /// Shortest rotation turning fromDirection onto toDirection.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    /// Spherical interpolation along the shorter arc, with t limited to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Slerp extrapolating outside [0, 1].
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc, with t limited to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Lerp extrapolating outside [0, 1].
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// The same as Lerp, under its usual name.
    static Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) { return Lerp(a, b, t); }
    /// from turned toward to by at most maxDegreesDelta (away from it when negative).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// Dot product of the components.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations, in [0, 180]; 0 when they are equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// The opposite rotation: the conjugate, which is the exact inverse of a unit quaternion.
    static constexpr Quaternion Inverse(const Quaternion& rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    /// q scaled to unit length, or the identity when it is zero.
    static Quaternion Normalize(const Quaternion& q);

    /// Rotation rhs followed by rotation lhs.
    friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    /// point rotated by rotation.
    friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
        float x = rotation.x * 2.0f;
        float y = rotation.y * 2.0f;
        float z = rotation.z * 2.0f;
        float xx = rotation.x * x;
        float yy = rotation.y * y;
        float zz = rotation.z * z;
        float xy = rotation.x * y;
        float xz = rotation.x * z;
        float yz = rotation.y * z;
        float wx = rotation.w * x;
        float wy = rotation.w * y;
        float wz = rotation.w * z;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    /// Composes rhs into this rotation (this * rhs).
    constexpr Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }
    /// Whether the dot product exceeds 1 - 1e-6 (so q and -q compare unequal, as the dot is signed).
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
    /// Negation of ==.
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

    /// No rotation: (0, 0, 0, 1).
    static const Quaternion identity;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Quaternion& value);

constexpr float Quaternion::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
    }
}

constexpr float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
    }
}

}  // namespace kvl
