/*
 * Holds the longer scalar helpers: rounding, wrapping, angle steps and damped motion. The angle
 * functions use Repeat to find the shorter way round, then work on plain numbers, so their results
 * may lie outside [0, 360].
 */
#include "engine/math/Mathf.h"

namespace kvl {

float Mathf::Round(float f) {
    // Written out rather than left to nearbyint so the result does not depend on the FPU rounding mode.
    if (Abs(f - std::trunc(f)) == 0.5f) {
        // Halving first moves the tie away from .5: 2.5 becomes 1.25, rounds to 1 and gives 2,
        // while 3.5 becomes 1.75 and gives 4.
        return 2.0f * std::round(f * 0.5f);
    }
    return std::round(f);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term lets 0 equal 0 under the strict comparison; near zero the tolerance is
    // tiny, so 0 and 1e-7 differ.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Floor makes negative input wrap upward: -30 with length 360 gives 330. Clamp absorbs rounding
// error at the ends.
float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - 1 = 2, on the way back down.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the raw 340 becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at the unwrapped target: 350 toward 10 by 5 heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Game tuning depends on this exact sequence: a cubic approximation of exp(-omega * dt), a clamp of the
    // distance that may be covered, and a snap onto the target when a step would overshoot it.
    smoothTime = Max(0.0001f, smoothTime);
    // The lower bound on smoothTime prevents a division by zero here and keeps an infinite
    // maxSpeed from turning into NaN below.
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target to match the clamped distance; originalTo keeps the real one for
    // the overshoot test.
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // True when the step has passed the target, from either side.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Re-expresses the target next to current, so 350 toward 10 aims at 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // Ties go up: 5 gives 4, but 6 gives 8. Values below 1 give 0.
    return value - previous < next - value ? previous : next;
}

}  // namespace kvl
