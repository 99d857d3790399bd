#pragma once

#include <vector>

#include "engine/object/HierarchyOrder.h"

namespace kvl {

// A place in the list of every component alive of kind T, held from construction (a copy takes a place of its
// own) to destruction, so that a search for the kind that runs every frame walks the few alive, not the scenes.
// T derives from it and from Component.
template <typename T>
class ComponentRoster {
public:
    /// What GameObject::FindObjectsOfType<T> answers: every T in the loaded scenes, on active objects unless
    /// inactive ones are included, in hierarchy order.
    static std::vector<T*> FindAll(bool includeInactive = false);

protected:
    ComponentRoster() { Live().push_back(this); }
    ComponentRoster(const ComponentRoster&) : ComponentRoster() {}
    ComponentRoster& operator=(const ComponentRoster&) { return *this; }
    ~ComponentRoster() { std::erase(Live(), this); }

private:
    static std::vector<ComponentRoster*>& Live() {
        static std::vector<ComponentRoster*> live;
        return live;
    }
};

template <typename T>
std::vector<T*> ComponentRoster<T>::FindAll(bool includeInactive) {
    std::vector<Component*> found;
    found.reserve(Live().size());
    for (ComponentRoster* entry : Live()) found.push_back(static_cast<T*>(entry));
    HierarchyOrder::Arrange(found, includeInactive);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace kvl
