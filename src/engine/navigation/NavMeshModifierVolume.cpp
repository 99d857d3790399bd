/*
 * Registers the component and reads its box and area from a scene description; the present area
 * goes in as the fallback.
 */
#include "engine/navigation/NavMeshModifierVolume.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshModifierVolume);

void NavMeshModifierVolume::ApplyDescription(const nlohmann::json& p) {
    description::Read(p, "center", center);
    description::Read(p, "size", size);
    area = description::Value(p, "area", area);
}

}  // namespace kvl
