/*
 * Sets how long the listed systems' particles live: with an Offset of 0.5, a time of 3 gives 3.5
 * seconds.
 */
#include "world/projectiles/ProjectileLifetimeSetter.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectileLifetimeSetter);

void ProjectileLifetimeSetter::SetParticlesLifetime(float time) {
    for (const auto& particles : Particles)
        if (particles) particles->main.startLifetime = MinMaxCurve(Offset + time);
}

}  // namespace kvl
