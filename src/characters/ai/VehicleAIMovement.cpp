/*
 * Drives navigation agents along waypoint routes or after a moving target by renewing their
 * destination. Both route followers, vehicle and horse, run the same step: measure the distance to
 * the goal, drop the waypoint once it is close enough, and request the current goal again. The
 * pursuit instead renews its goal on a timer. All requests pass through one filter that spares a
 * new path when the goal has hardly moved, which is what lets the routes ask on each update. Init
 * must precede Update, since it binds the controller and the goal.
 */
#include "characters/ai/VehicleAIMovement.h"

#include <algorithm>

#include "characters/ai/AIBaseMovement.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/horses/StdHorseController.h"

namespace kvl {

namespace {

// The shared filter of the route and pursuit requests: no new path for a point within tolerance of the
// current destination.
bool RequestUnlessNear(NavMeshAgent* agent, Vector3 target, float tolerance) {
    // False means there is no agent or the agent refused the point; a request that was filtered
    // out counts as success.
    if (!agent) return false;
    Vector3 current = agent->destination();
    // Compares squared lengths: 1e-10 stands for a gap of 0.00001. With a tolerance of 0 this is
    // the only filter.
    if ((current - target).sqrMagnitude() < 1e-10f) return true;
    // The gap is taken from the agent's current destination, not from the previous request, so
    // small shifts add up. At a tolerance of 0.1, a goal creeping by 0.04 is ignored at 0.04 and
    // 0.08 and gets a new path at 0.12.
    if (tolerance > 0 && Vector3::Distance(current, target) < tolerance) return true;
    return agent->SetDestination(target);
}

// Drops the reached waypoint; the next one becomes the goal, false when the route is over.
template <typename Waypoint>
bool PopWaypoint(std::vector<Ref<Waypoint>>& waypoints, Ref<Waypoint>& targetWaypoint) {
    if (waypoints.empty()) return false;
    // With A, B and C, reaching A leaves B and C and makes B the goal. When the last one is
    // dropped, targetWaypoint still points at it, so later updates keep measuring against that
    // point.
    waypoints.erase(waypoints.begin());
    if (waypoints.empty()) return false;
    targetWaypoint = waypoints.front().get();
    return true;
}

// One frame of a route: drive on to the goal, or to the next one once there; the last one ends the route.
template <typename Route>
void StepRoute(Route& route) {
    // Checked before HasArrived, which also answers true without a goal and would make the step
    // drop a waypoint.
    if (!route.targetWaypoint) {
        route.HasReachedTarget = true;
        return;
    }
    // NextDestination runs only on arrival, and it moves the goal, so the request below already
    // aims at the new waypoint in the same update.
    if (route.HasArrived() && !route.NextDestination()) {
        route.HasReachedTarget = true;
        return;
    }
    route.SetDestination(route.TargetDestination());
}

}  // namespace

// ---- VehicleAIBaseMovement ----

NavMeshAgent* VehicleAIBaseMovement::Agent() const {
    // Looked up on each call and null until Init has bound the controller, so the callers here
    // check it.
    return Controller ? Controller->GetComponent<NavMeshAgent>() : nullptr;
}

void VehicleAIBaseMovement::Init(BaseAIVehicleController& controller, std::shared_ptr<AIVehicleStats> vehicleStats) {
    Controller = &controller;
    owner = &controller.gameObject();
    // Null stats are replaced by defaults, so the speed settings below can read them unchecked.
    stats = vehicleStats ? std::move(vehicleStats) : std::make_shared<AIVehicleStats>();
    startPosition = controller.transform().position();
    if (NavMeshAgent* agent = Agent()) {
        // Vehicles drive on the humanoid mesh.
        AIBaseMovement::UseAgentType(*agent, ZTContext::NavMeshInfo::AgentHumanoidId);
        agent->speed = stats->MovementSpeed;
        agent->angularSpeed = stats->AngularSpeed;
        // Twice the speed but at least 12: a speed of 5 gives 12, a speed of 10 gives 20.
        agent->acceleration = std::max(2 * stats->MovementSpeed, 12.0f);
        agent->autoBraking = true;
    }
}

bool VehicleAIBaseMovement::SetDestination(Vector3 target) { return RequestUnlessNear(Agent(), target, 0.1f); }

Vector3 VehicleAIBaseMovement::Velocity() const {
    NavMeshAgent* agent = Agent();
    return agent ? agent->velocity() : Vector3::zero;
}

void VehicleAIBaseMovement::Stop() {
    if (NavMeshAgent* agent = Agent()) agent->set_isStopped(true);
}

Vector3 VehicleAIBaseMovement::GetTargetPositionOnNavmesh(Vector3 target, bool& hasTarget) const {
    NavMeshAgent* agent = Agent();
    NavMeshQueryFilter filter;
    // Without an agent the search uses the humanoid type, the same one Init assigns.
    filter.agentTypeID = agent ? agent->agentTypeID : ZTContext::NavMeshInfo::AgentHumanoidId;
    NavMeshHit hit;
    hasTarget = NavMesh::SamplePosition(target, hit, 2.0f, filter);
    return hasTarget ? hit.position : Vector3::zero;
}

// ---- VehicleAIMoveToWaypoints ----

void VehicleAIMoveToWaypoints::Init(BaseAIVehicleController& vehicleController,
                                    std::shared_ptr<AIVehicleStats> vehicleStats,
                                    const std::vector<Ref<VehicleWaypoint>>& route) {
    VehicleAIBaseMovement::Init(vehicleController, std::move(vehicleStats));
    waypoints = route;
    ArrivedThreshold = 1.5f;
    targetWaypoint = waypoints.empty() ? nullptr : waypoints.front().get();
    // A route without waypoints has nothing to drive to: it is over before it starts.
    HasReachedTarget = waypoints.empty();
}

Vector3 VehicleAIMoveToWaypoints::TargetDestination() const {
    return targetWaypoint ? targetWaypoint->transform().position() : Vector3::zero;
}

// Also records the distance it measured. Without an owner or goal it answers true and leaves the
// recorded distance as it was.
bool VehicleAIMoveToWaypoints::HasArrived() {
    if (!owner || !targetWaypoint) return true;
    LastDistanceFromTarget = Vector3::Distance(owner->transform().position(), TargetDestination());
    return LastDistanceFromTarget < ArrivedThreshold;
}

bool VehicleAIMoveToWaypoints::NextDestination() { return PopWaypoint(waypoints, targetWaypoint); }

void VehicleAIMoveToWaypoints::Update() { StepRoute(*this); }

// ---- VehicleAIPursue ----

void VehicleAIPursue::Init(BaseAIVehicleController& vehicleController, std::shared_ptr<AIVehicleStats> vehicleStats,
                           GameObject* chased) {
    VehicleAIBaseMovement::Init(vehicleController, std::move(vehicleStats));
    target = chased;
    // Cleared so that the first Update requests a path at once instead of waiting for the
    // interval.
    destinationSet = false;
    updateDestinationTimer = 0;
    ArrivedThreshold = 5;
}

// A missing target counts as not arrived, the reverse of the route followers, where a missing goal
// ends the route.
bool VehicleAIPursue::HasArrived(bool) const {
    if (!owner || !target) return false;
    return Vector3::Distance(owner->transform().position(), target->transform().position()) < ArrivedThreshold;
}

void VehicleAIPursue::Update() {
    // Recomputed on each update, so the flag drops back to false when the target moves out to 5 m
    // or beyond. Arrival does not stop the agent; it only pauses the renewal of the goal.
    HasReachedTarget = HasArrived(false);
    if (HasReachedTarget || !target) return;
    updateDestinationTimer += Time::deltaTime();
    if (updateDestinationTimer < UPDATE_DESTINATION_TIME && destinationSet) return;
    updateDestinationTimer = 0;
    // Set even if the request below fails, so a failure is retried after the next interval rather
    // than on the next update.
    destinationSet = true;
    if (!SetDestination(target->transform().position()))
        LogHelper::LogDebug("FAILED TO SET VEHICLE DESTINATION.", owner.get());
}

// ---- HorseAIMoveToWaypoints ----

NavMeshAgent* HorseAIMoveToWaypoints::Agent() const {
    if (!horseController) return nullptr;
    // The agent held by the controller goes first; the component lookup serves only when that
    // reference is empty.
    if (NavMeshAgent* agent = horseController->agent.get()) return agent;
    return horseController->GetComponent<NavMeshAgent>();
}

// Binds the horse and the route but leaves the agent's settings untouched.
void HorseAIMoveToWaypoints::Init(StdHorseController& horse, const std::vector<Ref<HorseWaypoint>>& route) {
    horseController = &horse;
    waypoints = route;
    ArrivedThreshold = 1;
    targetWaypoint = waypoints.empty() ? nullptr : waypoints.front().get();
    HasReachedTarget = waypoints.empty();
}

// A tolerance of 0 switches the distance filter off, so even a small shift of the goal asks for a
// new path.
bool HorseAIMoveToWaypoints::SetDestination(Vector3 target) { return RequestUnlessNear(Agent(), target, 0); }

Vector3 HorseAIMoveToWaypoints::TargetDestination() const {
    return targetWaypoint ? targetWaypoint->transform().position() : Vector3::zero;
}

// Writes LastDistanceFromTarget as a side effect; a missing horse or goal counts as arrived.
bool HorseAIMoveToWaypoints::HasArrived() {
    if (!horseController || !targetWaypoint) return true;
    LastDistanceFromTarget = Vector3::Distance(horseController->transform().position(), TargetDestination());
    return LastDistanceFromTarget < ArrivedThreshold;
}

bool HorseAIMoveToWaypoints::NextDestination() { return PopWaypoint(waypoints, targetWaypoint); }

void HorseAIMoveToWaypoints::Update() { StepRoute(*this); }

}  // namespace kvl
