/*
 * Turns a behaviour's wish to walk somewhere into settings and destination requests on the
 * controller's NavMeshAgent. Init comes first, because the other methods test or read the
 * Controller, owner and stats it binds. A request passes the throttle, then the static-enemy case,
 * then the check of the agent, then the distance filter, and only then re-paths. Speeds go through
 * the virtual UpdateSpeed, so a derived behaviour's override decides them both in Init and on
 * later requests. The attack-range test turns the stats into one sight query, with separate reach
 * rules for ranged and melee attackers.
 */
#include "characters/ai/AIBaseMovement.h"

#include <algorithm>

#include "characters/ai/AIUtils.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"
#include "rules/characters/AIStats.h"

namespace kvl {

NavMeshAgent* AIBaseMovement::Agent() const { return Controller ? Controller->GetComponent<NavMeshAgent>() : nullptr; }

void AIBaseMovement::Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats) {
    Controller = &controller;
    owner = &controller.gameObject();
    stats = std::move(aiStats);
    updateDestinationTimer = 0;
    destinationSet = false;
    startPosition = controller.transform().position();
    if (NavMeshAgent* agent = Agent()) UseAgentType(*agent, ZTContext::NavMeshInfo::AgentHumanoidId);
    // This virtual call runs before a derived Init has set its own fields, so an override can rely
    // only on what is bound above.
    UpdateSpeed();
}

float AIBaseMovement::BaseSpeed() const {
    if (!stats) return 0;
    return IsWalking() ? stats->WalkSpeed : stats->RunSpeed;
}

void AIBaseMovement::ApplySpeeds(float speed, float minAcceleration) {
    NavMeshAgent* agent = Agent();
    if (!agent || !stats) return;
    agent->speed = speed;
    agent->angularSpeed = stats->AngularSpeed;
    // With a minimum of 12, a speed of 3 gives acceleration 12 and a speed of 8 gives 16.
    agent->acceleration = std::max(2 * speed, minAcceleration);
}

void AIBaseMovement::UpdateSpeed() { ApplySpeeds(BaseSpeed(), 12); }

void AIBaseMovement::UpdateSpeedFactor() {
    if (NavMeshAgent* agent = Agent()) agent->speed = BaseSpeed();
}

bool AIBaseMovement::CheckSetDestinationTimer() {
    updateDestinationTimer += Time::deltaTime();
    // The first request passes at once because destinationSet is still false. With frames of 0.125
    // s, the next passes on the third frame, at 0.375 s; the surplus over 0.3 is dropped, not
    // carried over.
    if (updateDestinationTimer < UpdateDestinationTime && destinationSet) return false;
    updateDestinationTimer = 0;
    destinationSet = true;
    return true;
}

void AIBaseMovement::DestinationReset() {
    destinationSet = false;
    updateDestinationTimer = 0;
}

bool AIBaseMovement::SetDestination(Vector3 target, bool skipCheckTimer) {
    // The throttle is armed before the agent is looked at, so a refused request is not retried every frame.
    if (!skipCheckTimer && !CheckSetDestinationTimer()) return true;
    if (!Controller) return false;
    if (Controller->IsStaticEnemy()) {
        if (Controller->IsStaticTrap() || Controller->IsStaticTower()) return true;
        Transform& self = Controller->transform();
        // Looking at a point of its own height turns the enemy about the vertical axis without
        // tilting it.
        self.LookAt(Vector3(target.x, self.position().y, target.z));
        return true;
    }
    NavMeshAgent* agent = Agent();
    if (!agent || !agent->enabled()) {
        LogHelper::LogDebug("Warning - Trying to call SetDestination on a disabled agent.", &Controller->gameObject());
        return false;
    }
    // Runs before the distance filter, so a changed speed reaches the agent even when no new path
    // is requested.
    UpdateSpeed();
    Vector3 current = agent->destination();
    if ((current - target).sqrMagnitude() < 1e-10f || Vector3::Distance(current, target) < 0.1f) return true;
    return agent->SetDestination(target);
}

void AIBaseMovement::UseAgentType(NavMeshAgent& agent, int agentTypeId) {
    // Behaviours come through here on each Init, and the early return spares an agent already of
    // this type the reattachment.
    if (agent.agentTypeID == agentTypeId) return;
    agent.agentTypeID = agentTypeId;
    // An agent stays on the mesh it joined until it attaches again.
    agent.Reattach();
}

Vector3 AIBaseMovement::Velocity() const {
    NavMeshAgent* agent = Agent();
    return agent ? agent->velocity() : Vector3::zero;
}

void AIBaseMovement::Stop() {
    if (NavMeshAgent* agent = Agent()) agent->set_isStopped(true);
}

void AIBaseMovement::ActivateAgent() {
    NavMeshAgent* agent = Agent();
    if (!agent) return;
    agent->set_enabled(false);
    agent->set_enabled(true);
    agent->set_isStopped(false);
    agent->updatePosition = true;
    agent->updateRotation = true;
}

Vector3 AIBaseMovement::GetTargetPositionOnNavmesh(Vector3 target, bool& hasTarget) const {
    NavMeshAgent* agent = Agent();
    NavMeshQueryFilter filter;
    filter.agentTypeID = agent ? agent->agentTypeID : ZTContext::NavMeshInfo::AgentHumanoidId;
    filter.areaMask = NavMesh::AllAreas;
    NavMeshHit hit;
    hasTarget = NavMesh::SamplePosition(target, hit, 2.0f, filter);
    // Zero can also be a real mesh point, so callers must go by hasTarget and not by the returned
    // position.
    return hasTarget ? hit.position : Vector3::zero;
}

bool AIBaseMovement::IsTargetAtAttackRange(bool isCheckForAttack, const CharTargetController* target,
                                           float CollisionThreshold, float rangedDistanceFactor) const {
    if (!Controller || !owner || !stats || !target) return false;
    float viewAngle = 0;
    float viewDistance = 0;
    bool skipLinecast = false;
    bool seeClose = false;
    if (stats->IsAttackRanged) {
        viewAngle = stats->RangedAttackAngle;
        // A factor of 0 means the full distance; 0.9 on a range of 10 gives 9.
        viewDistance = stats->RangedAttackDistance * (rangedDistanceFactor == 0 ? 1 : rangedDistanceFactor);
        seeClose = true;
    } else {
        // With a melee distance of 2, a trap reaches 0.4, another static enemy 2, and a mobile one
        // 1.8 when attacking or 1.2 when closing in. The gap between the last two lets a target
        // drift a little before the attack test fails. CollisionThreshold is the floor: 1.5 would
        // raise 1.2 to 1.5.
        float reach = stats->MeleeAttackDistance;
        if (Controller->IsStaticTrap())
            reach = stats->MeleeAttackDistance * 0.2f;
        else if (!Controller->IsStaticEnemy())
            reach = stats->MeleeAttackDistance * (isCheckForAttack ? 0.9f : 0.6f);
        viewDistance = std::max(reach, CollisionThreshold);
        viewAngle = 200;
        skipLinecast = true;
        seeClose = Controller->IsStaticTrap();
    }
    return AIUtils::IsCharacterInSight(owner->transform(), stats->AttackPivotOffset, viewAngle, viewDistance,
                                       stats->AttackTargetMask, ZTConsts::CharParams::TargetOffset,
                                       stats->AttackIgnoreMask, skipLinecast, seeClose, !Controller->IsAllyAny(),
                                       *target);
}

}  // namespace kvl
