#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/base/CharBaseController.h"
#include "characters/base/CharHealthBar.h"
#include "characters/population/CharsSpawnProperties.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Routine.h"
#include "rules/characters/Enemy.h"
#include "world/effects/DissolveEffect.h"

namespace kvl {

class AICharge;
class AICover;
class AIFallback;
class AIFlee;
class AIFollow;
class AILookAt;
class AIPedestrianBehavior;
class AIGenericNpc;
class AIPursue;
class AIRunAway;
class AIStats;
class AITarget;
class AIWander;
class CharTargetController;
class GameCardSpell;
class GameCardSpellEffect;

// A place in the list of every AI-driven character alive, held from construction (a copy takes a place of
// its own) to destruction, so that asking after them walks the characters, not the scene.
class EnemyRosterEntry {
protected:
    EnemyRosterEntry();
    EnemyRosterEntry(const EnemyRosterEntry&);
    EnemyRosterEntry& operator=(const EnemyRosterEntry&) { return *this; }
    ~EnemyRosterEntry();
    /// The places taken, in the order they were taken.
    static const std::vector<EnemyRosterEntry*>& Roster();
};

// Every AI-driven character: enemies, guards, bystanders, summons and, through the ally controller, the
// hero's companions. It is set up from its record, sleeps until activated, notices targets by sight and
// distance or is woken by the rest of the game, and then runs one behaviour per AI status each frame.
class EnemyController : public CharBaseController, private EnemyRosterEntry {
public:
    enum class AIStatuses : int {
        None = 0,
        Idle = 1,
        Wander = 2,
        Cover = 3,
        Pursue = 4,
        Attack = 5,
        Fallback = 6,
        Reposition = 7,
        Flee = 8,
        Follow = 9,
        Spell = 10,
        Charging = 11,
        Pedestrian = 12,
        GenericNpc = 13,
        RunAway = 14,
    };

    // A move asked of the character: the offset and the seconds it takes.
    struct PositionalForce {
        Vector3 offset;
        float time = 0;
    };

    static constexpr float RECALCULATE_TARGET_TIME = 2;  // seconds between target re-checks in a fight
    // The wait before a wake-up takes effect: after the wake mark (or on a hit), and otherwise.
    static constexpr float WakeUpDelays[2] = {0.4f, 0.01f};

    std::shared_ptr<AIStats> Stats;
    std::shared_ptr<CharsSpawnProperties> SpawnProperties;  // none for characters made by quests or scripts
    Ref<NavMeshAgent> agent;
    Ref<CapsuleCollider> charCollider;
    Ref<CapsuleCollider> triggerCollider;  // allies only
    std::shared_ptr<AIFollow> follow;
    std::shared_ptr<AIWander> wander;
    std::shared_ptr<AICover> cover;
    std::shared_ptr<AIPursue> pursue;
    std::shared_ptr<AILookAt> lookAt;
    std::shared_ptr<AIFallback> fallback;
    std::shared_ptr<AIFlee> flee;
    std::shared_ptr<AICharge> charge;
    std::shared_ptr<AIPedestrianBehavior> pedestrian;
    std::shared_ptr<AIGenericNpc> genericNpc;
    std::shared_ptr<AIRunAway> runAway;  // kept after the run ends: a passive character that ran once runs again
    std::shared_ptr<CharTargetController> attackTarget;
    Ref<DissolveEffect> dissolver;
    bool wakeEffectCreated = false;  // once per object, never cleared
    float checkSightTime = 0;
    float checkSightInterval = ZTConsts::CharParams::CheckSightInterval;
    float checkTargetTime = 0;
    float checkDistanceInterval = ZTConsts::CharParams::CheckDistanceInterval;
    float checkSpellTime = 0;
    float checkSpellInterval = ZTConsts::CharParams::CheckSpellInterval;
    float currentCoverTimeToReach = 0;
    float currentCoverTimeInCover = 0;
    int sequentialAttacksCounter = 0;
    float currentAttackCooldown = 0;
    float attackTime = 0;
    float recalculateTargetTime = 0;
    bool physicsEnabled = false;
    bool IsDisabled = false;
    bool IsPaused = false;
    bool IsPooled = false;  // a pedestrian of the traffic pool
    std::shared_ptr<std::vector<Ref<GameObject>>> targetDestinations;
    bool destroyOnReachDestination = false;
    bool followHeroOnReachDestination = false;
    RoutineHandle resumeAgentCoroutine;
    bool IsDestroyed = false;
    AIStatuses aiStatus = AIStatuses::None;
    float durationTime = 0;         // remaining life of a timed summon; 0 is unlimited
    int CancelledAttacksCount = 0;  // attacks cut short so far

