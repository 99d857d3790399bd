/*
 * Registers the Bloom, AmbientOcclusion and LODGroup components and fills the first two from JSON
 * descriptions. An absent key keeps the field's present value, so a description may name just what
 * it changes.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Bloom.h"
#include "engine/render/LODGroup.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Bloom);
KVL2_REGISTER_COMPONENT(AmbientOcclusion);
KVL2_REGISTER_COMPONENT(LODGroup);

void Bloom::ApplyDescription(const nlohmann::json& p) {
    threshold = p.value("threshold", threshold);
    intensity = p.value("intensity", intensity);
    blurSize = p.value("blurSize", blurSize);
    // A value that is not a boolean is ignored without a warning.
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

void AmbientOcclusion::ApplyDescription(const nlohmann::json& p) {
    intensity = p.value("intensity", intensity);
    radius = p.value("radius", radius);
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) set_enabled(it->get<bool>());
}

}  // namespace kvl
