/*
 * Carries a projectile from launch to impact and hands the result to the scene. Initialize builds
 * the visual and records the base sizes; ActivateFromPool then resets the state of the shot, picks
 * the layer masks and calls the virtual ApplyProjectileForce. From there Update runs the lifetime
 * and the collider timing while the trigger callbacks look for hits, and either can lead to
 * Explode, which reports the hit and leaves the object to DoDestroy. The flags isInitialized_,
 * isExploding_ and isExploded_ gate these steps, so that one shot explodes at most once.
 */
#include "world/projectiles/ProjectilePhysicsController.h"

#include <exception>

#include "characters/base/CharBaseController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/trails/TrailRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/LevelCharacter.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/components/CopyPositionOnUpdate.h"
#include "world/effects/GameUtils.h"
#include "world/level/LevelPrefabs.h"
#include "world/level/PoolManager.h"
#include "world/projectiles/ParticleProjectile.h"
#include "world/projectiles/ProjectileLifetimeSetter.h"
#include "world/spells/SpellParticlesController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectilePhysicsController);

namespace {

using Specials = ZTConsts::ProjectileSpecials;
using Targets = GameCardSpellTypes::SpellTargets;
using Positions = GameCardSpellTypes::ProjectilePositions;

// Seconds the colliders stay on for each entry of colliderDelayActivations_. Update counts it down
// by frame time, so a pulse ends with the first frame that reaches 0.15.
constexpr float PulseLength = 0.15f;

// Null while there is no scene instance, so callers test the result.
PoolManager* ScenePool() { return GameScene::Instance ? GameScene::Instance->Pool.get() : nullptr; }

// The id a spell effect lists its struck targets by: a character's, else a vehicle's; none for anything else.
std::string IdentityOf(Collider& other) {
    // Searching the parents lets a hit on a child collider count for the whole character. A
    // character without Char falls through to the vehicle test.
    if (auto* character = other.gameObject().GetComponentInParent<CharBaseController>(true))
        if (character->Char) return character->Char->CharId;
    if (auto* vehicle = other.gameObject().GetComponentInParent<BaseVehicleController>(true))
        if (vehicle->Vehicle) return vehicle->Vehicle->VehicleId;
    return "";
}

}  // namespace

void ProjectilePhysicsController::Awake() {
    rb_ = gameObject().GetComponent<Rigidbody>();
    // Colliders already listed are kept; only an empty list is filled from the hierarchy. The
    // order matters, since the first entry alone receives the shot's radius.
    if (Colliders.empty())
        for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true))
            Colliders.emplace_back(collider);
}

GameObject* ProjectilePhysicsController::target() const { return target_.get(); }
GameObject* ProjectilePhysicsController::hitTarget() const { return hitTarget_.get(); }
GameObject* ProjectilePhysicsController::projectileInstance() const { return projectileInstance_.get(); }

// One enabled collider is enough; an empty list gives false.
bool ProjectilePhysicsController::CollidersEnabled() const {
    for (const auto& collider : Colliders)
        if (collider && collider->enabled()) return true;
    return false;
}

GameScene* ProjectilePhysicsController::Scene() const { return GameScene::Instance.get(); }

// These kinds are sized by scaling the whole object instead of a collider's radius, can be
// attached to the caster at launch, and as spells may run out without an explosion.
bool ProjectilePhysicsController::IsAreaOrLineKind() const {
    Specials s = projectileStats_.ProjectileSpecial;
    return s == Specials::Area || s == Specials::Cone || s == Specials::Line || s == Specials::ConeLarge ||
           s == Specials::GranadeStatic;
}

// Vehicles count as targets whatever targetMask_ holds, but OnTriggerEnter asks only after the
// layer has passed hitMask_.
bool ProjectilePhysicsController::IsTargetLayer(int layer) const {
    return GameUtils::LayerInMask(layer, targetMask_) || layer == ZTContext::Layers::Vehicle;
}