    /// Adds a controller of the class to the object and sets it up from the record.
    template <typename Controller = EnemyController>
    static Controller& Generate(GameObject& object, std::shared_ptr<kvl::Enemy> enemy,
                                std::shared_ptr<CharsSpawnProperties> spawnProperties) {
        auto& controller = object.AddComponent<Controller>();
        controller.SetCharacter(std::move(enemy), std::move(spawnProperties));
        return controller;
    }
    /// Adds a controller of the class for a portrait: the model and its animation only.
    template <typename Controller = EnemyController>
    static Controller& GenerateForPortrait(GameObject& object, std::shared_ptr<kvl::Enemy> enemy) {
        auto& controller = object.AddComponent<Controller>();
        controller.SetCharacterForPortrait(std::move(enemy), nullptr);
        return controller;
    }

    /// Calls `visit` on every controller alive, in the order they were made, until it returns true; true then.
    template <typename Visit>
    static bool AnyAlive(Visit&& visit);

    /// The rules state as an enemy record.
    std::shared_ptr<kvl::Enemy> Enemy() const { return std::dynamic_pointer_cast<kvl::Enemy>(Char); }

    // ---- kinds ----
    virtual bool IsAllyMain() const { return false; }
    virtual bool IsAllyQuest() const { return false; }
    virtual bool IsAllyEvoked() const { return false; }
    /// A main, quest or summoned ally; any controller holding an ally's record counts as one too.
    bool IsAllyAny() const { return IsAllyMain() || IsAllyQuest() || IsAllyEvoked() || IsAlly(); }
    /// The name of the record's character type: the key of this model's clips in the clip cache.
    virtual std::string CacheKey() const;
    /// A trap that never moves nor turns.
    virtual bool IsStaticTrap() const { return false; }
    /// A tower that never moves nor flinches.
    virtual bool IsStaticTower() const { return false; }
    /// The character cannot move: its run speed is 0 or less.
    bool IsStaticEnemy() const;
    bool HasTargetDestination() const { return targetDestinations != nullptr; }

    // ---- senses (degrees and metres) ----
    virtual float SightAngle() const { return ZTConsts::CharParams::SightAngle; }
    virtual float SightDistance() const { return ZTConsts::CharParams::SightDistance; }
    virtual float WakeDistance() const { return ZTConsts::CharParams::WakeDistance; }
    /// How far a fighting character looks for a new target; guards look four times as far.
    virtual float FindTargetDistance() const;

    // ---- what the combat code reads ----
    int AttackTargetMask() const override;
    int AttackTargetMaskIncludeVehicles() const override;
    int AttackHitMask() const override;
    int AttackMeleeIgnoreMask() const override;
    int SpellEnemyTargetMask() const override;
    int SpellEnemyIgnoreTargetMask() const override;
    int SpellAllyTargetMask() const override;
    int SpellAllyAndSelfTargetMask() const override;
    int SpellAllyIgnoreTargetMask() const override;
    Color BloodColor() const override;
    /// The object of the current target, or none.
    GameObject* GetAutoTarget(bool isRangedAttack, bool isSpell) override;

    // ---- set-up ----
    /// Stores the record and the spawn settings, then sets the character up.
    void SetCharacter(std::shared_ptr<kvl::Enemy> enemy, std::shared_ptr<CharsSpawnProperties> spawnProperties);
    void SetCharacterForPortrait(std::shared_ptr<kvl::Enemy> enemy,
                                 std::shared_ptr<CharsSpawnProperties> spawnProperties);
    /// Body capsule, dissolve, model, stats, place on the mesh, minimap marker; status None. Once only.
    virtual void InitCharacter();
    /// The model and its animation, nothing else. Once only.
    virtual void InitCharacterForPortrait();
    /// The minimap icon by grade, guard and behaviour: the marker made the first time, else the icon swapped.
    void UpdateMinimapIcon(bool firstTime);
    /// The character starts: Idle, or the spawn settings' initial state with its behaviour.
    virtual void Activate();
    /// A pooled pedestrian comes back: behaviours dropped, colliders on, health full, activated.
    void ActivateFromPool();
    /// Hides (and pauses) or shows (and resumes) the character.
    void SetCharacterDisabled(bool disabled);
    /// Pauses or resumes the AI and the agent; a paused character skips its whole step.
    virtual void SetPaused(bool isPaused);
    /// Paused by the scene (a dialogue, a cutscene), not only because distance culling switched it off.
    bool IsHeldPaused() const { return IsPaused && !pausedByCulling_; }
    /// Quest allies walk the destinations first (a missing or empty list clears them).
    void SetTargetDestinations(const std::vector<Ref<GameObject>>* destinations, bool followHeroOnReach,
                               bool destroyOnReach);
    void SetMaxDuration(float seconds) { durationTime = seconds; }
    /// After the hero's revival the enemies may act again.
    void ResetStatusAfterHeroRevive() { canAction = true; }
    /// Targets a character ignores in its choice; none here.
    virtual bool IsTargetIgnored(const EnemyController& controller) const;

