#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace kvl {

// A 3D grid coordinate or size; compares exactly.
struct Vector3Int {
    /// X component.
    int x = 0;
    /// Y component.
    int y = 0;
    /// Z component.
    int z = 0;

    /// The zero vector.
    constexpr Vector3Int() = default;
    /// A vector of the given components.
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    /// A vector in the XY plane (z = 0).
    constexpr Vector3Int(int x, int y) : x(x), y(y), z(0) {}
    /// Widens a 2D coordinate with z = 0.
    constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}
    /// Drops z.
    explicit constexpr operator Vector2Int() const { return {x, y}; }
    /// Widens to a float vector.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    /// Component by index (0 to 2); throws std::out_of_range otherwise.
    constexpr int operator[](int index) const;
    /// Writable component by index; throws std::out_of_range otherwise.
    constexpr int& operator[](int index);
    /// Sets all components.
    constexpr void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    /// Limits each component to the range given by min and max.
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }

    /// Length.
    float magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z))); }
    /// Squared length.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Text as "(x, y, z)".
    std::string ToString() const;

    /// Distance between two points.
    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    /// Component-wise minimum.
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Component-wise product.
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Each component of v floored.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    /// Each component of v ceiled.
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    /// Each component of v rounded, halves to even.
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    /// Component-wise sum.
    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    /// Component-wise difference.
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    /// Component-wise product.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return Scale(a, b); }
    /// Negation.
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    /// Scaled by an integer.
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    /// Scaled by an integer.
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
    /// Each component divided by an integer, truncating toward zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    /// Scaled by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector3 operator*(const Vector3Int& a, float d) { return Vector3(a) * d; }
    /// Scaled by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector3 operator*(float d, const Vector3Int& a) { return Vector3(a) * d; }
    /// Divided by a float: a float vector, rather than a silent truncation of d.
    friend constexpr Vector3 operator/(const Vector3Int& a, float d) { return Vector3(a) / d; }
    /// Adds b.
    constexpr Vector3Int& operator+=(const Vector3Int& b) { return *this = *this + b; }
    /// Subtracts b.
    constexpr Vector3Int& operator-=(const Vector3Int& b) { return *this = *this - b; }
    /// Multiplies component-wise by b.
    constexpr Vector3Int& operator*=(const Vector3Int& b) { return *this = *this * b; }
    /// Scales by an integer.
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
    /// Divides by an integer, truncating toward zero.
    constexpr Vector3Int& operator/=(int d) { return *this = *this / d; }
    /// Whether all components are equal.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;

    /// (0, 0, 0).
    static const Vector3Int zero;
    /// (1, 1, 1).
    static const Vector3Int one;
    /// (0, 1, 0).
    static const Vector3Int up;
    /// (0, -1, 0).
    static const Vector3Int down;
    /// (-1, 0, 0).
    static const Vector3Int left;
    /// (1, 0, 0).
    static const Vector3Int right;
    /// (0, 0, 1).
    static const Vector3Int forward;
    /// (0, 0, -1).
    static const Vector3Int back;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Vector3Int& value);

constexpr int Vector3Int::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3Int index out of range");
    }
}

constexpr int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3Int index out of range");
    }
}

}  // namespace kvl

// Grid coordinates are common map keys.
template <>
struct std::hash<kvl::Vector3Int> {
    std::size_t operator()(const kvl::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        h ^= std::hash<int>{}(v.y) + 0x9e3779b9u + (h << 6) + (h >> 2);
        return h ^ (std::hash<int>{}(v.z) + 0x9e3779b9u + (h << 6) + (h >> 2));
    }
};
