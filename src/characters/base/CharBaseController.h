#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/base/CharAnimatedController.h"
#include "core/consts/ZTConsts.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class AnimatorOverrideController;
class GameCardSpell;
class GameCardSpellParticle;
class ProjectileStats;
class WeaponTrail;
class CharAnimations;
class CharRagdoll;
class CharIKController;
class CharSounds;
class FloatingTextFollower;
class GameCardEquipment;
class GameObject;
class GameScene;
class LevelCharacter;
class MountPoints;
class NavMeshObstacle;
class Rigidbody;
class WeaponController;

// The scene component of one fighting character: binds its rules record to its scene object, builds its
// model, mounts, weapon visuals, animation tables and sounds, and keeps its combat-mode, turning and
// movement animation state. Health, stun and the effects of heals are further operations of the same class.
class CharBaseController : public CharAnimatedController {
public:
    std::shared_ptr<LevelCharacter> Char;        // the character's rules record
    std::string AttackedByProjectileAttackId;    // the last projectile attack that damaged this character
    std::shared_ptr<CharSounds> sounds;          // the character's sounds; each copy of a character owns its own
    std::shared_ptr<CharAnimations> animations;  // the character's animation tables
    Ref<Rigidbody> rb;
    Ref<CharIKController> ikController;
    RoutineHandle ikActivateCoroutine;  // the pending hand-IK routine of the current attack
    Ref<FloatingTextFollower> floatingTextFollow;
    Ref<MountPoints> mountPoints;
    Ref<NavMeshObstacle> obstacle;
    int attackOption = 0;
    std::string attackId;
    bool isInitialized = false;
    bool isIKActiveWhileMoving = false;
    Ref<GameObject> Visual;              // the instantiated model under the controller's object
    Ref<WeaponController> WeaponVisual;  // the mounted weapon (or the model's own weapon part)
    Ref<WeaponController> ShieldVisual;  // the mounted shield
    bool canAction = true;               // false while an action lock runs
    bool isUnderAttack = false;          // a non-hero lost health; the AI reads and clears it
    Quaternion targetRotation = Quaternion::identity;
    bool hasTargetRotation = false;
    bool hasUsedTip2 = false;
    bool IsCombatMode = false;      // the animation is in combat mode
    bool IsAttackingMelee = false;  // the running action is a melee attack
    RoutineHandle combatModeUpdateCouroutine;

    // ---- ragdoll ----
    std::shared_ptr<CharRagdoll> ragdoll;  // the model's bone bodies, when it has a complete set

    // The collider and hit values the combat code reads; each family of characters sets its own.
    float ColliderHeight = 2.0f;
    float ColliderRadius = 0.5f;
    std::vector<float> HitYRange;  // empty, or the lowest and highest hit height as fractions of the height
    float BloodScale = 1.0f;
    float BloodSplatScale = 1.0f;
    Color BloodSplatColor = Color(0.5f, 0, 0, 1);
    bool IsMechanical = false;
    float HitCenterOffset = 0.5f;  // the hit effects place hits at this share of the collider radius

    /// Raised on the killing hit with this character, the attacker (or null), and whether a spell or a
    /// vehicle dealt it. The game scene a character joins listens to it.
    Event<CharBaseController&, CharBaseController*, bool, bool> Died;

    CharBaseController();
    /// A copy (a template instantiated) gets sounds of its own, never the template's.
    CharBaseController(const CharBaseController& other);
    CharBaseController& operator=(const CharBaseController&) = delete;
    ~CharBaseController() override;

    // ---- kinds and state ----
    bool IsHero() const;
    bool IsAlly() const;
    bool IsEnemy() const;
    /// A record exists and it is alive.
    bool IsPlaying() const;
    /// A record exists and it is dead.
    bool IsDead() const;
    bool IsCanAction() const { return canAction; }
    /// The stun or freeze state the animation shows.
    bool IsStunned() const { return isStunned_; }
    /// The record's weapon (firearm while in use, else the weapon slot, else its unarmed weapon).
    std::shared_ptr<GameCardEquipment> Weapon() const;
    std::shared_ptr<GameCardEquipment> Shield() const;
    /// The weapon's attack options, at least 1.
    int MaxAttackOptions() const;

