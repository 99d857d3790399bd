// How an AI character paces its fight: attacks in sequences of a drawn length, a decision between
// sequences (cover, a cast, flight, a fallback or a pause), the spell choice every few seconds, the charge of
// a charge spell, and the short lock that follows an attack cut short by a hit.
#include <algorithm>
#include <exception>
#include <string>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharTargetController.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "platform/libraries/Guid.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {
namespace {

using Effects = GameCardSpellTypes::EffectTypes;
using Targets = GameCardSpellTypes::SpellTargets;

// Time allowed for reaching a cover spot, handed to currentCoverTimeToReach when cover is chosen.
constexpr float CoverTimeToReach = 4;
// How far ahead a charge aims when it has no target; the next constant is how far from the aim a
// mesh point may lie.
constexpr float ChargeStraightAhead = 20;
constexpr float ChargeMeshSearch = 5;
// Health percentage above which CheckSpellConditions refuses a healing spell.
constexpr float HealTargetMaxPct = 70;

// Level 0 also stands for a character without build stats. In CalculateActionBetweenAttacks it
// takes the last branch of each choice, as do levels above 2.
int AggressiveLevel(const EnemyController& character) {
    auto enemy = character.Enemy();
    return enemy && enemy->BuildStats ? enemy->BuildStats->AiAggressiveLevel : 0;
}

// The flee chance after a sequence; health above 60 % never flees.
int FleeChance(int base, float healthPct) {
    // With a base of 50, health of 50, 35, 25 and 15 % gives 20, 35, 45 and 50. A small base can
    // go below zero, as 25 at 50 % health gives -5, which the caller treats as no flight.
    if (healthPct > 60) return 0;
    if (healthPct > 40) return base - 30;
    if (healthPct > 30) return base - 15;
    if (healthPct > 20) return base - 5;
    return base;
}

}  // namespace

void EnemyController::Attack() {
    attackTime = 0;
    BeginAttack();
    // The attack execution starts the lock of this attack with the weapon's timing; a cancellation's newer id
    // keeps that lock from releasing the character.
    if (Stats && Stats->IsAttackRanged)
        AttackRanged();
    else
        AttackMelee();
}

// Puts the character into its attacking stance: status set, agent stopped, animation still, and a
// new look-at object made for the current target. Without a target the previous look-at stays.
void EnemyController::BeginAttackOrSpellStatus(bool isSpell) {
    SetAIStatus(isSpell ? AIStatuses::Spell : AIStatuses::Attack);
    // StopAgent below also cancels a pending resume, but it is skipped when the agent is already
    // stopped. Cancelling here covers that case, where the resume would otherwise release the
    // agent in mid-attack.
    if (resumeAgentCoroutine) StopRoutine(resumeAgentCoroutine);
    resumeAgentCoroutine = {};
    NavMeshAgent* navAgent = NavAgent();
    if (navAgent && navAgent->enabled() && !navAgent->isStopped()) StopAgent();
    SetMoving(false, 0);
    if (attackTarget) {
        lookAt = std::make_shared<AILookAt>();
        lookAt->Init(*this, attackTarget->gameObject());
    }
}

// Holds the character for one attack, spell or cancellation, then releases it and, after an
// attack, decides what follows. The id passed in ties the lock to its attack; an empty id releases
// unconditionally.
Routine EnemyController::LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee,
                                               bool isSpell, bool useCombatMode, std::string lockAttackId) {
    canAction = false;
    if (isAttack) {
        if (useCombatMode) SetCombatMode(true, true);
        // A counter above zero continues the running sequence, otherwise a new length is drawn. A
        // draw of 3 leaves 2, 1 and 0 after the successive attacks, and the one that leaves 0 ends
        // the sequence.
        int left = sequentialAttacksCounter > 0 ? sequentialAttacksCounter : CalculateSequentialAttacks();
        sequentialAttacksCounter = left - 1;
        if (sequentialAttacksCounter <= 0) lockTime = animationTime;  // the last attack plays out whole
    }
    currentAttackCooldown = lockTime;
    // Root motion is allowed for melee attacks and spells alone, and is switched off again once
    // the lock ends.
    AnimatorApplyRootMotion(AnimEnableRootMotion() && (isMelee || isSpell));
    co_await WaitForSeconds{lockTime};
    // A newer attack or a cancellation replaced the id: that lock releases the character, not this one.
    if (!lockAttackId.empty() && lockAttackId != attackId) co_return;
    attackId.clear();
    isAttacking_ = false;
    canAction = true;
    if (Visual) {
        // Root motion may have carried the model away from its controller, so it is put back at
        // the origin of its parent.
        Visual->transform().set_localPosition(Vector3::zero);
        Visual->transform().set_localRotation(Quaternion::identity);
    }
    AnimatorApplyRootMotion(false);
    // Spells and cancellations stop here: they release the character but neither advance the
    // sequence nor choose an action.
    if (IsDead() || !isAttack) co_return;
    if (sequentialAttacksCounter <= 0) {
        SetCombatMode(false, true);
        attackOption = 0;
        // The decision needs canAction, set above, for its spell check, and reads isUnderAttack
        // for its cover chance. That flag is therefore cleared only afterwards.
        CalculateActionBetweenAttacks();
        isUnderAttack = false;
    } else {
        const int options = MaxAttackOptions();
        // Within a sequence the options go round in turn: with three of them 0, 1, 2 and 0 again.
        attackOption = options > 1 ? (attackOption + 1) % options : 0;
    }
}

