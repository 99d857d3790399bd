#include "devtools/tools/PellarParticleProjectile.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl::Pellar::Tessil1::Items::Particles {

// Registered under its full name: the game's own projectile component holds the short one.
static const ::kvl::ComponentRegistration<ParticleProjectile> kvl2ComponentRegistration_PellarParticleProjectile{
    "Pellar.Tessil1.Items.Particles.ParticleProjectile"};

}  // namespace kvl::Pellar::Tessil1::Items::Particles
