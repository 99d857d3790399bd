/*
 * Implements the 2D vector operations that take square roots, angles or formatted text. The static
 * functions return new values, and SmoothDamp alone also writes back, through currentVelocity,
 * which carries the motion from one step to the next. Where a length is a divisor, a test
 * beforehand keeps zero-length vectors away from the division.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>

namespace kvl {

std::string Vector2::ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Vector2& value) { return stream << value.ToString(); }

Vector2 Vector2::Normalize(const Vector2& value) {
    float mag = value.magnitude();
    if (mag > kEpsilon) {
        return value / mag;
    }
    return zero;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    float toX = target.x - current.x;
    float toY = target.y - current.y;
    float sqrDistance = toX * toX + toY * toY;
    // The zero test also protects the division below. A negative maxDistanceDelta skips the
    // arrival test, because its square would look like a reach, and so moves current away from
    // target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = Mathf::Sqrt(sqrDistance);
    // From (0, 0) toward (3, 4) with a step of 2, the distance is 5 and the result is (1.2, 1.6).
    return {current.x + toX / distance * maxDistanceDelta, current.y + toY / distance * maxDistanceDelta};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // The product of the squared lengths keeps the guard meaningful for tiny but non-zero vectors.
    float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the ratio slightly outside [-1, 1], where the arccosine is undefined.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(from, to);
    // The 2D cross product gives the turning side: from (1, 0) to (0, -1) it is -1, so 90 degrees
    // becomes -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::Project(const Vector2& vector, const Vector2& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) {
        return zero;
    }
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4) onto (2, 0)
    // gives 6 / 4 * 2, so (3, 0).
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag};
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    // Comparing squares spares short vectors the square root.
    if (sqrMag > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sqrMag);
        float normalizedX = vector.x / mag;
        float normalizedY = vector.y / mag;
        return {normalizedX * maxLength, normalizedY * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Same spring as Mathf::SmoothDamp, with the speed limit and the overshoot test taken on the vector.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x, the decay over this step; it is 1 when deltaTime is 0.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    // target is overwritten below, so the overshoot test needs this copy.
    Vector2 originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrMag = changeX * changeX + changeY * changeY;
    // With an infinite maxSpeed this is false for finite distances, leaving the change unlimited.
    if (sqrMag > maxChangeSq) {
        float mag = Mathf::Sqrt(sqrMag);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    target.x = current.x - changeX;
    target.y = current.y - changeY;

    // Both temporaries must be taken from the old velocity before it is replaced, since the output
    // uses them too.
    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;
    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;

    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float outMinusOrigX = outputX - originalTo.x;
    float outMinusOrigY = outputY - originalTo.y;
    // A positive dot product means the output lies beyond the requested target as seen from
    // current, so it snaps there. The differences below are then zero, which stops the motion for
    // a nonzero deltaTime.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        currentVelocity.x = (outputX - originalTo.x) / deltaTime;
        currentVelocity.y = (outputY - originalTo.y) / deltaTime;
    }
    return {outputX, outputY};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

}  // namespace kvl
