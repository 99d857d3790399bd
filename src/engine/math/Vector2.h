#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace kvl {

// A point or direction in 2D; compares with a tolerance so values that went through arithmetic still match.
struct Vector2 {
    /// Tolerance of equality (on the distance) and of normalisation (on the length).
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of lengths two vectors have no defined angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector of the given components.
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Component by index (0 is x, 1 is y); throws std::out_of_range otherwise.
    constexpr float operator[](int index) const;
    /// Writable component by index; throws std::out_of_range otherwise.
    constexpr float& operator[](int index);
    /// Sets both components.
    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    /// Length.
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// This vector scaled to length 1, or zero when its length is 1e-5 or less.
    Vector2 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1, or sets it to zero when its length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }
    /// Text as "(x.xx, y.yy)".
    std::string ToString() const;

    /// value scaled to length 1, or zero when its length is 1e-5 or less.
    static Vector2 Normalize(const Vector2& value);
    /// Dot product.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    /// Length of a vector.
    static float Magnitude(const Vector2& value) { return value.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector2& value) { return value.sqrMagnitude(); }
    /// a moved toward b by t, with t limited to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    /// a moved toward b by t, extrapolating outside [0, 1].
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// current moved toward target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees from from to to, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// Projection of vector onto the line of onNormal; zero for a zero onNormal.
    static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
    /// inDirection mirrored off the line whose normal is inNormal.
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    /// inDirection turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& inDirection) { return {-inDirection.y, inDirection.x}; }
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b);
    /// Component-wise maximum.
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b);
    /// vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    /// Critically damped spring step from current toward target; updates currentVelocity.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    /// SmoothDamp without a speed limit.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                              float deltaTime);

    /// Component-wise sum.
    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    /// Component-wise difference.
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    /// Component-wise product.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise quotient.
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    /// Negation.
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    /// Scaled by d.
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    /// Scaled by d.
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    /// Each component divided by d.
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    /// Adds b.
    constexpr Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
    /// Subtracts b.
    constexpr Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
    /// Multiplies component-wise by b.
    constexpr Vector2& operator*=(const Vector2& b) { return *this = *this * b; }
    /// Divides component-wise by b.
    constexpr Vector2& operator/=(const Vector2& b) { return *this = *this / b; }
    /// Scales by d.
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    /// Divides by d.
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    /// Whether the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    /// Negation of ==.
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

    /// (0, 0).
    static const Vector2 zero;
    /// (1, 1).
    static const Vector2 one;
    /// (0, 1).
    static const Vector2 up;
    /// (0, -1).
    static const Vector2 down;
    /// (-1, 0).
    static const Vector2 left;
    /// (1, 0).
    static const Vector2 right;
    /// Both components +infinity.
    static const Vector2 positiveInfinity;
    /// Both components -infinity.
    static const Vector2 negativeInfinity;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Vector2& value);

constexpr float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index out of range");
    }
}

constexpr float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index out of range");
    }
}

constexpr Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

constexpr Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

constexpr Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

constexpr Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

}  // namespace kvl
