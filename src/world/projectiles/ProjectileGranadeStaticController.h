#pragma once

#include "world/projectiles/ProjectileGranadeController.h"

namespace kvl {

// A grenade that does not move.
class ProjectileGranadeStaticController : public ProjectileGranadeController {
public:
    bool IsStatic() const override { return true; }
};

}  // namespace kvl
