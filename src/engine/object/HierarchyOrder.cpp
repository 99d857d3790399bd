/*
 * Sorts a loose list of components into scene search order without walking the scenes. Arrange
 * fetches the searchable scenes once, drops what SearchedRoot rejects, then sorts the rest by the
 * path of integers that Key builds. Key must only get components that SearchedRoot accepted with
 * the same scene list, because it looks the root's scene up there.
 */
#include "engine/object/HierarchyOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace kvl {

const GameObject* HierarchyOrder::SearchedRoot(const Component& component, const std::vector<Scene*>& scenes) {
    if (!component.attached()) return nullptr;
    const GameObject* o = &component.gameObject();
    while (o->parent()) o = o->parent();
    return o->scene() && std::find(scenes.begin(), scenes.end(), o->scene()) != scenes.end() ? o : nullptr;
}

// Built from the component upwards and reversed at the end. The second component of the third
// child of the first root in scene 0 is pushed as 1, -1, 2, 0, 0 and comes back as 0, 0, 2, -1, 1.
std::vector<int> HierarchyOrder::Key(const Component& component, const std::vector<Scene*>& scenes) {
    std::vector<int> key;
    const GameObject* o = &component.gameObject();
    const auto& own = o->components();
    key.push_back(static_cast<int>(
        std::find_if(own.begin(), own.end(), [&](const auto& c) { return c.get() == &component; }) - own.begin()));
    key.push_back(-1);
    for (; o->parent(); o = o->parent()) key.push_back(o->transform().GetSiblingIndex());
    key.push_back(o->transform().GetSiblingIndex());
    key.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), o->scene()) - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

void HierarchyOrder::Arrange(std::vector<Component*>& found, bool includeInactive) {
    if (found.empty()) return;
    const std::vector<Scene*> scenes = Scene::SearchableScenes();
    std::erase_if(found, [&](const Component* c) {
        return !SearchedRoot(*c, scenes) || (!includeInactive && !c->gameObject().activeInHierarchy());
    });
    if (found.size() < 2) return;
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(found.size());
    for (Component* c : found) keyed.emplace_back(Key(*c, scenes), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) found[i] = keyed[i].second;
}

}  // namespace kvl
