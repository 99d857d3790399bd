#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace kvl {

// A flying projectile of a weapon or spell. Its position and forward direction are its transform's.
class ProjectilePhysicsController : public Behaviour {
public:
    std::string ProjectileAttackId;  // shared by every projectile of one attack
    float DamageFactor = 1.0f;       // 1 for a normal projectile
};

}  // namespace kvl
