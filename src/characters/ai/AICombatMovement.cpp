/*
 * Moves characters through charging, pursuing, taking cover, backing off, fleeing, following and
 * walking a list of points. Typically Init binds the base and sets a goal or target, and Update
 * tests for arrival first and otherwise asks the base for the goal through its throttle. Since a
 * throttled request answers true, a false answer means a real refusal. Results are left in public
 * flags and are not reported by a callback. Goals are varied with random draws, whose integer
 * upper bound is excluded, as the indexing of the cover candidates requires.
 */
#include "characters/ai/AICombatMovement.h"

#include <algorithm>
#include <exception>
#include <string>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/Enemy.h"

namespace kvl {

namespace {

// A missing owner gives distance 0, so an arrival test with a positive threshold passes instead of
// chasing a goal for nobody.
float DistanceTo(const Ref<GameObject>& owner, Vector3 point) {
    return owner ? Vector3::Distance(owner->transform().position(), point) : 0;
}

void LogRefused(const char* line, const Ref<GameObject>& owner) {
    LogHelper::LogDebug(std::string(line) + (owner ? owner->name() : std::string()), owner.get());
}

// The point beyond the character away from the threat, each horizontal axis stretched by its own factor.
Vector3 StretchedAway(Vector3 position, Vector3 direction, float step, float stretchX, float stretchZ) {
    // The unequal factors bend the direction as well as lengthen it: direction (0.6, 0, 0.8), step
    // 4.2 and stretches 1.5 and 2 give an offset of (3.78, 0, 6.72).
    return position + Vector3(direction.x * step * stretchX, direction.y * step, direction.z * step * stretchZ);
}

// One step of a fallback: backing off until the minimum time (a ranged attacker only once rangedPoint has
// set its goal), then deciding whether to attack until the maximum time; true once that is reached.
template <typename Fallback, typename RangedPoint>
bool StepFallback(Fallback& fallback, RangedPoint rangedPoint) {
    // With times 2 and 3, the character backs off until 2 s, tests for an attack until 3 s, then
    // ends. The clock stops growing at the maximum, so further calls keep answering true. One
    // frame that jumps from below the minimum past the maximum skips the attack test and leaves
    // ShouldAttack as it was.
    if (fallback.fallbackTime < fallback.FallbackMaxTime) fallback.fallbackTime += Time::deltaTime();
    if (fallback.fallbackTime < fallback.FallbackMinTime) {
        if (!fallback.stats || !fallback.owner) return false;
        if (fallback.stats->IsAttackRanged) {
            // The goal callback must come first: while it answers false, targetPosition holds no
            // ranged goal and no request may be sent.
            if (rangedPoint() && !fallback.SetDestination(fallback.targetPosition, false))
                LogRefused("FAILED TO SET DESTINATION (RANGED): ", fallback.owner);
        } else if (!fallback.HasArrived(false) && !fallback.SetDestination(fallback.targetPosition, false)) {
            LogRefused("FAILED TO SET DESTINATION: ", fallback.owner);
        }
        return false;
    }
    if (fallback.fallbackTime < fallback.FallbackMaxTime) {
        // Overwritten each frame of this window, so the last test before the maximum time is the
        // one that stands.
        fallback.ShouldAttack =
            fallback.IsTargetAtAttackRange(true, fallback.target.get(), fallback.CollisionThreshold, 1);
        return false;
    }
    return true;
}

}  // namespace

// ---- AICharge ----

void AICharge::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats, Vector3 target) {
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    targetPosition = target;
    // A collider radius of 0.5 ends the charge within 1.5 m of the point.
    ArrivedThreshold = enemyController.ColliderRadius + 1;
}

bool AICharge::HasArrived(bool) const { return DistanceTo(owner, targetPosition) < ArrivedThreshold; }

void AICharge::UpdateSpeed() {
    // Uses fixed values instead of the stats and leaves the turning speed as it was. The base
    // calls this from Init and again with each request that reaches an enabled agent.
    if (NavMeshAgent* agent = Agent()) {
        agent->speed = 15;
        agent->acceleration = 30;
    }
}

