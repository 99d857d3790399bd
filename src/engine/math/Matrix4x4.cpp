/*
 * Inverts matrices, splits them into rotation and scale, and builds transform and projection
 * matrices. The inverse and the determinant share one path: the elements are copied to a flat
 * array, expanded into cofactors, and combined with the first column. TRS() is the counterpart of
 * rotation() and lossyScale(), which must agree on how a mirrored matrix is read so that together
 * they rebuild it. The methods keep no state beyond the matrix itself.
 */
#include "engine/math/Matrix4x4.h"

#include <cstdio>
#include <ostream>

namespace kvl {

namespace {

// Cofactors of a 4x4 matrix given as 16 floats; the same expansion serves either storage order because the
// inverse of a transpose is the transpose of the inverse.
void Cofactors(const float a[16], float c[16]) {
    // The output is already transposed: c[4] holds the signed cofactor of a[1], and c[1] that of
    // a[4]. Dividing c by the determinant therefore gives the inverse directly.
    c[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    c[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    c[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    c[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    c[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    c[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    c[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    c[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    c[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
    c[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    c[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    c[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    c[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
    c[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
    c[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
    c[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
}

// Indexing is column-major, so a[0] to a[3] are column 0; inverse() writes its result back in the
// same order.
void ToArray(const Matrix4x4& m, float a[16]) {
    for (int i = 0; i < 16; ++i) {
        a[i] = m[i];
    }
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    float a[16];
    float c[16];
    ToArray(*this, a);
    Cofactors(a, c);
    // Expansion along column 0. For Scale({2, 4, 5}) c[0] is 20 and the determinant 40, so m00 of
    // the inverse becomes 0.5.
    float det = a[0] * c[0] + a[1] * c[4] + a[2] * c[8] + a[3] * c[12];
    // The comparison is exact: a tiny nonzero determinant still goes on to the division.
    if (det == 0.0f) {
        return zero;
    }
    float inverseDet = 1.0f / det;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result[i] = c[i] * inverseDet;
    }
    return result;
}

float Matrix4x4::determinant() const {
    float a[16];
    float c[16];
    ToArray(*this, a);
    Cofactors(a, c);
    return a[0] * c[0] + a[1] * c[4] + a[2] * c[8] + a[3] * c[12];
}

Quaternion Matrix4x4::rotation() const {
    // Rebuilding from the forward and up columns also tolerates the slight shear of scaled hierarchies.
    Vector3 up{m01, m11, m21};
    Vector3 forward{m02, m12, m22};
    // Column 0 is left out, so a mirrored X axis does not disturb the result: Scale({-1, 1, 1})
    // gives the identity. LookRotation normalises, so scaled columns may be passed as they are.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    float x = Vector3{m00, m10, m20}.magnitude();
    // Column lengths lose their signs, and the determinant only tells whether an odd number of
    // axes is mirrored. A scale of (2, -3, 4) reads back as (-2, 3, 4), with rotation() turned to
    // match.
    if (determinant() < 0.0f) {
        x = -x;
    }
    return {x, Vector3{m01, m11, m21}.magnitude(), Vector3{m02, m12, m22}.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    Vector3 result = MultiplyPoint3x4(point);
    // With a bottom row of 0, 0, 0, 1 this is 1 and the divide changes nothing. Under
    // Perspective() it is -point.z, so a point at z = -5 is divided by 5.
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    w = 1.0f / w;
    return {result.x * w, result.y * w, result.z * w};
}

std::string Matrix4x4::ToString() const {
    std::string text;
    char buffer[128];
    for (int row = 0; row < 4; ++row) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(row, 0)),
                      static_cast<double>((*this)(row, 1)), static_cast<double>((*this)(row, 2)),
                      static_cast<double>((*this)(row, 3)));
        text += buffer;
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Matrix4x4& value) { return stream << value.ToString(); }

// Scaling each rotation column by one component equals R * S without a matrix product. The
// formulas expect a unit quaternion; an all-zero one yields no rotation, as every product
// vanishes.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The rotation columns use the same products as Quaternion * Vector3, so an unscaled TRS turns vectors
    // bit for bit like the quaternion does.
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

    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * scale.x;
    m.m10 = (xy + wz) * scale.x;
    m.m20 = (xz - wy) * scale.x;
    m.m01 = (xy - wz) * scale.y;
    m.m11 = (1.0f - (xx + zz)) * scale.y;
    m.m21 = (yz + wx) * scale.y;
    m.m02 = (xz + wy) * scale.z;
    m.m12 = (yz - wx) * scale.z;
    m.m22 = (1.0f - (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    // The rest of the bottom row keeps its default zeros, which makes the matrix affine.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When to equals from, LookRotation falls back to the identity and only the translation
    // remains.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    // The minus sign turns the view down -Z: with zNear 1 and zFar 11, z = -1 maps to -1 and z =
    // -11 to 1. Each pair of bounds must differ, since their differences are divisors.
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float cotangent = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    // Starts from zeros rather than the identity because m33 must stay 0 for w to be exactly -z.
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    // With zNear 1 and zFar 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives
    // 3 / 3 = 1.
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    m.m32 = -1.0f;
    return m;
}

}  // namespace kvl