// Runs in Initialize and again at each launch, so it works from the recorded base values and not
// from the current ones. With a base scale of 1 and a size of 2, each launch gives 2; multiplying
// the current scale would give 4 the second time.
void ProjectilePhysicsController::ApplyShotSettings(const ProjectileStats& stats) {
    // Spells that share a projectile type may differ in lifetime, collider timing and size, and the pool is
    // keyed by type only: each shot applies its own values.
    duration_ = stats.ProjectileLifetime > 0 ? stats.ProjectileLifetime : DEFAULT_LIFETIME;
    colliderDelayActivation_ = stats.ProjectileColliderDelay;
    colliderDelayActivations_ = stats.ProjectileColliderDelays;
    // 0 means no limit: Update then leaves the colliders on until the shot ends.
    colliderDuration_ =
        stats.ProjectileColliderLifetime > 0 ? stats.ProjectileColliderLifetime + stats.ProjectileColliderDelay : 0;

    Collider* first = Colliders.empty() ? nullptr : Colliders.front().get();
    float size = stats.ProjectileSize;
    if (IsAreaOrLineKind()) {
        Vector3 scale = baseScale_;
        if (size > 0) {
            // A line grows only along z and keeps its width; the other kinds grow in x as well.
            // The height, y, is never changed.
            if (stats.ProjectileSpecial != Specials::Line) scale.x *= size;
            scale.z *= size;
        }
        transform().set_localScale(scale);
        if (auto* mesh = gameObject().GetComponent<MeshCollider>()) {
            // A mesh collider takes a new scale only when it is rebuilt.
            mesh->set_enabled(false);
            mesh->set_enabled(true);
        }
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(first)) {
        // Here the size is the radius itself, not a factor; 0 or less returns to the recorded
        // radius, which also undoes an earlier shot's size.
        float radius = size > 0 ? size : baseColliderRadius_;
        capsule->set_radius(radius);
        // The recorded height is the minimum: a base height of 1 with a radius of 2 gives a height
        // of 2.
        capsule->set_height(std::max(baseColliderHeight_, radius));
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(first)) {
        sphere->set_radius(size > 0 ? size : baseColliderRadius_);
    }
}

