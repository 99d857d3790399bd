#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"

namespace kvl {

class ParticleSystem;

// Stretches a projectile visual's particles over the projectile's lifetime.
class ProjectileLifetimeSetter : public Behaviour {
public:
    std::vector<Ref<ParticleSystem>> Particles;
    float Offset = 0;

    /// Every listed particle system lives Offset + time seconds.
    void SetParticlesLifetime(float time);
};

}  // namespace kvl
