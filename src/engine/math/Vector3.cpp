/*
 * Implements the Vector3 operations that need square roots, trigonometry or text output. Slerp and
 * RotateTowards split a vector into length and unit direction, turn the direction through the
 * shared helper TurnToward and scale it back up; when a length is near zero or the directions
 * nearly coincide they fall back to straight-line movement. The other functions work on components
 * and guard their divisions against tiny lengths. Apart from OrthoNormalize and the velocity
 * passed to SmoothDamp, which are updated in place, results are returned by value.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>

namespace kvl {

namespace {

constexpr float kOneOverSqrt2 = 0.70710678118654752f;
// Cosine above which two unit directions count as parallel, about 0.08 degrees apart; its negative
// marks them as opposite.
constexpr float kParallelDot = 1.0f - 0.000001f;

// Any unit vector perpendicular to a unit n, chosen from the two largest components for accuracy.
Vector3 AnyPerpendicular(const Vector3& n) {
    // With |z| above 0.707, y² + z² exceeds 0.5, so the division is well away from zero. For
    // example (0, 0, 1) gives (0, -1, 0).
    if (Mathf::Abs(n.z) > kOneOverSqrt2) {
        float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    // Here z² is at most about 0.5, so x² + y² is at least about 0.5 and k stays small.
    float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Unit from turned by angle radians toward the unit direction towards (or round perpendicular when opposite).
Vector3 TurnToward(const Vector3& from, const Vector3& towards, float dot, float angle) {
    // Subtracting the part along from leaves the perpendicular part of towards. For opposite
    // directions that remainder is close to zero and has no usable direction, so any perpendicular
    // serves. Nearly equal directions have the same problem, which is why both callers return
    // before reaching here when dot exceeds kParallelDot.
    Vector3 perpendicular = dot < -kParallelDot ? AnyPerpendicular(from) : (towards - from * dot).normalized();
    return from * Mathf::Cos(angle) + perpendicular * Mathf::Sin(angle);
}

// Moves a length toward its goal without passing it: from 5 to 2 with maxDelta 1, delta is -3 and
// the result is 5 - 1 = 4.
float ClampedMove(float from, float to, float maxDelta) {
    float delta = to - from;
    if (delta > 0.0f) {
        return from + Mathf::Min(delta, maxDelta);
    }
    return from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

std::string Vector3::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Vector3& value) { return stream << value.ToString(); }

Vector3 Vector3::Normalize(const Vector3& value) {
    float mag = value.magnitude();
    // A NaN length also fails this test and yields zero.
    if (mag > kEpsilon) {
        return value / mag;
    }
    return zero;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    float toX = target.x - current.x;
    float toY = target.y - current.y;
    float toZ = target.z - current.z;
    float sqrDistance = toX * toX + toY * toY + toZ * toZ;
    // The zero-distance test prevents a division by zero below. The sign test is needed because
    // squaring would hide a negative maxDistanceDelta, which is meant to reach the last return and
    // move away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = Mathf::Sqrt(sqrDistance);
    // From the origin toward (3, 4, 0) with a step of 2, distance is 5 and the result is (1.2,
    // 1.6, 0).
    return {current.x + toX / distance * maxDistanceDelta, current.y + toY / distance * maxDistanceDelta,
            current.z + toZ / distance * maxDistanceDelta};
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float magA = a.magnitude();
    float magB = b.magnitude();
    // A near-zero vector has no direction to turn, so interpolate in a straight line.
    if (magA <= kEpsilon || magB <= kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 dirA = a / magA;
    Vector3 dirB = b / magB;
    // Rounding can push the dot product of unit vectors slightly outside [-1, 1], where the
    // arccosine is undefined.
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    if (dot > kParallelDot) {
        return LerpUnclamped(a, b, t);
    }
    // Length and angle are interpolated separately: from (1, 0, 0) to (0, 3, 0) at t = 0.5 the
    // length is 2 and the turn 45 degrees, giving about (1.41, 1.41, 0).
    float length = magA + (magB - magA) * t;
    return TurnToward(dirA, dirB, dot, Mathf::Acos(dot) * t) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentMag = current.magnitude();
    float targetMag = target.magnitude();
    if (currentMag <= kEpsilon || targetMag <= kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 currentDir = current / currentMag;
    Vector3 targetDir = target / targetMag;
    float dot = Mathf::Clamp(Dot(currentDir, targetDir), -1.0f, 1.0f);
    // Directions already match, so only the length is left to change, and a straight move does
    // that.
    if (dot > kParallelDot) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Capping at the remaining angle stops the turn at target; a negative maxRadiansDelta passes
    // through and turns away from it.
    float angle = Mathf::Min(maxRadiansDelta, Mathf::Acos(dot));
    return TurnToward(currentDir, targetDir, dot, angle) * ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // The product of the squared lengths keeps the guard meaningful for tiny but non-zero vectors.
    float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    // The cross product is perpendicular to both vectors, and its dot product with axis decides
    // the sign. From right to up it is (0, 0, 1), so the result is +90 about forward and -90 about
    // back.
    float crossX = from.y * to.z - from.z * to.y;
    float crossY = from.z * to.x - from.x * to.z;
    float crossZ = from.x * to.y - from.y * to.x;
    float sign = Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) {
        return zero;
    }
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 2 * 6 / 4 = 3 in x.
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) {
        return vector;
    }
    float dot = Dot(vector, planeNormal);
    // Subtracts the same projection that Project computes, so planeNormal may also have any
    // length.
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    // Comparing squares leaves the square root to vectors that really need shortening.
    if (sqrMag > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sqrMag);
        float normalizedX = vector.x / mag;
        float normalizedY = vector.y / mag;
        float normalizedZ = vector.z / mag;
        return {normalizedX * maxLength, normalizedY * maxLength, normalizedZ * maxLength};
    }
    return vector;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float normalMag = normal.magnitude();
    normal = normalMag > kEpsilon ? normal / normalMag : right;

    // Removes the part of tangent along normal; this works only because normal already has length
    // 1.
    tangent -= normal * Dot(normal, tangent);
    float tangentMag = tangent.magnitude();
    // Nothing is left when tangent was zero or parallel to normal, so a perpendicular is made up.
    tangent = tangentMag > kEpsilon ? tangent / tangentMag : AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);

    // Both dot products read the incoming binormal before it is changed, and rely on normal and
    // tangent being perpendicular units by now.
    binormal -= normal * Dot(normal, binormal) + tangent * Dot(tangent, binormal);
    float binormalMag = binormal.magnitude();
    // The cross product of two perpendicular unit vectors is itself a unit vector, so the fallback
    // needs no scaling.
    binormal = binormalMag > kEpsilon ? binormal / binormalMag : Cross(normal, tangent);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Same spring as Mathf::SmoothDamp, with the speed limit and the overshoot test taken on the vector.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x, the decay of the spring over this step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    float changeZ = current.z - target.z;
    // Kept because target is overwritten below, while the overshoot test needs the real goal.
    Vector3 originalTo = target;

    // Speed is limited by shortening the gap the spring sees, keeping its direction.
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrMag = changeX * changeX + changeY * changeY + changeZ * changeZ;
    if (sqrMag > maxChangeSq) {
        float mag = Mathf::Sqrt(sqrMag);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
        changeZ = changeZ / mag * maxChange;
    }
    // Shifts the goal to match the shortened gap; without shortening it stays the same up to
    // rounding.
    target.x = current.x - changeX;
    target.y = current.y - changeY;
    target.z = current.z - changeZ;

    // Must be computed from the old velocity, before the update that follows.
    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    float tempZ = (currentVelocity.z + omega * changeZ) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;
    currentVelocity.z = (currentVelocity.z - omega * tempZ) * exp;
    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;
    float outputZ = target.z + (changeZ + tempZ) * exp;

    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float origMinusCurrentZ = originalTo.z - current.z;
    float outMinusOrigX = outputX - originalTo.x;
    float outMinusOrigY = outputY - originalTo.y;
    float outMinusOrigZ = outputZ - originalTo.z;
    // A positive dot product means the output lies beyond the goal as seen from current, so the
    // step snaps to the goal.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY + origMinusCurrentZ * outMinusOrigZ >
        0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        outputZ = originalTo.z;
        // Output now equals the goal, so the velocity becomes zero and the next step starts at
        // rest.
        currentVelocity.x = (outputX - originalTo.x) / deltaTime;
        currentVelocity.y = (outputY - originalTo.y) / deltaTime;
        currentVelocity.z = (outputZ - originalTo.z) / deltaTime;
    }
    return {outputX, outputY, outputZ};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime) {
    // An infinite maxSpeed makes maxChange infinite, so the gap is never shortened.
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

}  // namespace kvl
