#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

namespace kvl {

// Lookups and bulk changes over a scene object's subtree. "Descendants" means the object itself and
// everything below it, depth first, parents before children, children in order; objects not active in
// the hierarchy (with their subtrees) count only when includeInactive is set. A null parent finds nothing.
//
// Name matching ignores letter case beyond ASCII: whole names compare lowercased under the current locale,
// prefixes compare under locale-independent Unicode case folding.
class SceneObjectExtensions {
public:
    // The object reached by looking up each "/"-separated part of path (empty parts skipped) among the
    // descendants of the object found so far; parent itself for an empty path; null once a part is missing.
    static GameObject* FindByName(GameObject* parent, std::string_view path, bool includeInactive = false);
    static Transform* FindByName(Transform* parent, std::string_view path, bool includeInactive = false);

    // The first T on the object at path or below it (inactive objects included); null when there is none.
    template <typename T>
    static T* FindByName(GameObject* parent, std::string_view path, bool includeInactive = false);

    // Fills field, once, from the object at path below root (or its first T, inactive objects included): a
    // field already set, by a description or an earlier call, is kept, so a panel can bind itself every Awake.
    template <typename T>
    static void FindOnce(Ref<T>& field, GameObject& root, std::string_view path);

    // The first descendant whose name equals name, ignoring case; null when none.
    static GameObject* FindByNameInParent(GameObject* parent, std::string_view name, bool includeInactive = false);
    static Transform* FindByNameInParent(Transform* parent, std::string_view name, bool includeInactive = false);

    // Every descendant whose name starts with prefix, ignoring case, in walk order.
    static std::vector<GameObject*> FindByPrefixInParent(GameObject* parent, std::string_view prefix,
                                                         bool includeInactive = false);
    static std::vector<Transform*> FindByPrefixInParent(Transform* parent, std::string_view prefix,
                                                        bool includeInactive = false);

    // The direct children in order, without those not active in the hierarchy (unless includeInactive) and,
    // for a non-empty prefix, without those whose name does not start with it (ignoring case).
    static std::vector<GameObject*> GetChildren(GameObject* parent, std::string_view prefix = {},
                                                bool includeInactive = false);
    static std::vector<Transform*> GetChildren(Transform* parent, std::string_view prefix = {},
                                               bool includeInactive = false);

    // The direct child (or "/" path of children) Transform::Find names exactly; otherwise the first match
    // of the same search in each child's subtree, children in order, inactive ones included.
    static Transform* FindChildRecursive(Transform* parent, std::string_view name);

    // Sets the layer of the object and all its descendants, inactive ones included, except that an object
    // whose name contains "IgnoreLayer" keeps its layer, and so does everything below it.
    static void SetLayerRecursively(GameObject* object, int layer);

    // Destroys (at the end of the frame) the object's own T, if it has one.
    template <typename T>
    static void DestroyComponent(GameObject* object);
    // Destroys (at the end of the frame) the first T among the object's descendants.
    template <typename T>
    static void DestroyComponentInChildren(GameObject* object, bool includeInactive = false);
    // Destroys (at the end of the frame) the object holding the first T among the object's descendants.
    template <typename T>
    static void DestroyObjectInChildren(GameObject* object, bool includeInactive = false);
};

template <typename T>
T* SceneObjectExtensions::FindByName(GameObject* parent, std::string_view path, bool includeInactive) {
    GameObject* found = FindByName(parent, path, includeInactive);
    return found ? found->GetComponentInChildren<T>(true) : nullptr;
}

template <typename T>
void SceneObjectExtensions::FindOnce(Ref<T>& field, GameObject& root, std::string_view path) {
    if (field) return;
    if constexpr (std::is_same_v<T, GameObject>)
        field = FindByName(&root, path, true);
    else
        field = FindByName<T>(&root, path, true);
}

template <typename T>
void SceneObjectExtensions::DestroyComponent(GameObject* object) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) Destroy(component);
}

template <typename T>
void SceneObjectExtensions::DestroyComponentInChildren(GameObject* object, bool includeInactive) {
    if (!object) return;
    if (T* component = object->GetComponentInChildren<T>(includeInactive)) Destroy(component);
}

template <typename T>
void SceneObjectExtensions::DestroyObjectInChildren(GameObject* object, bool includeInactive) {
    if (!object) return;
    if (T* component = object->GetComponentInChildren<T>(includeInactive)) Destroy(&component->gameObject());
}

}  // namespace kvl