void AICharge::Update() {
    HasReachedTarget = HasArrived(false);
    if (HasReachedTarget) return;
    // A request held back by the throttle does not get here as a failure, so the charge is not cut
    // short between refreshes.
    if (!SetDestination(targetPosition, false)) {
        LogRefused("FAILED TO SET DESTINATIN: ", owner);
        HasReachedTarget = true;
    }
}

// ---- AIPursue ----

void AIPursue::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                    std::shared_ptr<CharTargetController> pursued) {
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    target = std::move(pursued);
    HasReachedTarget = false;
    // The stats must be set, as they are read without a test here. For melee, radii of 0.5 and 0.5
    // give 0.9; a missing target counts as radius 1.
    if (stats->IsAttackRanged)
        CollisionThreshold = 2;
    else
        CollisionThreshold = ((target ? target->ColliderRadius() : 1.0f) + stats->ColliderRadius) * 0.9f;
}

bool AIPursue::HasArrived(bool isCheckForAttack) const {
    return IsTargetAtAttackRange(isCheckForAttack, target.get(), CollisionThreshold, 1);
}

void AIPursue::UpdateSpeed() {
    NavMeshAgent* agent = Agent();
    // Runs at RunSpeed whatever IsWalking says, and leaves turning speed and acceleration alone.
    if (agent && agent->enabled() && stats) agent->speed = stats->RunSpeed;
}

// The target and its transform must exist; Update checks both before calling.
Vector3 AIPursue::ApproachPoint() const {
    Vector3 at = target->transform()->position();
    if (!owner || !stats || stats->IsAttackRanged || !Controller || Controller->IsStaticEnemy()) return at;
    // The 0.6 has to match the closing-in factor of IsTargetAtAttackRange. If the goal lay outside
    // that reach, the agent would halt there and the arrival test might never pass. With melee
    // distance 2, threshold 0.9 and target radius 0.5, reach is 1.2 and the stand-off 0.5 + 1.08 =
    // 1.58.
    float reach = std::max(stats->MeleeAttackDistance * 0.6f, CollisionThreshold);
    float standOff = target->ColliderRadius() + 0.9f * reach;
    Vector3 away = owner->transform().position() - at;
    // Height is left out of the distance, so the goal lies at the target's own height.
    away.y = 0;
    // Besides handling a close pursuer, this keeps a near-zero vector from being normalised below.
    if (away.magnitude() <= standOff) return at;
    return at + away.normalized() * standOff;
}

void AIPursue::Update() {
    HasReachedTarget = HasArrived(false);
    // Without a target the range test has already answered false, so the pursuer is not reported
    // as arrived; it just sends no request.
    if (HasReachedTarget || !target || !target->transform()) return;
    if (!SetDestination(ApproachPoint(), false)) LogHelper::LogDebug("FAILED TO SET CHAR DESTINATION.", owner.get());
}

// ---- AICover ----

void AICover::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                   std::shared_ptr<CharTargetController> from) {
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    attacker = std::move(from);
    ArrivedThreshold = stats->ColliderRadius;
    // Slightly more than the body's radius, so the spot stands clear of the cover's surface:
    // radius 0.5 gives 0.6.
    coverOffset = stats->ColliderRadius * 1.2f;
    availableLayerCovers = ZTContext::Layers::EnemyCoverMask;
}