    // ---- wake-up ----
    /// A hit on this character: wakes it after 0.4 s (0.01 s when the hit killed it).
    virtual void WakeUpFromAttack(std::shared_ptr<CharTargetController> target);
    /// A trigger, summon, sight or alarm: the wake mark when asked and due, then the delayed wake-up.
    virtual void WakeUpFromTrigger(std::shared_ptr<CharTargetController> target, bool createWakeEffect, bool isAttacked,
                                   bool isAllyAttacked);
    virtual Routine WakeUpDelayed(std::shared_ptr<CharTargetController> target, float delay, bool isAttacked,
                                  bool isAllyAttacked);
    /// Into the fight (Pursue or Cover), or a passive character runs away; an attack alarms the neighbours.
    virtual void WakeUp(std::shared_ptr<CharTargetController> attacker, bool isAttacked, bool isAllyAttacked);
    /// A guard joins the fight at once, from any status.
    void WakeUpGuard(std::shared_ptr<CharTargetController> attacker);

    // ---- the status machine ----
    static bool IsCalmStatus(AIStatuses status);
    static bool IsWatchingStatus(AIStatuses status);
    static bool IsWakeableStatus(AIStatuses status);
    static bool IsFightingStatus(AIStatuses status);
    /// True in the fighting statuses.
    bool IsInActiveStatus() const { return IsFightingStatus(aiStatus); }
    /// Changes the status; any status but Attack leaves combat mode at once.
    void SetAIStatus(AIStatuses status);
    /// Activated, alive, not ragdolled and not paused.
    bool ShouldUpdate() const;
    /// The per-frame step of the AI.
    void Update() override;
    std::shared_ptr<CharTargetController> GetTargetInSight();
    std::shared_ptr<CharTargetController> GetTargetInRange(bool isCalculatingTarget, bool isCharging);
    /// A weighted draw among the candidates: nearer, healthier and non-hero ones weigh less, the current
    /// target much more.
    std::shared_ptr<AITarget> CalculateBestTarget(const std::vector<std::shared_ptr<CharTargetController>>& list,
                                                  bool isBySight);
    bool IsTargetDead() const;
    /// When the target is lost: back to following, wandering or standing; true then.
    bool CheckTargetDead();
    /// Every 2 s in a fight, the target is chosen again (not by allies).
    void RecalculateTarget();

    // ---- attacks ----
    /// Begins an attack (the attack execution does; a hit may cut it short).
    void BeginAttack() { isAttacking_ = true; }
    /// Whether an attack is in progress.
    bool IsAttacking() const { return isAttacking_; }
    /// Cuts the attack in progress short and counts it; nothing without one.
    void CancelCurrentAttack();
    /// Moves the character by the horizontal offset (x, z) over the seconds (the vector form, recorded).
    void AddForcePositional(float x, float y, float z, float time);

    // ---- model variants of the art packs ----
    /// Shows at most one of the named parent's children whose names start with the prefix: chosen at the
    /// record's first set-up (the one ending with the suffix, else with the chance in percent) and stored on
    /// the record, restored exactly on every later set-up. The others are hidden, destroyed when asked.
    /// The name of the part shown, or empty.
    std::string LoadCurrentOrRandomAccessory(std::string_view parentName, std::string_view componentPrefix,
                                             int pctOneEnabled, std::string_view componentSuffix, bool destroyInactive);
    /// Gives every active renderer whose main texture's name contains the name part the record's texture
    /// variant (kept while it is one of the alternatives, else drawn from them), all on one new material.
    void LoadCurrentOrRandomTexture(std::string_view textureName, const std::vector<std::string>& alts);

    /// The moves asked so far (the last few), each carried out on the agent as it is asked.
    const std::vector<PositionalForce>& PositionalForces() const { return positionalForces_; }

    // ---- pacing, death and agent ----
    static constexpr float CancelAttackLockTime = 0.5f;  // the action lock after a cancelled attack
    static constexpr float KnockBackMeshSearch = 5;      // metres round a push's end to find the mesh

    Ref<CharHealthBar> healthBar;  // the floating health bar, or none
    void InitHealthBar();
    void RemoveHealthBar();

    /// The character dies: everything stops at once, the death plays from the end of the frame.
    virtual void Kill(bool isDisappear, bool isKilledByVehicle);
    /// The death pose, sound, then the end by kind: pool, ally hand-back, or dissolve and destruction.
    virtual Routine KillEffect(bool isDisappear, bool isKilledByVehicle);
    /// Stands still for good, with no AI, agent nor colliders, and stays visible.
    virtual void StopCompletely();
    /// Marks the character destroyed and destroys its object.
    void DestroySceneObject();

