#pragma once

#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

// The caster's area field: flies and explodes as the base; the launch finds a caster's fields by this class.
class AreaProjectileController : public ProjectilePhysicsController {};

}  // namespace kvl
