#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "engine/NavigationTestSupport.h"

namespace kvl::testing {
namespace {

using ZTHelperNavigationTest = NavigationTest;

// Guards the spawn-point helpers on a level without a mesh: false after the attempts, with a raw point of
// the disc (or of its edge) at the centre's height that the caller can still use.
TEST_F(ZTHelperNavigationTest, WithoutAMeshTheRawPointComesBackWithFalse) {
    Vector3 center(3, 1, -2), point;
    EXPECT_FALSE(ZTHelper::RandomPointInCircle(center, 5, 0, NavMesh::AllAreas, point));
    EXPECT_LE(Vector2::Distance({point.x, point.z}, {center.x, center.z}), 5.0f);
    EXPECT_EQ(point.y, center.y);
    EXPECT_FALSE(ZTHelper::RandomPointOnCircleBounds(center, 5, point));
    EXPECT_NEAR(Vector2::Distance({point.x, point.z}, {center.x, center.z}), 5.0f, 1e-4f);
    NavMeshHit hit;
    EXPECT_FALSE(ZTHelper::SamplePosition(center, 0, NavMesh::AllAreas, hit));
    EXPECT_EQ(hit.position, Vector3::zero);
}

// Guards the helpers on a mesh: points land on it, samples reach it from any distance only in the areas asked
// for, and a path's length is the sum of its legs (0 when invalid).
TEST_F(ZTHelperNavigationTest, PointsSamplesAndPathsOnAMesh) {
    Ground(20, 20);
    NavMesh::BuildNavMesh();
    Vector3 point;
    ASSERT_TRUE(ZTHelper::RandomPointInCircle({0, 0, 0}, 4, ZTContext::NavMeshInfo::AgentHumanoidId,
                                              ZTContext::NavMeshAreas::AreaWalkable, point));
    EXPECT_NEAR(point.y, 0, 0.2f);
    ASSERT_TRUE(ZTHelper::RandomPointOnCircleBounds({0, 0, 0}, 4, point));
    EXPECT_NEAR(Vector2::Distance({point.x, point.z}, {0, 0}), 4.0f, 0.5f);

    NavMeshHit hit;
    EXPECT_TRUE(ZTHelper::SamplePosition({300, 40, 0}, 0, NavMesh::AllAreas, hit));
    EXPECT_FALSE(ZTHelper::SamplePosition({0, 0, 0}, 0, ZTContext::NavMeshAreas::AreaPedestrian, hit));

    NavMeshPath path;
    ASSERT_TRUE(ZTHelper::GetPath(path, {-8, 0, -8}, {8, 0, 8}, NavMesh::AllAreas));
    EXPECT_NEAR(ZTHelper::GetPathLength(path), std::sqrt(2.0f) * 16, 0.3f);
    EXPECT_FALSE(ZTHelper::GetPath(path, {-8, 30, -8}, {8, 0, 8}, NavMesh::AllAreas));
    EXPECT_EQ(ZTHelper::GetPathLength(path), 0);
}

}  // namespace
}  // namespace kvl::testing
