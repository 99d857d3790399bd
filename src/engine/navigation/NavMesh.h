#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshTypes.h"

namespace kvl {

// Queries over the baked navigation meshes, one per agent type. The overloads that take only an area mask
// use the Humanoid mesh. Meshes are baked from the static sources of every loaded scene after a load has
// woken (and after an unload), only when those sources changed; worlds built in code call BuildNavMesh.
class NavMesh {
public:
    /// Every area.
    static constexpr int AllAreas = -1;

    /// The nearest mesh point within maxDistance (any distance, infinity included, is bounded by the mesh).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);
    /// Computes a path; true for a complete or a partial one.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    static bool CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                              NavMeshPath& path);
    /// Walks the mesh surface from source towards target; true when an edge stops it (hit says where).
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

    /// Bakes every agent type's mesh from the loaded scenes' sources now.
    static void BuildNavMesh();
    /// Removes every baked mesh (agents go off the mesh).
    static void RemoveAllNavMeshData();

    /// Number of agent-type settings.
    static int GetSettingsCount();
    /// The settings at an index, in the project's order.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    /// The settings of an agent type id (the Humanoid settings for an unknown id).
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    /// The name of an agent type id, empty when unknown.
    static std::string GetSettingsNameFromID(int agentTypeID);
    /// The number of a named area, -1 when unknown.
    static int GetAreaFromName(const std::string& name);

    /// Adds a producer of static sources (colliders, terrain); returns its index for removal.
    using SourceCollector = std::function<void(std::vector<NavMeshBuildSource>&, std::vector<NavMeshAreaVolume>&)>;
    static int AddSourceCollector(SourceCollector collector);
    /// Removes a producer of static sources.
    static void RemoveSourceCollector(int index);
    /// Runs every producer of static sources, in the order added.
    static void CollectSources(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshAreaVolume>& volumes);
};

}  // namespace kvl