    // ---- virtual slots ----
    /// The blood colour of the hit effects.
    virtual Color BloodColor() const;
    virtual bool IsDisplayController() const { return false; }
    virtual bool AnimUseWalkAsRun() const { return false; }
    virtual bool AnimUseIdleAsCombatIdle() const { return AnimIsNotHumanoid(); }
    virtual bool AnimUseIdleAsStun() const { return AnimIsNotHumanoid(); }
    virtual bool AnimIsHumanoid() const { return !AnimIsNotHumanoid(); }
    /// The main state machine has an avatar that is not humanoid.
    virtual bool AnimIsNotHumanoid() const;
    /// Recomputes the move and animation speed factors (the families do).
    virtual void UpdateSpeedFactor() {}
    /// Marks the auto target (the hero does).
    virtual void SetCurrentTarget(GameObject* autoTarget) { (void)autoTarget; }

    // The layers this character's attacks and spells aim at, hit and ignore. The base aims at nothing.
    virtual int AttackTargetMask() const { return 0; }
    virtual int AttackTargetMaskIncludeVehicles() const { return 0; }
    virtual int AttackHitMask() const { return 0; }
    virtual int AttackMeleeIgnoreMask() const { return 0; }
    virtual int SpellEnemyTargetMask() const { return 0; }
    virtual int SpellEnemyIgnoreTargetMask() const { return 0; }
    virtual int SpellAllyTargetMask() const { return 0; }
    virtual int SpellAllyAndSelfTargetMask() const { return 0; }
    virtual int SpellAllyIgnoreTargetMask() const { return 0; }

    // ---- set-up ----
    /// Builds the record's model under the character at local zero, scaled, looked, layered and animated.
    void InitVisual(int layer);
    /// Moves the model's state machine onto the character's own object.
    virtual void MoveAnimatorIntoController();
    /// Takes the model's "RHand", "LHand" and "LShield" onto the character's mount points.
    virtual void InitMountPoints();
    /// Mounts the weapon and shield visuals, sets up clips, tables and hand IK; leaves combat mode at once.
    virtual void InitEquipment();
    /// The finishing set-up: follower, rigid body, mounts, animators, sounds, equipment.
    virtual void FinishInitialization(bool isUpdate);
    /// Destroys the weapon and shield visuals.
    void DestroyEquipment();
    /// Collects the model's bone bodies under the root bone (none: the skin's own) once; a model without a
    /// complete set keeps no ragdoll.
    void InitRagdoll(Transform* rootBone = nullptr);
    /// A kinematic, gravity-free, fully frozen rigid body.
    void InitRigidBody();
    /// A carving capsule obstacle, disabled until the subclass switches it on.
    void InitNavMeshObstacle(float radius, Vector3 center, float height);
    /// Builds the animation tables for the override controller and card.
    void InitAnimations(const std::shared_ptr<const AnimatorOverrideController>& controller,
                        const std::shared_ptr<GameCardEquipment>& equip);
    void SetWeaponVisualEnabled(bool enabled);
    /// Skin and lighting settings of every skinned mesh; only the hero's update off screen.
    void InitMeshes();
    void SetUpdateOffScreenEnabled(bool enabled);

    // ---- animation state ----
    /// Entering is immediate; leaving waits two frame ends and is cancelled by any newer call.
    void SetCombatMode(bool combatMode, bool immediate);
    void SetMoving(bool moving, float moveSpeed);
    void SetMovingHandsIKActive(bool moving);
    bool IsHandsIKActive() const;
    void DeactivateHandsIK();
    /// Deactivates the hand IK unless an attack's hand-IK routine is pending.
    void TryDeactivateHandsIK();
    /// Starts turning towards the point, in the horizontal plane.
    virtual void LookAt(Vector3 position);
    /// The rotation being turned to, or the current one.
    Quaternion TargetRotation() const;