// Draws a length with both ends included, so limits of 2 and 4 give 2, 3 or 4. Without a weapon
// the length is 1.
int EnemyController::CalculateSequentialAttacks() {
    int min = 1;
    int max = 1;
    if (auto weapon = Weapon()) {
        min = weapon->Effects.SequentialAttacksMin;
        max = weapon->Effects.SequentialAttacksMax;
    }
    // Limits that cannot be drawn from are logged and replaced by single attacks.
    if (min <= 0 || max < min) {
        LogHelper::LogDebugError("Weapon SequentialAttacksMin/SequentialAttacksMax is wrong set to zero or max > min!",
                                 this);
        min = max = 1;
    }
    return ZTGameContext::Rnd.Next(min, max + 1);
}

// Gives 0.50 to 1.00 seconds in steps of a hundredth.
float EnemyController::CalculateCooldownBetweenAttacks() {
    return static_cast<float>(ZTGameContext::Rnd.Next(50, 101)) / 100.0f;
}

// Tries the choices in a fixed order: a spell, cover for ranged attackers, flight, a fallback, and
// last a pause. The first that succeeds returns, so the later chances apply only when the earlier
// ones did not come up.
void EnemyController::CalculateActionBetweenAttacks() {
    if (IsStaticTower()) {
        // A tower has nowhere to go, so it just adds a pause to the cooldown left by the lock.
        currentAttackCooldown += CalculateCooldownBetweenAttacks();
        return;
    }
    NavMeshAgent* navAgent = NavAgent();
    auto agentStopped = [&] { return navAgent && navAgent->enabled() && navAgent->isStopped(); };
    if (agentStopped()) ResumeAgent();
    if (CheckCastSpell()) return;
    const bool dead = IsTargetDead();
    auto enemy = Enemy();
    if (Stats && Stats->IsAttackRanged && !dead) {
        // Being hit during the sequence raises the chance from 15 to 75; a normal wizard has 30
        // and 90 instead.
        int chance = isUnderAttack ? 75 : 15;
        if (enemy && enemy->CharGrade == ZTConsts::CharacterGrades::normal &&
            enemy->CharVariant == ZTConsts::CharacterVariants::wizard)
            chance += 15;
        if (ZTGameContext::RndPct(chance)) {
            auto spot = std::make_shared<AICover>();
            spot->Init(*this, Stats, attackTarget);
            // The cover is stored and the status changed only once a spot is found. Otherwise the
            // character goes on to the choices below.
            if (spot->FindCover()) {
                cover = spot;
                SetAIStatus(AIStatuses::Cover);
                currentCoverTimeToReach = CoverTimeToReach;
                currentCoverTimeInCover = 0;
                if (agentStopped()) ResumeAgent();
                return;
            }
        }
    }
    const int level = AggressiveLevel(*this);
    const bool rooted = IsStaticEnemy();
    // Level 1 falls back in 85 % of cases, level 2 in 70 % and the others whenever this choice is
    // reached. A rooted character has a chance of 0 for both moves, and allies never flee.
    const int fallbackChance = rooted ? 0 : level == 1 ? 85 : level == 2 ? 70 : 100;
    const int fleeBase = (rooted || IsAllyAny()) ? 0 : level == 1 ? 25 : level == 2 ? 0 : 50;
    const float health = Char ? Char->GetCurrentHealthPct() : 100.0f;
    if (health <= 60) {
        const int chance = FleeChance(fleeBase, health);
        if (!dead && chance >= 1 && ZTGameContext::RndPct(chance)) {
            auto away = std::make_shared<AIFlee>();
            // No flee point: the character stays in Attack on the lock's cooldown, with no pause.
            if (!away->Init(*this, Stats, attackTarget)) return;
            flee = away;
            SetAIStatus(AIStatuses::Flee);
            if (agentStopped()) ResumeAgent();
            return;
        }
    }
    if (!dead && !rooted && ZTGameContext::RndPct(fallbackChance)) {
        fallback = std::make_shared<AIFallback>();
        fallback->Init(*this, Stats, attackTarget);
        SetAIStatus(AIStatuses::Fallback);
        if (agentStopped()) ResumeAgent();
        return;
    }
    // Added to the lock time already in the cooldown: a lock of 1.2 s and a draw of 0.7 make 1.9
    // s.
    currentAttackCooldown += CalculateCooldownBetweenAttacks();
}

