#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace kvl {

// A 4x4 transform acting on column vectors (M * v), stored column by column. mRC is row R, column C; the
// translation sits in m03, m13, m23. A default-constructed value is all zeros, not the identity.
struct Matrix4x4 {
    /// Row 0, column 0.
    float m00 = 0.0f;
    /// Row 1, column 0.
    float m10 = 0.0f;
    /// Row 2, column 0.
    float m20 = 0.0f;
    /// Row 3, column 0.
    float m30 = 0.0f;
    /// Row 0, column 1.
    float m01 = 0.0f;
    /// Row 1, column 1.
    float m11 = 0.0f;
    /// Row 2, column 1.
    float m21 = 0.0f;
    /// Row 3, column 1.
    float m31 = 0.0f;
    /// Row 0, column 2.
    float m02 = 0.0f;
    /// Row 1, column 2.
    float m12 = 0.0f;
    /// Row 2, column 2.
    float m22 = 0.0f;
    /// Row 3, column 2.
    float m32 = 0.0f;
    /// Row 0, column 3.
    float m03 = 0.0f;
    /// Row 1, column 3.
    float m13 = 0.0f;
    /// Row 2, column 3.
    float m23 = 0.0f;
    /// Row 3, column 3.
    float m33 = 0.0f;

    /// All zeros.
    constexpr Matrix4x4() = default;
    /// A matrix of the given columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    /// Element at a row and a column (each 0 to 3); throws std::out_of_range otherwise.
    constexpr float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    /// Writable element at a row and a column; throws std::out_of_range otherwise.
    constexpr float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    /// Element by column-major index (row + 4 * column); throws std::out_of_range otherwise.
    constexpr float operator[](int index) const { return this->*Field(index); }
    /// Writable element by column-major index; throws std::out_of_range otherwise.
    constexpr float& operator[](int index) { return this->*Field(index); }
    /// A column (0 to 3).
    constexpr Vector4 GetColumn(int index) const;
    /// A row (0 to 3).
    constexpr Vector4 GetRow(int index) const;
    /// Replaces a column.
    constexpr void SetColumn(int index, const Vector4& column);
    /// Replaces a row.
    constexpr void SetRow(int index, const Vector4& row);
    /// The translation, column 3.
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    /// The inverse; all zeros when the matrix is singular.
    Matrix4x4 inverse() const;
    /// Rows and columns swapped.
    constexpr Matrix4x4 transpose() const;
    /// The determinant.
    float determinant() const;
    /// Whether this is the identity, up to the tolerance of ==.
    bool isIdentity() const { return *this == identity; }
    /// The rotation of a TRS matrix (a negative determinant is taken as a mirrored X scale).
    Quaternion rotation() const;
    /// The scale of a TRS matrix: column lengths, X negated when the determinant is negative.
    Vector3 lossyScale() const;
    /// Becomes TRS(position, rotation, scale).
    void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        *this = TRS(position, rotation, scale);
    }

    /// point transformed with the perspective divide by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// point transformed by the upper three rows (affine: no divide).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// vector transformed by the upper-left 3x3 block (no translation).
    constexpr Vector3 MultiplyVector(const Vector3& vector) const;
    /// Text as four rows of five-decimal numbers separated by tabs.
    std::string ToString() const;

    /// Translation, then rotation, then scale, applied right to left to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// A pure translation.
    static constexpr Matrix4x4 Translate(const Vector3& position);
    /// A pure rotation.
    static Matrix4x4 Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }
    /// A pure scale.
    static constexpr Matrix4x4 Scale(const Vector3& scale);
    /// Object-to-world matrix at from, its Z axis turned toward to with Y as near up as possible.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    /// Orthographic projection onto the clip cube [-1, 1]^3 (camera looking down -Z).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Perspective projection of a vertical field of view in degrees onto the clip cube (camera looking down -Z).
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    /// m.inverse().
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    /// m.transpose().
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    /// m.determinant().
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }

    /// Matrix product: applies rhs first, then lhs.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                result(row, column) = lhs(row, 0) * rhs(0, column) + lhs(row, 1) * rhs(1, column) +
                                      lhs(row, 2) * rhs(2, column) + lhs(row, 3) * rhs(3, column);
            }
        }
        return result;
    }
    /// Matrix times a column vector.
    friend constexpr Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector) {
        return {lhs.m00 * vector.x + lhs.m01 * vector.y + lhs.m02 * vector.z + lhs.m03 * vector.w,
                lhs.m10 * vector.x + lhs.m11 * vector.y + lhs.m12 * vector.z + lhs.m13 * vector.w,
                lhs.m20 * vector.x + lhs.m21 * vector.y + lhs.m22 * vector.z + lhs.m23 * vector.w,
                lhs.m30 * vector.x + lhs.m31 * vector.y + lhs.m32 * vector.z + lhs.m33 * vector.w};
    }
    /// Whether every column compares equal as a Vector4 (squared difference below 1e-10).
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }
    /// Negation of ==.
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    /// All zeros.
    static const Matrix4x4 zero;
    /// The identity.
    static const Matrix4x4 identity;

private:
    static constexpr float Matrix4x4::*Field(int index);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Matrix4x4& value);

constexpr float Matrix4x4::*Matrix4x4::Field(int index) {
    // A table of members rather than pointer arithmetic over them, which the language does not allow.
    constexpr float Matrix4x4::*fields[16] = {&Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
                                              &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
                                              &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
                                              &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
    if (index < 0 || index >= 16) {
        throw std::out_of_range("Matrix4x4 index out of range");
    }
    return fields[index];
}

constexpr Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

constexpr Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

constexpr void Matrix4x4::SetColumn(int index, const Vector4& column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

constexpr void Matrix4x4::SetRow(int index, const Vector4& row) {
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

constexpr Matrix4x4 Matrix4x4::transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }

constexpr Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03, m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

constexpr Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

constexpr Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    Matrix4x4 m = identity;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

constexpr Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    m.m33 = 1.0f;
    return m;
}

}  // namespace kvl
