/*
 * Checks Matrix4x4 against plain Quaternion and Vector3 arithmetic as it builds, applies, inverts
 * and takes apart transforms. The first four tests loop over one shared table of poses, so a pose
 * added there has to hold for all of them. The last test covers what the table can't: a matrix
 * with no inverse, the projections, and LookAt.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace kvl {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// No scale here may have a zero component, because a singular matrix inverts to zero and the round
// trip would fail. The last pose mirrors one axis, which makes its determinant negative: -2 * 1 *
// 0.5 = -1.
const Pose kPoses[] = {
    {Vector3::zero, Quaternion::identity, Vector3::one},
    {{1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 0.5f, 3.0f}},
    {{-40.0f, 0.25f, 7.0f}, Quaternion::Euler(-80.0f, 170.0f, 45.0f), {0.1f, 10.0f, 1.0f}},
    {{5.0f, -5.0f, 5.0f}, Quaternion::AngleAxis(123.0f, {1.0f, -1.0f, 2.0f}), {-2.0f, 1.0f, 0.5f}},
};

TEST(MathMatrixTest, TrsInverseRoundTrip) {
    // Guards against an inverse that is wrong for rotated, non-uniformly scaled or mirrored poses.
    const Vector3 points[] = {Vector3::zero, {1.0f, -2.0f, 0.5f}, {100.0f, 3.0f, -7.0f}};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::Message() << pose.position << " " << pose.rotation << " " << pose.scale);
        Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        Matrix4x4 inverse = m.inverse();
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR((inverse * m)[i], Matrix4x4::identity[i], 1e-5f) << "element " << i;
            EXPECT_NEAR((m * inverse)[i], Matrix4x4::identity[i], 1e-5f) << "element " << i;
        }
        for (const Vector3& p : points) {
            // Rounding error grows with the size of the coordinates, so the tolerance does too:
            // 1e-4 at the origin, about 1e-2 for the point with x = 100.
            ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f * (1.0f + p.magnitude()));
        }
        // Rotation has determinant 1 and translation adds nothing, which leaves the product of the
        // scales, such as 2 * 0.5 * 3 = 3 for the second pose.
        EXPECT_NEAR(m.determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
    }
}

TEST(MathMatrixTest, TrsScalesThenRotatesThenTranslates) {
    // Guards against TRS composing in another order or storing rows where columns belong.
    for (const Pose& pose : kPoses) {
        Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        const Vector3 p(0.3f, -1.0f, 2.0f);
        ExpectNear(m.MultiplyPoint3x4(p), pose.position + pose.rotation * Vector3::Scale(pose.scale, p));
        // The bottom row of a TRS matrix is (0, 0, 0, 1), so w is 1 and the divide in
        // MultiplyPoint changes nothing.
        ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
        // Directions take the scale and rotation but not the position.
        ExpectNear(m.MultiplyVector(p), pose.rotation * Vector3::Scale(pose.scale, p));
        // The rightmost factor acts on a point first, so this product scales, then rotates, then
        // translates.
        Matrix4x4 composed =
            Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) * Matrix4x4::Scale(pose.scale);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(composed[i], m[i], 1e-5f) << "element " << i;
        }
    }
    // Column-major storage: the translation is column 3, elements 12 to 14.
    Matrix4x4 moved = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(moved.m03, 7.0f);
    EXPECT_EQ(moved[12], 7.0f);
    EXPECT_EQ(moved(1, 3), 8.0f);
    EXPECT_EQ(moved.GetColumn(3), Vector4(7.0f, 8.0f, 9.0f, 1.0f));
    EXPECT_EQ(moved.GetRow(2), Vector4(0.0f, 0.0f, 1.0f, 9.0f));
    EXPECT_EQ(moved.GetPosition(), Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(moved.transpose().GetRow(3), moved.GetColumn(3));
}

TEST(MathMatrixTest, UnscaledTrsRotatesExactlyLikeTheQuaternion) {
    // Guards against transforms drifting from Quaternion * Vector3 when a hierarchy has unit scale.
    const Vector3 v(0.3f, -1.0f, 2.0f);
    for (const Pose& pose : kPoses) {
        Matrix4x4 m = Matrix4x4::TRS(Vector3::zero, pose.rotation, Vector3::one);
        Vector3 expected = pose.rotation * v;
        Vector3 actual = m.MultiplyVector(v);
        // Components are compared one by one because Vector3 equality has a tolerance, and this
        // test demands identical floats.
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    }
}

TEST(MathMatrixTest, DecomposesTrs) {
    // Guards against rotation() and lossyScale() failing to rebuild the matrix, mirrored ones included.
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::Message() << pose.rotation << " " << pose.scale);
        Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        // A mirrored matrix doesn't say which axis was flipped: scale (-2, 1, 0.5) equals a half
        // turn about z applied after scale (2, -1, 0.5). Rebuilding accepts either answer, but the
        // two checks after the loop require the sign to come back on x, as in the table.
        Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(rebuilt[i], m[i], 1e-4f) << "element " << i;
        }
        EXPECT_LE(Quaternion::Angle(m.rotation(), pose.rotation), 1e-2f);
        ExpectNear(m.lossyScale(), pose.scale);
    }
}

TEST(MathMatrixTest, SingularAndProjectiveCases) {
    // Guards against NaN from inverting a singular matrix and against MultiplyPoint skipping the divide by w.
    Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    // Zero scale in y flattens space and makes the determinant 0; the agreed answer is the zero
    // matrix, which callers can test for.
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(flat.isIdentity());
    EXPECT_EQ(Matrix4x4(), Matrix4x4::zero);

    Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // The camera looks down -z, and depth maps from -1 at the near plane to 1 at the far plane.
    // With a 90 degree field of view the half height at distance 1 is tan(45) = 1, and aspect 2
    // makes the half width 2, so (2, 1, -1) lands on the corner (1, 1, -1).
    ExpectNear(projection.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f});
    ExpectNear(projection.MultiplyPoint({0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f});
    ExpectNear(projection.MultiplyPoint({2.0f, 1.0f, -1.0f}), {1.0f, 1.0f, -1.0f});
    Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.0f);
    // The near and far arguments are positive distances, so the near plane 0.5 sits at z = -0.5.
    ExpectNear(ortho.MultiplyPoint({4.0f, -2.0f, -0.5f}), {1.0f, -1.0f, -1.0f});
    ExpectNear(ortho.MultiplyPoint({-4.0f, 2.0f, -10.0f}), {-1.0f, 1.0f, 1.0f});
    Matrix4x4 look = Matrix4x4::LookAt({1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 5.0f}, Vector3::up);
    // LookAt places an object in the world and is not a view matrix: local forward moves by the
    // eye position to (1, 0, 1), where a view matrix would give x = -1.
    ExpectNear(look.MultiplyPoint3x4(Vector3::forward), {1.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace kvl