    /// Attacks the target with the ranged or the melee attack of the weapon.
    void Attack();
    /// Enters Spell or Attack: the agent stops, the walk ends and the character faces its target.
    void BeginAttackOrSpellStatus(bool isSpell);
    /// The action lock of an attack, cast or cancellation; only the lock of the current attack id releases.
    Routine LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee, bool isSpell,
                                  bool useCombatMode, std::string lockAttackId) override;
    /// The length of a new sequence, drawn from the weapon's range (single attacks when it is wrong).
    int CalculateSequentialAttacks();
    /// After a sequence: cover, cast, flee, fall back, or a pause.
    void CalculateActionBetweenAttacks();
    /// The pause after a sequence: 0.50 to 1.00 s.
    float CalculateCooldownBetweenAttacks();
    /// Tries the spells in order, every checkSpellInterval seconds; true when a cast started.
    bool CheckCastSpell();
    /// The spell has a target by its rule and its effect is wanted there.
    bool CheckSpellConditions(const std::shared_ptr<GameCardSpell>& spell);
    /// The best hostile (or friendly) character within the distance, or none.
    std::shared_ptr<CharTargetController> GetTargetForSpellInRange(bool isEnemy, float distance);
    /// Starts the charge of a charge spell after the delay.
    void BeginCharge(std::shared_ptr<GameCardSpell> spell, std::shared_ptr<GameCardSpellEffect> effect,
                     float startDelay);
    /// Ends the running sequence.
    void InterruptAttackStatus();
    /// The attack animations move the character (the families whose clips carry root motion answer true).
    virtual bool AnimEnableRootMotion() const { return false; }

    /// Holds the agent still and lets the obstacle carve; cancels a pending resume.
    virtual void StopAgent();
    /// Lets the agent walk again after two frame ends (while the object is active).
    void ResumeAgent();
    virtual Routine ResumeAgentCoroutine();
    /// Re-attaches the agent where the character stands, driving and without a path.
    virtual void RefreshAgent();
    /// Switches the agent (for a main ally only its driving).
    void SetAgentEnabled(bool enabled);
    /// Hands the character to its rigid body (a vehicle pushes it) or back to the agent.
    void SetPhysicsEnabled(bool enablePhysics, float delay);
    /// The colliders of the model's root and its "BoxColliderIgnoreLayer".
    void EnableVisualColliders(bool enabled);
    void CheckStunned() override;
    void UpdateSpeedFactor() override;
    /// The summed absolute components of the agent's velocity; 0 without an agent.
    float GetCurrentVelocity() const;
    /// Pushes the character by the horizontal part of the displacement, ending on the navigation mesh.
    void AddForcePositional(Vector3 displacement, float time);
    /// Sinks the character by its model's half height and lets it spring up over the seconds.
    void SpawnFromTheGround(float time);
    /// The taunt animation and sound after the delay, when the character has a taunt.
    void Taunt(float delay);
    void OnTriggerEnter(Collider& other) override;

protected:
    // The AI step without the ally's own checks around it.
    void UpdateEnemy();

private:
    void ApplyPaused(bool isPaused);

    // The pause that switching off brings with it; the wake-ups switch such a character on again.
    bool pausedByCulling_ = false;
    std::shared_ptr<AIStats> MakeStats();
    void ReadColliderSize();
    void CopyVisualCapsule();
    void ApplySpawnProperties();
    void CreateStatusBehaviour();
    void CreateWakeMark();
    void AlarmNeighbours(const std::shared_ptr<CharTargetController>& attacker);
    bool TimedSummonExpired();
    void UpdateMovementAnimation();
    void UpdateWatchChecks();
    void UpdateFollow();
    bool SightCheck();
    bool DistanceCheck();
    void UpdateFlee();
    void UpdateCover();
    void UpdateFallback();
    void UpdatePursue();
    void UpdateAttack();
    void RestartPursuit();
    void StandIdle();

    bool isAttacking_ = false;
    std::vector<PositionalForce> positionalForces_;

    // ---- pacing, death and agent ----
    Routine ChargeRoutine(float startDelay);
    Routine TauntRoutine(float delay);
    /// Ends a character whose object is inactive and so cannot run its kill effect.
    void EndWithoutEffect();
    void SwitchOffForDeath(bool freezeBody);
    void DestroyProjectilesUnder();
    /// The agent kept by the set-up, else the object's own.
    NavMeshAgent* NavAgent() const;
    RoutineHandle StartPausable(Routine routine);
    RoutineHandle lockRoutine_;
};

template <typename Visit>
bool EnemyController::AnyAlive(Visit&& visit) {
    // By index: a visit may make or destroy a controller.
    const std::vector<EnemyRosterEntry*>& roster = Roster();
    for (size_t i = 0; i < roster.size(); ++i)
        if (visit(*static_cast<EnemyController*>(roster[i]))) return true;
    return false;
}

}  // namespace kvl
