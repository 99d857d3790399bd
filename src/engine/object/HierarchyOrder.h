#pragma once

#include <vector>

namespace kvl {

class Component;
class GameObject;
class Scene;

// The order in which a search of the scenes, object by object and depth first, meets components: lists of the
// few components alive of one kind answer as the search would, without walking the scenes.
class HierarchyOrder {
public:
    /// The root of the component's object when that root lies in one of the scenes; else null.
    static const GameObject* SearchedRoot(const Component& component, const std::vector<Scene*>& scenes);
    /// Where the search of the scenes meets the component: scene, root, the child index at each level (an
    /// object's own components come before its children's, so -1 marks them), then its place on its object.
    static std::vector<int> Key(const Component& component, const std::vector<Scene*>& scenes);
    /// Keeps of the components those a search of the loaded scenes finds (on active objects only unless
    /// inactive ones are included) and puts them in the order it finds them.
    static void Arrange(std::vector<Component*>& found, bool includeInactive);
};

}  // namespace kvl