// Fans rays out from eye height to find cover surfaces, steps off each hit along its normal, snaps
// that point to the mesh, and keeps it only if a second ray towards the attacker also strikes a
// cover layer. With the default count, the 14 rays span yaws of 0 to 325 degrees, so none repeats
// the first.
bool AICover::FindCover() {
    coverSpot.reset();
    HasArrivedAtCover = false;
    if (!Controller || !attacker || !attacker->transform()) return false;
    Vector3 eye = Controller->transform().position() + Vector3(0, 0.6f * Controller->ColliderHeight, 0);
    NavMeshAgent* agent = Agent();
    Vector3 direction = agent ? agent->transform().forward() : Controller->transform().forward();
    std::vector<AICoverSpot> candidates;
    for (int ray = 0; ray < maxRaycasts; ++ray) {
        direction = direction.magnitude() < 1e-5f ? Vector3::zero : direction.normalized();
        RaycastHit hit;
        if (Physics::Raycast(eye, direction, hit, maxCoverDistance, availableLayerCovers)) {
            NavMeshHit onMesh;
            NavMeshQueryFilter filter{ZTContext::NavMeshInfo::AgentHumanoidId, NavMesh::AllAreas};
            if (NavMesh::SamplePosition(hit.point + hit.normal * coverOffset, onMesh, 2.0f, filter)) {
                Vector3 p = onMesh.position;
                Vector3 towards = (attacker->transform()->position() - p).normalized();
                // Flattened and normalised again so that the shielding ray runs level, whatever
                // the attacker's height.
                towards.y = 0;
                towards = towards.normalized();
                RaycastHit shield;
                if (Physics::Raycast(p, towards, shield, 2 * maxCoverDistance, availableLayerCovers))
                    candidates.push_back({p, Vector3::Distance(eye, p)});
            }
        }
        direction = Quaternion::AngleAxis(rayStep, Vector3::up) * direction;
    }
    // coverSpot was cleared at the start, so after this Update does nothing.
    if (candidates.empty()) return false;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AICoverSpot& a, const AICoverSpot& b) { return a.Distance < b.Distance; });
    // With a single candidate the draw can only give index 0; with more it gives 0 or 1, the two
    // nearest after sorting.
    int choices = std::min<int>(2, int(candidates.size()));
    coverSpot = candidates[ZTGameContext::Rnd.Next(0, choices)];
    // Must precede the request, since SetDestination refuses a disabled agent. The request then
    // skips the timer so that an earlier one cannot hold it back. If it is still refused,
    // coverSpot stays set and Update asks again.
    ActivateAgent();
    return SetDestination(coverSpot->Position, true);
}

bool AICover::HasArrived() const { return coverSpot && DistanceTo(owner, coverSpot->Position) < ArrivedThreshold; }

void AICover::UpdateSpeed() {
    if (stats) ApplySpeeds(stats->RunSpeed, 12);
}

void AICover::UpdateSpeedFactor() {
    if (NavMeshAgent* agent = Agent(); agent && stats) agent->speed = stats->RunSpeed;
}

void AICover::Update() {
    if (!coverSpot || HasArrivedAtCover) return;
    HasArrivedAtCover = HasArrived();
    if (!HasArrivedAtCover) {
        if (!SetDestination(coverSpot->Position, false)) LogRefused("FAILED TO SET DESTINATIN: ", owner);
        return;
    }
    // Reached only on the frame of arrival, because later frames return at the top; the character
    // is turned once and does not track the attacker.
    if (attacker && attacker->transform() && attacker->IsPlaying())
        Controller->LookAt(attacker->transform()->position());
}

// ---- AIFallback ----

void AIFallback::Init(EnemyController& charController, std::shared_ptr<AIStats> aiStats,
                      std::shared_ptr<CharTargetController> from) {
    AIBaseMovement::Init(charController, std::move(aiStats));
    target = std::move(from);
    fallbackPositionCalculated = false;
    auto enemy = charController.Enemy();
    // A character without an enemy record or build stats counts as level 0.
    int level = enemy && enemy->BuildStats ? enemy->BuildStats->AiAggressiveLevel : 0;
    FallbackMinTime = 2;
    FallbackMaxTime = 3;
    // Higher levels back off for less time, but the attack window stays 1 s long: 2 to 3, 1.5 to
    // 2.5, or 1 to 2. An unknown level is logged and keeps the times of level 0.
    if (level == 1) {
        FallbackMinTime = 1.5f;
        FallbackMaxTime = 2.5f;
    } else if (level == 2) {
        FallbackMinTime = 1;
        FallbackMaxTime = 2;
    } else if (level != 0) {
        LogHelper::LogDebug("INVALID AI FALLBACK AGGRESSIVE VALUE: " + std::to_string(level));
    }
    // A ranged attacker's point depends on its distance once the target is in range, so Update
    // works it out later.
    if (stats->IsAttackRanged) return;
    // The distance is 0.7 to 2.8 m at level 0, 0.5 to 2.2 at level 1 and 0.4 to 1.8 at level 2.
    // This first draw happens at each level, so levels 1 and 2 take two numbers from the shared
    // generator.
    int a = ZTGameContext::Rnd.Next(0, 22);
    float step = a / 10.0f + 0.7f;
    if (level == 2)
        step = ZTGameContext::Rnd.Next(0, 15) / 10.0f + 0.4f;
    else if (level == 1)
        step = ZTGameContext::Rnd.Next(0, 18) / 10.0f + 0.5f;
    Vector3 self = charController.transform().position();
    // With no target to back away from, the character retreats opposite to its facing.
    Vector3 away = target && target->transform() ? (self - target->transform()->position()).normalized()
                                                 : -charController.transform().forward();
    away = Quaternion::AngleAxis(Random::Range(-60.0f, 60.0f), Vector3::up) * away;
    targetPosition = self + away * step;
}

