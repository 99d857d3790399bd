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
struct dtCrowdAgentParams;

namespace kvl {

class Object;

// One agent type's baked mesh: the tiled mesh with its tile cache (for carving obstacles), a query object
// and the crowd of that type's agents. Detour stays inside the .cpp files of this folder.
class NavMeshData {
public:
    /// Bakes a mesh from world-space sources; null when nothing in them is walkable for the agent.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources,
                                              const std::vector<NavMeshAreaVolume>& volumes);
    /// Bakes (or takes from the memory or disk cache) the meshes of several agent types over the same sources,
    /// one per settings entry, in order; null where nothing is walkable for the type. A cold bake runs on
    /// BakeThreads() workers.
    static std::vector<std::unique_ptr<NavMeshData>> BuildAll(const std::vector<NavMeshBuildSettings>& settings,
                                                              const std::vector<NavMeshBuildSource>& sources,
                                                              const std::vector<NavMeshAreaVolume>& volumes);
    /// A fresh bake of one agent type on the given number of workers, in the form the disk cache stores.
    static std::vector<unsigned char> BakedBytes(const NavMeshBuildSettings& settings,
                                                 const std::vector<NavMeshBuildSource>& sources,
                                                 const std::vector<NavMeshAreaVolume>& volumes, int threads);
    /// A mesh from the stored form of a bake (what BakedBytes gives and a cache entry holds); null when the bytes
    /// hold no whole bake, or one whose tiles the navigation library could not take safely.
    static std::unique_ptr<NavMeshData> FromStoredBake(const NavMeshBuildSettings& settings,
                                                       const std::vector<unsigned char>& bytes);
    /// The workers of a cold bake: the machine's cores, at most eight.
    static int BakeThreads();
    /// Forgets the bakes cached in memory, so that the next build reads the disk or bakes afresh.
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

    /// Adds a carving cylinder; returns its handle (0 when the cache is full). The cut waits for its turn, at most
    /// CarvingWindowSteps navigation steps (see UpdateObstacles).
    std::uint32_t AddCylinderObstacle(const Vector3& bottomCenter, float radius, float height);
    /// Adds a carving box turned about Y; returns its handle (0 when the cache is full). It waits as a cylinder does.
    std::uint32_t AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yawDegrees);
    /// Removes a carving obstacle: at the next step, or at once (at no cost) while it still waits for its turn.
    void RemoveObstacle(std::uint32_t handle);
    /// One navigation step of carving: applies the uncuts and the cuts whose turn has come, rebuilding at most
    /// MaxTileRebuildsPerStep tiles; true once up to date.
    bool UpdateObstacles();
    /// Applies every change now, however many steps that takes (a mesh baked late takes the cuts there are so).
    void ApplyObstacles();
    /// The tiles one navigation step rebuilds for carving at most; the rest wait for the next steps.
    static constexpr int MaxTileRebuildsPerStep = 8;
    /// The navigation steps a new cut waits at most before its tiles are rebuilt: one removed sooner costs no
    /// rebuild, and the cuts of the window share their tiles' rebuilds.
    static constexpr int CarvingWindowSteps = 6;
    /// The tiles one batch of changes rebuilds at most (the tile cache forgets any beyond): an uncut waits at most
    /// for the batch under way.
    static constexpr int MaxTilesPerBatch = 64;
    /// The tiles rebuilt for carving since the mesh was made (a tile put back as baked is not counted).
    std::uint64_t carvingRebuilds() const;

    /// Every tile of the mesh as it stands, by grid place and storey, without the links between polygons: a
    /// tile rebuilt from its layers reads the same as the tile a load took from the cache.
    std::vector<std::vector<unsigned char>> UnlinkedTiles() const;

    /// Detour's objects, for the agents of this folder.
    dtNavMesh* navMesh() const { return navMesh_; }
    dtNavMeshQuery* query() const { return query_; }
    dtCrowd* crowd() const { return crowd_; }
    /// Adds a member (an agent or an obstacle's stand-in) to the crowd: its index, or -1 with an error logged
    /// when the crowd is full.
    int AddCrowdMember(const float position[3], const dtCrowdAgentParams& params, const Object* context);
    /// How many members the crowd holds at most.
    static int crowdCapacity();
    /// The crowd's filter slot for an area mask (slot 0 when the slots are used up).
    int CrowdFilterFor(int areaMask);

    /// Puts back the baked tile of a layer whose every cut has gone, in place of the rebuild the tile cache was
    /// about to make; false (nothing done) while a cut still touches it.
    bool RestoreIfUncut(const unsigned char* layer);

private:
    struct Tiles;
    static std::vector<std::shared_ptr<const Tiles>> BakeAll(const std::vector<NavMeshBuildSettings>& settings,
                                                             const std::vector<NavMeshBuildSource>& sources,
                                                             const std::vector<NavMeshAreaVolume>& volumes,
                                                             int threads);
    static std::vector<unsigned char> Serialize(const Tiles& tiles);
    static std::shared_ptr<const Tiles> Deserialize(const std::vector<unsigned char>& bytes);
    NavMeshData() = default;
    bool Create(std::shared_ptr<const Tiles> tiles);
    bool Carve(bool now);
    bool HandOver(bool now);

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
