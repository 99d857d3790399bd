#pragma once

#include "engine/math/Vector3.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

// An instant shot: aims by a ray at launch, moves straight to the aimed point and explodes on arrival.
class ProjectileInstantController : public ProjectilePhysicsController {
public:
    float speed = 10;

    void Update() override;
    void ApplyProjectileForce() override;
    void InitProjectileSounds() override {}

private:
    Vector3 positionTo_;
    bool hasArrived_ = false;
    bool createExplosionOnArrival_ = false;
    float arriveDistance_ = 0;
};

}  // namespace kvl
