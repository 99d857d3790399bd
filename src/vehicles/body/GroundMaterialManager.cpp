/*
 * Finds a ground material by comparing pointers in a linear search, so a separate copy of a
 * collider material with equal values does not match.
 */
#include "vehicles/body/GroundMaterialManager.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GroundMaterialManager);

std::shared_ptr<Torvan::GroundMaterial> GroundMaterialManager::GetGroundMaterial(
    const std::shared_ptr<const PhysicMaterial>& physicMaterial) const {
    for (const auto& entry : groundMaterials)
        if (entry && entry->physicMaterial == physicMaterial) return entry;
    return nullptr;
}

}  // namespace kvl
