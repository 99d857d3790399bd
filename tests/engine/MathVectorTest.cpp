#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>
#include <unordered_set>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace kvl {
namespace {

// Component-wise comparison with an explicit tolerance, for results that must be closer than == demands.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

TEST(MathVectorTest, EqualityToleranceIsOnTheSquaredDistance) {
    // Guards against exact comparison, a per-component tolerance, or a threshold other than 1e-10 squared.
    struct Case {
        float offset;
        bool equal;
    };
    const Case cases[] = {{0.0f, true}, {9.5e-6f, true}, {1.05e-5f, false}, {-9.5e-6f, true}, {1e-3f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Offsets on a zero component, so the float sum keeps them exactly.
        EXPECT_EQ(Vector2(0.5f, 0.0f) == Vector2(0.5f, c.offset), c.equal);
        EXPECT_EQ(Vector3(0.5f, 0.25f, 0.0f) == Vector3(0.5f, 0.25f, c.offset), c.equal);
        EXPECT_EQ(Vector4(0.5f, 0.25f, 0.125f, 0.0f) == Vector4(0.5f, 0.25f, 0.125f, c.offset), c.equal);
        EXPECT_NE(Vector3(0.5f, 0.25f, 0.0f) != Vector3(0.5f, 0.25f, c.offset), c.equal);
    }
    // The distance counts, not each component: 7e-6 on all three axes is 1.47e-10 squared.
    EXPECT_NE(Vector3(0.0f, 0.0f, 0.0f), Vector3(7e-6f, 7e-6f, 7e-6f));
    EXPECT_EQ(Vector3(0.0f, 0.0f, 0.0f), Vector3(5e-6f, 5e-6f, 5e-6f));
}

TEST(MathVectorTest, NormalizeThresholdIsTenMicrons) {
    // Guards against normalising noise-length vectors into arbitrary unit directions, or zeroing real ones.
    struct Case {
        float length;
        bool unit;
    };
    const Case cases[] = {{1.1e-5f, true}, {9e-6f, false}, {0.0f, false}, {1000.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        float expected = c.unit ? 1.0f : 0.0f;
        EXPECT_NEAR(Vector2(0.0f, c.length).normalized().y, expected, 1e-6f);
        EXPECT_NEAR(Vector3(0.0f, 0.0f, -c.length).normalized().z, -expected, 1e-6f);
        EXPECT_NEAR(Vector4(0.0f, 0.0f, 0.0f, c.length).normalized().w, expected, 1e-6f);
        Vector3 inPlace(c.length, 0.0f, 0.0f);
        inPlace.Normalize();
        EXPECT_NEAR(inPlace.x, expected, 1e-6f);
        EXPECT_NEAR(Vector3::Normalize(Vector3(c.length, 0.0f, 0.0f)).x, expected, 1e-6f);
    }
}

TEST(MathVectorTest, AngleInDegreesWithGuardForTinyVectors) {
    // Guards against radians, NaN from acos of a rounded dot, and the 1e-15 guard applied to the wrong quantity.
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, Vector3::left, 180.0f},
        {Vector3::right, Vector3::right * 5.0f, 0.0f},
        {Vector3::right, {1.0f, 1.0f, 0.0f}, 45.0f},
        {{0.3f, 0.4f, 0.5f}, {0.3f, 0.4f, 0.5f}, 0.0f},
        {Vector3::zero, Vector3::up, 0.0f},
        // Lengths 1e-8: the product of lengths is 1e-16, below the guard.
        {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},
        // Lengths 1e-7: the product is 1e-14, above the guard, so the real angle.
        {{1e-7f, 0.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 2e-3f);
        EXPECT_NEAR(Vector2::Angle(Vector2(c.from), Vector2(c.to)), c.degrees, 2e-3f);
    }
}

TEST(MathVectorTest, HandednessOfCrossAndSignedAngles) {
    // Guards against right-handed conventions: turning forward to right about up is positive.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::down), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(MathVectorTest, ProjectionsAndReflection) {
    // Guards against unnormalised normals scaling the result and against zero normals producing NaN.
    Vector3 v(3.0f, 4.0f, 5.0f);
    ExpectNear(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 4.0f, 0.0f});
    ExpectNear(Vector3::ProjectOnPlane(v, {0.0f, 2.0f, 0.0f}), {3.0f, 0.0f, 5.0f});
    ExpectNear(Vector3::Project(v, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    ExpectNear(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(MathVectorTest, MovementHelpersStopAtTheTarget) {
    // Guards against MoveTowards and ClampMagnitude overshooting or changing direction.
    Vector3 target(10.0f, 0.0f, 0.0f);
    ExpectNear(Vector3::MoveTowards(Vector3::zero, target, 4.0f), {4.0f, 0.0f, 0.0f});
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, target, 40.0f), target);
    ExpectNear(Vector3::MoveTowards(Vector3::zero, target, -1.0f), {-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, {3.0f, 4.0f}, 5.0f), Vector2(3.0f, 4.0f));
    ExpectNear(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), {1.5f, 2.0f, 0.0f});
    ExpectNear(Vector3::ClampMagnitude({0.3f, 0.4f, 0.0f}, 2.5f), {0.3f, 0.4f, 0.0f});
    ExpectNear(Vector3::Lerp(Vector3::zero, target, 1.5f), target);
    ExpectNear(Vector3::LerpUnclamped(Vector3::zero, target, 1.5f), {15.0f, 0.0f, 0.0f});
}

TEST(MathVectorTest, SmoothDampMatchesTheScalarSpringPerAxis) {
    // Guards against the vector spring drifting from Mathf::SmoothDamp, which game tuning was done with.
    Vector3 current(2.0f, 0.0f, 0.0f);
    Vector3 velocity(0.5f, 0.0f, 0.0f);
    float scalar = 2.0f;
    float scalarVelocity = 0.5f;
    for (int frame = 0; frame < 30; ++frame) {
        current = Vector3::SmoothDamp(current, {-3.0f, 0.0f, 0.0f}, velocity, 0.4f, 6.0f, 1.0f / 30.0f);
        scalar = Mathf::SmoothDamp(scalar, -3.0f, scalarVelocity, 0.4f, 6.0f, 1.0f / 30.0f);
        ASSERT_EQ(current.x, scalar);
        ASSERT_EQ(velocity.x, scalarVelocity);
    }
    Vector2 velocity2;
    Vector2 first = Vector2::SmoothDamp(Vector2::zero, {10.0f, 0.0f}, velocity2, 1.0f, 0.1f);
    EXPECT_EQ(first.x, 0.172634125f);
    EXPECT_EQ(velocity2.x, 3.27578855f);
}

TEST(MathVectorTest, SmoothDampReachesTargetWithoutOvershoot) {
    // Guards against the overshoot test taken per axis instead of along the motion, or dropped altogether.
    Vector3 target(4.0f, -2.0f, 7.0f);
    Vector3 current = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    float previousDistance = Vector3::Distance(current, target);
    for (int frame = 0; frame < 300; ++frame) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.5f, 1.0f / 30.0f);
        float distance = Vector3::Distance(current, target);
        ASSERT_LE(distance, previousDistance);
        ASSERT_GE(Vector3::Dot(target - current, target), -1e-4f);
        previousDistance = distance;
    }
    EXPECT_EQ(current, target);
    // Arriving fast along a diagonal, a step would pass the target: it snaps onto it and stops.
    velocity = Vector3(60.0f, 80.0f, 0.0f);
    Vector3 snapped = Vector3::SmoothDamp({9.9f, 9.9f, 0.0f}, {10.0f, 10.0f, 0.0f}, velocity, 1.0f, 0.1f);
    EXPECT_EQ(snapped.x, 10.0f);
    EXPECT_EQ(snapped.y, 10.0f);
    EXPECT_EQ(velocity, Vector3::zero);
    // The speed limit bounds the distance covered in one step.
    velocity = Vector3::zero;
    Vector3 limited = Vector3::SmoothDamp(Vector3::zero, {100.0f, 0.0f, 0.0f}, velocity, 0.1f, 2.0f, 1.0f);
    EXPECT_LE(limited.magnitude(), 2.0f * 0.1f + 1e-5f);
}

