/*
 * Turns reference text into a path and a type, then resolves them against live objects. Parse
 * refuses empty steps up front, so the lookups can split a parsed path at its slashes without
 * checking again. FindObject picks the start, the anchor or a matching root, and descends one
 * child name at a time; FindComponent works separately, on an object already found.
 */
#include "engine/scene/ObjectReference.h"

#include <stdexcept>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace kvl {

namespace {

// The one child of an object with a name: null when none has it, an error when two do.
GameObject* OnlyChild(GameObject& parent, std::string_view name) {
    GameObject* found = nullptr;
    for (auto& child : parent.children()) {
        if (child->name() != name) continue;
        if (found)
            throw std::invalid_argument("two objects named '" + std::string(name) + "' under '" + parent.name() + "'");
        found = child.get();
    }
    return found;
}

// Each pass consumes one step: "A/B" looks up "A", then "B" below it. An empty path returns the
// start itself, and a missing child ends the loop with null.
GameObject* Walk(GameObject* from, std::string_view path) {
    while (from && !path.empty()) {
        std::size_t slash = path.find('/');
        from = OnlyChild(*from, path.substr(0, slash));
        // The last step has no slash: npos + 1 would wrap to 0 and yield the same path again, so
        // it is emptied to end the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return from;
}

}  // namespace

ObjectReference ObjectReference::Parse(std::string_view text) {
    if (!IsReference(text))
        throw std::invalid_argument("a reference must start with '@', not '" + std::string(text) + "'");
    ObjectReference reference;
    std::string_view body = text.substr(1);
    if (std::size_t hash = body.find('#'); hash != std::string_view::npos) {
        reference.type = std::string(body.substr(hash + 1));
        body = body.substr(0, hash);
        if (reference.type.empty()) throw std::invalid_argument("'" + std::string(text) + "' names no type after '#'");
    }
    reference.absolute = body.starts_with('/');
    if (reference.absolute) body.remove_prefix(1);
    // "@" passes, its path empty, while "@/" is refused because an absolute path needs a root's
    // name.
    if (body.starts_with('/') || body.ends_with('/') || body.find("//") != std::string_view::npos ||
        (reference.absolute && body.empty()))
        throw std::invalid_argument("'" + std::string(text) + "' has an empty step in its path");
    reference.path = std::string(body);
    return reference;
}

std::string ObjectReference::ToString() const {
    return "@" + std::string(absolute ? "/" : "") + path + (type.empty() ? "" : "#" + type);
}

GameObject* ObjectReference::FindObject(GameObject* anchor, std::span<GameObject* const> roots) const {
    if (!absolute) return anchor ? Walk(anchor, path) : nullptr;
    std::size_t slash = path.find('/');
    std::string_view first = std::string_view(path).substr(0, slash);
    std::string_view rest = slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
    GameObject* root = nullptr;
    // The scan goes on past the first match, since a later root may share the name.
    for (GameObject* candidate : roots) {
        if (!candidate || candidate->name() != first) continue;
        if (root) throw std::invalid_argument("two root objects named '" + std::string(first) + "'");
        root = candidate;
    }
    return root ? Walk(root, rest) : nullptr;
}

Component* ObjectReference::FindComponent(GameObject& object) const {
    for (auto& component : object.components())
        if (component->className() == type) return component.get();
    return nullptr;
}

}  // namespace kvl
