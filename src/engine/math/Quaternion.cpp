#include "engine/math/Quaternion.h"

#include <cstdio>
#include <ostream>

namespace kvl {

namespace {

// Relative size below which one of the two half-angle pairs of eulerAngles() carries no information: the
// rotation is then pitched straight up or down and only the sum or difference of yaw and roll is defined.
constexpr float kGimbalRatio = 0.00001f;

// Below this sine of their angle two unit directions are taken as parallel or opposite.
constexpr float kParallelSine = 1e-7f;

float WrapDegrees(float degrees) {
    // Repeat can return 360 itself for tiny negative inputs; 0 is the same angle and keeps the range half-open.
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

Vector3 AnyPerpendicular(const Vector3& n) {
    if (Mathf::Abs(n.z) > 0.70710678f) {
        float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x;
    float m10 = right.y;
    float m20 = right.z;
    float m01 = up.x;
    float m11 = up.y;
    float m21 = up.z;
    float m02 = forward.x;
    float m12 = forward.y;
    float m22 = forward.z;
    // Dividing by the largest of the four candidate components keeps the result accurate for every basis.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

std::string Quaternion::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Quaternion& value) { return stream << value.ToString(); }

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The product qy * qx * qz of the three axis rotations, expanded.
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    float sx = Mathf::Sin(halfX);
    float cx = Mathf::Cos(halfX);
    float sy = Mathf::Sin(halfY);
    float cy = Mathf::Cos(halfY);
    float sz = Mathf::Sin(halfZ);
    float cz = Mathf::Cos(halfZ);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // With half angles hx, hy, hz the expanded Euler product regroups into two pairs:
    //   (w + x, y - z) = (cos(hy - hz), sin(hy - hz)) * (cos hx + sin hx)
    //   (w - x, y + z) = (cos(hy + hz), sin(hy + hz)) * (cos hx - sin hx)
    // Reading the angles from these pairs with atan2 stays accurate right up to the poles, where a matrix-based
    // asin loses half of its digits.
    float plusX = w + x;
    float plusY = y - z;
    float minusX = w - x;
    float minusY = y + z;
    float plusLength = Mathf::Sqrt(plusX * plusX + plusY * plusY);
    float minusLength = Mathf::Sqrt(minusX * minusX + minusY * minusY);
    if (plusLength + minusLength == 0.0f) {
        return Vector3::zero;
    }
    float difference = Mathf::Atan2(plusY, plusX);
    float sum = Mathf::Atan2(minusY, minusX);

    float pitch;
    float yaw;
    float roll;
    if (minusLength <= kGimbalRatio * plusLength) {
        // Straight down: only yaw - roll is defined, so all of it goes to yaw.
        pitch = 90.0f;
        yaw = 2.0f * difference * Mathf::Rad2Deg;
        roll = 0.0f;
    } else if (plusLength <= kGimbalRatio * minusLength) {
        // Straight up: only yaw + roll is defined.
        pitch = -90.0f;
        yaw = 2.0f * sum * Mathf::Rad2Deg;
        roll = 0.0f;
    } else {
        pitch = Mathf::Atan2(2.0f * (w * x - y * z), plusLength * minusLength) * Mathf::Rad2Deg;
        yaw = (sum + difference) * Mathf::Rad2Deg;
        roll = (sum - difference) * Mathf::Rad2Deg;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float sinHalf = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = 2.0f * Mathf::Atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    if (sinHalf < 0.000001f) {
        axis = Vector3::right;
        return;
    }
    axis = {q.x / sinHalf, q.y / sinHalf, q.z / sinHalf};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    float mag = axis.magnitude();
    if (mag <= Vector3::kEpsilon) {
        return identity;
    }
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    float forwardMag = forward.magnitude();
    if (forwardMag <= Vector3::kEpsilon) {
        return identity;
    }
    Vector3 f = forward / forwardMag;
    Vector3 r = Vector3::Cross(upwards, f);
    float rightMag = r.magnitude();
    if (rightMag <= Vector3::kEpsilon * upwards.magnitude()) {
        // upwards is zero or along forward and gives no roll: take the shortest turn from Z instead.
        return FromToRotation(Vector3::forward, f);
    }
    r /= rightMag;
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    float fromMag = fromDirection.magnitude();
    float toMag = toDirection.magnitude();
    if (fromMag <= Vector3::kEpsilon || toMag <= Vector3::kEpsilon) {
        return identity;
    }
    Vector3 from = fromDirection / fromMag;
    Vector3 to = toDirection / toMag;
    // The angle from atan2 of the cross and dot products keeps its precision for nearly parallel and nearly
    // opposite directions, where 1 + dot cancels away most of its digits.
    Vector3 axis = Vector3::Cross(from, to);
    float sinAngle = axis.magnitude();
    float cosAngle = Vector3::Dot(from, to);
    if (sinAngle < kParallelSine) {
        if (cosAngle > 0.0f) {
            return identity;
        }
        Vector3 perpendicular = AnyPerpendicular(from);
        return {perpendicular.x, perpendicular.y, perpendicular.z, 0.0f};
    }
    float half = 0.5f * Mathf::Atan2(sinAngle, cosAngle);
    float scale = Mathf::Sin(half) / sinAngle;
    return {axis.x * scale, axis.y * scale, axis.z * scale, Mathf::Cos(half)};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    if (Dot(a, b) < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // The angle from atan2 of the chord lengths keeps its precision for nearly equal rotations.
    Quaternion chordMinus{a.x - end.x, a.y - end.y, a.z - end.z, a.w - end.w};
    Quaternion chordPlus{a.x + end.x, a.y + end.y, a.z + end.z, a.w + end.w};
    float theta = 2.0f * Mathf::Atan2(Mathf::Sqrt(Dot(chordMinus, chordMinus)), Mathf::Sqrt(Dot(chordPlus, chordPlus)));
    float sinTheta = Mathf::Sin(theta);
    float weightA = 1.0f - t;
    float weightB = t;
    if (sinTheta > 0.000001f) {
        weightA = Mathf::Sin((1.0f - t) * theta) / sinTheta;
        weightB = Mathf::Sin(t * theta) / sinTheta;
    }
    return Normalize({a.x * weightA + end.x * weightB, a.y * weightA + end.y * weightB, a.z * weightA + end.z * weightB,
                      a.w * weightA + end.w * weightB});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float weightA = 1.0f - t;
    float weightB = t * sign;
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) {
        return identity;
    }
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace kvl
