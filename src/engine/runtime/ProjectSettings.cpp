/*
 * Turns the JSON description into one Settings value and answers the lookups from it. The first
 * lookup reaches Load through Current, so AssetIndex::root() must already give the assets folder
 * by then; later ones read the same constant object. ReadNames and ReadAgentTypes fill a copy of
 * the built-in tables, which is handed out only if all three sections are accepted. A refused
 * section or a JSON exception falls back to the built-in tables.
 */
#include "engine/runtime/ProjectSettings.h"

#include <exception>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Debug.h"
#include "engine/scene/AssetIndex.h"

namespace kvl {

namespace {

constexpr int kEngineLayers = 8;  // layers 0 to 7 are the engine's own
constexpr int kEngineAreas = 3;   // areas 0 to 2 are the engine's own

struct Settings {
    std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    std::array<std::string, 32> areas{"Walkable", "Not Walkable", "Jump"};
    std::vector<NavMeshAgentType> agentTypes;
};

// Names the slots of one table from a {"name": number} object; a number outside first..31, a taken slot
// or an empty name is refused.
bool ReadNames(const nlohmann::json& names, int first, std::array<std::string, 32>& slots, const char* what) {
    if (names.is_null()) return true;
    if (!names.is_object()) return false;
    for (const auto& [name, number] : names.items()) {
        if (name.empty() || !number.is_number_integer()) return false;
        int n = number.get<int>();
        // With first at 8, {"Ground": 8, "Wall": 8} fails on the second entry because slot 8
        // already holds Ground, and {"Mud": 3} fails although slot 3 is unnamed.
        if (n < first || n >= 32 || !slots[static_cast<std::size_t>(n)].empty()) {
            Debug::LogError(std::string("ProjectSettings: ") + what + " " + name + " cannot take slot " +
                            std::to_string(n));
            return false;
        }
        slots[static_cast<std::size_t>(n)] = name;
    }
    return true;
}

bool ReadAgentTypes(const nlohmann::json& types, std::vector<NavMeshAgentType>& out) {
    if (types.is_null()) return true;
    if (!types.is_array()) return false;
    for (const auto& row : types) {
        // A missing id or name makes at() throw, which Load catches; the optional keys below keep
        // the defaults of NavMeshBuildSettings.
        NavMeshAgentType type{row.at("id").get<int>(), row.at("name").get<std::string>(), {}};
        NavMeshBuildSettings& s = type.settings;
        s.agentTypeID = type.agentTypeID;
        s.agentRadius = row.value("radius", s.agentRadius);
        s.agentHeight = row.value("height", s.agentHeight);
        s.agentSlope = row.value("slope", s.agentSlope);
        s.agentClimb = row.value("climb", s.agentClimb);
        s.voxelSize = row.value("voxelSize", s.voxelSize);
        s.voxelHeight = row.value("voxelHeight", s.voxelHeight);
        s.tileSize = row.value("tileSize", s.tileSize);
        if (type.name.empty()) return false;
        out.push_back(std::move(type));
    }
    // The first agent type is the default one, which the navigation queries know by id 0.
    return out.empty() || out.front().agentTypeID == 0;
}

Settings Load() {
    Settings settings;
    const std::filesystem::path path = AssetIndex::root() / "ProjectSettings.json";
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("ProjectSettings: no description at " + path.string() + "; only the engine's own layers");
        return settings;
    }
    // The readers write as they go, so a failure halfway leaves this copy partly filled while
    // settings stays intact for the fallback.
    Settings read = settings;
    try {
        const nlohmann::json description = nlohmann::json::parse(in);
        // An absent section arrives as null, which the readers accept as nothing to add; the chain
        // stops at the first refusal.
        if (ReadNames(description.value("layers", nlohmann::json()), kEngineLayers, read.layers, "layer") &&
            ReadNames(description.value("navMeshAreas", nlohmann::json()), kEngineAreas, read.areas, "area") &&
            ReadAgentTypes(description.value("navMeshAgentTypes", nlohmann::json()), read.agentTypes))
            return read;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("ProjectSettings: ") + e.what());
    }
    Debug::LogError("ProjectSettings: " + path.string() + " is damaged; only the engine's own layers");
    return settings;
}

// The views and references that the lookups return point into this static object, so they outlive
// the call.
const Settings& Current() {
    static const Settings settings = Load();
    return settings;
}

int IndexOf(const std::array<std::string, 32>& names, std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would find layer 3.
    if (name.empty()) return -1;
    // The lowest slot wins: if the description also names layer 9 "Water", the answer is still 4.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace

std::string_view ProjectSettings::LayerName(int layer) {
    return layer >= 0 && layer < 32 ? std::string_view(Current().layers[static_cast<std::size_t>(layer)])
                                    : std::string_view{};
}

int ProjectSettings::LayerFromName(std::string_view name) { return IndexOf(Current().layers, name); }

const std::vector<NavMeshAgentType>& ProjectSettings::NavMeshAgentTypes() { return Current().agentTypes; }

int ProjectSettings::NavMeshAreaFromName(std::string_view name) { return IndexOf(Current().areas, name); }

std::string_view ProjectSettings::NavMeshAreaName(int area) {
    return area >= 0 && area < 32 ? std::string_view(Current().areas[static_cast<std::size_t>(area)])
                                  : std::string_view{};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Water" (4) and "UI" (5) give 16 | 32 = 48. The test for -1 keeps the shift count from being
    // negative, and layer 31 sets the sign bit, so a mask can be negative.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace kvl
