#include "engine/render/Light.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/render/RenderJson.h"
#include "engine/runtime/Debug.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Light);

void Light::ApplyDescription(const nlohmann::json& p) {
    if (auto it = p.find("type"); it != p.end() && it->is_string()) {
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
    if (auto it = p.find("shadows"); it != p.end() && it->is_string()) {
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
    if (auto it = p.find("color"); it != p.end()) color = ReadColor(*it);
    intensity = p.value("intensity", intensity);
    range = p.value("range", range);
    spotAngle = p.value("spotAngle", spotAngle);
    shadowStrength = p.value("shadowStrength", shadowStrength);
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

}  // namespace kvl
