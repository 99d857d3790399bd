#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kvl {

class GameObject;

// Scene objects written as JSON, the grammar of scene and template descriptions ("kvl2-scene/1").
//
// An object: {"name", "active", "layer" (a layer name, or 0-31), "tag", "static", "pos", "rot" (Euler
// degrees) or "yaw" (degrees about Y), "scale" (a number or [x, y, z]), "lookAt" (a world point the object
// faces, in place of "rot"), "rect" (a UI element's anchors, pivot and size), "components": [{"type":
// "RegisteredClassName", "fields": {...}}], "children": [objects], "template", "set"}, every key optional.
// With "template", the object is a copy of that template; "set" then overrides fields of the copy
// ("Type.Field" on its root, "Child/Path:Type.Field" below it) and "children" are appended to it.
// Field values that are references ("@Child/Path", "@/Root/Path", "#Type") are resolved once the whole
// tree is built. A scene: {"format", "buildIndex", "objects": [objects]}, plus "scene", "location" and
// "playbook", which tools read and the loader never instantiates. A template file is one object, with
// "format" beside its keys.
//
// Loading is strict: an unknown key, component class, field, layer or enumeration member, a reference
// that names nothing, and a malformed value each throw a DescriptionError naming the JSON path, and
// nothing built so far survives.
class ObjectDescription {
public:
    /// The one version of the grammar; a description without "format" reads as it.
    static constexpr std::string_view Format = "kvl2-scene/1";

    /// The deepest a description's lists and objects nest. Content nests some 16 levels (a scene's deepest
    /// object and its fields); a file past this is damage, refused before it is parsed.
    static constexpr int MaxNesting = 64;

    /// The text of a description file; empty when it can't be read or nests deeper than MaxNesting (with a
    /// logged error naming the file and its depth, unless quiet).
    static std::optional<std::string> ReadText(const std::filesystem::path& file, bool quiet = false);
    /// The parsed contents of a description file; empty (and a logged error) when unreadable or malformed.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file);
    /// Builds a detached object tree from a template description (one object, "format" allowed), named
    /// after the node or fallbackName; throws DescriptionError when the description is at fault.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& node, std::string_view fallbackName);
    /// Builds the detached root objects of a scene description; throws DescriptionError when it is at fault.
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const nlohmann::json& scene);
    /// Throws DescriptionError unless the description's "format" is absent or Format.
    static void CheckFormat(const nlohmann::json& description);
};

}  // namespace kvl
