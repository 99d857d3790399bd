#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class AudioClip;
class GameObject;

// The look of a projectile type, on its visual template: muzzle, flight and impact templates with their
// sounds, scales and the collider adjustments of the container.
class ParticleProjectile : public Behaviour {
public:
    Ref<GameObject> MuzzlePrefab;
    Ref<GameObject> ProjectilePrefab;
    Ref<GameObject> ExplosionPrefab;
    std::shared_ptr<const AudioClip> MuzzleAudio, ProjectileAudio, ExplosionAudio;
    bool KeepPrefabsAudio = false;
    bool InvertMuzzle = false;
    Vector3 RotateMuzzle;
    float ProjectileScaleFactor = 0, MuzzleScaleFactor = 0, ExplosionScaleFactor = 0;  // 0 or less: unchanged
    float CollisionZ = 0;              // above 0: the forward offset of the first collider's centre
    float CollisionScale = 0;          // above 0: multiplies the first collider's radius
    float ProjectileDestroyDelay = 0;  // how long a weapon projectile stays after a harmless explosion
};

}  // namespace kvl
