#include "engine/navigation/NavMeshModifierVolume.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/physics/PhysicsJson.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshModifierVolume);

void NavMeshModifierVolume::ApplyDescription(const nlohmann::json& p) {
    physics_json::Read(p, "center", center);
    physics_json::Read(p, "size", size);
    area = p.value("area", area);
}

}  // namespace kvl
