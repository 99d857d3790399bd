/*
 * Answers navigation queries by finding the current navigation system's mesh for an agent type and
 * passing the call on to it. Queries still return when there is no system or no mesh, each with
 * its own fallback result. Agent-type settings and area names are read from the project settings
 * on each call. Source collectors sit in one process-wide registry, which CollectSources runs
 * through to gather what a bake needs.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/ProjectSettings.h"

namespace kvl {

namespace {

// The bake settings of the agent type of that name, as the project describes them; a name without its own
// description bakes as the first agent type, and a project without agent types with the plain settings.
NavMeshBuildSettings DefaultsFor(const std::string& name) {
    const auto& types = ProjectSettings::NavMeshAgentTypes();
    for (const auto& type : types)
        if (type.name == name) return type.settings;
    return types.empty() ? NavMeshBuildSettings{} : types.front().settings;
}

std::map<int, NavMesh::SourceCollector>& collectors() {
    // Built on first use, so a collector can be registered even from another file's static
    // initialiser.
    static std::map<int, NavMesh::SourceCollector> c;
    return c;
}

NavMeshData* MeshOf(int agentTypeID) {
    NavigationSystem* system = NavigationSystem::Current();
    return system ? system->MeshFor(agentTypeID) : nullptr;
}

}  // namespace

// The sum of the straight segments between neighbouring corners: (0,0,0), (3,0,0), (3,0,4) gives 3
// + 4 = 7. With no corner or a single one the loop does not run and the length is 0.
float NavMeshPath::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i) total += Vector3::Distance(corners_[i - 1], corners_[i]);
    return total;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(sourcePosition, hit, maxDistance, NavMeshQueryFilter{0, areaMask});
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    // Reset first, so that a query without a mesh does not leave the caller an earlier result.
    hit = NavMeshHit{};
    NavMeshData* mesh = MeshOf(filter.agentTypeID);
    return mesh && mesh->Sample(sourcePosition, maxDistance, filter.areaMask, hit);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, NavMeshQueryFilter{0, areaMask}, path);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    path.ClearCorners();
    NavMeshData* mesh = MeshOf(filter.agentTypeID);
    return mesh && mesh->FindPath(source, target, filter.areaMask, path.corners_, path.status_);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavMeshData* mesh = MeshOf(0);
    // Without a mesh the way counts as blocked, with hit left at its defaults.
    if (!mesh) return true;
    return mesh->Raycast(source, target, areaMask, hit);
}

void NavMesh::BuildNavMesh() {
    if (NavigationSystem* system = NavigationSystem::Current()) system->Build();
}

void NavMesh::RemoveAllNavMeshData() {
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveAll();
}

int NavMesh::GetSettingsCount() { return static_cast<int>(ProjectSettings::NavMeshAgentTypes().size()); }

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    const auto& types = ProjectSettings::NavMeshAgentTypes();
    if (index < 0 || index >= static_cast<int>(types.size())) return DefaultsFor({});
    // Looked up by name, so types sharing a name get the settings of the first; the id is then set
    // from this entry to keep them distinct.
    NavMeshBuildSettings settings = DefaultsFor(types[index].name);
    settings.agentTypeID = types[index].agentTypeID;
    return settings;
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    for (int i = 0; i < GetSettingsCount(); ++i)
        if (GetSettingsByIndex(i).agentTypeID == agentTypeID) return GetSettingsByIndex(i);
    // With no agent types at all, index 0 is out of range too and yields the plain settings.
    return GetSettingsByIndex(0);
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    for (const auto& type : ProjectSettings::NavMeshAgentTypes())
        if (type.agentTypeID == agentTypeID) return type.name;
    return {};
}

int NavMesh::GetAreaFromName(const std::string& name) { return ProjectSettings::NavMeshAreaFromName(name); }

int NavMesh::AddSourceCollector(SourceCollector collector) {
    // Numbers are not reused after a removal: with 1, 2 and 3 added and 2 removed, the next is 4.
    // The map's ascending keys therefore keep the order of adding.
    static int next = 1;
    collectors()[next] = std::move(collector);
    return next++;
}

void NavMesh::RemoveSourceCollector(int index) { collectors().erase(index); }

void NavMesh::CollectSources(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshAreaVolume>& volumes) {
    // Both lists are handed on uncleared. A collector must not remove itself here, as that would
    // invalidate the loop's iterator.
    for (auto& [index, collect] : collectors()) collect(sources, volumes);
}

}  // namespace kvl
