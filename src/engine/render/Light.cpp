/*
 * Registers the Light component and loads one from a JSON description, on top of the values it
 * already holds. The two enum fields are matched by exact name, while the numbers fall back to
 * their present value when the key is absent.
 */
#include "engine/render/Light.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Light);

void Light::ApplyDescription(const nlohmann::json& p) {
    // "type" names the component class in a description, so the shape of the light goes by "lightType".
    if (auto it = description::Find(p, "lightType"); it != p.end() && it->is_string()) {
        // Names are case sensitive: "spot" matches no branch, so a warning is logged and the type
        // stays as it was. A value that is not a string is skipped without one.
        const std::string t = it->get<std::string>();
        if (t == "Spot")
            type = LightType::Spot;
        else if (t == "Directional")
            type = LightType::Directional;
        else if (t == "Point")
            type = LightType::Point;
        else if (t == "Area")
            type = LightType::Area;
        else
            Debug::LogWarning("Light: unknown type '" + t + "'");
    }
    if (auto it = description::Find(p, "shadows"); it != p.end() && it->is_string()) {
        const std::string s = it->get<std::string>();
        if (s == "None")
            shadows = LightShadows::None;
        else if (s == "Hard")
            shadows = LightShadows::Hard;
        else if (s == "Soft")
            shadows = LightShadows::Soft;
        else
            Debug::LogWarning("Light: unknown shadows '" + s + "'");
    }
    // Unlike the enum fields, whatever stands under the key goes to ReadColor, with no check of
    // its kind here.
    if (auto it = description::Find(p, "color"); it != p.end()) color = description::ReadColor(*it);
    intensity = description::Value(p, "intensity", intensity);
    range = description::Value(p, "range", range);
    spotAngle = description::Value(p, "spotAngle", spotAngle);
    shadowStrength = description::Value(p, "shadowStrength", shadowStrength);
    if (auto it = description::Find(p, "enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

}  // namespace kvl