// Prepares an instance before its launches. The order matters: the base scale is read before a
// shot's size changes it, the visual's collider adjustments come before the base radius is
// recorded, and ApplyShotSettings sets duration_ before the particles are given that lifetime.
void ProjectilePhysicsController::Initialize(const ProjectileStats& stats,
                                             const std::shared_ptr<GameCardSpell>& spell) {
    projectileStats_ = stats;
    spell_ = spell;
    isSpell_ = spell != nullptr;
    mainHitEffect_ = spell ? spell->MainHitEffect() : nullptr;
    baseScale_ = transform().localScale();

    GameObject* visual = LevelPrefabs::GetProjectileParticlePrefab(stats.ProjectileType, !isSpell_);
    auto* look = visual ? visual->GetComponent<ParticleProjectile>() : nullptr;
    projectileParticles_ = look;
    Collider* first = Colliders.empty() ? nullptr : Colliders.front().get();
    if (look) {
        templateDestroyDelay_ = look->ProjectileDestroyDelay;
        if (look->CollisionZ > 0) {
            if (auto* capsule = dynamic_cast<CapsuleCollider*>(first)) {
                Vector3 c = capsule->center();
                capsule->set_center({c.x, c.y, look->CollisionZ});
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(first)) {
                Vector3 c = sphere->center();
                sphere->set_center({c.x, c.y, look->CollisionZ});
            }
        }
        // The scaled radius becomes the base: 0.5 with a scale of 2 is recorded as 1. A shot with
        // its own size replaces that radius, and the scale then has no effect on it.
        if (look->CollisionScale > 0) {
            if (auto* capsule = dynamic_cast<CapsuleCollider*>(first))
                capsule->set_radius(capsule->radius() * look->CollisionScale);
            else if (auto* sphere = dynamic_cast<SphereCollider*>(first))
                sphere->set_radius(sphere->radius() * look->CollisionScale);
        }
    }
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(first)) {
        baseColliderRadius_ = capsule->radius();
        baseColliderHeight_ = capsule->height();
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(first)) {
        baseColliderRadius_ = sphere->radius();
    }
    ApplyShotSettings(stats);

    // The visual itself is flown when it has no ParticleProjectile or names no ProjectilePrefab.
    // Without a visual there is no copy, but the colliders and timing still work.
    const GameObject* flying = look && look->ProjectilePrefab ? look->ProjectilePrefab.get() : visual;
    if (flying) {
        GameObject& copy = Instantiate(*flying, &transform());
        copy.transform().set_localPosition(Vector3::zero);
        copy.transform().set_localRotation(Quaternion::identity);
        // The copy's whole hierarchy takes the projectile's layer, except for a Granade, whose
        // copy keeps the layers of its template.
        if (stats.ProjectileSpecial != Specials::Granade) {
            int layer = gameObject().layer();
            copy.VisitHierarchy([layer](GameObject& o) { o.set_layer(layer); });
        }
        projectileInstance_ = copy;
        bool keepAudio = !look || look->KeepPrefabsAudio;
        ZTHelper::PrepareProjectileParticlesFirstTime(
            &copy, isSpell_, false, false, look ? look->ProjectileAudio : nullptr, keepAudio, true, false, false);
        if (look && look->ProjectileScaleFactor > 0)
            copy.transform().set_localScale(copy.transform().localScale() * look->ProjectileScaleFactor);
        if (auto* setter = copy.GetComponentInChildren<ProjectileLifetimeSetter>(true))
            setter->SetParticlesLifetime(duration_);
    }
    if (look) {
        explosionPrefab_ = look->ExplosionPrefab;
        explosionAudio_ = look->ExplosionAudio;
        templateExplosionScale_ = look->ExplosionScaleFactor;
    }
    explosionScaleFactor_ = templateExplosionScale_;
    // Comes last so that the search for audio sources also reaches those in the flight copy.
    InitProjectileSounds();
}

