/*
 * Registers the component and reads its three fields from a scene description, handing the reader
 * each field's present value as the fallback.
 */
#include "engine/navigation/NavMeshModifier.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshModifier);

void NavMeshModifier::ApplyDescription(const nlohmann::json& p) {
    ignoreFromBuild = description::Value(p, "ignoreFromBuild", ignoreFromBuild);
    overrideArea = description::Value(p, "overrideArea", overrideArea);
    area = description::Value(p, "area", area);
}

}  // namespace kvl
