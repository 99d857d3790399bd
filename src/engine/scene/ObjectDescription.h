#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kvl {

class GameObject;

// Scene objects written as JSON nodes, the form of scene and template descriptions:
// {"name", "tag", "layer", "static", "active", "rect" (a UI element's anchors, pivot and size), "position",
//  "rotation" (Euler degrees), "scale",
//  "components": [{"type": "RegisteredClassName", ...properties}], "children": [nodes]}, every key optional.
class ObjectDescription {
public:
    /// The parsed contents of a description file; empty (and a logged error) when unreadable or malformed.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file);
    /// Builds a detached object from a node, named after the node or fallbackName; throws
    /// std::exception (a JSON type error among them) when the node is malformed.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& node, std::string_view fallbackName);
    /// Gives an existing object the node's keys, components and children (its name only when useName);
    /// throws like Build.
    static void Apply(const nlohmann::json& node, GameObject& object, bool useName = true);
};

}  // namespace kvl
