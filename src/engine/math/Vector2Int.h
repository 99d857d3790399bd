#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace kvl {

// A 2D grid coordinate or size; compares exactly.
struct Vector2Int {
    /// X component.
    int x = 0;
    /// Y component.
    int y = 0;

    /// The zero vector.
    constexpr Vector2Int() = default;
    /// A vector of the given components.
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    /// Widens to a float vector.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Component by index (0 is x, 1 is y); throws std::out_of_range otherwise.
    constexpr int operator[](int index) const;
    /// Writable component by index; throws std::out_of_range otherwise.
    constexpr int& operator[](int index);
    /// Sets both components.
    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    /// Limits each component to the range given by min and max.
    constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Max(min.x, x);
        x = Mathf::Min(max.x, x);
        y = Mathf::Max(min.y, y);
        y = Mathf::Min(max.y, y);
    }

    /// Length.
    float magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y))); }
    /// Squared length.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    /// Text as "(x, y)".
    std::string ToString() const;

    /// Distance between two points.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    /// Component-wise minimum.
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Component-wise product.
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    /// Each component of v floored.
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    /// Each component of v ceiled.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    /// Each component of v rounded, halves to even.
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    /// Component-wise sum.
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
    /// Component-wise difference.
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
    /// Component-wise product.
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    /// Negation.
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    /// Scaled by an integer.
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    /// Scaled by an integer.
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    /// Each component divided by an integer, truncating toward zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
    /// Scaled by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector2 operator*(const Vector2Int& a, float d) { return Vector2(a) * d; }
    /// Scaled by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector2 operator*(float d, const Vector2Int& a) { return Vector2(a) * d; }
    /// Divided by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector2 operator/(const Vector2Int& a, float d) { return Vector2(a) / d; }
    /// Adds b.
    constexpr Vector2Int& operator+=(const Vector2Int& b) { return *this = *this + b; }
    /// Subtracts b.
    constexpr Vector2Int& operator-=(const Vector2Int& b) { return *this = *this - b; }
    /// Multiplies component-wise by b.
    constexpr Vector2Int& operator*=(const Vector2Int& b) { return *this = *this * b; }
    /// Scales by an integer.
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    /// Divides by an integer, truncating toward zero.
    constexpr Vector2Int& operator/=(int d) { return *this = *this / d; }
    /// Whether both components are equal.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;

    /// (0, 0).
    static const Vector2Int zero;
    /// (1, 1).
    static const Vector2Int one;
    /// (0, 1).
    static const Vector2Int up;
    /// (0, -1).
    static const Vector2Int down;
    /// (-1, 0).
    static const Vector2Int left;
    /// (1, 0).
    static const Vector2Int right;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Vector2Int& value);

constexpr int Vector2Int::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2Int index out of range");
    }
}

constexpr int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2Int index out of range");
    }
}

}  // namespace kvl

// Grid coordinates are common map keys.
template <>
struct std::hash<kvl::Vector2Int> {
    std::size_t operator()(const kvl::Vector2Int& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        return h ^ (std::hash<int>{}(v.y) + 0x9e3779b9u + (h << 6) + (h >> 2));
    }
};
