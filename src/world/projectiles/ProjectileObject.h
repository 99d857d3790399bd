#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A projectile that is only a visual: its flight copy under it, a short-lived muzzle beside it, and its sound.
class ProjectileObject : public Behaviour {
public:
    Ref<GameObject> projectileParticle;  // the template, then the copy made from it
    Ref<GameObject> muzzleParticle;

    void Start() override;
};

}  // namespace kvl
