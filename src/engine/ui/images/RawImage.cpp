/*
 * Adds the texture rectangle to the settings a graphic reads from JSON.
 */
#include "engine/ui/images/RawImage.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(RawImage);

void RawImage::ApplyDescription(const nlohmann::json& properties) {
    Graphic::ApplyDescription(properties);
    if (description::Has(properties, "uvRect")) {
        const auto& r = description::At(properties, "uvRect");
        // All four numbers are read before the assignment, so an array that is too short throws
        // and leaves uvRect as it was.
        uvRect = Rect(r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>());
    }
}

}  // namespace kvl
