/*
 * Holds the state of a sprite graphic, reports its natural size to layouts and reads its settings
 * from JSON. The loaded sprite drives SetNativeSize and the preferred sizes, while the fill
 * settings are only stored here. Both code and descriptions set the fill amount through the same
 * clamping setter.
 */
#include "engine/ui/images/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Image);

void Image::set_fillAmount(float value) {
    // NaN would make every comparison false and leave a bar undefined; it reads as empty.
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform().set_sizeDelta(sprite->size());
}

float Image::preferredWidth() const {
    // A sliced or tiled sprite adapts to whatever rectangle it gets, so its pixel size is no wish
    // for the layout; zero leaves the size to other settings.
    if (!sprite || type == Type::Sliced || type == Type::Tiled) return 0;
    return sprite->size().x;
}

float Image::preferredHeight() const {
    if (!sprite || type == Type::Sliced || type == Type::Tiled) return 0;
    return sprite->size().y;
}

void Image::ApplyDescription(const nlohmann::json& properties) {
    Graphic::ApplyDescription(properties);
    // Without the key the current sprite stays. With it, a failed load replaces the sprite with
    // null, so the image warns and then counts as having no sprite.
    if (description::Has(properties, "sprite")) {
        std::string path = description::At(properties, "sprite").get<std::string>();
        sprite = Resources::Load<Sprite>(path);
        if (!sprite) Debug::LogWarning("The image '" + name() + "' names the missing sprite '" + path + "'", this);
    }
    description::ReadEnum(
        properties, "imageType",
        {std::pair{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}},
        type);
    description::ReadEnum(properties, "fillMethod",
                          {std::pair{"Horizontal", FillMethod::Horizontal},
                           {"Vertical", FillMethod::Vertical},
                           {"Radial90", FillMethod::Radial90},
                           {"Radial180", FillMethod::Radial180},
                           {"Radial360", FillMethod::Radial360}},
                          fillMethod);
    fillOrigin = description::Value(properties, "fillOrigin", fillOrigin);
    fillClockwise = description::Value(properties, "fillClockwise", fillClockwise);
    // Goes through the setter so that described values are limited too: 1.5 is stored as 1 and
    // -0.2 as 0.
    if (description::Has(properties, "fillAmount"))
        set_fillAmount(description::At(properties, "fillAmount").get<float>());
    preserveAspect = description::Value(properties, "preserveAspect", preserveAspect);
}

}  // namespace kvl
