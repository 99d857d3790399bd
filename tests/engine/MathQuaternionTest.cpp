#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace kvl {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// Same rotation whatever the sign of the quaternion (== tells q and -q apart).
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 1e-2f) {
    EXPECT_LE(Quaternion::Angle(actual, expected), degrees) << actual << " vs " << expected;
}

const Quaternion kSampleRotations[] = {
    Quaternion::identity,
    Quaternion::Euler(10.0f, 20.0f, 30.0f),
    Quaternion::Euler(-40.0f, 5.0f, 170.0f),
    Quaternion::AngleAxis(179.0f, {1.0f, 2.0f, 3.0f}),
    Quaternion::Euler(90.0f, 45.0f, 0.0f),
};

TEST(MathQuaternionTest, EqualityThresholdIsOnTheSignedDot) {
    // Guards against a threshold other than 1 - 1e-6 and against == ignoring the sign of the dot.
    Quaternion base = Quaternion::Euler(30.0f, 60.0f, 10.0f);
    // A 0.1 degree difference gives a dot of 1 - 3.8e-7, a 0.2 degree one 1 - 1.5e-6.
    EXPECT_EQ(base, base * Quaternion::AngleAxis(0.1f, Vector3::up));
    EXPECT_NE(base, base * Quaternion::AngleAxis(0.2f, Vector3::up));
    Quaternion negated{-base.x, -base.y, -base.z, -base.w};
    EXPECT_NE(base, negated);
    EXPECT_EQ(Quaternion::Angle(base, negated), 0.0f);
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
    // Guards against another axis order or handedness in Euler.
    ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right, Vector3::up);
    ExpectNear(Quaternion::Euler(30.0f, 45.0f, 0.0f) * Vector3::forward, {0.61237244f, -0.5f, 0.61237244f});
    const Vector3 angles[] = {{10.0f, 20.0f, 30.0f}, {-80.0f, 170.0f, 45.0f}, {90.0f, -30.0f, 200.0f}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(e);
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_EQ(Quaternion::Euler(e), composed);
    }
}

TEST(MathQuaternionTest, EulerAnglesRoundTripAndReadBackInRange) {
    // Guards against read-back outside [0, 360), lost precision near the poles and wrong gimbal handling.
    struct Case {
        Vector3 input;
        Vector3 readBack;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
        {{10.0f, 370.0f, -10.0f}, {10.0f, 10.0f, 350.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{0.0f, -0.001f, 0.0f}, {0.0f, 359.999f, 0.0f}},
        {{89.9f, 20.0f, 30.0f}, {89.9f, 20.0f, 30.0f}},
        {{-89.9f, 20.0f, 30.0f}, {270.1f, 20.0f, 30.0f}},
        // Straight down or up: only yaw - roll (down) or yaw + roll (up) is defined, and roll reads 0.
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{90.0f, 0.0f, 45.0f}, {90.0f, 315.0f, 0.0f}},
        {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
        {{270.0f, 45.0f, 0.0f}, {270.0f, 45.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.input);
        Quaternion q = Quaternion::Euler(c.input);
        Vector3 readBack = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(readBack[axis], 0.0f) << readBack;
            EXPECT_LT(readBack[axis], 360.0f) << readBack;
            EXPECT_NEAR(Mathf::DeltaAngle(readBack[axis], c.readBack[axis]), 0.0f, 0.01f) << readBack;
        }
        ExpectSameRotation(Quaternion::Euler(readBack), q);
    }
}

TEST(MathQuaternionTest, EulerAnglesRoundTripOverAGrid) {
    // Guards against any region of rotations, poles included, whose read-back builds a different rotation.
    for (float x = -90.0f; x <= 90.0f; x += 7.5f) {
        for (float y = -180.0f; y < 180.0f; y += 25.0f) {
            for (float z = -180.0f; z < 180.0f; z += 35.0f) {
                Quaternion q = Quaternion::Euler(x, y, z);
                ASSERT_LE(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.01f)
                    << "Euler(" << x << ", " << y << ", " << z << ") read back " << q.eulerAngles();
            }
        }
    }
}

TEST(MathQuaternionTest, LookRotationPointsForwardAndKeepsUpRight) {
    // Guards against LookRotation mapping Z elsewhere, rolling the up axis, or failing on degenerate inputs.
    const Vector3 directions[] = {Vector3::forward,   Vector3::back,       Vector3::right,      Vector3::left,
                                  {1.0f, 1.0f, 1.0f}, {0.2f, -0.9f, 0.1f}, {0.0f, 1e-3f, -1.0f}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(direction);
        Quaternion look = Quaternion::LookRotation(direction);
        ExpectNear(look * Vector3::forward, direction.normalized());
        EXPECT_NEAR((look * Vector3::right).y, 0.0f, 1e-5f);
        EXPECT_GT((look * Vector3::up).y, 0.0f);
        EXPECT_NEAR(Quaternion::Dot(look, look), 1.0f, 1e-5f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::AngleAxis(90.0f, Vector3::up));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::AngleAxis(180.0f, Vector3::up));
    ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Looking along the up vector leaves the roll undefined, but forward still has to land on the direction.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation(Vector3::down * 3.0f) * Vector3::forward, Vector3::down);
}

