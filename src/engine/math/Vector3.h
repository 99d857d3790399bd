#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace kvl {

// A point or direction in 3D (left-handed: X right, Y up, Z forward); compares with a tolerance so values
// that went through arithmetic still match. Across the vector types, widening conversions (2D to 3D to 4D,
// integer to float) are implicit so mixed formulas read naturally; narrowing ones are explicit.
struct Vector3 {
    /// Tolerance of equality (on the distance) and of normalisation (on the length).
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of lengths two vectors have no defined angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    /// X component (right).
    float x = 0.0f;
    /// Y component (up).
    float y = 0.0f;
    /// Z component (forward).
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector of the given components.
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A vector in the XY plane (z = 0).
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    /// Widens a 2D vector with z = 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    /// Drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    /// Component by index (0 to 2); throws std::out_of_range otherwise.
    constexpr float operator[](int index) const;
    /// Writable component by index; throws std::out_of_range otherwise.
    constexpr float& operator[](int index);
    /// Sets all components.
    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    /// Length.
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector scaled to length 1, or zero when its length is 1e-5 or less.
    Vector3 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1, or sets it to zero when its length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }
    /// Text as "(x.xx, y.yy, z.zz)".
    std::string ToString() const;

    /// value scaled to length 1, or zero when its length is 1e-5 or less.
    static Vector3 Normalize(const Vector3& value);
    /// Dot product.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product (left-handed: Cross(right, up) is forward).
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b);
    /// Distance between two points.
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    /// Length of a vector.
    static float Magnitude(const Vector3& value) { return value.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector3& value) { return value.sqrMagnitude(); }
    /// a moved toward b by t, with t limited to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    /// a moved toward b by t, extrapolating outside [0, 1].
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Spherical interpolation of direction and linear of length, with t limited to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    /// Slerp extrapolating outside [0, 1].
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// current moved toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// current turned toward target by at most maxRadiansDelta and its length moved by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees from from to to, signed by the side of axis the turn goes round.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// Projection of vector onto the line of onNormal; zero for a zero onNormal.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    /// vector with its component along planeNormal removed; vector itself for a zero planeNormal.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    /// inDirection mirrored off the plane whose normal is inNormal.
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise minimum.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b);
    /// Component-wise maximum.
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b);
    /// vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    /// Normalises normal and makes tangent a unit vector perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    /// OrthoNormalize, then makes binormal a unit vector perpendicular to both.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    /// Critically damped spring step from current toward target; updates currentVelocity.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    /// SmoothDamp without a speed limit.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime);

    /// Component-wise sum.
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    /// Component-wise difference.
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    /// Component-wise product.
    friend constexpr Vector3 operator*(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise quotient.
    friend constexpr Vector3 operator/(const Vector3& a, const Vector3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    /// Negation.
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    /// Scaled by d.
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    /// Scaled by d.
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    /// Each component divided by d.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    /// Adds b.
    constexpr Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    /// Subtracts b.
    constexpr Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    /// Multiplies component-wise by b.
    constexpr Vector3& operator*=(const Vector3& b) { return *this = *this * b; }
    /// Divides component-wise by b.
    constexpr Vector3& operator/=(const Vector3& b) { return *this = *this / b; }
    /// Scales by d.
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    /// Divides by d.
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    /// Whether the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    /// Negation of ==.
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

    /// (0, 0, 0).
    static const Vector3 zero;
    /// (1, 1, 1).
    static const Vector3 one;
    /// (0, 1, 0).
    static const Vector3 up;
    /// (0, -1, 0).
    static const Vector3 down;
    /// (-1, 0, 0).
    static const Vector3 left;
    /// (1, 0, 0).
    static const Vector3 right;
    /// (0, 0, 1).
    static const Vector3 forward;
    /// (0, 0, -1).
    static const Vector3 back;
    /// All components +infinity.
    static const Vector3 positiveInfinity;
    /// All components -infinity.
    static const Vector3 negativeInfinity;
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Vector3& value);

constexpr float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index out of range");
    }
}

constexpr float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index out of range");
    }
}

constexpr Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

constexpr Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

constexpr Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

constexpr Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

}  // namespace kvl
