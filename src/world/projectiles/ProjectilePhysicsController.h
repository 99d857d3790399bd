#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/base/CharBaseController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "rules/combat/ProjectileStats.h"
#include "scenes/framework/CoroutineBehavior.h"
#include "world/projectiles/ParticleProjectile.h"

namespace kvl {

class AudioClip;
class GameCardSpell;
class GameCardSpellEffect;
class GameObject;

// A pooled arrow, bullet, bolt or spell field: flies from one push of its rigid body, switches its colliders
// on a schedule, explodes once on contact or at the end of its life, reports the hit to the game scene and
// goes back to the pool. Everything that changes per shot is set again by ActivateFromPool.
class ProjectilePhysicsController : public CoroutineBehavior {
public:
    static constexpr float DEFAULT_LIFETIME = 5.0f;

    std::string ProjectileAttackId;        // shared by every projectile of one volley
    float DamageFactor = 1.0f;             // 1 for a normal projectile
    bool IsPooled = false;                 // an unpooled projectile is destroyed instead of deactivated
    float explosionDelay = 0;              // from the template: between a contact and the explosion
    std::vector<Ref<Collider>> Colliders;  // from the template, else every collider of the container
    float baseSpeed = 700;                 // force multiplier of the launch push

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// Sets the copy up once for the pool: its visual, collider adjustments and sounds.
    virtual void Initialize(const ProjectileStats& stats, const std::shared_ptr<GameCardSpell>& spell);
    /// Launches the copy for one shot: every per-shot value is set here, then the muzzle and the push.
    virtual void ActivateFromPool(CharBaseController* attacker, GameObject* target, const ProjectileStats& stats,
                                  Vector3 targetPosition, float targetRadius, Transform* muzzleSpawnParent,
                                  const std::shared_ptr<GameCardSpell>& spell, const std::string& projectileAttackId,
                                  float damageFactor, bool isBounce,
                                  const std::shared_ptr<GameCardSpell>& rangerHitSpell, bool isAdditionalArrow);
    /// The one explosion of the shot; later calls do nothing.
    virtual void Explode(bool createExplosion, bool isExpiredDuration);
    /// Switches every collider, optionally silencing the container, and plays the spell's collider sound.
    virtual void SetColliderEnabled(bool enabled, bool disableSound);
    /// The launch push: forward × speed × baseSpeed in the default force mode.
    virtual void ApplyProjectileForce();
    /// The muzzle flash of the shot, at the spawn parent or the container.
    virtual void CreateMuzzle(Transform* muzzleSpawnParent);
    /// Full 3D sound on every source of the container.
    virtual void InitProjectileSounds();

    /// The aimed object.
    GameObject* target() const;
    /// The object touched or aimed at, if any.
    GameObject* hitTarget() const;
    /// Whether the explosion of the current shot has run.
    bool isExploded() const { return isExploded_; }
    /// The visual copy inside the container.
    GameObject* projectileInstance() const;
    /// The delay of the return to the pool after this shot's explosion.
    float destroyProjectileDelay() const { return destroyProjectileDelay_; }
    /// The scale handed to the explosion of this shot.
    float explosionScaleFactor() const { return explosionScaleFactor_; }
    /// The shot's lifetime.
    float duration() const { return duration_; }
    /// Whether the colliders are on now.
    bool CollidersEnabled() const;
    /// The shot's parameters.
    const ProjectileStats& projectileStats() const { return projectileStats_; }

protected:
    bool IsAreaOrLineKind() const;
    bool IsTargetLayer(int layer) const;
    class GameScene* Scene() const;
    void ApplyShotSettings(const ProjectileStats& stats);
    GameObject* TakeExplosion(Vector3 at);
    void DoDestroy(float delay);
    void StopTrails();
    Routine DelayedExplode(float delay);
    Routine DeactivateAfter(float delay);
    bool IsTargetIgnored(Collider& other) const;
    void ApplySpellHitTo(GameObject& object);
    void ParentToCaster();

    bool isInitialized_ = false;
    Ref<CharBaseController> attackerController_;
    ProjectileStats projectileStats_;
    Ref<ParticleProjectile> projectileParticles_;
    Vector3 targetPosition_;
    float targetRadius_ = 0;
    Ref<GameObject> target_;
    float destroyProjectileDelay_ = 0;
    float templateDestroyDelay_ = 0;  // the visual's delay, which every shot starts from
    std::shared_ptr<GameCardSpell> spell_;
    std::shared_ptr<GameCardSpellEffect> mainHitEffect_;
    std::shared_ptr<GameCardSpell> rangerHitSpell_;
    bool isSpell_ = false, isBounce_ = false, isAdditionalArrow_ = false;
    Ref<GameObject> explosionPrefab_;
    std::shared_ptr<const AudioClip> explosionAudio_;
    float explosionScaleFactor_ = 0;
    float templateExplosionScale_ = 0;  // the visual's factor, which every shot starts from
    int targetMask_ = 0, hitMask_ = 0;
    Ref<GameObject> hitTarget_;
    Ref<GameObject> projectileInstance_;
    Ref<Rigidbody> rb_;
    float duration_ = DEFAULT_LIFETIME;
    float colliderDuration_ = 0;
    float colliderDelayActivation_ = 0;
    std::vector<float> colliderDelayActivations_;
    bool isExploding_ = false, isExploded_ = false;
    float currentLifeTime_ = 0, currentColliderDelayActivation_ = 0, currentColliderLifeTime_ = 0;
    int currentActivationIdx_ = 0;
    float currentActivationTimer_ = 0, currentDeactivationTimer_ = 0;
    bool activationCycleComplete_ = false;
    bool hasCreatedHitEffects_ = false;
    // The container's authored size, so that each shot's size applies to it afresh.
    Vector3 baseScale_ = Vector3::one;
    float baseColliderRadius_ = 0, baseColliderHeight_ = 0;
};

}  // namespace kvl