    // ---- attack figures ----
    /// The lock time of the attack option (below 0: the current one); ranged only for a ranged weapon
    /// unless forceMelee.
    float GetAttackCooldown(int option, bool forceMelee) const;
    /// The collider radius plus the weapon's melee reach (1.2 without a weapon).
    float GetMeleeAttackDistance() const;
    /// The collider radius plus the weapon's ranged reach (1.2 without a weapon).
    float GetRangedAttackDistance() const;
    /// The mean lock time over the weapon's attack options.
    float GetAvgAnimationLength() const;
    /// The record's average damage over the mean lock time; 0 without record, weapon or lock time.
    float GetDamagePerSecond(bool excludeActiveSpells) const;
    /// After 1 s without a newer action than lastAttackId, the combo starts again from its first option.
    Routine CheckSequentialAttacks(std::string lastAttackId);

    /// The outcome of a melee swing on what its arc holds (one entry per collider seen): the primary hit is
    /// the auto target when struck, else the first character, else the first breakable, each reported to the
    /// scene. A hero's critical or killing blow on a character brings the hit stop; its splash share reaches
    /// every other struck character. Returns the primary hit, or null.
    GameObject* ResolveMeleeHit(const std::vector<GameObject*>& struck, CharBaseController* autoTarget,
                                float splashFactor);
    /// The same for an auto target of any kind (a breakable too); after the breakable, a vehicle is struck.
    GameObject* ResolveMeleeHitOn(const std::vector<GameObject*>& struck, GameObject* autoTarget, float splashFactor);
    /// The splash damage each other struck character takes: factor x damage, halves rounded to even.
    static int SplashDamage(float splashFactor, int damageForSplash);
    /// The accuracy in percent of a single shot at the horizontal distance, for the weapon's zero-accuracy
    /// distance: 100 up to 3 m, 0 from that distance on.
    static float ShotAccuracy(float distance, int zeroAccuracyDistance);
    /// The largest random offset along x and z of a shot of that accuracy.
    static float ShotSpread(float accuracy) { return 0.65f * (1.0f - accuracy / 100.0f) + 0.05f; }
    /// The turn in degrees of arrow i of a multi-shot fan: 0, 10, -10, 20, -20, ...
    static float FanAngle(int index);
    /// The wanted spawn point of projectile i of a ring of count around the centre (radius 10 when not
    /// above 0), before it is put on the navigation mesh.
    static Vector3 RingPoint(Vector3 centre, int index, int count, float radius);

