#pragma once

#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/Asset.h"

namespace kvl {

// Friction and bounce of a surface. Identity is the shared object: two colliders share a material when they
// hold the same one (or both hold none).
class PhysicMaterial : public Asset {
public:
    static constexpr const char* Kind = "PhysicMaterial";

    /// Friction while sliding.
    float dynamicFriction = 0.6f;
    /// Friction at rest.
    float staticFriction = 0.6f;
    /// Bounce, 0 (none) to 1 (all kept).
    float bounciness = 0;
    /// How two frictions combine.
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    /// How two bouncinesses combine.
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// Combines two values by the stronger of two modes (Average < Minimum < Multiply < Maximum).
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace kvl
