#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/NavMeshTypes.h"

namespace kvl {

/// A navigation agent type of the project: its id, setting name and bake settings (agentTypeID = the id).
struct NavMeshAgentType {
    int agentTypeID;
    std::string name;
    NavMeshBuildSettings settings;
};

// The project's fixed configuration that the engine's systems read: the names of the 32 physics layers,
// the navigation agent types with their bake settings and the navigation areas. The engine names only its
// own layers (0 to 7: "Default", "TransparentFX", "Ignore Raycast", "Water", "UI") and areas ("Walkable",
// "Not Walkable", "Jump"); the game's come from the description "ProjectSettings.json" in the assets folder,
// read once, on first use (static initialisers may ask). A missing or damaged description is logged and
// leaves the engine's own names only.
class ProjectSettings {
public:
    /// Name of a layer, empty for an unnamed one.
    static std::string_view LayerName(int layer);
    /// Number of the layer with that name, or -1.
    static int LayerFromName(std::string_view name);
    /// The navigation agent types in setting order.
    static const std::vector<NavMeshAgentType>& NavMeshAgentTypes();
    /// Number of the navigation area with that name, or -1.
    static int NavMeshAreaFromName(std::string_view name);
    /// Name of a navigation area, empty for an unused one.
    static std::string_view NavMeshAreaName(int area);
};

// Physics layer masks by name and number.
class LayerMask {
public:
    /// The layer's number, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name) { return ProjectSettings::LayerFromName(name); }
    /// The layer's name, empty when unnamed.
    static std::string_view LayerToName(int layer) { return ProjectSettings::LayerName(layer); }
    /// The mask of the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace kvl
