/*
 * Keeps characters roaming on the navigation mesh: Init requests a first goal, then Update waits
 * until the agent is close to it, lets a pause run out and requests the next one. Both movements
 * share one random goal picker and judge arrival by the agent's remaining path. The pedestrian
 * puts a gate before that cycle: entering the trigger of a closed crossing sets a waiting flag,
 * and Update holds the agent still until the crossing lets it pass. Init has to run first, because
 * the goal pickers read stats and owner unchecked.
 */
#include "characters/ai/AIWanderMovement.h"

#include <algorithm>
#include <exception>
#include <string>

#include "characters/enemy/EnemyController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "rules/characters/AIStats.h"
#include "vehicles/traffic/TrafficSystemHelper.h"
#include "vehicles/traffic/WaitZone.h"

namespace kvl {

namespace {

// A mesh point a random leg away from home, two tries, each turning the previous direction further.
bool PickRoamingPoint(const Transform& self, Vector3 home, float maxDistance, int agentTypeId, int areaMask,
                      Vector3& point) {
    // The first try leans forward: adding an offset shorter than 1 to the facing direction turns
    // it by less than 90 degrees. The second try starts from that turned direction, so it can end
    // up further round.
    Vector3 direction = self.forward();
    for (int attempt = 0; attempt < 2; ++attempt) {
        direction = direction + Random::insideUnitSphere();
        // A sum too short to normalize becomes zero, and the sample is then taken at home itself.
        direction = direction.magnitude() < 1e-5f ? Vector3::zero : direction.normalized();
        // The leg is measured from home, not from where the character stands: a maxDistance of 10
        // gives 3 to 10.
        float length = Random::Range(0.3f * maxDistance, maxDistance);
        NavMeshHit hit;
        if (ZTHelper::SamplePosition(home + direction * length, agentTypeId, areaMask, hit)) {
            point = hit.position;
            return true;
        }
    }
    return false;
}

// Without an agent the path counts as finished, so the wait timers still run.
float RemainingPath(const NavMeshAgent* agent) { return agent ? agent->remainingDistance() : 0; }

}  // namespace

// ---- AIWander ----

void AIWander::Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats) {
    // The base call comes first because the threshold and the first goal are computed from stats.
    AIBaseMovement::Init(controller, std::move(aiStats));
    ArrivedThreshold = 0.8f * stats->ColliderRadius;
    ActivateAgent();
    SetDestination(GetNextPosition(true), true);
}

void AIWander::UpdateSpeed() {
    if (stats) ApplySpeeds(stats->WanderSpeed, 12);
}

void AIWander::UpdateSpeedFactor() {
    if (NavMeshAgent* agent = Agent(); agent && stats) agent->speed = stats->WanderSpeed;
}

// Strictly less, so the threshold must be above 0 for a remaining distance of 0 to count as
// arrival.
bool AIWander::HasArrived() const { return RemainingPath(Agent()) < ArrivedThreshold; }

Vector3 AIWander::GetNextPosition(bool randomizeRotation) {
    WaitTime = stats->WanderWaitTime;
    Transform& self = owner->transform();
    // The turn has to precede the pick, which starts from the facing direction.
    if (randomizeRotation)
        self.set_rotation(Quaternion::AngleAxis(float(Random::Range(-180, 180)), Vector3::up) * self.rotation());
    // An unlimited wanderer measures the next leg from where it stands and can drift away; a
    // limited one stays tied to its start.
    Vector3 home = stats->WanderIsUnlimited ? self.position() : startPosition;
    int areaMask = stats->WanderUsePedestrianAreaMask ? ZTContext::NavMeshAreas::AreaPedestrian : NavMesh::AllAreas;
    Vector3 point;
    if (PickRoamingPoint(self, home, stats->WanderMaxDistance, ZTContext::NavMeshInfo::AgentHumanoidId, areaMask,
                         point))
        return point;
    LogHelper::LogDebug("WARNING! AI Wander cannot find next position to move!", owner.get());
    return home;
}

