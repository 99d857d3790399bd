#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kvl {

class Component;
class GameObject;

// Component classes by name, for adding components named in scene descriptions or at run time.
class ComponentRegistry {
public:
    using Factory = Component& (*)(GameObject&);
    /// Gives a component of one class the `fields` of a description (see DescribedFields).
    using FieldsReader = void (*)(Component&, const nlohmann::json& fields);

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
    /// Registers the reader of the described fields of a class (the default Component::ApplyDescription).
    static void RegisterFields(std::type_index type, FieldsReader reader);
    /// The reader of a class's described fields, or null when it declared none.
    static FieldsReader FieldsOf(std::type_index type);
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
