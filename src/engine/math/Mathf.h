#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace kvl {

// Scalar helpers in single precision. Game formulas were tuned against these exact results, so each
// function keeps its operation order and its float arithmetic; only the longer bodies live in Mathf.cpp.
struct Mathf {
    /// Pi rounded to float.
    static constexpr float PI = 3.14159265358979323846f;
    /// Multiply degrees by this to get radians.
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    /// Multiply radians by this to get degrees.
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    /// The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    /// Positive infinity.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Negative infinity.
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    /// Absolute value.
    static float Abs(float f) { return std::fabs(f); }
    /// Absolute value of an integer.
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    /// The smaller of two values.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    /// The smallest of the values, or 0 when there are none.
    static constexpr float Min(std::initializer_list<float> values);
    /// The smaller of two integers.
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    /// The smallest of the integers, or 0 when there are none.
    static constexpr int Min(std::initializer_list<int> values);
    /// The larger of two values.
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    /// The largest of the values, or 0 when there are none.
    static constexpr float Max(std::initializer_list<float> values);
    /// The larger of two integers.
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// The largest of the integers, or 0 when there are none.
    static constexpr int Max(std::initializer_list<int> values);

    /// Square root.
    static float Sqrt(float f) { return std::sqrt(f); }
    // The transcendental functions compute in double and round once to float, as the reference engine's
    // do, so that prices and curves built on them round exactly as the game's numbers were made.
    /// f raised to the power p.
    static float Pow(float f, float p) { return static_cast<float>(std::pow(double{f}, double{p})); }
    /// e raised to the power f.
    static float Exp(float f) { return static_cast<float>(std::exp(double{f})); }
    /// Natural logarithm.
    static float Log(float f) { return static_cast<float>(std::log(double{f})); }
    /// Logarithm of f in base p.
    static float Log(float f, float p) { return static_cast<float>(std::log(double{f}) / std::log(double{p})); }
    /// Base-10 logarithm.
    static float Log10(float f) { return static_cast<float>(std::log10(double{f})); }
    /// Sine of an angle in radians.
    static float Sin(float f) { return static_cast<float>(std::sin(double{f})); }
    /// Cosine of an angle in radians.
    static float Cos(float f) { return static_cast<float>(std::cos(double{f})); }
    /// Tangent of an angle in radians.
    static float Tan(float f) { return static_cast<float>(std::tan(double{f})); }
    /// Arc-sine in radians.
    static float Asin(float f) { return static_cast<float>(std::asin(double{f})); }
    /// Arc-cosine in radians.
    static float Acos(float f) { return static_cast<float>(std::acos(double{f})); }
    /// Arc-tangent in radians.
    static float Atan(float f) { return static_cast<float>(std::atan(double{f})); }
    /// Angle in radians, in [-PI, PI], of the direction (x, y).
    static float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
    /// Angle in degrees, in [-180, 180], of the direction (x, y).
    static float Atan2Deg(float y, float x) { return Atan2(y, x) * Rad2Deg; }

    /// Largest integer value not above f.
    static float Floor(float f) { return std::floor(f); }
    /// Smallest integer value not below f.
    static float Ceil(float f) { return std::ceil(f); }
    /// Floor as an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    /// Ceil as an int.
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    /// Nearest integer value; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static float Round(float f);
    /// Round as an int.
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }
    /// Nearest integer value; halves go away from zero (2.5 gives 3, -2.5 gives -3).
    static float RoundHalfAwayFromZero(float f) { return std::round(f); }
    /// RoundHalfAwayFromZero as an int.
    static int RoundToIntHalfAwayFromZero(float f) { return static_cast<int>(std::round(f)); }
    /// f with its fraction dropped, toward zero.
    static float Truncate(float f) { return std::trunc(f); }
    /// Truncate as an int.
    static int TruncateToInt(float f) { return static_cast<int>(std::trunc(f)); }

    /// value limited to [min, max].
    static constexpr float Clamp(float value, float min, float max);
    /// value limited to [min, max].
    static constexpr int Clamp(int value, int min, int max);
    /// value limited to [0, 1].
    static constexpr float Clamp01(float value);

    /// a moved toward b by t, with t limited to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a moved toward b by t, extrapolating outside [0, 1].
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, limited to [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value);
    /// Lerp between angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    /// current moved toward target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles in degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Hermite interpolation between from and to with t limited to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t);
    /// t wrapped into [0, length].
    static float Repeat(float t, float length);
    /// t bounced back and forth within [0, length].
    static float PingPong(float t, float length);
    /// Shortest signed difference target - current of two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Whether two values are equal up to a relative tolerance of 1e-6.
    static bool Approximately(float a, float b);

    /// Critically damped spring step from current toward target; updates currentVelocity.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// SmoothDamp without a speed limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
    /// SmoothDamp for angles in degrees, taking the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    /// SmoothDampAngle without a speed limit.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime);

    /// Whether value is a positive power of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    /// The smallest power of two not below value (0 for values below 1).
    static constexpr int NextPowerOfTwo(int value);
    /// The power of two nearest to value.
    static int ClosestPowerOfTwo(int value);
};

constexpr float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0f;
    }
    float result = *values.begin();
    for (float value : values) {
        if (value < result) {
            result = value;
        }
    }
    return result;
}

constexpr int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) {
        return 0;
    }
    int result = *values.begin();
    for (int value : values) {
        if (value < result) {
            result = value;
        }
    }
    return result;
}

constexpr float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0f;
    }
    float result = *values.begin();
    for (float value : values) {
        if (value > result) {
            result = value;
        }
    }
    return result;
}

constexpr int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) {
        return 0;
    }
    int result = *values.begin();
    for (int value : values) {
        if (value > result) {
            result = value;
        }
    }
    return result;
}

constexpr float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr float Mathf::Clamp01(float value) {
    if (value < 0.0f) {
        return 0.0f;
    }
    if (value > 1.0f) {
        return 1.0f;
    }
    return value;
}

constexpr float Mathf::InverseLerp(float a, float b, float value) {
    if (a != b) {
        return Clamp01((value - a) / (b - a));
    }
    return 0.0f;
}

constexpr float Mathf::MoveTowards(float current, float target, float maxDelta) {
    float delta = target - current;
    if ((delta < 0.0f ? -delta : delta) <= maxDelta) {
        return target;
    }
    return current + Sign(delta) * maxDelta;
}

constexpr float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

constexpr int Mathf::NextPowerOfTwo(int value) {
    if (value < 1) {
        return 0;
    }
    unsigned int v = static_cast<unsigned int>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

}  // namespace kvl