// Goes through the spells in list order and casts the first that passes its checks, so an earlier
// spell has precedence. Returns true only when a cast was begun.
bool EnemyController::CheckCastSpell() {
    if (!Char || Char->Spells.empty() || !canAction || checkSpellTime < checkSpellInterval) return false;
    // The timer restarts even if no spell passes, so the next attempt waits for a whole interval.
    checkSpellTime = 0;
    const float now = Time::time();
    int castOption = 0;
    for (const auto& spell : Char->Spells) {
        // Counted before any spell is skipped, so the option is the spell's position in the list,
        // starting at 1.
        ++castOption;
        if (!spell || spell->IsPassive) continue;
        // Mana limits allies only; enemies cast whatever their current amount.
        if (IsAllyAny() && spell->MagicCost > Char->MPCurrent) continue;
        const int castPct = spell->EnemySpellStats ? spell->EnemySpellStats->CastPct : 0;
        // A last cast time of 0 means the spell has not been cast yet and is ready at once.
        const bool ready = spell->AILastCastTime == 0 || now - spell->AILastCastTime > spell->CooldownTime;
        if (!ready || castPct < 1) continue;
        // Strictly below: 100 casts on 99 draws in 100, and 1 never does.
        if (ZTGameContext::Rnd.Next(1, 101) >= castPct || !CheckSpellConditions(spell)) continue;
        CastSpell(spell, castOption);
        const float length = spell->CasterAnimationTargetLength == 0 ? 1.0f : spell->CasterAnimationTargetLength;
        // The cooldown runs from the end of the cast: begun at 100 with a length of 2 and a
        // cooldown of 10, the spell is ready again after 112.
        spell->AILastCastTime = now + length;
        if (!IsAllyAny()) {
            auto& stats = *spell->EnemySpellStats;
            // Each cast makes the next less likely, down to the minimum: from 50, with 20 removed
            // per use and a minimum of 20, the chance goes to 30, then 20, and stays there. The
            // stats exist here, since a spell without them has a chance of 0 and was skipped.
            stats.CastPct = std::max(stats.CastPctMin, stats.CastPct - stats.CastPctRemovedPerUse);
        }
        canAction = false;
        BeginAttackOrSpellStatus(true);
        attackTime = 0;
        return true;
    }
    return false;
}

