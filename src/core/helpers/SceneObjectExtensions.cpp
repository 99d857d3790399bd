/*
 * Searches scene object subtrees by name or prefix and sets layers through them. Name and prefix
 * lookups share Walk, whose visitor stops the search by returning true; GetChildren and
 * FindChildRecursive read the child lists directly. The Transform overloads convert to GameObject,
 * run the same search and convert back, with null passing through both ways. Returned pointers are
 * plain and give the caller no ownership.
 */
#include "core/helpers/SceneObjectExtensions.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace kvl {

namespace {

// The length is passed explicitly because a string_view need not end in a zero byte.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

// Whole names compare as the current locale lowercases them.
icu::UnicodeString LocaleLower(std::string_view text) {
    // The result depends on the locale: under Turkish rules "ITEM" lowercases with a dotless i and
    // no longer equals "item".
    icu::UnicodeString u = FromUtf8(text);
    u.toLower(icu::Locale::getDefault());
    return u;
}

// Prefixes compare under the locale-independent case folding, so a match never depends on the machine.
icu::UnicodeString Folded(std::string_view text) {
    // Full folding can change the length: "ß" becomes "ss", so the prefix "STRASS" matches
    // "straße".
    icu::UnicodeString u = FromUtf8(text);
    u.foldCase(U_FOLD_CASE_DEFAULT);
    return u;
}

// Calls visit on each descendant in walk order until it returns true; returns whether it did.
template <typename F>
bool Walk(GameObject& object, bool includeInactive, F&& visit) {
    // Stopping here skips the whole subtree, as nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    // By index: a visitor may add children, never remove them.
    for (std::size_t i = 0; i < object.children().size(); ++i)
        if (Walk(*object.children()[i], includeInactive, visit)) return true;
    return false;
}

Transform* TransformOf(GameObject* object) { return object ? &object->transform() : nullptr; }

GameObject* ObjectOf(Transform* transform) { return transform ? &transform->gameObject() : nullptr; }

// Entries must not be null; both callers pass lists built from existing objects.
std::vector<Transform*> Transforms(const std::vector<GameObject*>& objects) {
    std::vector<Transform*> out;
    out.reserve(objects.size());
    for (GameObject* object : objects) out.push_back(&object->transform());
    return out;
}

}  // namespace

GameObject* SceneObjectExtensions::FindByName(GameObject* parent, std::string_view path, bool includeInactive) {
    GameObject* current = parent;
    // For "Panel//Title" the loop finds Panel, skips the empty part, then looks for Title from
    // Panel. Each lookup also tests its starting object, so "A/A" can end on the same A.
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The last part has no slash and must leave path empty: npos + 1 wraps to 0, which would
        // keep the same text and repeat the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!part.empty()) current = FindByNameInParent(current, part, includeInactive);
    }
    return current;
}

Transform* SceneObjectExtensions::FindByName(Transform* parent, std::string_view path, bool includeInactive) {
    return TransformOf(FindByName(ObjectOf(parent), path, includeInactive));
}

GameObject* SceneObjectExtensions::FindByNameInParent(GameObject* parent, std::string_view name, bool includeInactive) {
    if (!parent) return nullptr;
    // Converted once before the walk, since each visited name is compared with it.
    const icu::UnicodeString wanted = LocaleLower(name);
    GameObject* found = nullptr;
    Walk(*parent, includeInactive, [&](GameObject& object) {
        if (LocaleLower(object.name()) != wanted) return false;
        found = &object;
        return true;
    });
    return found;
}

Transform* SceneObjectExtensions::FindByNameInParent(Transform* parent, std::string_view name, bool includeInactive) {
    return TransformOf(FindByNameInParent(ObjectOf(parent), name, includeInactive));
}

std::vector<GameObject*> SceneObjectExtensions::FindByPrefixInParent(GameObject* parent, std::string_view prefix,
                                                                     bool includeInactive) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    const icu::UnicodeString wanted = Folded(prefix);
    Walk(*parent, includeInactive, [&](GameObject& object) {
        if (Folded(object.name()).startsWith(wanted)) out.push_back(&object);
        // Returning false even after a match keeps the walk going, so later matches are collected
        // too.
        return false;
    });
    return out;
}

std::vector<Transform*> SceneObjectExtensions::FindByPrefixInParent(Transform* parent, std::string_view prefix,
                                                                    bool includeInactive) {
    return Transforms(FindByPrefixInParent(ObjectOf(parent), prefix, includeInactive));
}

std::vector<GameObject*> SceneObjectExtensions::GetChildren(GameObject* parent, std::string_view prefix,
                                                            bool includeInactive) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    const icu::UnicodeString wanted = Folded(prefix);
    for (const auto& child : parent->children()) {
        // Under an inactive parent no child is active in the hierarchy, so the list is empty
        // unless includeInactive is set.
        if (!includeInactive && !child->activeInHierarchy()) continue;
        if (!prefix.empty() && !Folded(child->name()).startsWith(wanted)) continue;
        out.push_back(child.get());
    }
    return out;
}

std::vector<Transform*> SceneObjectExtensions::GetChildren(Transform* parent, std::string_view prefix,
                                                           bool includeInactive) {
    return Transforms(GetChildren(ObjectOf(parent), prefix, includeInactive));
}

Transform* SceneObjectExtensions::FindChildRecursive(Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    // Direct children are tried before any subtree: with children A (holding a Title) and Title,
    // the direct Title wins although A comes first.
    if (Transform* direct = parent->Find(name)) return direct;
    for (const auto& child : parent->gameObject().children())
        if (Transform* found = FindChildRecursive(&child->transform(), name)) return found;
    return nullptr;
}

void SceneObjectExtensions::SetLayerRecursively(GameObject* object, int layer) {
    // The test is case-sensitive, matches anywhere in the name and applies to the starting object
    // too, so a call on such an object changes nothing.
    if (!object || object->name().find("IgnoreLayer") != std::string::npos) return;
    object->set_layer(layer);
    for (const auto& child : object->children()) SetLayerRecursively(child.get(), layer);
}

}  // namespace kvl
