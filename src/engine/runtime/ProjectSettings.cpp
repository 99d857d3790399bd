#include "engine/runtime/ProjectSettings.h"

namespace kvl {

namespace {

// Layers 0 to 7 are the engine's own; the game's layers follow.
constexpr std::array<std::string_view, 32> kLayers = {
    "Default",
    "TransparentFX",
    "Ignore Raycast",
    "",
    "Water",
    "UI",
    "",
    "",
    "Hero",
    "Ally",
    "NPC",
    "Enemy",
    "Environment",
    "EnvGround",
    "IgnoreCharacterCollision",
    "Projectile",
    "Weapon",
    "Breakable",
    "Pickable",
    "EnvMenu",
    "Vehicle",
    "VehicleWheels",
    "GameItems",
    "VehicleSpawn",
    "PedestrianSpawn",
    "VehicleObstacle",
    "",
    "",
    "",
    "",
    "",
    "",
};

// Area 0 is walkable ground, 1 is outside the mesh, 2 is jumping; the game adds the pedestrian walkways.
constexpr std::array<std::string_view, 32> kAreas = {"Walkable", "Not Walkable", "Jump", "Pedestrian"};

}  // namespace

std::string_view ProjectSettings::LayerName(int layer) {
    return layer >= 0 && layer < 32 ? kLayers[static_cast<std::size_t>(layer)] : std::string_view{};
}

int ProjectSettings::LayerFromName(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (kLayers[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::vector<NavMeshAgentType>& ProjectSettings::NavMeshAgentTypes() {
    // The first agent type always has id 0; the others have ids of their own.
    static const std::vector<NavMeshAgentType> types = {
        {0, "Humanoid"}, {-1372625422, "Pedestrian"}, {65107623, "Vehicle"}};
    return types;
}

int ProjectSettings::NavMeshAreaFromName(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (kAreas[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view ProjectSettings::NavMeshAreaName(int area) {
    return area >= 0 && area < 32 ? kAreas[static_cast<std::size_t>(area)] : std::string_view{};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace kvl
