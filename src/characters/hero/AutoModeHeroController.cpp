/*
 * Runs the hero without a player's movement input. Update refreshes the animators from the agent's
 * velocity, passes on a requested cast, keeps the body upright and ends with a spell check.
 * Movement and combat are requested from outside through CheckForEnemies, MoveToTarget and
 * MoveToPosition, which share one navigation agent. That agent is either running, paused (path
 * kept, transform released) or stopped (path dropped), and a new destination is set after
 * ResumeAgent and SetAgentPaused(false), in that order. InitHero must have run before Update has
 * any effect.
 */
#include "characters/hero/AutoModeHeroController.h"

#include <cmath>
#include <sstream>
#include <string>

#include "characters/ai/AIUtils.h"
#include "characters/base/CharAnimations.h"
#include "characters/enemy/EnemyController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Enemy.h"
#include "world/level/LevelPrefabs.h"
#include "world/spells/SpellEffectController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoModeHeroController);

namespace {

using L = ZTContext::Layers;
using Targets = GameCardSpellTypes::SpellTargets;
using Effects = GameCardSpellTypes::EffectTypes;

std::string PointText(Vector3 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

// The status value indexes the name table directly, so the table must keep the order of the
// NavMeshPathStatus values.
std::string PathText(const NavMeshAgent& agent) {
    static const char* names[] = {"PathComplete", "PathPartial", "PathInvalid"};
    return std::string(" STATUS: ") + names[static_cast<int>(agent.pathStatus())] +
           "  PENDING: " + (agent.pathPending() ? "True" : "False");
}

// A maximum of zero or less yields 0 instead of a division by zero; 30 of 120 yields 0.25.
float Share(int current, int maximum) { return maximum > 0 ? static_cast<float>(current) / maximum : 0.0f; }

// A null controller, a missing record, a character not in play and a record that is not an Enemy
// all count as not aggressive, so callers may pass the result of a failed cast.
bool IsAggressiveEnemy(EnemyController* enemy) {
    if (!enemy || !enemy->Char || !enemy->IsPlaying()) return false;
    auto record = std::dynamic_pointer_cast<Enemy>(enemy->Char);
    return record && record->CharBehaviour == ZTConsts::CharacterBehaviours::Aggressive;
}

}  // namespace

// The upper bound is exclusive, hence 101 for a draw that can reach 100.
int AutoModeHeroController::DrawPct() { return ZTGameContext::Rnd.Next(1, 101); }

// A plain call does nothing on a hero already set up, while an update runs the visual, agent and
// effect steps again. Input and targeting are built just once, even if the first call is an
// update.
void AutoModeHeroController::InitHero(bool isUpdate) {
    if (!isUpdate && isInitialized) return;
    const bool firstTime = !isInitialized;
    if (firstTime) InitInputAndTargeting();
    InitVisualShape();
    // The agent steers round others itself; a carving obstacle on the hero would cut its own mesh.
    if (auto* own = GetComponent<NavMeshObstacle>()) {
        own->set_enabled(false);
        DestroyImmediate(own);
    }
    obstacle = nullptr;
    // An update keeps the agent it finds, together with its size and speed settings.
    if (!agent) {
        auto& added = gameObject().AddComponent<NavMeshAgent>();
        added.agentTypeID = ZTContext::NavMeshInfo::AgentHumanoidId;
        // InitVisualShape has already fitted the capsule to the model, so it must run before these
        // sizes are copied.
        if (cc) {
            added.radius = cc->radius();
            added.height = cc->height();
        }
        added.obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
        // runSpeed is kept equal to the agent's speed. With an acceleration of twice the speed,
        // the agent needs about half a second from rest to full pace.
        added.speed = runSpeed = ZTConsts::CharParams::AutoModeRunSpeed;
        added.acceleration = added.speed * 2;
        added.autoBraking = true;
        added.stoppingDistance = 0.5f;
        added.updateUpAxis = false;
        agent = &added;
    }
    // Existing effect controllers go first; otherwise an update would leave them beside the new
    // ones built from the same record.
    for (SpellEffectController* effect : gameObject().GetComponentsInChildren<SpellEffectController>(true))
        effect->DestroyEffect();
    if (Char)
        for (const auto& effect : Char->SpellEffects)
            SpellEffectController::Generate(gameObject()).Initialize(nullptr, this, effect);
    FinishInitialization(isUpdate);
}

void AutoModeHeroController::Update() {
    if (!isInitialized) return;
    CharBaseController::Update();
    if (inputEngine) inputEngine->Update();
    if (!animators.empty()) {
        // While an action holds the hero, the movement parameters keep their last values instead
        // of following the agent.
        if (canAction) {
            const float speed = agent ? agent->velocity().magnitude() : 0.0f;
            AnimatorSetFloat("MoveSpeed", speed);
            AnimatorSetBool("Moving", speed > 0);
        }
        // Cast starts a non-toggle spell only when canAction is set, so a requested cast lifts the
        // lock first and can interrupt a running action.
        if (inputEngine && inputEngine->InputCast) {
            canAction = true;
            isGrounded = true;
            Cast(inputEngine->CastOption);
        }
    }
    // The shortest rotation from the body's up axis to the world's is applied on top of the
    // current one, which takes out any tilt, for instance from root motion or a slope, and leaves
    // the heading largely as it was.
    const Vector3 up = transform().up();
    transform().set_rotation(Quaternion::FromToRotation(up, Vector3::up) * transform().rotation());
    CheckSpells();
}

void AutoModeHeroController::FixedUpdate() {
    if (cc) isGrounded = canRoll = cc->isGrounded();
}

// The timer stops growing once it reaches the interval, so a hero without spells stays ready and
// checks at once when it gets some. The result reports chance-cast spells; toggles switched on the
// way do not count and do not end the loop.
bool AutoModeHeroController::CheckSpells() {
    if (checkSpellTime < checkSpellInterval) checkSpellTime += Time::deltaTime();
    if (!Char || Char->Spells.empty() || checkSpellTime < checkSpellInterval) return false;
    // Reset to zero rather than reduced by the interval: a check at 1.02 seconds does not bring
    // the next one forward.
    checkSpellTime = 0;
    const float mana = Share(Char->MPCurrent, Char->GetMaxMagicPoints());
    int option = 0;
    for (const auto& spell : Char->Spells) {
        // Counted before the skips, so null and passive entries still take a number and the option
        // remains the spell's position in the list, from 1.
        ++option;
        if (!spell || spell->IsPassive) continue;
        const int pct = ZTContext::GetAutoSpellPct(spell->SpellType);
        if (spell->IsToggle) {
            // Two thresholds keep a toggle from flickering: it goes off at 10 percent mana or
            // less, on at 30 percent or more, and in between keeps its state. At 20 percent an
            // active toggle stays active and an inactive one stays off. A percentage of 0 forces
            // it off.
            const bool wanted = pct == 0 || mana <= 0.1f ? false : mana >= 0.3f ? true : spell->IsToggleActive;
            if (wanted != spell->IsToggleActive) CastSpell(spell, option);
            continue;
        }
        if (Char->MPCurrent < spell->MagicCost || spell->CurrentCooldown > 0) continue;
        // The comparison is strict, so a percentage of 30 succeeds on draws 1 to 29. The draw
        // comes first, which spares the range search when chance has already said no.
        if (DrawPct() < pct && CheckSpellConditions(*spell)) {
            CastSpell(spell, option);
            return true;
        }
    }
    return false;
}

// Ally and enemy spells need a character in range before anything else is looked at. For other
// target kinds no search is made and the hero's own record is judged instead.
bool AutoModeHeroController::CheckSpellConditions(const GameCardSpell& spell) {
    std::shared_ptr<CharTargetController> target;
    if (spell.AITarget == Targets::Ally || spell.AITarget == Targets::AllyOnly) {
        target = GetTargetForSpellInRange(false, spell.AIDistance);
        if (!target) return false;
    } else if (spell.AITarget == Targets::Enemy) {
        target = GetTargetForSpellInRange(true, spell.AIDistance);
        if (!target) return false;
    }
    // A spell without effects has no main one to read.
    auto effect = spell.Effects.empty() ? nullptr : spell.MainEffect();
    if (!effect) return true;
    if (effect->EffectType == Effects::Summon || effect->EffectType == Effects::SummonAllyTimed) {
        GameScene* scene = GameScene::Instance.get();
        // A new summon is refused while the scene still holds one for this hero; without a scene
        // or a record the spell is allowed.
        return !(scene && Char && scene->HasSummons(Char->CharId));
    }
    auto record = target ? target->Char() : Char;
    if (effect->EffectType == Effects::RestoreHPFactor)
        return record && record->HPCurrent * 10 <= record->GetMaxHealthPoints() * 7;
    // An effect over time is not renewed while one of the same type still runs on the target.
    if (effect->Length == GameCardSpellTypes::SpellLengths::OverTime && record &&
        record->HasSpellEffectByType(effect->EffectType))
        return false;
    return true;
}

// Returns the first match in the order AIUtils delivers, with no distance comparison here. The
// hero is skipped, so an ally spell needs somebody else in range.
std::shared_ptr<CharTargetController> AutoModeHeroController::GetTargetForSpellInRange(bool isEnemy, float distance) {
    const int mask = isEnemy ? L::HeroSpellEnemyTargetMask : L::HeroSpellAllyTargetMask;
    for (auto& candidate :
         AIUtils::GetCharactersInRange(transform(), Vector3(0, 1.5f, 0), distance, mask, false, false)) {
        if (!candidate || !candidate->Character || candidate->Character.get() == this) continue;
        if (isEnemy && !IsAggressiveEnemy(dynamic_cast<EnemyController*>(candidate->Character.get()))) continue;
        return candidate;
    }
    return nullptr;
}

Vector3 AutoModeHeroController::CalculateFallbackPosition(Vector3 heroPosition, Vector3 enemyPosition,
                                                          float minDistance) {
    Vector3 away = heroPosition - enemyPosition;
    // Nearly equal positions give no usable direction; a zero vector stands for that case and
    // makes the point below equal the hero's position.
    away = away.magnitude() < 0.00001f ? Vector3::zero : away.normalized();
    // A whole number of degrees from -60 to 60, so successive retreats do not all follow the same
    // line.
    const float angle = static_cast<float>(ZTGameContext::Rnd.Next(-60, 61));
    Vector3 point = heroPosition + Quaternion::Euler(0, angle, 0) * away * fallbackDistance;
    // Turning keeps the length, so with a distance of 10 and a minimum of 4 this is reached only
    // for the zero direction. The point then stays on the hero, and CheckForEnemies turns it down
    // because it is not more than 3 away.
    if (Vector3::Distance(point, heroPosition) < minDistance) point = heroPosition + away * fallbackDistance;
    NavMeshHit hit;
    // Moves the point onto the mesh if there is some within 2 units; otherwise the raw point is
    // returned and the caller gets no sign of it.
    if (NavMesh::SamplePosition(point, hit, 2.0f, -1)) return hit.position;
    return point;
}

// Looks for the closest target, then retreats, attacks or chases, in that order of preference.
// Both out values are reset first, so a caller never reads a request from an earlier call.
bool AutoModeHeroController::CheckForEnemies(bool noFallback, bool& requestFallback, Vector3& fallbackPosition) {
    requestFallback = false;
    fallbackPosition = Vector3::zero;
    auto weapon = Weapon();
    if (isRolling || !weapon) return false;
    GameScene* scene = GameScene::Instance.get();
    const Transform& eye = mainCamera ? mainCamera->transform() : transform();
    GameObject* found = AIUtils::GetClosestAttackTarget(
        transform(), eye, Vector3(0, 1, 0), 360, 14, L::HeroAttackTargetMask, Vector3(0, 1, 0), L::HeroAttackIgnoreMask,
        true, currentTarget.get(), weapon->IsRanged(), false);
    GameObject* target = nullptr;
    if (found) {
        // The search may return a part of the enemy, so the controller is looked up through the
        // parents and its object becomes the target.
        auto* enemy = found->GetComponentInParent<EnemyController>();
        if (!IsAggressiveEnemy(enemy)) return false;
        target = &enemy->gameObject();
        currentTarget = target;
        SetCurrentTarget(target);
        LookAt(target->transform().position());
        // Still engaged, but an action is running: the agent is paused rather than stopped, which
        // keeps its path for afterwards.
        if (!canAction) {
            SetAgentPaused(true);
            return true;
        }
        const Vector3 here = transform().position();
        const Vector3 there = target->transform().position();
        if (weapon->IsRanged()) {
            auto record = std::dynamic_pointer_cast<Enemy>(enemy->Char);
            const bool strong = record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                                           record->CharGrade == ZTConsts::CharacterGrades::miniboss ||
                                           record->CharGrade == ZTConsts::CharacterGrades::leader);
            // Retreat needs a strong enemy nearer than 5 and health at half or less: 50 of 100
            // qualifies, 51 does not.
            if (!noFallback && Vector3::Distance(here, there) < 5 && strong && Char &&
                Char->HPCurrent * 2 <= Char->GetMaxHealthPoints()) {
                const Vector3 point = CalculateFallbackPosition(here, there, 4);
                if (Vector3::Distance(point, here) > 3) {
                    requestFallback = true;
                    fallbackPosition = point;
                    LogHelper::LogDebug("Requesting fallback... To: " + PointText(point));
                    return true;
                }
            }
            // The shot is taken at 80 percent of the range and only if the target itself is among
            // the objects seen. Otherwise control falls through to the chase at the end.
            for (GameObject* seen : AIUtils::GetObjectsInSight(
                     transform(), ZTConsts::CharParams::SightOffset, 120, 0.8f * GetRangedAttackDistance(),
                     AttackTargetMask(), ZTConsts::CharParams::TargetOffset, L::HeroAttackIgnoreMask, false, true))
                if (seen == target) {
                    StopAgent();
                    AttackRanged();
                    return true;
                }
        } else {
            float splash = 0;
            const float angle = weapon->GetMeleeAttackAngle(splash);
            for (GameObject* seen : AIUtils::GetObjectsInSight(
                     transform(), ZTConsts::CharParams::SightOffset, angle, 0.8f * GetMeleeAttackDistance(),
                     AttackTargetMask(), ZTConsts::CharParams::TargetOffset, AttackMeleeIgnoreMask(), true, true))
                if (seen == target || (seen && seen->transform().IsChildOf(target->transform()))) {
                    StopAgent();
                    AttackMelee();
                    return true;
                }
        }
    } else {
        // Nothing was found this time, but the last target is still pursued as long as it is in
        // play.
        auto* kept = currentTarget ? currentTarget->GetComponent<CharBaseController>() : nullptr;
        if (!kept || !kept->IsPlaying()) return false;
        // A target put away with its task's objects (not one culled by its distance, which wakes as the hero
        // comes near) can be neither reached nor struck: chasing it would hold the bot in its fight for good.
        const auto* keptEnemy = dynamic_cast<const EnemyController*>(kept);
        if (!kept->gameObject().activeInHierarchy() && !(keptEnemy && keptEnemy->IsDisabled)) {
            currentTarget = nullptr;
            return false;
        }
        if (!canAction) {
            SetAgentPaused(true);
            return true;
        }
        target = currentTarget.get();
    }
    (void)scene;
    // The order matters: SetAgentPaused ignores a stopped agent, so it must be resumed first. The
    // destination comes last because ResumeAgent clears the path, and it is set on each call so
    // that the chase follows a moving target.
    ResumeAgent();
    SetAgentPaused(false);
    if (agent && agent->enabled()) agent->SetDestination(target->transform().position());
    return true;
}

