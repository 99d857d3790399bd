/*
 * Keeps process-wide tables filled by registration: one maps class names to factories, two map
 * runtime types to names and to readers of described fields. Names lead to new components through
 * Add, while a component finds its own name and reader by type. Nothing here takes a lock.
 */
#include "engine/object/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace kvl {

namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
    std::unordered_map<std::type_index, ComponentRegistry::FieldsReader> fields;
};

// Built on first use: registrations run from static initialisers in any order.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    // The name is copied here before the next line moves it away. Registering one type under two
    // names keeps both factories, but NameOf then gives the later name.
    registry().names[type] = name;
    registry().factories[std::move(name)] = factory;
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view name) {
    auto it = registry().factories.find(name);
    if (it == registry().factories.end()) return nullptr;
    return &it->second(object);
}

bool ComponentRegistry::Contains(std::string_view name) {
    return registry().factories.find(name) != registry().factories.end();
}

std::string_view ComponentRegistry::NameOf(std::type_index type) {
    auto it = registry().names.find(type);
    // The view points into the stored string, so registering the type again can invalidate it.
    return it == registry().names.end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : registry().factories) out.push_back(name);
    return out;
}

void ComponentRegistry::RegisterFields(std::type_index type, FieldsReader reader) { registry().fields[type] = reader; }

ComponentRegistry::FieldsReader ComponentRegistry::FieldsOf(std::type_index type) {
    auto it = registry().fields.find(type);
    return it == registry().fields.end() ? nullptr : it->second;
}

}  // namespace kvl
