#pragma once

#include "engine/math/Vector3.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

// A grenade: moves straight to the target point and explodes when its lifetime ends.
class ProjectileGranadeController : public ProjectilePhysicsController {
public:
    float speed = 10;

    void Update() override;
    void ApplyProjectileForce() override;
    /// Whether it stays where it was thrown.
    virtual bool IsStatic() const { return false; }

protected:
    void GranadeExplode();
    Vector3 positionTo_;
    bool hasArrived_ = false;
    float arriveDistance_ = 0;
};

}  // namespace kvl