// Unlike MoveToPosition, this first snaps the target's position to the hero's mesh and fails if
// there is no place for it.
bool AutoModeHeroController::MoveToTarget(GameObject& target) {
    if (isRolling) return false;
    const Vector3 position = target.transform().position();
    NavMeshHit hit;
    if (!ZTHelper::SamplePosition(position, ZTContext::NavMeshInfo::AgentHumanoidId, -1, hit)) {
        LogHelper::LogDebug("WARNING! AUTO MODE CANNOT SAMPLE DESTINATION POSITION: " + PointText(position));
        return false;
    }
    ResumeAgent();
    SetAgentPaused(false);
    if (!agent || !agent->SetDestination(hit.position)) return false;
    // An incomplete path is logged and still counts as accepted.
    if (agent->pathStatus() != NavMeshPathStatus::PathComplete)
        LogHelper::LogDebug("WARNING! AUTO MODE AGENT HAS NO PATH TO POSITION:" + PointText(hit.position) +
                            PathText(*agent));
    return true;
}

bool AutoModeHeroController::MoveToPosition(Vector3 point) {
    if (!agent) return false;
    ResumeAgent();
    SetAgentPaused(false);
    const bool accepted = agent->SetDestination(point);
    if (accepted && agent->pathStatus() != NavMeshPathStatus::PathComplete)
        LogHelper::LogDebug("WARNING! MoveToPosition - NO PATH TO POSITION:" + PointText(point) + PathText(*agent));
    return accepted;
}

