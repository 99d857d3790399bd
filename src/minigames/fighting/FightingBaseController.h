#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/animation/Animator.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Routine.h"
#include "minigames/fighting/FightingBodyCollider.h"
#include "minigames/fighting/FightingCharAnimations.h"
#include "minigames/fighting/FightingCharSounds.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class FightingHitCollider;
class LevelCharacter;

// A fist fighter: moves along x only, punches with three attack types, holds a block, takes hits and drives
// every animator of its model. A hit is decided by reach: a fixed share of the way into the attack, the gap
// between the two bodies is measured against the weapon's reach.
class FightingBaseController : public CoroutineBehavior {
public:
    using AttackTypes = ZTConsts::Fighting::AttackTypes;

    /// What each attack type does.
    struct AttackStats {
        AttackTypes Type;
        float LockTime;          // seconds the attacker can neither act nor move
        float BlockedExtraLock;  // more seconds when the attack met a block
        int HurtSfxIndex;        // the struck fighter's hurt sound
        const char* Clip;        // the clip stretched over the lock time
        const char* HitTrigger;  // the struck fighter's trigger when not blocked
        float CameraShake;       // the camera's shake when it lands unblocked
    };
    /// The row of an attack type (PunchL for a value outside the table).
    static const AttackStats& StatsOf(AttackTypes type);
    /// The hit check comes at this share of the lock time.
    static constexpr float kHitCheckFactor = 0.2f;
    /// The shake and effect scale of a blocked hit, whatever its type.
    static constexpr float kBlockedShake = 0.5f;
    static constexpr float kBlockedEffectScale = 0.3f;

    std::string CharId;
    std::shared_ptr<LevelCharacter> Char;
    bool isInitialized = false;
    Ref<kvl::MountPoints> mountPoints;
    Ref<Rigidbody> rb;
    Ref<FightingBaseController> TargetController;
    std::vector<Ref<Animator>> animators;
    Ref<Animator> mainAnimator;
    std::shared_ptr<FightingCharAnimations> animations;  // shared only so that a template copies
    std::shared_ptr<FightingCharSounds> sounds;
    bool IsBlockingH = false;
    bool IsAttacking = false;
    bool IsAttackBlocked = false;
    AttackTypes AttackType = AttackTypes::PunchL;
    std::string AttackId;
    bool canAction = true;
    bool canMove = true;
    bool isMoving = false;
    float currSpeed = 0;
    Ref<FightingBodyCollider> bodyCollider;
    Ref<GameObject> WeaponVisual;
    float WeaponSizeLength = 0;
    Ref<GameObject> ShieldVisual;
    int HPCurrent = 0;
    int HPMax = 100;
    float MoveSpeed = 3;
    int DamageLow = 4;
    int DamageMed = 8;
    int DamageHigh = 12;

    bool IsBlocking() const { return IsBlockingH; }
    bool IsDead() const { return HPCurrent <= 0; }
    /// The body capsule's height times its object's local y scale (0 without a body).
    float ColliderHeight() const;
    /// The body capsule's radius times its object's local x scale (0 without a body).
    float ColliderRadius() const;
    /// The damage field of an attack type.
    int DamageOf(AttackTypes type) const;

    /// The same fighter: another one with the same id.
    virtual bool Equals(const FightingBaseController* other) const;
    /// Null-aware comparison through Equals.
    static bool AreSame(const FightingBaseController* a, const FightingBaseController* b);

    virtual bool IsHero() const = 0;
    virtual std::string SfxWin() const = 0;
    virtual std::string SfxDeath() const = 0;
    virtual std::string SfxHurtLow() const = 0;
    virtual std::string SfxHurtMed() const = 0;
    virtual std::string SfxHurtHigh() const = 0;
    virtual std::string SfxAttackLow() const = 0;
    virtual std::string SfxAttackMed() const = 0;
    virtual std::string SfxAttackHigh() const = 0;
    virtual std::string SfxBlockMed() const = 0;
    /// Once: identity, body, mount points, animators, clip lengths and sounds.
    virtual void Initialize();
    /// Full health.
    virtual void InitForNewGame();
    /// Keeps the attacker locked for the attack (longer when it was blocked), then frees it.
    virtual Routine LockMovementAndAttack(float lockTime, std::string lockAttackId, AttackTypes attackType);
    /// Told by the attacker when this fighter's block stopped its punch.
    virtual void HasBlockedAttack() {}

    /// Mounts the weapon (and the shield, when given) templates on the model and keeps the reach.
    void InitWeapon(const std::string& weaponTemplate, float weaponSizeLength, const std::string& shieldTemplate);
    /// The capsule on the visual becomes the body, its radius 1.5 times wider.
    void InitBodyCollider(GameObject& visual);
    void AttackMelee(AttackTypes attackType);
    void RemoveHealthPoints(FightingBaseController& attacker, AttackTypes attackType, bool isAttackBlocked);
    void CreateHitEffect(FightingBaseController& attacker, AttackTypes attackType, bool isAttackBlocked);
    void CreateHitAnimation(FightingBaseController& attacker, AttackTypes attackType, bool isAttackBlocked);
    void AttackWasBlocked() { IsAttackBlocked = true; }
    void StopMoving();
    void PlayDeathSfx();
    void PlayWinSfx();

    void animatorSetBool(const std::string& name, bool value);
    void animatorSetFloat(const std::string& name, float value);
    void animatorSetInteger(const std::string& name, int value);
    void animatorSetTrigger(const std::string& name);
    void animatorPlay(const std::string& state);
    void animatorSetSpeed(float value);
    void animatorSetEnabled(bool value);
    void animatorApplyRootMotion(bool value);

    void LateUpdate() override;

protected:
    void InitAnimators();
    void CheckAnimators();
    void InitAnimations();
    void InitSounds();
    Routine HitCheck(float lockTime, AttackTypes attackType);
    /// The body's handler of a striking part; hits are decided by reach, so it takes no action.
    void BodyCollider_HitColliderEnter(FightingBodyCollider& body, FightingHitCollider& hit);

private:
    template <typename F>
    void ForEachAnimator(F&& apply);
};

}  // namespace kvl
