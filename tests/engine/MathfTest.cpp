#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "engine/math/Mathf.h"

namespace kvl {
namespace {

TEST(MathfTest, ConstantsMatchSinglePrecisionValues) {
    // Guards against FLT_MIN or FLT_EPSILON standing in for the smallest positive float.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_EQ(Mathf::PI, 3.14159274f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_EQ(Mathf::Infinity, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Mathf::NegativeInfinity, -std::numeric_limits<float>::infinity());
}

TEST(MathfTest, RoundingRulesOnHalves) {
    // Guards against the three rounding rules being mixed up, above all Round rounding halves away from zero.
    struct Case {
        float value;
        float toEven;
        float awayFromZero;
        float towardZero;
    };
    const Case cases[] = {
        {0.5f, 0.0f, 1.0f, 0.0f},     {1.5f, 2.0f, 2.0f, 1.0f},     {2.5f, 2.0f, 3.0f, 2.0f},
        {-0.5f, -0.0f, -1.0f, -0.0f}, {-1.5f, -2.0f, -2.0f, -1.0f}, {-2.5f, -2.0f, -3.0f, -2.0f},
        {3.5f, 4.0f, 4.0f, 3.0f},     {2.4f, 2.0f, 2.0f, 2.0f},     {-2.6f, -3.0f, -3.0f, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.toEven);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.toEven));
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.value), c.awayFromZero);
        EXPECT_EQ(Mathf::RoundToIntHalfAwayFromZero(c.value), static_cast<int>(c.awayFromZero));
        EXPECT_EQ(Mathf::Truncate(c.value), c.towardZero);
        EXPECT_EQ(Mathf::TruncateToInt(c.value), static_cast<int>(c.towardZero));
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, Atan2TakesYFirstAndAtan2DegIsInDegrees) {
    // Guards against swapped arguments and against Atan2 answering in degrees (or Atan2Deg in radians).
    struct Case {
        float y;
        float x;
        float degrees;
    };
    const Case cases[] = {{0.0f, 1.0f, 0.0f},
                          {1.0f, 1.0f, 45.0f},
                          {1.0f, 0.0f, 90.0f},
                          {0.0f, -1.0f, 180.0f},
                          {-1.0f, 0.0f, -90.0f},
                          {-1.0f, -1.0f, -135.0f},
                          {2.0f, 2.0f * 1.7320508f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Mathf::Atan2Deg(c.y, c.x), c.degrees, 1e-4f);
        EXPECT_NEAR(Mathf::Atan2(c.y, c.x), c.degrees * Mathf::Deg2Rad, 1e-6f);
    }
}

TEST(MathfTest, DeltaAngleWrapsToTheShorterWay) {
    // Guards against unwrapped differences and against the wrong side winning at exactly 180.
    struct Case {
        float current;
        float target;
        float delta;
    };
    const Case cases[] = {{0.0f, 90.0f, 90.0f},    {0.0f, 270.0f, -90.0f}, {350.0f, 10.0f, 20.0f},
                          {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
                          {720.0f, 30.0f, 30.0f},  {-725.0f, 5.0f, 10.0f}, {0.0f, 540.0f, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
}

TEST(MathfTest, AngleInterpolationCrossesZero) {
    // Guards against LerpAngle and MoveTowardsAngle going the long way round through 180.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
    // Guards against the C remainder's sign for negative inputs leaking into Repeat and PingPong.
    struct Case {
        float t;
        float repeat;
        float pingPong;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f},  {2.5f, 2.5f, 2.5f}, {3.5f, 0.5f, 2.5f},
                          {-0.5f, 2.5f, 0.5f}, {7.0f, 1.0f, 1.0f}, {-3.5f, 2.5f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Mathf::Repeat(c.t, 3.0f), c.repeat, 1e-5f);
        EXPECT_NEAR(Mathf::PingPong(c.t, 3.0f), c.pingPong, 1e-5f);
    }
}

TEST(MathfTest, ScalarHelpersAtTheirEdges) {
    // Guards against the edge conventions that game code relies on: Sign(0), empty Min/Max, degenerate ranges.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 10.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, -0.5f), -0.5f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
}

TEST(MathfTest, ApproximatelyIsRelative) {
    // Guards against an absolute tolerance, which is too loose near zero and too strict for large values.
    struct Case {
        float a;
        float b;
        bool equal;
    };
    const Case cases[] = {{1.0f, 1.0000001f, true}, {1.0f, 1.00001f, false}, {1000000.0f, 1000001.0f, true},
                          {0.0f, 1e-45f, true},     {0.0f, 1e-40f, false},   {1e-30f, 1.0000001e-30f, true},
                          {-1.0f, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal);
    }
}

TEST(MathfTest, SmoothDampFirstStepExactValues) {
    // Guards against any change to the spring's formula, operation order or precision: the numbers are exact.
    struct Case {
        float current;
        float target;
        float velocity;
        float smoothTime;
        float maxSpeed;
        float deltaTime;
        float output;
        float newVelocity;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f, Mathf::Infinity, 0.1f, 0.172634125f, 3.27578855f},
        {0.0f, 10.0f, 0.0f, 1.0f, 2.0f, 0.1f, 0.034526825f, 0.655157745f},
        {5.0f, -5.0f, 1.0f, 0.3f, Mathf::Infinity, 1.0f / 30.0f, 4.8161869f, -11.2430782f},
        {9.9f, 10.0f, 100.0f, 1.0f, Mathf::Infinity, 0.1f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " max " << c.maxSpeed);
        float velocity = c.velocity;
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime), c.output);
        EXPECT_EQ(velocity, c.newVelocity);
    }
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f), 0.172634125f);
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    // Guards against the overshoot snap being lost, which makes the value wobble around its target.
    const float frameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.25f, 1.0f};
    for (float dt : frameTimes) {
        SCOPED_TRACE(dt);
        float value = 0.0f;
        float velocity = 0.0f;
        float previous = value;
        for (int frame = 0; frame * dt < 5.0f; ++frame) {
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, dt);
            ASSERT_LE(value, 10.0f);
            ASSERT_GE(value, previous);
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampAngleTakesTheShorterWay) {
    // Guards against SmoothDampAngle spinning the long way round from 350 to 10.
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int frame = 0; frame < 120; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 30.0f);
        ASSERT_GE(angle, 350.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace kvl