bool AIFallback::HasArrived(bool) const { return DistanceTo(owner, targetPosition) < ArrivedThreshold; }

void AIFallback::UpdateSpeed() {
    if (stats) ApplySpeeds(stats->FallbackSpeed, 6);
}

void AIFallback::Update() {
    bool ended = StepFallback(*this, [this] {
        // Once chosen, the point is kept for the rest of the fallback; drawing a new angle each
        // frame would make the goal jump about. StepFallback has already checked owner and stats,
        // which are used below.
        if (fallbackPositionCalculated) return true;
        if (!target || !target->transform() || !IsTargetAtAttackRange(true, target.get(), 0, 0.9f)) return false;
        Vector3 self = owner->transform().position();
        Vector3 from = target->transform()->position();
        // Backs off to about the full range: with a range of 10 and the target 6 away, the step is
        // 4. The turn of up to 15 degrees leaves the final distance slightly shorter.
        float step = stats->RangedAttackDistance - Vector3::Distance(self, from);
        Vector3 away = Quaternion::AngleAxis(Random::Range(-15.0f, 15.0f), Vector3::up) * (self - from).normalized();
        targetPosition = self + away * step;
        fallbackPositionCalculated = true;
        return true;
    });
    if (!ended) return;
    fallbackPositionCalculated = false;
    IsCompleted = true;
}

// ---- AIReposition ----

void AIReposition::Init(EnemyController&, std::shared_ptr<AIStats>, std::shared_ptr<CharTargetController>) {}

void AIReposition::Update() {
    // The goal moves with the target here, while the throttle in SetDestination still limits how
    // often the agent re-paths.
    bool ended = StepFallback(*this, [this] {
        if (!target || !target->transform() || !IsTargetAtAttackRange(true, target.get(), 0, 0.9f)) return false;
        Vector3 self = owner->transform().position();
        Vector3 from = target->transform()->position();
        targetPosition =
            self + (self - from).normalized() * (stats->RangedAttackDistance - Vector3::Distance(self, from));
        return true;
    });
    if (ended) IsCompleted = true;
}

// ---- AIFlee ----

bool AIFlee::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                  std::shared_ptr<CharTargetController> from) {
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    target = std::move(from);
    // The step is 4 to 4.3 m and each horizontal stretch 1 to 2.9, so for a level direction the
    // centre lies between 4 and about 12.5 m away.
    int a = ZTGameContext::Rnd.Next(0, 4);
    int b = ZTGameContext::Rnd.Next(0, 20);
    int c = ZTGameContext::Rnd.Next(0, 20);
    Vector3 self = enemyController.transform().position();
    Vector3 away = target && target->transform() ? (self - target->transform()->position()).normalized()
                                                 : -enemyController.transform().forward();
    Vector3 centre = StretchedAway(self, away, a / 10.0f + 4, b / 10.0f + 1, c / 10.0f + 1);
    // The base is already bound when this fails, so the caller must act on the result before
    // letting Update run towards targetPosition.
    return ZTHelper::RandomPointInCircle(centre, 1, ZTContext::NavMeshInfo::AgentHumanoidId, NavMesh::AllAreas,
                                         targetPosition);
}

bool AIFlee::HasArrived(bool) const { return DistanceTo(owner, targetPosition) < ArrivedThreshold; }

