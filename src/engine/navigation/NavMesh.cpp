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

struct AgentDefaults {
    const char* name;
    NavMeshBuildSettings settings;
};

// The bake settings by agent type name; an agent type without its own row bakes as a Humanoid.
NavMeshBuildSettings DefaultsFor(const std::string& name) {
    static const std::array<AgentDefaults, 3> rows = {{
        {"Humanoid", {0, 0.5f, 2.0f, 45.0f, 0.4f, 0.2f, 0.1f, 48}},
        {"Pedestrian", {0, 0.3f, 1.8f, 45.0f, 0.3f, 0.15f, 0.1f, 48}},
        {"Vehicle", {0, 1.2f, 1.6f, 30.0f, 0.3f, 0.2f, 0.1f, 48}},
    }};
    for (const auto& row : rows)
        if (name == row.name) return row.settings;
    return rows[0].settings;
}

std::map<int, NavMesh::SourceCollector>& collectors() {
    static std::map<int, NavMesh::SourceCollector> c;
    return c;
}

NavMeshData* MeshOf(int agentTypeID) {
    NavigationSystem* system = NavigationSystem::Current();
    return system ? system->MeshFor(agentTypeID) : nullptr;
}

}  // namespace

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
    if (index < 0 || index >= static_cast<int>(types.size())) return DefaultsFor("Humanoid");
    NavMeshBuildSettings settings = DefaultsFor(types[index].name);
    settings.agentTypeID = types[index].agentTypeID;
    return settings;
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    for (int i = 0; i < GetSettingsCount(); ++i)
        if (GetSettingsByIndex(i).agentTypeID == agentTypeID) return GetSettingsByIndex(i);
    return GetSettingsByIndex(0);
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    for (const auto& type : ProjectSettings::NavMeshAgentTypes())
        if (type.agentTypeID == agentTypeID) return type.name;
    return {};
}

int NavMesh::GetAreaFromName(const std::string& name) { return ProjectSettings::NavMeshAreaFromName(name); }

int NavMesh::AddSourceCollector(SourceCollector collector) {
    static int next = 1;
    collectors()[next] = std::move(collector);
    return next++;
}

void NavMesh::RemoveSourceCollector(int index) { collectors().erase(index); }

void NavMesh::CollectSources(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshAreaVolume>& volumes) {
    for (auto& [index, collect] : collectors()) collect(sources, volumes);
}

}  // namespace kvl
