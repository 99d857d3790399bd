/*
 * Makes four components known to the component registry and fills three of them from JSON. Each
 * number is read with the field's present value as fallback, so a description that omits a key
 * keeps what the object already had.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

#include "engine/render/postfx/AmbientOcclusion.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/render/postfx/PostProcessing.h"
#include "engine/render/renderers/LODGroup.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Bloom);
KVL2_REGISTER_COMPONENT(AmbientOcclusion);
KVL2_REGISTER_COMPONENT(LODGroup);
KVL2_REGISTER_COMPONENT(PostProcessing);

void Bloom::ApplyDescription(const nlohmann::json& p) {
    threshold = description::Value(p, "threshold", threshold);
    intensity = description::Value(p, "intensity", intensity);
    blurSize = description::Value(p, "blurSize", blurSize);
    // The type check matters: get<bool> throws on a number or string, so an entry such as
    // "enabled": 1 is skipped and the state stays.
    if (auto it = description::Find(p, "enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

void AmbientOcclusion::ApplyDescription(const nlohmann::json& p) {
    intensity = description::Value(p, "intensity", intensity);
    radius = description::Value(p, "radius", radius);
    if (auto it = description::Find(p, "enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

void PostProcessing::ApplyDescription(const nlohmann::json& p) {
    if (auto it = description::Find(p, "enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

}  // namespace kvl