TEST(MathQuaternionTest, AngleAxisAndProductsCompose) {
    // Guards against a reversed product order and against AngleAxis ignoring the axis length.
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::up) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::up * 5.0f) * Vector3::forward, Vector3::right);
    ExpectNear(
        (Quaternion::AngleAxis(30.0f, Vector3::up) * Quaternion::AngleAxis(60.0f, Vector3::up)) * Vector3::forward,
        Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);
    const Vector3 point(0.3f, -2.0f, 1.5f);
    for (const Quaternion& a : kSampleRotations) {
        for (const Quaternion& b : kSampleRotations) {
            ExpectNear((a * b) * point, a * (b * point));
        }
    }
    Quaternion accumulated = Quaternion::identity;
    accumulated *= Quaternion::AngleAxis(90.0f, Vector3::up);
    accumulated *= Quaternion::AngleAxis(90.0f, Vector3::right);
    // Composes as yaw * pitch: up is pitched onto forward first, then yawed onto right.
    ExpectNear(accumulated * Vector3::up, Vector3::right);
}

TEST(MathQuaternionTest, FromToRotationTakesTheShortestTurn) {
    // Guards against FromToRotation missing its target, turning further than needed, or failing on opposites.
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right},        {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}},
        {Vector3::right, Vector3::right * 4.0f},   {Vector3::up, Vector3::down},
        {Vector3::forward, Vector3::back},         {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}},
        {Vector3::forward, {0.001f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Quaternion turn = Quaternion::FromToRotation(c.from, c.to);
        ExpectNear(turn * c.from.normalized(), c.to.normalized());
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, turn), Vector3::Angle(c.from, c.to), 0.02f);
    }
}

TEST(MathQuaternionTest, InterpolationHalfwayAndShortestPath) {
    // Guards against Slerp taking the long way, not clamping t, or Lerp returning an unnormalised result.
    Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::up);
    Quaternion eighth = Quaternion::AngleAxis(45.0f, Vector3::up);
    Quaternion negatedQuarter{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), eighth, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, negatedQuarter, 0.5f), eighth, 1e-3f);
    ExpectSameRotation(Quaternion::Lerp(Quaternion::identity, negatedQuarter, 0.5f), eighth, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter, 1e-3f);
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                       Quaternion::AngleAxis(180.0f, Vector3::up), 1e-3f);

    Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    Quaternion b = Quaternion::Euler(50.0f, -60.0f, 5.0f);
    float total = Quaternion::Angle(a, b);
    Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(a, mid), total / 2.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(mid, b), total / 2.0f, 1e-2f);
    Quaternion quarterWay = Quaternion::Slerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(a, quarterWay), total / 4.0f, 1e-2f);
    Quaternion lerped = Quaternion::Lerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::Nlerp(a, b, 0.25f), lerped);
    // Equal and nearly equal rotations must not produce NaN from a vanishing sine.
    EXPECT_EQ(Quaternion::Slerp(a, a, 0.5f), a);
    EXPECT_EQ(Quaternion::Slerp(a, a * Quaternion::AngleAxis(1e-4f, Vector3::up), 0.5f), a);
}

TEST(MathQuaternionTest, InverseUndoesTheRotation) {
    // Guards against Inverse negating the wrong components.
    const Vector3 point(0.3f, -2.0f, 1.5f);
    for (const Quaternion& q : kSampleRotations) {
        SCOPED_TRACE(q);
        EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
        EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);
        ExpectNear(Quaternion::Inverse(q) * (q * point), point);
    }
}

TEST(MathQuaternionTest, AngleBetweenRotations) {
    // Guards against reporting the half angle, angles above 180, or noise for equal rotations.
    struct Case {
        float turn;
        float angle;
    };
    const Case cases[] = {{0.0f, 0.0f},     {0.05f, 0.0f},   {10.0f, 10.0f}, {90.0f, 90.0f},
                          {180.0f, 180.0f}, {270.0f, 90.0f}, {360.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        Quaternion base = Quaternion::Euler(20.0f, 30.0f, 40.0f);
        EXPECT_NEAR(Quaternion::Angle(base, base * Quaternion::AngleAxis(c.turn, {1.0f, 1.0f, 0.0f})), c.angle, 0.02f);
    }
}

TEST(MathQuaternionTest, RotateTowardsStepsByAtMostTheLimit) {
    // Guards against RotateTowards overshooting or ignoring the step limit.
    Quaternion target = Quaternion::AngleAxis(90.0f, Vector3::up);
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, target), 60.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 200.0f), target);
}

TEST(MathQuaternionTest, ToAngleAxisRoundTrip) {
    // Guards against angles folded into [0, 180] with the axis left unflipped, and against NaN axes at rest.
    struct Case {
        float angle;
        Vector3 axis;
        float expectedAngle;
        Vector3 expectedAxis;
    };
    const Case cases[] = {
        {0.0f, Vector3::up, 0.0f, Vector3::right},
        {90.0f, Vector3::up, 90.0f, Vector3::up},
        {-90.0f, Vector3::up, 90.0f, Vector3::down},
        {250.0f, {1.0f, 1.0f, 0.0f}, 250.0f, Vector3(1.0f, 1.0f, 0.0f).normalized()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        float angle = -1.0f;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.expectedAngle, 1e-3f);
        ExpectNear(axis, c.expectedAxis);
    }
}

TEST(MathQuaternionTest, NormalizationAndDefaults) {
    // Guards against NaN from normalising a zero quaternion and against a default that is not all zeros.
    Quaternion unset;
    EXPECT_EQ(Quaternion::Dot(unset, unset), 0.0f);
    EXPECT_EQ(unset.normalized(), Quaternion::identity);
    Quaternion scaled{0.0f, 2.0f, 0.0f, 2.0f};
    scaled.Normalize();
    EXPECT_NEAR(scaled.y, 0.70710678f, 1e-6f);
    EXPECT_NEAR(scaled.w, 0.70710678f, 1e-6f);
}

}  // namespace
}  // namespace kvl
