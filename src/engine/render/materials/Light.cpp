/*
 * Registers the light as a component and fills its fields from a scene description. Numbers are
 * read with their present value as the default, and the colour is replaced only when the
 * description has one, so a description can be applied over a light that is already set up.
 */
#include "engine/render/materials/Light.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Light);

void Light::ApplyDescription(const nlohmann::json& p) {
    // "type" names the component class in a description, so the shape of the light goes by "lightType".
    description::ReadEnum(p, "lightType",
                          {std::pair{"Spot", LightType::Spot},
                           {"Directional", LightType::Directional},
                           {"Point", LightType::Point},
                           {"Area", LightType::Area}},
                          type);
    description::ReadEnum(
        p, "shadows",
        {std::pair{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}}, shadows);
    if (auto it = description::Find(p, "color"); it != p.end()) color = description::ReadColor(*it);
    intensity = description::Value(p, "intensity", intensity);
    range = description::Value(p, "range", range);
    spotAngle = description::Value(p, "spotAngle", spotAngle);
    shadowStrength = description::Value(p, "shadowStrength", shadowStrength);
    // A value that is not a boolean is ignored, and the change goes through the setter of the base
    // class.
    if (auto it = description::Find(p, "enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

}  // namespace kvl