// Pausing detaches the transform from the agent and leaves the path alone. A stopped agent is
// skipped because StopAgent has already detached it and ResumeAgent is what reattaches it.
void AutoModeHeroController::SetAgentPaused(bool paused) {
    if (!agent || agent->isStopped()) return;
    agent->updatePosition = !paused;
    agent->updateRotation = !paused;
}

void AutoModeHeroController::StopAgent() {
    if (!agent || !agent->enabled() || agent->isStopped()) return;
    agent->ResetPath();
    agent->set_isStopped(true);
    agent->updatePosition = false;
    agent->updateRotation = false;
}

// Acts on a stopped agent only, so callers can use it freely before setting a destination; a
// merely paused one needs SetAgentPaused(false).
void AutoModeHeroController::ResumeAgent() {
    if (!agent || !agent->enabled() || !agent->isStopped()) return;
    // The hero may have moved while updatePosition was off, so the agent is restarted before it is
    // allowed to write the transform again.
    agent->set_enabled(false);
    agent->set_enabled(true);
    agent->set_isStopped(false);
    agent->updatePosition = true;
    agent->updateRotation = true;
    agent->ResetPath();
}

void AutoModeHeroController::Revive() {
    ResumeAgent();
    HeroController::Revive();
}

Routine AutoModeHeroController::FrontRoll() {
    AnimatorApplyRootMotion(true);
    AnimatorSetTrigger("RollTrigger");
    isRolling = true;
    canAction = false;
    // The roll is moved by root motion; an attached agent would write the same transform at the
    // same time.
    SetAgentPaused(true);
    const int draw = ZTGameContext::Rnd.Next(1, 4);
    // The hero turns before rolling: 1 rolls it backwards, 2 to the right and 3 to the left, never
    // straight ahead.
    const float turn = draw == 1 ? 180.0f : draw == 2 ? 90.0f : -90.0f;
    transform().set_rotation(transform().rotation() * Quaternion::Euler(0, turn, 0));
    const float length = animations ? animations->GetBaseLength("RollFwd") : 0;
    // Waits for the whole clip, or one second when its length is unknown.
    co_await WaitForSeconds{length > 0 ? length : 1.0f};
    isRolling = false;
    canAction = true;
    SetAgentPaused(false);
    AnimatorApplyRootMotion(false);
}

}  // namespace kvl