void ProjectilePhysicsController::InitProjectileSounds() {
    try {
        for (AudioSource* source : gameObject().GetComponentsInChildren<AudioSource>(true)) {
            source->spatialBlend = 1.0f;
            source->minDistance = 10;
            source->maxDistance = 150;
            source->set_volume(1.0f);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init projectile SFX: ") + e.what());
    }
}

// Launches the instance. The object may have flown before, so its counters and flags are set back
// before it becomes active. ApplyProjectileForce comes last because subclasses aim from the final
// position and rely on hitMask_, targetPosition_ and targetRadius_ being set.
void ProjectilePhysicsController::ActivateFromPool(CharBaseController* attacker, GameObject* target,
                                                   const ProjectileStats& stats, Vector3 targetPosition,
                                                   float targetRadius, Transform* muzzleSpawnParent,
                                                   const std::shared_ptr<GameCardSpell>& spell,
                                                   const std::string& projectileAttackId, float damageFactor,
                                                   bool isBounce, const std::shared_ptr<GameCardSpell>& rangerHitSpell,
                                                   bool isAdditionalArrow) {
    attackerController_ = attacker;
    target_ = target;
    projectileStats_ = stats;
    ProjectileAttackId = projectileAttackId;
    isBounce_ = isBounce;
    isAdditionalArrow_ = isAdditionalArrow;
    rangerHitSpell_ = rangerHitSpell;
    targetPosition_ = targetPosition;
    targetRadius_ = targetRadius;
    spell_ = spell;
    // 0 is read as "not given" and becomes 1, so a caller cannot pass 0 to cancel the damage.
    DamageFactor = damageFactor == 0 ? 1.0f : damageFactor;
    hitTarget_ = nullptr;
    currentLifeTime_ = currentColliderDelayActivation_ = currentColliderLifeTime_ = 0;
    currentActivationIdx_ = 0;
    currentActivationTimer_ = currentDeactivationTimer_ = 0;
    activationCycleComplete_ = false;
    isExploding_ = isExploded_ = hasCreatedHitEffects_ = false;
    // An earlier shot's damaging hit set the delay to 0; this shot starts from the visual's delay again.
    destroyProjectileDelay_ = templateDestroyDelay_;
    explosionScaleFactor_ = templateExplosionScale_;
    isInitialized_ = true;
    isSpell_ = spell != nullptr;
    mainHitEffect_ = spell ? spell->MainHitEffect() : nullptr;
    ApplyShotSettings(stats);

    // Must follow ApplyShotSettings, whose mesh rebuild leaves that collider enabled. With a delay
    // or a list of delays, the colliders start off, the sound is stopped and Update switches them
    // on later; otherwise they are live at once.
    SetColliderEnabled(!(colliderDelayActivation_ > 0 || !colliderDelayActivations_.empty()),
                       colliderDelayActivation_ > 0 || !colliderDelayActivations_.empty());

    // Drops the points of the last flight, which could otherwise draw a streak from the old impact
    // to the new start.
    if (auto* trail = gameObject().GetComponentInChildren<TrailRenderer>(true)) trail->Clear();
    gameObject().SetActive(true);
    ZTHelper::PrepareProjectileFromPool(&gameObject(), isAdditionalArrow);

    // hitMask_ holds what the shot collides with, targetMask_ what it may affect. Ally spells use
    // one mask for both, so other layers do not stop them. Everything else, including a spell
    // without a main hit effect, takes the attacker's two attack masks, so it can also be stopped
    // by something that is no target.
    if (attacker) {
        Targets aim = mainHitEffect_ ? mainHitEffect_->Target : Targets::Enemy;
        if (isSpell_ && !mainHitEffect_) LogHelper::LogDebug("--- ERROR SPELL PROJECTILE WITHOUT ON HIT EFFECT");
        if (isSpell_ && aim == Targets::Ally) {
            hitMask_ = targetMask_ = attacker->SpellAllyAndSelfTargetMask();
        } else if (isSpell_ && aim == Targets::AllyOnly) {
            hitMask_ = targetMask_ = attacker->SpellAllyTargetMask();
        } else {
            hitMask_ = attacker->AttackHitMask();
            targetMask_ = attacker->AttackTargetMask();
        }
    } else {
        // An empty mask lets nothing through OnTriggerEnter, so in this class such a shot lasts
        // until its lifetime ends.
        hitMask_ = targetMask_ = 0;
    }

    CreateMuzzle(muzzleSpawnParent);
    if (auto* trail = gameObject().GetComponentInChildren<TrailRenderer>(true)) trail->emitting = true;
    if (auto* sequence = gameObject().GetComponentInChildren<SpellParticlesController>(true)) sequence->Initialize();
    if (projectileInstance_) {
        projectileInstance_->transform().set_rotation(transform().rotation());
        projectileInstance_->transform().set_localPosition(Vector3::zero);
        projectileInstance_->transform().set_localRotation(Quaternion::identity);
    }
    if (IsAreaOrLineKind() && attacker) ParentToCaster();
    if (mainHitEffect_ && mainHitEffect_->EffectScale > 0) {
        // A template scale of 2 and an effect scale of 1.5 give 3. A template scale of 0 means
        // "unchanged", so the effect scale is then used alone instead of being multiplied to 0.
        float scale = mainHitEffect_->EffectScale;
        explosionScaleFactor_ = templateExplosionScale_ > 0 ? templateExplosionScale_ * scale : scale;
    }
    ApplyProjectileForce();
}

// Needs an attacker, which the caller has tested. Spawn positions not listed here leave the field
// standing in the world. Default keeps its present place and turn relative to the caster,
// DefaultFollowCaster also takes the caster's rotation, and GroundFollowCaster takes both position
// and rotation.
void ProjectilePhysicsController::ParentToCaster() {
    Positions at = projectileStats_.ProjectileSpawnPosition;
    if (at != Positions::Default && at != Positions::GroundFollowCaster && at != Positions::DefaultFollowCaster &&
        at != Positions::SpellTip)
        return;
    Transform& caster = attackerController_->transform();
    transform().SetParent(&caster, true);
    if (at == Positions::GroundFollowCaster) {
        transform().set_localPosition(Vector3::zero);
        transform().set_localRotation(Quaternion::identity);
    } else if (at == Positions::DefaultFollowCaster) {
        transform().set_localRotation(Quaternion::identity);
    } else if (at == Positions::SpellTip) {
        // The field is already under the caster, so it still follows when no tip is found.
        if (Transform* tip = SceneObjectExtensions::FindChildRecursive(&caster, "SPELL_TIP")) {
            transform().SetParent(tip, true);
            transform().set_localPosition(Vector3::zero);
            transform().set_localRotation(Quaternion::identity);
        } else {
            LogHelper::LogDebugError("SPELL_TIP game object not found on caster controller!");
        }
    }
}

// Switches the listed colliders together and ties the spell's activation sound to switching on, so
// a shot with several pulses plays it at each one. Weapon shots, an empty sound name and muted
// sound return before any clip is looked up.
void ProjectilePhysicsController::SetColliderEnabled(bool enabled, bool disableSound) {
    for (const auto& collider : Colliders)
        if (collider) collider->set_enabled(enabled);
    auto* source = gameObject().GetComponent<AudioSource>();
    if (disableSound && source) {
        source->Stop();
        source->set_enabled(false);
    }
    if (!enabled || !isSpell_ || !spell_ || spell_->SfxOnColliderActivated.empty() || !ZTHelper::IsSoundOn()) return;
    PoolManager* pool = ScenePool();
    auto clip = pool ? pool->GetAudioClip("Sounds/Sfx/Spells/" + spell_->SfxOnColliderActivated) : nullptr;
    if (!clip) {
        LogHelper::LogDebug("SPELL SFX NOT FOUND: " + spell_->SfxOnColliderActivated);
        return;
    }
    if (!source) source = &gameObject().AddComponent<AudioSource>();
    // A delayed launch disabled this source, so it has to be enabled again before it can play.
    source->set_enabled(true);
    source->loop = false;
    source->playOnAwake = false;
    source->set_clip(clip);
    source->Play();
}

// Gives one push along the forward axis, and nothing in this class steers afterwards. With speed 0
// or no rigidbody the shot stays where it was placed or attached. Subclasses that move the
// transform themselves replace this method.
void ProjectilePhysicsController::ApplyProjectileForce() {
    if (projectileStats_.ProjectileSpeed == 0 || !rb_) return;
    rb_->AddForce(transform().forward() * projectileStats_.ProjectileSpeed * baseSpeed);
}

// Failures are caught here, so a broken muzzle effect does not keep the projectile from being
// launched.
void ProjectilePhysicsController::CreateMuzzle(Transform* muzzleSpawnParent) {
    try {
        ParticleProjectile* look = projectileParticles_.get();
        PoolManager* pool = ScenePool();
        if (!look || !look->MuzzlePrefab || !pool) return;
        bool isNew = false;
        GameObject* muzzle =
            pool->GetProjectileMuzzle(projectileStats_.ProjectileType, look->MuzzlePrefab.get(), isNew);
        if (!muzzle) return;
        auto* follow = muzzle->GetComponent<CopyPositionOnUpdate>();
        if (muzzleSpawnParent) {
            if (!follow) follow = &muzzle->AddComponent<CopyPositionOnUpdate>();
            follow->referenceTransform = muzzleSpawnParent;
            muzzle->transform().SetPositionAndRotation(muzzleSpawnParent->position(), muzzleSpawnParent->rotation());
        } else {
            // A reused muzzle may still follow an earlier shooter; left in place, the component
            // would pull it away from this shot.
            if (follow) DestroyImmediate(follow);
            muzzle->transform().set_position(transform().position());
            muzzle->transform().set_localRotation(transform().localRotation());
        }
        // The scale multiplies the current size, so only a new muzzle gets it: a factor of 2
        // applied at each reuse would give 2, 4, 8.
        if (isNew) {
            if (look->MuzzleScaleFactor > 0)
                muzzle->transform().set_localScale(muzzle->transform().localScale() * look->MuzzleScaleFactor);
            ZTHelper::PrepareProjectileParticlesFirstTime(muzzle, false, true, false, look->MuzzleAudio,
                                                          look->KeepPrefabsAudio, true, false, isAdditionalArrow_);
        } else {
            ZTHelper::PrepareProjectileFromPool(muzzle, isAdditionalArrow_);
        }
        // Both turns add to the rotation set above, so they do not build up over reuse.
        if (look->InvertMuzzle) muzzle->transform().Rotate(Vector3::up, 180);
        if (look->RotateMuzzle.sqrMagnitude() >= 1e-10f) muzzle->transform().Rotate(look->RotateMuzzle);
        GameUtils::AddDestroyFromPoolTimed(*muzzle, 1.0f);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating muzzle: ") + e.what());
    }
}

// Does nothing once a hit is pending, so a lifetime that would run out during explosionDelay
// cannot explode the shot early.
void ProjectilePhysicsController::Update() {
    if (!isInitialized_ || isExploding_ || isExploded_) return;
    try {
        float dt = Time::deltaTime();
        currentLifeTime_ += dt;
        if (currentLifeTime_ >= duration_) {
            Explode(true, true);
            return;
        }
        // A single window: the delay is counted first, and only when it is over does the time to
        // switch-off begin. One frame advances just one of the two counters.
        if (colliderDelayActivations_.empty()) {
            if (colliderDelayActivation_ > 0 && currentColliderDelayActivation_ < colliderDelayActivation_) {
                currentColliderDelayActivation_ += dt;
                if (currentColliderDelayActivation_ >= colliderDelayActivation_) SetColliderEnabled(true, false);
            } else if (colliderDuration_ > 0 && currentColliderLifeTime_ < colliderDuration_) {
                currentColliderLifeTime_ += dt;
                if (currentColliderLifeTime_ >= colliderDuration_) SetColliderEnabled(false, false);
            }
        } else if (!activationCycleComplete_) {
            // This timer is not reset between pulses, so each delay counts from the launch and the
            // list should ascend. Delays of 0.5 and 1.2 open the colliders at about those times,
            // each for about 0.15 seconds. An entry that falls due during a pulse waits until that
            // pulse has closed.
            currentActivationTimer_ += dt;
            if (currentDeactivationTimer_ > 0) {
                currentDeactivationTimer_ -= dt;
                if (currentDeactivationTimer_ <= 0) {
                    SetColliderEnabled(false, false);
                    // After the last pulse the index equals the list's size; the flag keeps the
                    // next frame from reading past the end.
                    if (currentActivationIdx_ >= static_cast<int>(colliderDelayActivations_.size()))
                        activationCycleComplete_ = true;
                }
            } else if (currentActivationTimer_ >= colliderDelayActivations_[currentActivationIdx_]) {
                SetColliderEnabled(true, false);
                currentDeactivationTimer_ = PulseLength;
                ++currentActivationIdx_;
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error projectile update: ") + e.what(), this);
    }
}

// Trigger colliders never count as hits. For a spell, a target whose id the effect already lists
// is passed over too, so a second collider of the same character does not bring a second hit.
// Objects without an id are not filtered this way.
bool ProjectilePhysicsController::IsTargetIgnored(Collider& other) const {
    if (other.isTrigger()) return true;
    if (!isSpell_ || !mainHitEffect_ || mainHitEffect_->HitTargets.empty()) return false;
    std::string id = IdentityOf(other);
    return !id.empty() && mainHitEffect_->ContainsHitTargetId(id);
}

// Applies the spell while the shot lives on, so no explosion template is passed. The flag later
// lets Explode remove an expired field that has already struck something without a final
// explosion.
void ProjectilePhysicsController::ApplySpellHitTo(GameObject& object) {
    if (GameScene* scene = Scene())
        scene->ApplyHitSpellEffects(attackerController_.get(), &object, spell_, transform().position(), nullptr,
                                    nullptr, 0);
    hasCreatedHitEffects_ = true;
}

void ProjectilePhysicsController::OnTriggerEnter(Collider& other) {
    if (!isInitialized_ || isExploding_ || isExploded_ || IsTargetIgnored(other)) return;
    int layer = other.gameObject().layer();
    if (!GameUtils::LayerInMask(layer, hitMask_)) return;
    // An unstoppable spell applies itself to each target it enters and carries on. Anything else
    // in hitMask_ ends it, unless it is an area or line kind, which ignores such contacts.
    if (isSpell_ && mainHitEffect_ && mainHitEffect_->SpecialEffect == ZTConsts::SpellSpecialEffects::Unstoppable) {
        if (IsTargetLayer(layer))
            ApplySpellHitTo(other.gameObject());
        else if (!IsAreaOrLineKind())
            Explode(true, false);
        return;
    }
    // Set before any waiting, so further contacts and Update stay out during explosionDelay. If
    // the object struck is no target, hitTarget_ stays empty and Explode handles an impact without
    // a victim.
    isExploding_ = true;
    if (IsTargetLayer(layer)) hitTarget_ = other.gameObject();
    if (explosionDelay > 0)
        StartPausableCoroutine(DelayedExplode(explosionDelay));
    else
        Explode(true, false);
}

// Called repeatedly while an overlap lasts, so a field can strike a character standing in it again
// once that character's entry in the effect has expired. It needs a ReApplyAfterTime above 0, and
// only characters are struck again this way.
void ProjectilePhysicsController::OnTriggerStay(Collider& other) {
    try {
        if (!isInitialized_ || isExploded_ || !isSpell_ || !IsAreaOrLineKind() || !mainHitEffect_ ||
            mainHitEffect_->ReApplyAfterTime <= 0)
            return;
        if (!GameUtils::LayerInMask(other.gameObject().layer(), targetMask_)) return;
        auto* character = other.gameObject().GetComponentInParent<CharBaseController>(true);
        if (!character || !character->Char || !mainHitEffect_->IsHitTargetExpired(character->Char->CharId)) return;
        ApplySpellHitTo(other.gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in projectile trigger stay: ") + e.what());
    }
}

Routine ProjectilePhysicsController::DelayedExplode(float delay) {
    co_await WaitForSeconds{delay};
    Explode(true, false);
}

void ProjectilePhysicsController::StopTrails() {
    if (auto* trail = gameObject().GetComponentInChildren<TrailRenderer>(true)) {
        trail->Clear();
        trail->emitting = false;
    }
}

// Gives null without a pool or a template, or when the pool returns nothing; for weapon shots
// Explode reports this to the scene as hasExplosion. As with the muzzle, the scale is multiplied
// in, so only a new object receives it.
GameObject* ProjectilePhysicsController::TakeExplosion(Vector3 at) {
    PoolManager* pool = ScenePool();
    if (!pool || !explosionPrefab_) return nullptr;
    bool isNew = false;
    GameObject* explosion =
        pool->GetProjectileExplosion(projectileStats_.ProjectileType, explosionPrefab_.get(), isNew);
    if (!explosion) return nullptr;
    explosion->transform().set_position(at);
    if (isNew) {
        if (explosionScaleFactor_ > 0)
            explosion->transform().set_localScale(explosion->transform().localScale() * explosionScaleFactor_);
        GameUtils::AddDestroyFromPoolTimed(*explosion, 1.0f);
        ZTHelper::PrepareProjectileParticlesFirstTime(explosion, false, false, true, explosionAudio_,
                                                      projectileParticles_ && projectileParticles_->KeepPrefabsAudio,
                                                      true, false, isAdditionalArrow_);
    } else {
        ZTHelper::PrepareProjectileFromPool(explosion, isAdditionalArrow_);
    }
    return explosion;
}

// The common end of weapon and spell shots. createExplosion matters only to weapons, which take
// their effect from the pool here, while spells hand the explosion template to the scene.
// isExpiredDuration matters only to area and line spells.
void ProjectilePhysicsController::Explode(bool createExplosion, bool isExpiredDuration) {
    if (isExploded_) return;
    isExploded_ = true;
    // A launch adds its push to the velocity the body still has, so a reused projectile must be
    // brought to rest here.
    if (rb_ && !rb_->isKinematic()) rb_->set_velocity(Vector3::zero);
    StopTrails();
    GameScene* scene = Scene();
    if (!isSpell_) {
        bool hasExplosion = createExplosion && TakeExplosion(transform().position()) != nullptr;
        if (hitTarget_ && scene) {
            auto result = scene->HandleRangedAttack(attackerController_.get(), hitTarget_.get(), *this, hasExplosion);
            // A hit that did damage sets off the ranger spell, if there is one, and removes the
            // projectile without delay. After a harmless hit or a miss it stays for the visual's
            // delay.
            if (result && result->IsDamaged) {
                if (rangerHitSpell_)
                    scene->ApplyHitRangerEffects(attackerController_.get(), hitTarget_.get(), rangerHitSpell_,
                                                 transform().position());
                destroyProjectileDelay_ = 0;
            }
        }
        // Does not depend on a direct hit: a shot that struck scenery or ran out still affects its
        // surroundings, with a null hitTarget_.
        if (projectileStats_.AoERange > 0 && scene)
            scene->HandleRangedAttackAoE(attackerController_.get(), hitTarget_.get(), *this, hasExplosion,
                                         projectileStats_.AoERange);
        DoDestroy(destroyProjectileDelay_);
        return;
    }
    // A field that merely ran out disappears without effects, unless its spell forces an explosion
    // and nothing was struck before. The forced explosion has no target, so the scene receives
    // null for it.
    if (IsAreaOrLineKind() && isExpiredDuration) {
        if (!spell_ || !spell_->ForceExplosionOnExpiration || hasCreatedHitEffects_) {
            DoDestroy(0);
            return;
        }
        hitTarget_ = nullptr;
    }
    if (scene)
        scene->ApplyHitSpellEffects(attackerController_.get(), hitTarget_.get(), spell_, transform().position(),
                                    explosionPrefab_.get(), explosionAudio_, explosionScaleFactor_);
    DoDestroy(0);
}

// A pooled projectile is only switched off, which keeps the visual and base sizes from Initialize
// for the next launch. Others are destroyed.
void ProjectilePhysicsController::DoDestroy(float delay) {
    if (!IsPooled) {
        Destroy(&gameObject(), delay);
        return;
    }
    if (delay > 0)
        StartRoutine(DeactivateAfter(delay));
    else
        gameObject().SetActive(false);
}

// The projectile stays visible during the wait but causes no more hits, as isExploded_ is already
// set.
Routine ProjectilePhysicsController::DeactivateAfter(float delay) {
    co_await WaitForSeconds{delay};
    gameObject().SetActive(false);
}

}  // namespace kvl
