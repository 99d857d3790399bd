#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace kvl {

class GameObject;

/// Whether a path reaches its target.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// The result of a navigation-mesh query.
struct NavMeshHit {
    Vector3 position;    ///< the point found (zero when nothing was found)
    Vector3 normal;      ///< the surface normal there (edge normal for a raycast)
    float distance = 0;  ///< distance from the query point
    int mask = 0;        ///< the bit of the area found
    bool hit = false;    ///< whether anything was found
};

/// A path over a navigation mesh: its corners from the source's mesh point to the end reached.
class NavMeshPath {
public:
    /// The corners of the path; empty for an invalid path.
    const std::vector<Vector3>& corners() const { return corners_; }
    /// Whether the path reaches its target.
    NavMeshPathStatus status() const { return status_; }
    /// Clears the path (an invalid path without corners).
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    /// The length along the corners.
    float length() const;

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

/// Picks the mesh (by agent type) and the areas a query may use.
struct NavMeshQueryFilter {
    int agentTypeID = 0;
    int areaMask = -1;
};

/// The bake settings of one agent type.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;
    float agentClimb = 0.4f;
    float voxelSize = 0.2f;
    float voxelHeight = 0.1f;
    int tileSize = 48;
};

/// World-space triangles that a navigation mesh is baked from, with their area.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  ///< three per triangle
    int area = 0;
    const GameObject* object = nullptr;  ///< the object it comes from, whose modifiers apply
};

/// A box (centre, size and yaw in world space) whose walkable surface takes another area.
struct NavMeshAreaVolume {
    Vector3 center;
    Vector3 size;
    float yawDegrees = 0;
    int area = 0;
};

}  // namespace kvl
