#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kvl {

class Component;
class GameObject;
class Transform;

// A reference to a scene object written as text: "@Child/Path" (below an anchor object), "@/Root/Path"
// (from the roots), with an optional "#Type" suffix that selects a component of that registered class on
// the object. Scene and template descriptions and the UI's described listeners read them the same way.
struct ObjectReference {
    bool absolute = false;
    std::string path;  // without the leading "@" or "/"; empty for the anchor itself
    std::string type;  // registered class name, or empty for the object

    /// Whether the text is written as a reference (starts with "@").
    static bool IsReference(std::string_view text) { return text.starts_with('@'); }
    /// The reference a text spells; throws std::invalid_argument when it is not "@path" or "@path#Type".
    static ObjectReference Parse(std::string_view text);
    /// The text the reference was read from.
    std::string ToString() const;

    /// The object the path names below the anchor (relative) or from the first root whose name is the
    /// path's first step (absolute); null when a step names no child. Throws std::invalid_argument when a
    /// step names two siblings, since then the path could mean either.
    GameObject* FindObject(GameObject* anchor, std::span<GameObject* const> roots) const;
    /// The component of class `type` on an object (the first), or null.
    Component* FindComponent(GameObject& object) const;
};

}  // namespace kvl
