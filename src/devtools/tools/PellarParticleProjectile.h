#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {
class AudioClip;
class GameObject;
}  // namespace kvl

namespace kvl::Pellar::Tessil1::Items::Particles {

// A projectile's effects and sounds as an earlier project described them; nothing reads it.
class ParticleProjectile : public Behaviour {
public:
    Ref<GameObject> ExplosionPrefab;
    Ref<GameObject> SmallExplosionPrefab;
    Ref<GameObject> MuzzlePrefab;
    bool InvertMuzzle = false;
    std::shared_ptr<const AudioClip> sfxSpawn;
    std::shared_ptr<const AudioClip> sfxHitHuman;
    std::shared_ptr<const AudioClip> sfxHitHumanDeath;
    std::shared_ptr<const AudioClip> sfxHitRobot;
    std::shared_ptr<const AudioClip> sfxHitRobotDeath;
};

}  // namespace kvl::Pellar::Tessil1::Items::Particles