void AIFlee::UpdateSpeed() {
    if (stats) ApplySpeeds(stats->FleeSpeed, 12);
}

void AIFlee::Update() {
    // Tested afresh each frame, so the flag drops again if the character is moved off the point. A
    // refused request is only logged and asked again later.
    HasReachedTarget = HasArrived(false);
    if (!HasReachedTarget && !SetDestination(targetPosition, false)) LogRefused("FAILED TO SET DESTINATIN: ", owner);
}

// ---- AIRunAway ----

void AIRunAway::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                     std::shared_ptr<CharTargetController> from) {
    // An exception in the set-up is logged and goes no further, so the caller gets no sign that
    // the start was incomplete.
    try {
        AIBaseMovement::Init(enemyController, std::move(aiStats));
        attacker = std::move(from);
        RecalculateCounter = 0;
        // The agent must be enabled before the first hop is requested, or SetDestination would
        // refuse it.
        ActivateAgent();
        CalculateNextPoint();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, owner.get());
    }
}

void AIRunAway::CalculateNextPoint() {
    if (!owner) return;
    Vector3 self = owner->transform().position();
    Vector3 away = attacker && attacker->transform() ? (self - attacker->transform()->position()).normalized()
                                                     : -owner->transform().forward();
    int b = ZTGameContext::Rnd.Next(0, 20);
    int c = ZTGameContext::Rnd.Next(0, 20);
    // A fixed step of 5 with stretches of 1 to 2.9 puts the centre 5 to 14.5 m away for a level
    // direction.
    Vector3 centre = StretchedAway(self, away, 5, b / 10.0f + 1, c / 10.0f + 1);
    if (!ZTHelper::RandomPointInCircle(centre, 0.5f, ZTContext::NavMeshInfo::AgentHumanoidId, NavMesh::AllAreas,
                                       targetPosition)) {
        LogHelper::LogDebug("Run away cannot find random point in circle at: " + centre.ToString(), owner.get());
        // Standing still counts as arrived on the next Update, which then draws another point; a
        // failed search thus uses up one of the further hops.
        targetPosition = self;
    }
    // Skips the throttle so that a new hop starts without waiting out the interval.
    SetDestination(targetPosition, true);
}

bool AIRunAway::HasArrived(bool) const { return DistanceTo(owner, targetPosition) < ArrivedThreshold; }

void AIRunAway::Update() {
    HasReachedTarget = HasArrived(false);
    if (HasReachedTarget) {
        // The hop made by Init is not counted. When the counter reaches 5 the flag stays true;
        // before that it is cleared below, so it marks only the end of the whole run.
        if (RecalculateCounter >= 5) return;
        ++RecalculateCounter;
        CalculateNextPoint();
        HasReachedTarget = false;
        return;
    }
    if (!SetDestination(targetPosition, false)) LogRefused("FAILED TO SET DESTINATIN: ", owner);
}

// ---- AILookAt ----

void AILookAt::Init(EnemyController& controller, GameObject* targetObject) {
    enemyController = &controller;
    owner = &controller.transform();
    target = targetObject ? &targetObject->transform() : nullptr;
    // Turns the character at once instead of on the first Update; a missing target makes this do
    // nothing.
    DoLookAt();
}

void AILookAt::DoLookAt() {
    if (!target || !enemyController || !owner) return;
    if (enemyController->IsStaticTrap() || enemyController->IsStaticTower()) return;
    Vector3 at = target->position();
    // Using the owner's own height keeps it upright when the target stands higher or lower.
    owner->LookAt(Vector3(at.x, owner->position().y, at.z));
}

// ---- AIFollow ----

AllyController* AIFollow::AC() const { return dynamic_cast<AllyController*>(Controller.get()); }

void AIFollow::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats, CharBaseController* leader) {
    try {
        AIBaseMovement::Init(enemyController, std::move(aiStats));
        target = leader;
        targetRadius = leader ? leader->ColliderRadius : 1.0f;
        ArrivedThreshold = stats->ColliderRadius;
        SmoothResumeThreshold = stats->ColliderRadius + 3;
        // This draws the follow offset through Target, so target, targetRadius, stats and
        // ArrivedThreshold must be set before it.
        HasReachedTarget = HasArrived();
        waitForThreshold = true;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, owner.get());
    }
}

