/*
 * Holds a picture widget's settings and answers how much room its sprite would like. LayoutUtility
 * asks for the preferred sizes when the object has no enabled layout group or text, and
 * ApplyDescription fills the settings on top of those Graphic reads. The fill amount is kept
 * within 0..1 by its setter, which the description goes through as well.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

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

// The size in pixels only matters when the sprite is shown whole. Sliced and tiled images can
// cover any area, so they ask for 0: a 64 by 32 sprite prefers a width of 64 as Simple or Filled,
// and 0 as Sliced.
float Image::preferredWidth() const {
    if (!sprite || type == Type::Sliced || type == Type::Tiled) return 0;
    return sprite->size().x;
}

float Image::preferredHeight() const {
    if (!sprite || type == Type::Sliced || type == Type::Tiled) return 0;
    return sprite->size().y;
}

void Image::ApplyDescription(const nlohmann::json& properties) {
    Graphic::ApplyDescription(properties);
    if (description::Has(properties, "sprite")) {
        std::string path = description::At(properties, "sprite").get<std::string>();
        sprite = Resources::Load<Sprite>(path);
        // A missing sprite is reported but is no error: the image stays without one, and its
        // preferred sizes become 0.
        if (!sprite) Debug::LogWarning("The image '" + name() + "' names the missing sprite '" + path + "'", this);
    }
    // Names must match exactly. Settings are applied in order, so an unknown name throws after the
    // color and sprite have already been taken over.
    if (description::Has(properties, "imageType")) {
        std::string t = description::At(properties, "imageType").get<std::string>();
        if (t == "Simple")
            type = Type::Simple;
        else if (t == "Sliced")
            type = Type::Sliced;
        else if (t == "Tiled")
            type = Type::Tiled;
        else if (t == "Filled")
            type = Type::Filled;
        else
            throw std::invalid_argument("unknown image type '" + t + "'");
    }
    if (description::Has(properties, "fillMethod")) {
        std::string m = description::At(properties, "fillMethod").get<std::string>();
        if (m == "Horizontal")
            fillMethod = FillMethod::Horizontal;
        else if (m == "Vertical")
            fillMethod = FillMethod::Vertical;
        else if (m == "Radial90")
            fillMethod = FillMethod::Radial90;
        else if (m == "Radial180")
            fillMethod = FillMethod::Radial180;
        else if (m == "Radial360")
            fillMethod = FillMethod::Radial360;
        else
            throw std::invalid_argument("unknown fill method '" + m + "'");
    }
    fillOrigin = description::Value(properties, "fillOrigin", fillOrigin);
    fillClockwise = description::Value(properties, "fillClockwise", fillClockwise);
    // Going through the setter clamps the value, so a description with 1.5 stores 1.
    if (description::Has(properties, "fillAmount"))
        set_fillAmount(description::At(properties, "fillAmount").get<float>());
    preserveAspect = description::Value(properties, "preserveAspect", preserveAspect);
}

}  // namespace kvl