TEST(MathVectorTest, RotationHelpersKeepLengthsAndAngles) {
    // Guards against Slerp interpolating chords, RotateTowards overshooting and OrthoNormalize leaving skew.
    Vector3 halfway = Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f);
    EXPECT_NEAR(halfway.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(halfway, Vector3::right), 45.0f, 1e-3f);
    Vector3 acrossOpposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(acrossOpposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(acrossOpposite, Vector3::right), 0.0f, 1e-5f);

    Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, 30.0f * Mathf::Deg2Rad, 0.25f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.25f, 1e-5f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f), Vector3::right);

    Vector3 normal(0.0f, 2.0f, 0.0f);
    Vector3 tangent(1.0f, 1.0f, 0.0f);
    Vector3 binormal(1.0f, 1.0f, 1.0f);
    Vector3::OrthoNormalize(normal, tangent, binormal);
    ExpectNear(normal, Vector3::up);
    ExpectNear(tangent, Vector3::right);
    ExpectNear(binormal, Vector3::forward);
    Vector3 parallel = Vector3::up * 3.0f;
    Vector3 up = Vector3::up;
    Vector3::OrthoNormalize(up, parallel);
    EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(parallel, up), 0.0f, 1e-6f);
}

TEST(MathVectorTest, ConversionsWidenImplicitlyAndNarrowExplicitly) {
    // Guards against lossy conversions happening silently and against widened components not being zero.
    static_assert(std::is_convertible_v<Vector2, Vector3>);
    static_assert(std::is_convertible_v<Vector3, Vector4>);
    static_assert(std::is_convertible_v<Vector3Int, Vector3>);
    static_assert(!std::is_convertible_v<Vector3, Vector2>);
    static_assert(!std::is_convertible_v<Vector4, Vector3>);
    static_assert(!std::is_convertible_v<Vector3Int, Vector2Int>);
    Vector3 widened = Vector2(1.0f, 2.0f);
    EXPECT_EQ(widened.z, 0.0f);
    Vector4 homogeneous = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(homogeneous.w, 0.0f);
    EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector3(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector2(1.0f, 2.0f) + Vector3(0.0f, 0.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(MathVectorTest, IndexingChecksItsRange) {
    // Guards against out-of-range indices reading neighbouring memory.
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[1] = 5.0f;
    EXPECT_EQ(v[1], 5.0f);
    EXPECT_THROW(static_cast<void>(v[3]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Vector2()[-1]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Vector4()[4]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Vector3Int()[3]), std::out_of_range);
}

TEST(MathVectorTest, ArithmeticIsComponentWise) {
    // Guards against operator mix-ups, notably scalar division implemented as multiplication by a reciprocal.
    Vector3 a(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(a * 2.0f, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a * a, Vector3(1.0f, 4.0f, 9.0f));
    EXPECT_EQ(-a + a, Vector3::zero);
    // 5 / 3 and 5 * (1 / 3) differ in the last bit.
    Vector3 divided = Vector3(5.0f, 7.0f, 10.0f) / 3.0f;
    EXPECT_EQ(divided.x, 5.0f / 3.0f);
    EXPECT_EQ(divided.y, 7.0f / 3.0f);
    EXPECT_EQ(divided.z, 10.0f / 3.0f);
    a += Vector3::one;
    a /= 2.0f;
    EXPECT_EQ(a, Vector3(1.0f, 1.5f, 2.0f));
    EXPECT_EQ(Vector3::Scale(a, {2.0f, 2.0f, 0.0f}), Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::Min(a, {0.0f, 5.0f, 0.0f}), Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(Vector3::Max(a, {0.0f, 5.0f, 0.0f}), Vector3(1.0f, 5.0f, 2.0f));
    EXPECT_NEAR(Vector3::Distance({1.0f, 2.0f, 3.0f}, {4.0f, 6.0f, 3.0f}), 5.0f, 1e-6f);
}

TEST(MathVectorTest, IntegerVectors) {
    // Guards against float scaling truncating silently and against rounding that differs from Mathf.
    Vector2 scaled = Vector2Int(3, 5) * 0.5f;
    EXPECT_EQ(scaled, Vector2(1.5f, 2.5f));
    Vector3 scaled3 = Vector3Int(3, 5, 7) / 2.0f;
    EXPECT_EQ(scaled3, Vector3(1.5f, 2.5f, 3.5f));
    EXPECT_EQ(Vector3Int(3, -5, 7) / 2, Vector3Int(1, -2, 3));
    EXPECT_EQ(Vector3Int(3, 5, 7) * 2, Vector3Int(6, 10, 14));
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt({0.5f, -0.5f, 2.0f}), Vector3Int(0, -1, 2));
    EXPECT_EQ(Vector2Int::CeilToInt({0.5f, -0.5f}), Vector2Int(1, 0));
    EXPECT_NEAR(Vector2Int(3, 4).magnitude(), 5.0f, 1e-6f);
    Vector3Int clamped(5, -5, 1);
    clamped.Clamp(Vector3Int(0, 0, 0), Vector3Int(2, 2, 2));
    EXPECT_EQ(clamped, Vector3Int(2, 0, 1));
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

}  // namespace
}  // namespace kvl
