#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kvl {

// A four-component vector (homogeneous points, matrix columns, packed parameters); compares with a tolerance.
struct Vector4 {
    /// Tolerance of equality (on the distance) and of normalisation (on the length).
    static constexpr float kEpsilon = 0.00001f;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;
    /// Z component.
    float z = 0.0f;
    /// W component.
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    /// A vector of the given components.
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// A vector with w = 0.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    /// A vector with z = w = 0.
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    /// Widens a 3D vector with w = 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// Widens a 2D vector with z = w = 0.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    /// Drops w.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    /// Drops z and w.
    explicit constexpr operator Vector2() const { return {x, y}; }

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

    /// Length.
    float magnitude() const { return Mathf::Sqrt(Dot(*this, *this)); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    /// This vector scaled to length 1, or zero when its length is 1e-5 or less.
    Vector4 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1, or sets it to zero when its length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }
    /// Text as "(x.xx, y.yy, z.zz, w.ww)".
    std::string ToString() const;

    /// value scaled to length 1, or zero when its length is 1e-5 or less.
    static Vector4 Normalize(const Vector4& value);
    /// Dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Distance between two points.
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    /// Length of a vector.
    static float Magnitude(const Vector4& value) { return value.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector4& value) { return value.sqrMagnitude(); }
    /// a moved toward b by t, with t limited to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// a moved toward b by t, extrapolating outside [0, 1].
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// current moved toward target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    /// Projection of a onto the line of b.
    static constexpr Vector4 Project(const Vector4& a, const Vector4& b) { return b * (Dot(a, b) / Dot(b, b)); }
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise minimum.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    /// Component-wise sum.
    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    /// Component-wise difference.
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    /// Component-wise product.
    friend constexpr Vector4 operator*(const Vector4& a, const Vector4& b) { return Scale(a, b); }
    /// Component-wise quotient.
    friend constexpr Vector4 operator/(const Vector4& a, const Vector4& b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
    }
    /// Negation.
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    /// Scaled by d.
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    /// Scaled by d.
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    /// Each component divided by d.
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    /// Adds b.
    constexpr Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
    /// Subtracts b.
    constexpr Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
    /// Multiplies component-wise by b.
    constexpr Vector4& operator*=(const Vector4& b) { return *this = *this * b; }
    /// Divides component-wise by b.
    constexpr Vector4& operator/=(const Vector4& b) { return *this = *this / b; }
    /// Scales by d.
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    /// Divides by d.
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    /// Whether the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        float dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < kEpsilon * kEpsilon;
    }
    /// Negation of ==.
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

    /// (0, 0, 0, 0).
    static const Vector4 zero;
    /// (1, 1, 1, 1).
    static const Vector4 one;
    /// All components +infinity.
    static const Vector4 positiveInfinity;
    /// All components -infinity.
    static const Vector4 negativeInfinity;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Vector4& value);

constexpr float Vector4::operator[](int index) const {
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
            throw std::out_of_range("Vector4 index out of range");
    }
}

constexpr float& Vector4::operator[](int index) {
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
            throw std::out_of_range("Vector4 index out of range");
    }
}

}  // namespace kvl
