// The navigation-mesh services of ZTHelper: random points for spawns and wandering, samples and paths.
#include <limits>

#include "core/helpers/ZTHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Random.h"

namespace kvl {

namespace {

// Shared by both random searches, which bounds their cost when no mesh is near.
constexpr int kAttempts = 15;

void LogPointNotFound(const Vector3& center) {
    LogHelper::LogDebug("WARNING! POINT IN MESH NOT FOUND. Center: " + center.ToString());
}

}  // namespace

bool ZTHelper::RandomPointInCircle(Vector3 center, float radius, int agentTypeId, int areaMask, Vector3& result) {
    NavMeshQueryFilter filter{agentTypeId, areaMask};
    for (int i = 0; i < kAttempts; ++i) {
        Vector2 offset = Random::insideUnitCircle() * radius;
        // The flat draw maps onto x and z, and the height stays the centre's. Centre (10, 2, 5),
        // radius 4 and draw (0.5, -0.25) give (12, 2, 4).
        result = Vector3(center.x + offset.x, center.y, center.z + offset.y);
        NavMeshHit hit;
        // The search distance of 50 does not depend on the radius, so the accepted point can lie
        // outside the circle.
        if (NavMesh::SamplePosition(result, hit, 50.0f, filter)) {
            result = hit.position;
            return true;
        }
    }
    LogPointNotFound(center);
    return false;
}

bool ZTHelper::RandomPointOnCircleBounds(Vector3 center, float radius, Vector3& result) {
    for (int i = 0; i < kAttempts; ++i) {
        Vector2 draw = Random::insideUnitCircle();
        // A draw almost at zero has no usable direction, so it yields the centre itself; otherwise
        // (0.3, 0.4) becomes (0.6, 0.8), and radius 10 gives the offset (6, 8).
        Vector2 direction = draw.magnitude() <= 0.00001f ? Vector2::zero : draw.normalized();
        result = Vector3(center.x + direction.x * radius, center.y, center.z + direction.y * radius);
        NavMeshHit hit;
        if (NavMesh::SamplePosition(result, hit, 1.5f, NavMesh::AllAreas)) {
            result = hit.position;
            return true;
        }
    }
    LogPointNotFound(center);
    return false;
}

bool ZTHelper::SamplePosition(Vector3 position, int agentTypeId, int areaMask, NavMeshHit& hit) {
    return NavMesh::SamplePosition(position, hit, std::numeric_limits<float>::infinity(),
                                   NavMeshQueryFilter{agentTypeId, areaMask});
}

bool ZTHelper::GetPath(NavMeshPath& path, Vector3 from, Vector3 to, int passableMask) {
    // Cleared before the calculation so that a failed one cannot leave the corners of an earlier
    // path behind.
    path.ClearCorners();
    return NavMesh::CalculatePath(from, to, passableMask, path);
}

float ZTHelper::GetPathLength(const NavMeshPath& path) {
    // Only the invalid status gives 0, so 0 alone does not tell a missing path from one without
    // length.
    if (path.status() == NavMeshPathStatus::PathInvalid) return 0;
    return path.length();
}

}  // namespace kvl