// The timer grows only while the agent is at its goal. With a WaitTime of 2 and frames of 0.5, the
// fourth frame reaches 2.0 and still waits; the fifth requests a new goal.
void AIWander::Update() {
    if (!HasArrived()) return;
    CurrentWaitTime += Time::deltaTime();
    if (CurrentWaitTime <= WaitTime) return;
    CurrentWaitTime = 0;
    SetDestination(GetNextPosition(false), true);
}

// ---- AIPedestrianBehavior ----

void AIPedestrianBehavior::Init(EnemyController& controller, std::shared_ptr<AIStats> aiStats) {
    AIBaseMovement::Init(controller, std::move(aiStats));
    WanderArrivedThreshold = 0.8f * stats->ColliderRadius;
    // The agent type is switched before the first request, so that the path is sought on the same
    // mesh GetNextPosition samples.
    if (NavMeshAgent* agent = Agent()) UseAgentType(*agent, ZTContext::NavMeshInfo::AgentPedestrianId);
    SetDestination(GetNextPosition(), true);
}

bool AIPedestrianBehavior::HasArrived() const { return RemainingPath(Agent()) < WanderArrivedThreshold; }

Vector3 AIPedestrianBehavior::GetNextPosition() {
    WanderWaitTime = stats->WanderWaitTime;
    Transform& self = owner->transform();
    Vector3 home = stats->WanderIsUnlimited ? self.position() : startPosition;
    Vector3 point;
    if (PickRoamingPoint(self, home, stats->WanderMaxDistance, ZTContext::NavMeshInfo::AgentPedestrianId,
                         NavMesh::AllAreas, point))
        return point;
    LogHelper::LogDebug("WARNING! Pedestrian cannot find next position to move!", owner.get());
    // Unlike AIWander, which falls back to home, a pedestrian without a new point stays where it
    // is.
    return self.position();
}

// Clears only the flag. The zone is kept so that the opposite side can be recognized, and the
// crossing speed stays until then.
void AIPedestrianBehavior::CheckWaitZone() {
    if (IsWaiting && currentWaitZone && currentWaitZone->CanPass()) IsWaiting = false;
}

void AIPedestrianBehavior::Update() {
    CheckWaitZone();
    if (IsWaiting) {
        // The destination is left alone, so the walk goes on to the same goal once the zone opens.
        if (NavMeshAgent* agent = Agent()) agent->set_velocity(Vector3::zero);
        return;
    }
    if (!HasArrived()) return;
    WanderCurrentWaitTime += Time::deltaTime();
    if (WanderCurrentWaitTime <= WanderWaitTime) return;
    WanderCurrentWaitTime = 0;
    SetDestination(GetNextPosition(), true);
}

void AIPedestrianBehavior::OnTriggerEnter(Collider& other) {
    try {
        if (!other.gameObject().CompareTag(ZTConsts::Tags::WaitZone)) return;
        auto* zone = other.GetComponent<WaitZone>();
        if (!zone || zone->type != ZTConsts::TrafficTypes::Pedestrian) return;
        // Tested before CanPass, so that reaching the far side ends the crossing even when that
        // side is closed. An open zone that is not the opposite one changes nothing.
        if (IsOppositeToCurrentWaitZone(zone))
            SetCurrentWaitZone(nullptr);
        else if (!zone->CanPass())
            SetCurrentWaitZone(zone);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(e.what(), owner.get());
    }
}

// The speed is set on stopping and takes effect on release: 8 x 2 = 16 km/h with a zone, 8 again
// with null.
void AIPedestrianBehavior::SetCurrentWaitZone(WaitZone* zone) {
    currentWaitZone = zone;
    IsWaiting = zone != nullptr;
    float kph = zone ? 8 * SPEED_FACTOR_WHILE_CROSSING : 8;
    if (NavMeshAgent* agent = Agent()) agent->speed = TrafficSystemHelper::GetAgentSpeedFromKPH(kph);
}

bool AIPedestrianBehavior::IsOppositeToCurrentWaitZone(const WaitZone* zone) const {
    return currentWaitZone && currentWaitZone->opposite && currentWaitZone->opposite.get() == zone;
}

}  // namespace kvl