// First finds whom the spell would be cast on, then asks whether it would be of use to that
// character. It can change state: an enemy spell sets attackTarget.
bool EnemyController::CheckSpellConditions(const std::shared_ptr<GameCardSpell>& spell) {
    std::shared_ptr<CharTargetController> target;
    switch (spell->AITarget) {
        case Targets::AllyOrSelf:
            target = GetTargetForSpellInRange(false, spell->AIDistance);
            // With no ally in range the caster itself becomes the target, whereas the ally-only
            // kinds below give the spell up.
            if (!target) target = std::make_shared<CharTargetController>(this);
            break;
        case Targets::Ally:
        case Targets::AllyOnly:
            target = GetTargetForSpellInRange(false, spell->AIDistance);
            if (!target) return false;
            break;
        case Targets::Enemy:
            target = GetTargetForSpellInRange(true, spell->AIDistance);
            if (!target) return false;
            // Kept even if a later condition refuses the spell, so the character may come out of
            // this check with a new target.
            attackTarget = target;
            break;
        default:
            target = std::make_shared<CharTargetController>(this);
            break;
    }
    auto main = spell->Effects.empty() ? nullptr : spell->MainEffect();
    const Effects type = main ? main->EffectType : Effects::None;
    if (type == Effects::Summon || type == Effects::SummonAllyTimed)
        return !(GameScene::Instance && Char && GameScene::Instance->HasSummons(Char->CharId));
    // No second summon is begun while the scene reports summons for this character.
    auto record = target->Char();
    // A target at exactly 70 % may be healed, one at 71 % may not. A target without a record
    // passes.
    if (type == Effects::RestoreHPFactor) return !record || record->GetCurrentHealthPct() <= HealTargetMaxPct;
    for (const auto& effect : spell->Effects) {
        if (!effect || effect->Length != GameCardSpellTypes::SpellLengths::OverTime) continue;
        // The first over-time effect decides alone: if the target already carries its type the
        // spell is refused, and later effects are not looked at.
        return !(record && record->HasSpellEffectByType(effect->EffectType));
    }
    return true;
}

// Returns null without Stats, with nobody in range, or when none of those found is chosen as best.
// The flag picks the layer mask, enemies or allies.
std::shared_ptr<CharTargetController> EnemyController::GetTargetForSpellInRange(bool isEnemy, float distance) {
    if (!Stats) return nullptr;
    auto found = AIUtils::GetCharactersInRange(transform(), Stats->ViewPivotOffset, distance,
                                               isEnemy ? SpellEnemyTargetMask() : SpellAllyTargetMask(), false, false);
    if (found.empty()) return nullptr;
    auto best = CalculateBestTarget(found, false);
    return best ? best->Controller : nullptr;
}

void EnemyController::BeginCharge(std::shared_ptr<GameCardSpell> spell, std::shared_ptr<GameCardSpellEffect> effect,
                                  float startDelay) {
    (void)spell;
    (void)effect;
    StartPausable(ChargeRoutine(startDelay));
}

Routine EnemyController::ChargeRoutine(float startDelay) {
    co_await WaitForSeconds{startDelay};
    try {
        // The target is chosen after the delay, so the charge goes for whoever suits at that
        // moment.
        attackTarget = GetTargetInRange(false, true);
        Vector3 aim = attackTarget && attackTarget->transform()
                          ? attackTarget->transform()->position()
                          : transform().position() + transform().forward() * ChargeStraightAhead;
        NavMeshHit hit;
        // If no mesh point lies near the aim, no charge is made and the status stays as it was.
        if (NavMesh::SamplePosition(aim, hit, ChargeMeshSearch, NavMesh::AllAreas)) {
            charge = std::make_shared<AICharge>();
            charge->Init(*this, Stats, hit.position);
            SetAIStatus(AIStatuses::Charging);
        }
    } catch (const std::exception& e) {
        SetAIStatus(AIStatuses::Idle);
        LogHelper::LogDebugError(std::string("Enemy error starting charge. ") + e.what(), this);
    }
}

// Replaces the running lock by a short one that only releases the character. Without an attack
// under way it does nothing, so repeated calls do not count as cancellations unless the
// replacement lock is still running.
void EnemyController::CancelCurrentAttack() {
    if (attackId.empty() && !isAttacking_) return;
    ++CancelledAttacksCount;
    isAttacking_ = false;
    attackId.clear();
    if (lockRoutine_) StopRoutine(lockRoutine_);
    attackTime = 0;
    sequentialAttacksCounter = 0;
    // The new id makes any lock still waiting with the old one end without releasing the
    // character.
    attackId = Guid::NewGuidText();
    // Passed as not an attack, so its end starts no new decision. The counter set to zero above
    // makes the next attack draw a fresh sequence.
    lockRoutine_ = StartPausable(
        LockMovementAndAttack(CancelAttackLockTime, CancelAttackLockTime, false, true, false, false, attackId));
}

// Ends the sequence without touching a running lock; the next attack starts at option 0 with a
// newly drawn length.
void EnemyController::InterruptAttackStatus() {
    sequentialAttacksCounter = 0;
    attackOption = 0;
}


}  // namespace kvl
