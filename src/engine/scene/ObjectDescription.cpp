#include "engine/scene/ObjectDescription.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/RectTransform.h"

namespace kvl {

namespace {

using nlohmann::json;

Vector3 ReadVector3(const json& node, const char* key) {
    const json& value = node.at(key);
    if (!value.is_array() || value.size() != 3)
        throw std::invalid_argument(std::string("'") + key + "' must be an array of three numbers");
    return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

const json& ReadArray(const json& node, const char* key) {
    const json& value = node.at(key);
    if (!value.is_array()) throw std::invalid_argument(std::string("'") + key + "' must be an array");
    return value;
}

void AddComponent(const json& description, GameObject& object) {
    if (!description.is_object()) throw std::invalid_argument("a component must be an object");
    auto type = description.find("type");
    if (type == description.end() || !type->is_string()) {
        Debug::LogError("A component in the description of '" + object.name() + "' names no type", &object);
        return;
    }
    // An unknown class is logged by AddComponent; the rest of the node still loads.
    if (Component* component = object.AddComponent(type->get<std::string>())) component->ApplyDescription(description);
}

}  // namespace

std::optional<nlohmann::json> ObjectDescription::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Can't read the description file '" + file.generic_string() + "'");
        return std::nullopt;
    }
    json parsed = json::parse(in, nullptr, /*allow_exceptions*/ false, /*ignore_comments*/ false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError("The description file '" + file.generic_string() + "' is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

std::unique_ptr<GameObject> ObjectDescription::Build(const nlohmann::json& node, std::string_view fallbackName) {
    if (!node.is_object()) throw std::invalid_argument("an object node must be a JSON object");
    std::string name = node.contains("name") ? node.at("name").get<std::string>() : std::string(fallbackName);
    std::unique_ptr<GameObject> object = GameObject::CreateDetached(std::move(name));
    Apply(node, *object, false);
    return object;
}

void ObjectDescription::Apply(const nlohmann::json& node, GameObject& object, bool useName) {
    if (!node.is_object()) throw std::invalid_argument("an object node must be a JSON object");
    // The active switch comes first so that nothing below an inactive node ever wakes while it is built.
    if (node.contains("active")) object.SetActive(node.at("active").get<bool>());
    if (useName && node.contains("name")) object.set_name(node.at("name").get<std::string>());
    if (node.contains("tag")) object.set_tag(node.at("tag").get<std::string>());
    if (node.contains("layer")) object.set_layer(node.at("layer").get<int>());
    if (node.contains("static")) object.set_isStatic(node.at("static").get<bool>());
    // A node with "rect" is a UI element: its transform becomes a rect transform before anything reads it.
    if (node.contains("rect")) object.UseTransform<RectTransform>().ApplyDescription(node.at("rect"));
    Transform& transform = object.transform();
    if (node.contains("position")) transform.set_localPosition(ReadVector3(node, "position"));
    if (node.contains("rotation")) transform.set_localRotation(Quaternion::Euler(ReadVector3(node, "rotation")));
    if (node.contains("scale")) transform.set_localScale(ReadVector3(node, "scale"));
    if (node.contains("components"))
        for (const json& component : ReadArray(node, "components")) AddComponent(component, object);
    if (node.contains("children")) {
        for (const json& child : ReadArray(node, "children")) {
            if (!child.is_object()) throw std::invalid_argument("a child node must be a JSON object");
            GameObject& made = object.AddChild(child.contains("name") ? child.at("name").get<std::string>()
                                                                      : std::string("New Game Object"));
            Apply(child, made, false);
        }
    }
}

}  // namespace kvl