Vector3 AIFollow::Target() {
    if (!target) return owner ? owner->transform().position() : Vector3::zero;
    // Zero can serve as the mark for not drawn because the gap adds at least 0.5 m. Radii of 0.5
    // each and a draw of 70 give a sideways offset of 1.7. Slot 0, or no record, takes the right
    // side and other slots the left.
    if (offsetPosition == Vector3::zero) {
        float length = stats->ColliderRadius + targetRadius + ZTGameContext::Rnd.Next(50, 100) / 100.0f;
        AllyController* ally = AC();
        auto record = ally ? ally->Ally() : nullptr;
        bool rightSide = !record || record->EquippedSlotIndex == 0;
        offsetPosition = Vector3(rightSide ? length : -length, 0, 0);
    }
    // Converting from the leader's space on each call makes the point swing round as the leader
    // turns.
    return target->transform().TransformPoint(offsetPosition);
}

bool AIFollow::HasArrived() {
    LastDistanceFromTarget = DistanceTo(owner, Target());
    return LastDistanceFromTarget < ArrivedThreshold;
}

void AIFollow::Update() {
    HasReachedTarget = HasArrived();
    if (HasReachedTarget) {
        waitForThreshold = true;
        // The next call of Target draws a new gap, so the ally does not settle at the same
        // distance each time.
        offsetPosition = Vector3::zero;
        return;
    }
    // Stopping and resuming use different distances to prevent jitter. With a radius of 0.5, the
    // ally stops within 0.5 m, waits until the point is more than 3.5 m away, then walks until it
    // is within 0.5 m again.
    if (waitForThreshold) {
        if (LastDistanceFromTarget <= SmoothResumeThreshold) return;
        waitForThreshold = false;
    }
    SetDestination(Target(), false);
}

// ---- AITargetDestination ----

void AITargetDestination::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                               std::shared_ptr<std::vector<Ref<GameObject>>> targets) {
    // Calls the base directly and passes over AIFollow's start, so no leader is set; the methods
    // below go by currentDestination instead.
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    targetDestinations = std::move(targets);
    currentDestination = nullptr;
    // An empty list or an empty first entry leaves no destination, and the first Update then
    // reports the walk as finished.
    if (targetDestinations && !targetDestinations->empty() && targetDestinations->front())
        currentDestination = &targetDestinations->front()->transform();
    ArrivedThreshold = stats->ColliderRadius + 1;
}

Vector3 AITargetDestination::TargetDestination() const {
    return currentDestination ? currentDestination->position() : Vector3::zero;
}

bool AITargetDestination::HasArrived() {
    // Stores into this class's own LastDistanceFromTarget, which hides the AIFollow field of the
    // same name.
    LastDistanceFromTarget = DistanceTo(owner, TargetDestination());
    return LastDistanceFromTarget < ArrivedThreshold;
}

bool AITargetDestination::NextDestination() {
    if (!targetDestinations || targetDestinations->empty()) return false;
    // The front entry is the one just reached, so it goes first and the new front is next: [A, B]
    // becomes [B], then empty, which ends the walk. An empty next entry ends it too, even with
    // more behind it. The caller sees its list shrink.
    targetDestinations->erase(targetDestinations->begin());
    if (targetDestinations->empty() || !targetDestinations->front()) return false;
    currentDestination = &targetDestinations->front()->transform();
    return true;
}

void AITargetDestination::Update() {
    if (!currentDestination) {
        HasReachedTarget = true;
        return;
    }
    if (HasArrived()) {
        if (!NextDestination()) {
            HasReachedTarget = true;
            // The agent stays stopped after this until something like ActivateAgent sets it moving
            // again.
            Stop();
            return;
        }
        // Skipping the throttle starts the next leg on this very frame; otherwise the ally could
        // wait up to 0.3 s at each point.
        SetDestination(TargetDestination(), true);
        return;
    }
    SetDestination(TargetDestination(), false);
}

}  // namespace kvl
