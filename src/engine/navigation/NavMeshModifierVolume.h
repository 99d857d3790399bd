#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// A box in the object's space whose walkable surface takes another area in the bake.
class NavMeshModifierVolume : public Behaviour {
public:
    Vector3 center;
    Vector3 size = Vector3::one;
    int area = 0;

    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
