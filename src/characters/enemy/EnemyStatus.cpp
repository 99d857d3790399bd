// The AI status machine: the per-frame step that runs the behaviour of the current status, the watch
// checks by which a calm character notices a target, and the weighted choice of a target.
#include <exception>
#include <string>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIGenericNpc.h"
#include "characters/ai/AIUtils.h"
#include "characters/ai/AIWanderMovement.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/characters/AIStats.h"

namespace kvl {

namespace {
using S = EnemyController::AIStatuses;
using B = ZTConsts::CharacterBehaviours;
}  // namespace

// None counts as calm because a character without a behaviour isn't fighting either;
// IsWatchingStatus takes it out again for the checks that need a running AI.
bool EnemyController::IsCalmStatus(AIStatuses status) {
    return status == S::None || status == S::Idle || status == S::Wander || status == S::Pedestrian ||
           status == S::GenericNpc;
}

bool EnemyController::IsWatchingStatus(AIStatuses status) { return status != S::None && IsCalmStatus(status); }

// These are the statuses from which WakeUp may start a fight. A character already in combat fails
// this test and so keeps its target and its cooldown when it is attacked again.
bool EnemyController::IsWakeableStatus(AIStatuses status) {
    return IsCalmStatus(status) || status == S::Follow || status == S::RunAway;
}

bool EnemyController::IsFightingStatus(AIStatuses status) {
    switch (status) {
        case S::Cover:
        case S::Pursue:
        case S::Attack:
        case S::Fallback:
        case S::Reposition:
        case S::Flee:
        case S::Spell:
        case S::Charging:
            return true;
        default:
            // The default branch depends on the order of the enum: a status declared after RunAway
            // counts as fighting without being listed, while one declared before it must be added
            // to the cases above.
            return static_cast<int>(status) > static_cast<int>(S::RunAway);
    }
}

// Setting the current status again does nothing. Leaving Attack for any other status also ends
// combat mode, so callers needn't do it themselves.
void EnemyController::SetAIStatus(AIStatuses status) {
    if (status == aiStatus) return;
    aiStatus = status;
    if (status != S::Attack && IsCombatMode) SetCombatMode(false, true);
}

// A ragdoll of the death switches the AI off through its status; the step needs no further test of it.
bool EnemyController::ShouldUpdate() const { return aiStatus != S::None && Char && !IsDead() && !IsPaused; }

void EnemyController::Update() { UpdateEnemy(); }

// A durationTime of zero or less means no time limit. The time runs down only while the character
// is playing, and true is returned just in the frame in which it runs out, so that UpdateEnemy
// skips the rest of its step.
bool EnemyController::TimedSummonExpired() {
    if (durationTime <= 0 || !IsPlaying()) return false;
    durationTime -= Time::deltaTime();
    if (durationTime >= 0) return false;
    // Zero also marks the limit as spent, so the next frame doesn't kill the character a second
    // time.
    durationTime = 0;
    // Kill doesn't touch the health, so it is emptied here first.
    Char->RemoveHealthPoints(Char->HPCurrent);
    Kill(true, false);
    return true;
}

// The order matters. Spell effects, regeneration and cooldowns run even while the character is
// stunned; then come the calm and moving statuses, and last the fighting ones, which a passively
// invulnerable character doesn't reach. A status changed in an early part is acted on by the later
// parts in the same frame.
void EnemyController::UpdateEnemy() {
    if (TimedSummonExpired()) return;
    if (!ShouldUpdate()) return;
    float dt = Time::deltaTime();
    Char->UpdateSpellEffects(dt);
    Char->UpdateCharacterRegen(dt);
    if (attackTime < currentAttackCooldown) attackTime += dt;
    // The spell timer stands still in calm statuses, so a character doesn't build up a ready spell
    // while idling or wandering.
    if (!IsCalmStatus(aiStatus) && checkSpellTime < checkSpellInterval) checkSpellTime += dt;
    if (IsStunned() || physicsEnabled) return;

    if (aiStatus != S::Attack && aiStatus != S::Spell) {
        // Idle gets no animation update, so code that switches to it has to stop the movement
        // animation itself, as the run-away branch and StandIdle do.
        if (aiStatus != S::Idle) UpdateMovementAnimation();
        if (IsWatchingStatus(aiStatus)) {
            // A check may wake the character at once; the switch at the end then already runs the
            // new pursuit in this frame.
            UpdateWatchChecks();
            if (wander) wander->Update();
            if (pedestrian) pedestrian->Update();
            if (genericNpc) genericNpc->Update();
        } else if (aiStatus == S::RunAway) {
            if (runAway) {
                runAway->Update();
                if (runAway->HasReachedTarget) {
                    SetAIStatus(S::Idle);
                    SetMoving(false, 0);
                }
            }
        } else if (aiStatus == S::Follow) {
            UpdateFollow();
        }
    }
    if (Char->IsPassiveInvulnerable) return;
    if (aiStatus == S::Flee) {
        UpdateFlee();
        if (aiStatus == S::Idle) return;
    }
    // Cover and Fallback are separate tests before the switch, not cases of it, because both may
    // end in Pursue or Attack, which the switch then carries out without losing a frame.
    if (aiStatus == S::Cover) UpdateCover();
    if (aiStatus == S::Fallback) UpdateFallback();
    switch (aiStatus) {
        case S::Pursue:
            UpdatePursue();
            break;
        case S::Attack:
            UpdateAttack();
            break;
        case S::Spell:
            // canAction gates the return to the chase: while it is false, the character stays in
            // Spell.
            if (canAction) RestartPursuit();
            break;
        case S::Charging:
            if (charge) {
                charge->Update();
                if (charge->HasReachedTarget) RestartPursuit();
            }
            break;
        default:
            break;
    }
}

void EnemyController::UpdateMovementAnimation() {
    float speed = agent ? agent->velocity().magnitude() : 0.0f;
    // A negative speed plays the movement backwards for a character backing away. At velocity 3
    // and RunSpeed 6 the animation gets 0.5, in Fallback -0.5; the moving flag uses the plain
    // speed and doesn't depend on the sign.
    float animationSpeed = aiStatus == S::Fallback ? -speed : speed;
    if (Stats && Stats->RunSpeed != 0) animationSpeed /= Stats->RunSpeed;
    SetMoving(speed != 0, animationSpeed);
}

// ---- watching ----

bool EnemyController::SightCheck() {
    // Frame time is gathered until the interval is full, so the search runs only now and then.
    // False therefore means either "not due yet" or "nothing seen".
    checkSightTime += Time::deltaTime();
    if (checkSightTime < checkSightInterval) return false;
    checkSightTime = 0;
    // A check that is due overwrites attackTarget, with null when nothing is found, so it mustn't
    // run while a fight depends on the present target.
    attackTarget = GetTargetInSight();
    return attackTarget != nullptr;
}

// Works like SightCheck but with its own timer and by WakeDistance alone, without the field of
// view.
bool EnemyController::DistanceCheck() {
    checkTargetTime += Time::deltaTime();
    if (checkTargetTime < checkDistanceInterval) return false;
    checkTargetTime = 0;
    attackTarget = GetTargetInRange(false, false);
    return attackTarget != nullptr;
}

void EnemyController::UpdateWatchChecks() {
    auto enemy = Enemy();
    if (!SpawnProperties || !enemy) return;
    bool aggressive = enemy->CharBehaviour == B::Aggressive;
    // Only aggressive characters watch for a fight. A passive one watches to flee, and only once
    // it holds a runAway, such as WakeUp gives it after an attack; a neutral one never watches.
    if (!aggressive && !(enemy->CharBehaviour == B::Passive && runAway)) return;
    // A fresh AIRunAway replaces the old one, whose HasReachedTarget may still be set from an
    // earlier escape.
    auto runFrom = [this](const std::shared_ptr<CharTargetController>& target) {
        runAway = std::make_shared<AIRunAway>();
        runAway->Init(*this, Stats, target);
        SetAIStatus(S::RunAway);
    };
    // Sight goes through the trigger path, with its mark and delay, while nearness below wakes the
    // character at once.
    if (!SpawnProperties->WakeSightDisabled && SightCheck()) {
        if (aggressive)
            WakeUpFromTrigger(attackTarget, true, false, false);
        else
            runFrom(attackTarget);
    }
    // The status is tested again because a passive character may just have started to run. An
    // aggressive one is still calm here, as its wake-up is delayed, so nearness can overtake it;
    // the delayed routine holds its own pointer to the target and isn't disturbed by the new
    // check.
    if (IsWatchingStatus(aiStatus) && !SpawnProperties->WakeDistanceDisabled && DistanceCheck()) {
        if (aggressive)
            WakeUp(attackTarget, false, false);
        else
            runFrom(attackTarget);
    }
}

void EnemyController::UpdateFollow() {
    if (!follow || CheckCastSpell()) return;
    auto pursueFound = [this] {
        SetAIStatus(S::Pursue);
        pursue = std::make_shared<AIPursue>();
        pursue->Init(*this, Stats, attackTarget);
    };
    if (!Char->IsPassiveInvulnerable) {
        if (SightCheck()) pursueFound();
        // Skipped when sight has already begun a pursuit, since the check would overwrite the
        // target just found.
        if (aiStatus == S::Follow && DistanceCheck()) pursueFound();
    }
    if (aiStatus != S::Follow) return;
    follow->Update();
    if (!follow->HasReachedTarget) {
        // The followed target may have moved on after a stop, so the agent is set going again.
        if (agent && agent->isStopped()) ResumeAgent();
        return;
    }
    if (agent && !agent->isStopped()) StopAgent();
    SetMoving(false, 0);
    // Without scripted destinations, arriving just means waiting beside the followed target. With
    // them, one of three endings applies: follow the hero, be destroyed, or stop for good.
    if (!targetDestinations) return;
    if (followHeroOnReachDestination) {
        auto next = std::make_shared<AIFollow>();
        GameScene* scene = GameScene::Instance.get();
        next->Init(*this, Stats, scene ? scene->heroController.get() : nullptr);
        follow = next;
        // With the destinations gone, the next arrival is an ordinary wait and the ending isn't
        // run again.
        targetDestinations.reset();
    } else if (destroyOnReachDestination) {
        DestroySceneObject();
    } else {
        StopCompletely();
    }
}

// ---- fighting ----

void EnemyController::UpdateFlee() {
    if (!flee) return;
    flee->Update();
    if (!flee->HasReachedTarget) return;
    flee.reset();
    // A pursuit still held from before the flight is taken up again; without one the character
    // goes idle.
    if (pursue) {
        SetAIStatus(S::Pursue);
        if (agent && agent->isStopped()) ResumeAgent();
    } else {
        SetAIStatus(S::Idle);
    }
}

// Counts two times, one for reaching the cover and one for staying in it. Either running out, or
// being hit while in cover, sends the character back into pursuit.
void EnemyController::UpdateCover() {
    if (CheckTargetDead() || !cover) return;
    cover->Update();
    float dt = Time::deltaTime();
    bool leave = false;
    if (cover->HasArrivedAtCover) {
        if (currentCoverTimeInCover == 0) {
            // Zero means that the stay hasn't been drawn yet. Next excludes its upper bound, so 10
            // to 30 tenths give 1.0 to 3.0 seconds. Clearing isUnderAttack makes hits taken on the
            // way not count as hits in cover.
            currentCoverTimeInCover = static_cast<float>(ZTGameContext::Rnd.Next(10, 31)) / 10.0f;
            isUnderAttack = false;
        } else {
            currentCoverTimeInCover -= dt;
            leave = isUnderAttack || currentCoverTimeInCover <= 0;
        }
    } else {
        currentCoverTimeToReach -= dt;
        leave = currentCoverTimeToReach <= 0;
    }
    if (!leave) return;
    // Both times go back to zero so that the next cover draws a new stay.
    currentCoverTimeToReach = 0;
    currentCoverTimeInCover = 0;
    cover.reset();
    RestartPursuit();
}

void EnemyController::UpdateFallback() {
    // CheckTargetDead resets fallback, and its true result ends the method before the pointer is
    // used.
    if (CheckTargetDead() || CheckCastSpell() || !fallback) return;
    fallback->Update();
    if (fallback->IsCompleted) {
        fallback.reset();
        RestartPursuit();
    } else if (fallback->ShouldAttack) {
        fallback.reset();
        BeginAttackOrSpellStatus(false);
    } else if (lookAt) {
        lookAt->Update();
    }
}

void EnemyController::UpdatePursue() {
    if (!pursue || CheckTargetDead() || CheckCastSpell()) return;
    pursue->Update();
    if (pursue->HasReachedTarget) {
        BeginAttackOrSpellStatus(false);
        // Returns before RecalculateTarget, which could replace the pursuit and set the status
        // back to Pursue.
        return;
    }
    if (agent && (!agent->enabled() || agent->isStopped())) ResumeAgent();
    RecalculateTarget();
}

void EnemyController::UpdateAttack() {
    // While canAction is false the attack under way isn't interrupted: no turning, no new target,
    // no change of status.
    if (CheckTargetDead() || !canAction) return;
    SetMoving(false, 0);
    if (lookAt) lookAt->Update();
    if (pursue && pursue->HasArrived(true)) {
        // In reach, a full cooldown gives an attack; until then the time goes to a spell, and
        // failing that to looking for a better target.
        if (attackTime >= currentAttackCooldown)
            Attack();
        else if (!CheckCastSpell())
            RecalculateTarget();
        return;
    }
    // The target has slipped out of reach: the attack sequence starts over and the chase resumes,
    // with the existing pursuit if there is one.
    sequentialAttacksCounter = 0;
    attackOption = 0;
    SetAIStatus(S::Pursue);
    ResumeAgent();
    if (!pursue && attackTarget) {
        pursue = std::make_shared<AIPursue>();
        pursue->Init(*this, Stats, attackTarget);
    }
}

// The common way back into the chase from cover, fallback, spell and charge. The pursuit object is
// reused, but Init is called again because attackTarget may have changed since.
void EnemyController::RestartPursuit() {
    if (CheckTargetDead()) return;
    SetAIStatus(S::Pursue);
    if (!pursue) pursue = std::make_shared<AIPursue>();
    pursue->Init(*this, Stats, attackTarget);
}

// ---- targets ----

std::shared_ptr<CharTargetController> EnemyController::GetTargetInSight() {
    bool includeHeroVehicle = !IsAllyAny() && Stats->IsAttackRanged;
    auto seen = AIUtils::GetCharactersInSight(transform(), Stats->ViewPivotOffset, Stats->ViewFOV, Stats->ViewDistance,
                                              AttackTargetMask(), ZTConsts::CharParams::TargetOffset,
                                              AttackMeleeIgnoreMask(), false, true, includeHeroVehicle);
    auto best = CalculateBestTarget(seen, true);
    return best ? best->Controller : nullptr;
}

std::shared_ptr<CharTargetController> EnemyController::GetTargetInRange(bool isCalculatingTarget, bool isCharging) {
    // Charging takes precedence over isCalculatingTarget: a WakeDistance of 10 gives a charging
    // character a radius of 25.
    float radius = isCharging            ? 2.5f * Stats->WakeDistance
                   : isCalculatingTarget ? Stats->FindTargetDistance
                                         : Stats->WakeDistance;
    bool includeHeroVehicle = !IsAllyAny() && Stats->IsAttackRanged;
    auto inRange = AIUtils::GetCharactersInRange(transform(), Stats->ViewPivotOffset, radius, AttackTargetMask(), false,
                                                 includeHeroVehicle);
    auto best = CalculateBestTarget(inRange, false);
    return best ? best->Controller : nullptr;
}

// A weighted draw, not a strict maximum. An empty list gives null, and a single candidate is
// returned without being weighed.
std::shared_ptr<AITarget> EnemyController::CalculateBestTarget(
    const std::vector<std::shared_ptr<CharTargetController>>& list, bool) {
    std::vector<std::shared_ptr<AITarget>> candidates;
    for (const auto& entry : list) {
        auto* controller = dynamic_cast<const EnemyController*>(entry ? entry->Character.get() : nullptr);
        if (controller && IsTargetIgnored(*controller)) continue;
        candidates.push_back(std::make_shared<AITarget>(entry));
    }
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    auto current = attackTarget ? attackTarget->Char() : nullptr;
    int total = 0;
    for (auto& candidate : candidates) {
        // A candidate that isn't playing keeps weight 0, adds nothing to the running sum and so
        // can't win the draw.
        candidate->ChancesValue = 0;
        if (!candidate->IsPlaying()) continue;
        auto chr = candidate->Char();
        int weight = 50;
        if (chr->CharType() == ZTConsts::CharTypes::Hero) weight += 20;
        // The heavy bonus makes a character tend to stay with its present target instead of
        // switching at each recalculation.
        if (current && chr->CharId == current->CharId) weight += 150;
        Transform* at = candidate->Controller->transform();
        if (at) weight += static_cast<int>(Vector3::Distance(transform().position(), at->position()) * 5);
        float health = chr->GetCurrentHealthPct();
        if (health < 20)
            weight += 25;
        else if (health < 50)
            weight += 15;
        else if (health < 70)
            weight += 10;
        candidate->ChancesValue = weight;
        total += weight;
    }
    // Leaving distance out, a hero at 40 health weighs 50 + 20 + 15 = 85 and a healthy present
    // target 50 + 150 = 200. Listed in that order, r below 85 picks the hero and 85 to 284 the
    // other.
    int r = ZTGameContext::Rnd.Next(0, total + 1);
    int sum = 0;
    for (auto& candidate : candidates) {
        sum += candidate->ChancesValue;
        if (r < sum) return candidate;
    }
    // Reached when r equals the total, which the draw includes, or when every weight is 0.
    return candidates.front();
}

// Anything that can't be used as a target counts as dead: a missing or destroyed one, an inactive
// object, and also one whose test throws.
bool EnemyController::IsTargetDead() const {
    try {
        if (!attackTarget || attackTarget->IsDestroyed()) return true;
        GameObject* object = attackTarget->gameObject();
        if (!object || attackTarget->IsDead() || !object->activeInHierarchy()) return true;
        CharBaseController* chr = attackTarget->Character.get();
        return !chr || !chr->gameObject().activeInHierarchy();
    } catch (const std::exception&) {
        return true;
    }
}

// More than a test: on a dead target it leaves the fight and drops the target, pursuit, fallback
// and cover. Callers must return when it gives true, since the objects they were about to use are
// gone.
bool EnemyController::CheckTargetDead() {
    if (!IsTargetDead()) return false;
    if (IsAllyAny()) {
        SetAIStatus(S::Follow);
        if (follow) follow->Resume();
    } else if (wander) {
        SetAIStatus(S::Wander);
    } else {
        StandIdle();
    }
    attackTarget.reset();
    pursue.reset();
    fallback.reset();
    cover.reset();
    return true;
}

void EnemyController::StandIdle() {
    SetAIStatus(S::Idle);
    // A static tower has no movement to stop.
    if (IsStaticTower()) return;
    if (agent && !agent->isStopped()) StopAgent();
    SetMoving(false, 0);
}

void EnemyController::RecalculateTarget() {
    // Allies don't change target here; they keep theirs until CheckTargetDead drops it.
    if (IsAllyAny()) return;
    try {
        recalculateTargetTime += Time::deltaTime();
        if (recalculateTargetTime <= RECALCULATE_TARGET_TIME) return;
        recalculateTargetTime = 0;
        attackTarget = GetTargetInRange(true, false);
        if (!attackTarget) {
            pursue.reset();
            fallback.reset();
            if (wander)
                SetAIStatus(S::Wander);
            else
                StandIdle();
            return;
        }
        // If the search returns the target already pursued, the running pursuit is kept; only a
        // different one starts a new AIPursue.
        if (!pursue || !CharTargetController::Same(pursue->target.get(), attackTarget.get())) {
            SetAIStatus(S::Pursue);
            pursue = std::make_shared<AIPursue>();
            pursue->Init(*this, Stats, attackTarget);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error recalculating target: ") + e.what(), this);
    }
}

}  // namespace kvl
