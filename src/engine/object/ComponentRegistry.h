#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kvl {

class Component;
class GameObject;

// Component classes by name, for adding components named in scene descriptions or at run time.
class ComponentRegistry {
public:
    using Factory = Component& (*)(GameObject&);

    /// Registers a class under a name; a second registration of a name replaces the first.
    static void Register(std::string name, std::type_index type, Factory factory);
    /// Adds a component of the named class to the object; null when the name is unknown.
    static Component* Add(GameObject& object, std::string_view name);
    /// Whether a class is registered under the name.
    static bool Contains(std::string_view name);
    /// The registered name of a class, or empty.
    static std::string_view NameOf(std::type_index type);
    /// Every registered name, sorted.
    static std::vector<std::string> Names();
};

template <typename T>
struct ComponentRegistration {
    explicit ComponentRegistration(const char* name);
};

}  // namespace kvl

#include "engine/object/GameObject.h"

namespace kvl {

template <typename T>
ComponentRegistration<T>::ComponentRegistration(const char* name) {
    ComponentRegistry::Register(name, typeid(T), [](GameObject& o) -> Component& { return o.AddComponent<T>(); });
}

}  // namespace kvl

/// Registers a component class under its own name (use at namespace scope in its source file).
#define KVL2_REGISTER_COMPONENT(Class) \
    static const ::kvl::ComponentRegistration<Class> kvl2ComponentRegistration_##Class { #Class }
