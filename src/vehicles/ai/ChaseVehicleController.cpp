/*
 * Steers a chase car frame by frame through one of two behaviours, a route or a pursuit. Generate
 * ends in Initialize, which fills Stats; an Activate overload then starts the agent and creates
 * the behaviour, and Update steps it. Initialize has to come first, because StartAgent throws
 * without Stats. Initialize and Activate log their failures instead of passing them on, so a
 * caller sees one only in the car's state.
 */
#include "vehicles/ai/ChaseVehicleController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "characters/ai/AIBaseMovement.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ChaseVehicleController);

ChaseVehicleController* ChaseVehicleController::Generate(std::shared_ptr<kvl::Vehicle> vehicle,
                                                         const Transform& position, Transform& parent) {
    return GenerateFromAITemplate<ChaseVehicleController>(std::move(vehicle), position, parent);
}

void ChaseVehicleController::RemoveHealthPoints(float, CharBaseController*, Vector3) {}

void ChaseVehicleController::Initialize(std::shared_ptr<kvl::Vehicle> vehicle) {
    try {
        BaseAIVehicleController::Initialize(std::move(vehicle));
        // The parameter has been moved from by now, so the record is read through the member.
        if (!Vehicle) throw std::invalid_argument("no vehicle record");
        if (NavMeshAgent* a = agent.get()) {
            AIBaseMovement::UseAgentType(*a, ZTContext::NavMeshInfo::AgentHumanoidId);
            a->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
        }
        // Stored before the occupants are made: if that step throws, the car still has its stats
        // and can be activated.
        Stats = std::make_shared<AIVehicleStats>(*Vehicle);
        GenerateDriver(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Both checks come before the agent is touched, so a throw leaves it as it was.
NavMeshAgent& ChaseVehicleController::StartAgent() {
    NavMeshAgent* a = agent.get();
    if (!a) throw std::runtime_error("the vehicle has no navigation agent");
    if (!Stats) throw std::runtime_error("the vehicle is not initialised");
    a->set_enabled(true);
    a->speed = Stats->MovementSpeed;
    return *a;
}

void ChaseVehicleController::Activate(const std::vector<Ref<VehicleWaypoint>>& waypoints) {
    try {
        // Checked before anything changes, so that a route-less car stands exactly as it was made.
        if (waypoints.empty()) throw std::invalid_argument("no waypoints to drive to");
        StartAgent();
        aiStatus = AIStatuses::Moving;
        // Kept in the member only once Init has returned, so Update never steps a half-built
        // route.
        auto route = std::make_shared<VehicleAIMoveToWaypoints>();
        route->Init(*this, Stats, waypoints);
        moveToWaypoints = std::move(route);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error activating enemy: ") + e.what(), this);
    }
}

void ChaseVehicleController::Activate(HeroVehicleController* heroVehicle, float delay) {
    try {
        if (!heroVehicle) throw std::invalid_argument("no hero vehicle to pursue");
        StartAgent();
        // StepPursuit counts this down by frame time, and not while paused. With a delay of 2 and
        // frames of 0.5 s, four updates only wait and the fifth hunts; zero or less hunts on the
        // first.
        delaySeconds = delay;
        aiStatus = AIStatuses::Moving;
        auto hunt = std::make_shared<VehicleAIPursue>();
        hunt->Init(*this, Stats, &heroVehicle->gameObject());
        pursue = std::move(hunt);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error activating enemy: ") + e.what(), this);
    }
}

void ChaseVehicleController::SetPaused(bool isPaused) {
    // Set before the agent is told, because ResumeAgentCoroutine reads the flag again after its
    // wait.
    IsPaused = isPaused;
    if (isPaused)
        StopAgent();
    else
        ResumeAgent();
}

// The resume clears the agent's path but leaves its destination, and the behaviours take a request for the
// same destination as already granted: without a new request a paused car would stand for good.
Routine ChaseVehicleController::ResumeAgentCoroutine() {
    co_await BaseAIVehicleController::ResumeAgentCoroutine();
    // A new pause may have come during the wait; a goal given now would work against it.
    if (IsPaused) co_return;
    Vector3 goal;
    bool ahead = false;
    if (moveToWaypoints && !moveToWaypoints->HasReachedTarget && moveToWaypoints->targetWaypoint) {
        goal = moveToWaypoints->TargetDestination();
        ahead = true;
    } else if (pursue && !pursue->HasReachedTarget && pursue->destinationSet) {
        // A pursuit's goal is read back from the agent, which still holds it, while a route works
        // its goal out from the target waypoint.
        goal = agent ? agent->destination() : Vector3::zero;
        ahead = true;
    }
    // With the route finished or the prey reached there is nothing ahead, and the null asks for no
    // new drive.
    GiveGoalAgain(ahead ? &goal : nullptr);
}

void ChaseVehicleController::Update() {
    if (IsMovementDisabled) return;
    if (aiStatus == AIStatuses::None || IsPaused) return;
    if (VehicleAIMoveToWaypoints* route = moveToWaypoints.get())
        StepRoute(*route);
    else if (VehicleAIPursue* hunt = pursue.get())
        StepPursuit(*hunt);
    else
        UpdateWheelsRotation();
}

void ChaseVehicleController::StepRoute(VehicleAIMoveToWaypoints& route) {
    // The car stands at the last waypoint for good.
    if (route.HasReachedTarget) return;
    route.Update();
    // The flag is read again because the update above may just have reached the end, and that stop
    // must not be undone.
    if (NavMeshAgent* a = agent.get(); !route.HasReachedTarget && a && a->isStopped()) ResumeAgent();
    UpdateWheelsRotation();
}

void ChaseVehicleController::StepPursuit(VehicleAIPursue& hunt) {
    if (delaySeconds > 0) {
        delaySeconds -= Time::deltaTime();
        return;
    }
    // Once within reach it never aims again: the agent only finishes the last drive it was given.
    if (hunt.HasReachedTarget) return;
    // Done before the update, so that this same step already aims at the new object.
    FollowHeroWhenTargetGone(hunt);
    hunt.Update();
    if (NavMeshAgent* a = agent.get(); !hunt.HasReachedTarget && a && a->isStopped()) ResumeAgent();
    UpdateWheelsRotation();
}

}  // namespace kvl
