/*
 * Runs a led horse that follows waypoints on a navigation agent. Generate or SetHorse stores the
 * record and InitHorse builds the horse from it; SetWaypoints then hands over a route. Update
 * advances the route each frame, plays the moving animation and, on arrival, stops the agent and
 * goes idle until another route is set.
 */
#include "vehicles/horses/StdHorseController.h"

#include "characters/ai/VehicleAIMovement.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Horse.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "vehicles/ai/Waypoints.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(StdHorseController);

StdHorseController* StdHorseController::Generate(Transform* parent, std::shared_ptr<kvl::Horse> horse) {
    GameObject* prefab = LevelPrefabs::GetStdHorsePrefab();
    if (!prefab) {
        LogHelper::LogDebugError("Led horse template not found: Horse/StdHorseBase");
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, parent);
    object.set_name("StdHorse");
    auto* controller = object.GetComponent<StdHorseController>();
    if (!controller) {
        LogHelper::LogDebugError("Horse/StdHorseBase has no StdHorseController", &object);
        return nullptr;
    }
    controller->Horse = std::move(horse);
    controller->InitHorse();
    controller->FinishInitialization();
    return controller;
}

void StdHorseController::SetHorse(std::shared_ptr<kvl::Horse> horse) {
    Horse = std::move(horse);
    InitHorse();
}

void StdHorseController::InitHorse() {
    if (isInitialized) return;
    using P = ZTConsts::HorseParams;
    // The agent must be fetched before FinishInitialization, which asks ColliderHeight for the
    // text offset; that height is the agent's, and 0 while there is none.
    agent = GetComponent<NavMeshAgent>();
    if (NavMeshAgent* a = agent.get()) {
        a->speed = P::AgentDefaultSpeed;
        a->angularSpeed = P::AgentAngularSpeed;
        a->acceleration = P::AgentAcceleration;
    }
    InitVisual(ZTContext::Layers::Enemy);
    FinishInitialization();
}

void StdHorseController::SetSpeed(bool fast, bool slow) {
    // fast is tested first, so it wins when both flags are set: 11. slow alone gives 9.5 and
    // neither gives 10, replacing the speed from InitHorse.
    if (NavMeshAgent* a = agent.get()) a->speed = fast ? 11.0f : slow ? 9.5f : 10.0f;
}

void StdHorseController::SetWaypoints(const std::vector<Ref<HorseWaypoint>>& waypoints) {
    // Update skips its work once hasArrived is set, so a new route has to clear it.
    hasArrived = false;
    aiWaypoints = std::make_shared<HorseAIMoveToWaypoints>();
    aiWaypoints->Init(*this, waypoints);
}

float StdHorseController::ColliderRadius() const { return agent ? agent->radius : 0; }
float StdHorseController::ColliderHeight() const { return agent ? agent->height : 0; }

void StdHorseController::Update() {
    if (!isInitialized || hasArrived || !aiWaypoints) return;
    // The route advances before the check, so an arrival is handled in the same frame. hasArrived
    // then keeps the stopping steps below to one run per route.
    aiWaypoints->Update();
    if (!aiWaypoints->HasReachedTarget) {
        animatorSetFloat("MoveSpeed", 1);
        animatorSetBool("Moving", true);
        return;
    }
    if (NavMeshAgent* a = agent.get()) a->set_isStopped(true);
    animatorSetFloat("MoveSpeed", 0);
    animatorSetBool("Moving", false);
    hasArrived = true;
}

}  // namespace kvl
