#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtCrowd;

namespace kvl {

// One agent type's baked mesh: the tiled mesh with its tile cache (for carving obstacles), a query object
// and the crowd of that type's agents. Detour stays inside the .cpp files of this folder.
class NavMeshData {
public:
    /// Bakes a mesh from world-space sources; null when nothing in them is walkable for the agent.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources,
                                              const std::vector<NavMeshAreaVolume>& volumes);
    /// Forgets the cached bakes, so that the next build bakes afresh.
    static void ClearBuildCache();
    /// A hash of sources and volumes: equal hashes mean an unchanged bake.
    static std::size_t Hash(const std::vector<NavMeshBuildSource>& sources,
                            const std::vector<NavMeshAreaVolume>& volumes);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// The settings it was baked with.
    const NavMeshBuildSettings& settings() const { return settings_; }
    /// The bounds of the baked surface.
    const Bounds& bounds() const { return bounds_; }

    /// The nearest point within maxDistance (bounded by the mesh).
    bool Sample(const Vector3& position, float maxDistance, int areaMask, NavMeshHit& hit) const;
    /// The nearest point within a box of half extents around a position.
    bool Nearest(const Vector3& position, const Vector3& halfExtents, int areaMask, Vector3& nearest,
                 std::uint64_t* polygon = nullptr) const;
    /// A path from source to target: its corners and status (false and no corners when invalid).
    bool FindPath(const Vector3& source, const Vector3& target, int areaMask, std::vector<Vector3>& corners,
                  NavMeshPathStatus& status, std::vector<std::uint64_t>* polygons = nullptr) const;
    /// Walks the surface from source towards target; true when an edge stops the walk.
    bool Raycast(const Vector3& source, const Vector3& target, int areaMask, NavMeshHit& hit) const;

    /// Adds a carving cylinder; returns its handle (0 when the cache is full).
    std::uint32_t AddCylinderObstacle(const Vector3& bottomCenter, float radius, float height);
    /// Adds a carving box turned about Y; returns its handle (0 when the cache is full).
    std::uint32_t AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yawDegrees);
    /// Removes a carving obstacle.
    void RemoveObstacle(std::uint32_t handle);
    /// Applies pending carving changes; true once up to date.
    bool UpdateObstacles();

    /// Detour's objects, for the agents of this folder.
    dtNavMesh* navMesh() const { return navMesh_; }
    dtNavMeshQuery* query() const { return query_; }
    dtCrowd* crowd() const { return crowd_; }
    /// The crowd's filter slot for an area mask (slot 0 when the slots are used up).
    int CrowdFilterFor(int areaMask);

private:
    struct Tiles;
    static std::shared_ptr<const Tiles> Bake(const NavMeshBuildSettings& settings,
                                             const std::vector<NavMeshBuildSource>& sources,
                                             const std::vector<NavMeshAreaVolume>& volumes);
    NavMeshData() = default;
    bool Create(std::shared_ptr<const Tiles> tiles);

    NavMeshBuildSettings settings_;
    Bounds bounds_;
    std::shared_ptr<const Tiles> tiles_;
    dtNavMesh* navMesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    struct Helpers;
    std::unique_ptr<Helpers> helpers_;
    std::vector<int> crowdFilterMasks_;
};

}  // namespace kvl
