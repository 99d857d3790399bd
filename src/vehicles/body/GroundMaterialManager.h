#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "vehicles/physics/GroundMaterial.h"

namespace kvl {

class PhysicMaterial;

// The scene's table of ground materials: what the tires of the vehicles read for the surface they touch.
class GroundMaterialManager : public Behaviour {
public:
    /// The table, searched in order.
    std::vector<std::shared_ptr<Torvan::GroundMaterial>> groundMaterials;

    /// The first entry standing for the collider material (the same object; two missing materials count
    /// as the same), or null.
    std::shared_ptr<Torvan::GroundMaterial> GetGroundMaterial(
        const std::shared_ptr<const PhysicMaterial>& physicMaterial) const;
};

namespace Torvan {
using kvl::GroundMaterialManager;
}

}  // namespace kvl
