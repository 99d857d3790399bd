#include "engine/navigation/NavMeshModifier.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshModifier);

void NavMeshModifier::ApplyDescription(const nlohmann::json& p) {
    ignoreFromBuild = p.value("ignoreFromBuild", ignoreFromBuild);
    overrideArea = p.value("overrideArea", overrideArea);
    area = p.value("area", area);
}

}  // namespace kvl
