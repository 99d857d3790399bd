#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharBaseController.h"
#include "characters/CharHealthBar.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Routine.h"
#include "rules/Enemy.h"
#include "world/DissolveEffect.h"

namespace kvl {

class AICharge;
class AICover;
class AIFallback;
class AIFlee;
class AIFollow;
class AIPedestrianBehavior;
class AIPursue;
class AIWander;
class AILookAt;
class AIStats;
class AITarget;
class CharTargetController;
class GameCardSpell;
class GameCardSpellEffect;

// Every AI-driven character: enemies, guards, bystanders and, through the ally controller, the hero's
// companions. Holds its AI status and the count of its attacks cut short by hits.
class EnemyController : public CharBaseController {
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

    AIStatuses aiStatus = AIStatuses::None;
    int CancelledAttacksCount = 0;  // attacks cut short so far

    /// The rules state as an enemy record.
    std::shared_ptr<kvl::Enemy> Enemy() const { return std::dynamic_pointer_cast<kvl::Enemy>(Char); }
    /// A main, quest or summoned ally.
    bool IsAllyAny() const { return IsAlly(); }
    /// True in the fighting and alerted statuses.
    bool IsInActiveStatus() const;
    /// The character cannot move: its run speed is 0 or less.
    bool IsStaticEnemy() const;
    /// The key of this model's clips in the clip cache.
    std::string CacheKey() const;
    /// A trap that never moves nor turns.
    virtual bool IsStaticTrap() const { return false; }
    /// A tower that never moves nor flinches.
    virtual bool IsStaticTower() const { return false; }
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

    Ref<NavMeshAgent> agent;
    Ref<Collider> charCollider;
    Ref<Collider> triggerCollider;
    Ref<CharHealthBar> healthBar;
    Ref<DissolveEffect> dissolver;
    bool IsPooled = false;     // a pedestrian kept for re-use
    bool IsDestroyed = false;  // its object is being destroyed
    bool IsPaused = false;
    bool IsDisabled = false;      // hidden by distance or kept in the pool
    bool physicsEnabled = false;  // a vehicle pushes the body; the AI waits
    RoutineHandle resumeAgentCoroutine;
    std::shared_ptr<AIStats> Stats;
    std::shared_ptr<CharTargetController> attackTarget;
    std::shared_ptr<AILookAt> lookAt;
    std::shared_ptr<AICover> cover;
    std::shared_ptr<AIFlee> flee;
    std::shared_ptr<AIFallback> fallback;
    std::shared_ptr<AICharge> charge;
    std::shared_ptr<AIFollow> follow;
    std::shared_ptr<AIWander> wander;
    std::shared_ptr<AIPursue> pursue;
    std::shared_ptr<AIPedestrianBehavior> pedestrian;
    int sequentialAttacksCounter = 0;  // attacks left in the running sequence
    float currentAttackCooldown = 0;   // seconds that must pass after an attack
    float attackTime = 0;              // seconds since the last attack
    float checkSpellTime = 0;
    float checkSpellInterval = 2;
    float currentCoverTimeToReach = 0;
    float currentCoverTimeInCover = 0;

    /// Hides (pauses, then deactivates) or shows (activates, then resumes) the character.
    void SetCharacterDisabled(bool disabled);
    /// Stores the status; leaving for anything but Attack leaves combat mode at once.
    void SetAIStatus(AIStatuses status);
    /// No target, or one that is gone, dead or inactive; any failure of the test counts as dead.
    bool IsTargetDead() const;
    /// The playing characters of the attack mask within the wake distance (2.5 times it when charging, the
    /// find-target distance when calculating), weighed by CalculateBestTarget.
    std::shared_ptr<CharTargetController> GetTargetInRange(bool isCalculatingTarget, bool isCharging);
    /// The weighted choice among the candidates; none for an empty list.
    std::shared_ptr<AITarget> CalculateBestTarget(const std::vector<std::shared_ptr<CharTargetController>>& targets,
                                                  bool isBySight);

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
    virtual Routine LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee,
                                          bool isSpell, bool useCombatMode, std::string lockAttackId);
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
    /// The cast of one spell (its option is its place in the list, from 1); the cast execution overrides it.
    virtual void CastSpell(const std::shared_ptr<GameCardSpell>& spell, int castOption);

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

private:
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

}  // namespace kvl