    // ---- attacks, casts and launches ----
    // Every attack and cast draws a new attackId; each delayed step carries the id it started with and does
    // nothing once a newer action replaced it.
    void AttackMelee() { Attack(false); }
    void AttackRanged() { Attack(true); }
    /// Auto target, animation, lock, then the melee hit test after the damage delay or the weapon's launch.
    /// A ranged attack with an empty clip reloads instead.
    void Attack(bool isRangedAttack);
    /// Refills a clip weapon after its reload animation; only while the character can act.
    void ReloadWeapon();
    /// The object to attack or cast at, or null (the base finds none).
    virtual GameObject* GetAutoTarget(bool isRangedAttack, bool isSpell);
    /// The weapon visual's swing trails, or null.
    virtual WeaponTrail* WeaponTrailMedium() const;
    virtual WeaponTrail* WeaponTrailHeavy() const;
    /// The action lock of an attack, cast, reload or weapon change: holds canAction false for lockTime, then
    /// gives it back and moves the combo on, unless a newer action (lockAttackId stale) took over.
    virtual Routine LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee,
                                          bool isSpell, bool useCombatMode, std::string lockAttackId);
    /// The melee hit test after animationLength x damageDelayFactor, then ResolveMeleeHit.
    Routine CalculateMeleeAttack(float animationLength, float damageDelayFactor, Ref<GameObject> target,
                                 std::string lockAttackId);

    /// Plays the spell's cast, schedules its projectile, caster effects and on-cast effects, pays its mana and
    /// starts its cooldown and lock. castOption is 1-based.
    virtual void CastSpell(std::shared_ptr<GameCardSpell> spell, int castOption);
    /// Starts the spell's projectile (none without a projectile type); projectileDelay receives its delay.
    void CreateSpellProjectile(const std::shared_ptr<GameCardSpell>& spell, Vector3 sourcePosition, GameObject* target,
                               Vector3 targetPosition, float targetRadius, float effectDelay, float animationLength,
                               float& projectileDelay, bool isBounce);
    /// The caster's immediate sound, then after the delay its particles, shake and cast sound.
    Routine CreateSpellCasterEffects(std::shared_ptr<GameCardSpell> spell, float delay, float projectileDelay);
    /// Spawns the particles on this character.
    void CreateSpellEffects(std::vector<GameCardSpellParticle>& particles);

    /// After the delay, launches the projectiles of the stats from the pool: one shot with the accuracy
    /// spread, the multi-shot fan of arrows, or the spell's ring; then one clip round and the hero's shake.
    Routine CreateProjectile(Vector3 sourcePosition, Ref<GameObject> target, Vector3 targetPosition, float targetRadius,
                             float delay, ProjectileStats stats, std::shared_ptr<GameCardSpell> spell,
                             std::shared_ptr<GameCardEquipment> weapon, std::string lockAttackId,
                             ZTConsts::CameraShakeStrength cameraShakeStrength, bool isBounce);
    /// The weapon's launch.
    Routine CreateProjectile(Ref<GameObject> target, Vector3 targetPosition, float targetRadius, float delay,
                             std::string lockAttackId);
    /// Where a projectile of the stats leaves the character; spawnParent receives the weapon tip it rides.
    Vector3 GetProjectileSpawnPosition(const ProjectileStats* stats, Vector3 targetPosition, Transform*& spawnParent);
    /// The ground under the target point plus the stats' offset.
    Vector3 GetProjectileSpawnPositionOnGround(const ProjectileStats& stats, Vector3 targetPosition);

    // ---- health, stun and effects ----
    /// Takes the amount from the record; on the killing hit raises Died once. True only on the killing hit.
    virtual bool RemoveHealthPoints(int amount, CharBaseController* attacker, bool isSpell, bool isVehicle);
    /// Follows the record's stun and freeze effects in the animation.
    virtual void CheckStunned();
    /// Recomputes the record's regeneration rates and derived stats.
    void UpdateRegenValues();
    void Blink() {}
    /// The floating heal text of the amount (the spell's look when isSpell), and the heal particle when asked.
    void CreateHealEffect(int amount, bool playParticles, bool isSpell);
    /// The floating restore-magic text of the amount, and the mana particle when asked.
    void CreateManaEffect(int amount, bool playParticles);
    /// The effect "Particles/Effects/<name>" under the character at local zero; null when missing.
    GameObject* CreateEffect(const std::string& name);

    // ---- model variants ----
    void LoadCurrentModel(std::string_view prefix, std::string_view model);
    static void ActivateRenderer(GameObject& parent, bool active, const std::vector<std::string>& items);
    static void DeactivateAllRenderers(GameObject& parent, const std::vector<std::string>& exceptions);
    static void DestroyInactiveRenderers(GameObject& parent);
    /// With the chance in percent, activates one of the items drawn uniformly; its index, else -1.
    static int RandomActivateRenderer(GameObject& parent, int pct, const std::vector<std::string>& items);
    static void RandomMaterial(GameObject& parent, std::string_view rendererName);

    // ---- identity ----
    /// Same character id; false for null or a destroyed controller.
    bool Equals(const CharBaseController* other) const;
    /// Both none, or both alive with the same character id. Kept references are Refs, which read as none
    /// once their character is destroyed, so a destroyed character never equals a living one.
    static bool Same(const CharBaseController* a, const CharBaseController* b);

    /// The game scene this character has joined (GameScene::AddCharacter), or null.
    GameScene* Scene() const { return scene_.get(); }

    void OnEnable() override;
    void LateUpdate() override;

protected:
    /// Forgets the stun state without touching the animation (a revive restarts it).
    void ClearStunned() { isStunned_ = false; }
    std::pair<float, float> DialogueEffectOffset() const override {
        return {0.5f * ColliderHeight, ColliderRadius + 0.6f};
    }

private:
    friend class GameScene;
    Routine CombatModeOffRoutine();
    Routine MoveSpeedFactorRoutine();
    void DoUpdateCombatMode(bool combatMode);
    void SetMoveSpeedFactor();
    void InitHandsIK();
    Routine ActivateHandsIKRoutine(std::string animationName, float animationLength);
    Routine MeleeTrailRoutine(float animationLength, int option, std::string lockAttackId);
    Routine ReloadRoutine(float length);
    Ref<GameScene> scene_;
    bool isStunned_ = false;
};

}  // namespace kvl
