/*
 * Runs a guard vehicle from pursuit to attack, with aiStatus deciding what each frame does.
 * Initialize fills Stats, Activate needs them and starts the pursuit, and Update steps it until
 * the target is reached. Update then calls BeginAttackStatus, which stops the agent, empties the
 * vehicle and registers it with the traffic system. After that Update does nothing more, as no
 * code here leaves the Attack status.
 */
#include "vehicles/ai/GuardsVehicleController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "characters/ai/AIBaseMovement.h"
#include "characters/base/CharTargetController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "game/scene/GameScene.h"
#include "vehicles/traffic/TrafficSystem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GuardsVehicleController);

GuardsVehicleController* GuardsVehicleController::Generate(std::shared_ptr<kvl::Vehicle> vehicle,
                                                           const Transform& position, Transform& parent) {
    return GenerateFromAITemplate<GuardsVehicleController>(std::move(vehicle), position, parent);
}

void GuardsVehicleController::Initialize(std::shared_ptr<kvl::Vehicle> vehicle) {
    try {
        BaseAIVehicleController::Initialize(std::move(vehicle));
        // The base call took the parameter over, so only the member can tell whether there is a
        // record.
        if (!Vehicle) throw std::invalid_argument("no vehicle record");
        if (NavMeshAgent* a = agent.get()) {
            AIBaseMovement::UseAgentType(*a, ZTContext::NavMeshInfo::AgentHumanoidId);
            a->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
        }
        // Activate refuses to start without these. They are set ahead of the occupants, so a
        // failure there still leaves a vehicle that can pursue.
        Stats = std::make_shared<AIVehicleStats>(*Vehicle);
        GenerateDriver(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The target, agent and stats are checked before aiStatus changes, so a call that fails on them
// leaves the vehicle's state alone. The prey is the target's object at this moment; Update
// replaces it if that object goes away.
void GuardsVehicleController::Activate(std::shared_ptr<CharTargetController> target) {
    try {
        GameObject* prey = target ? target->gameObject() : nullptr;
        if (!prey) throw std::invalid_argument("no target to pursue");
        NavMeshAgent* a = agent.get();
        if (!a) throw std::runtime_error("the vehicle has no navigation agent");
        if (!Stats) throw std::runtime_error("the vehicle is not initialised");
        aiStatus = AIStatuses::Pursue;
        a->set_enabled(true);
        auto hunt = std::make_shared<VehicleAIPursue>();
        // For a record speed of 8 the vehicle ends up pursuing at 8 * 1.25 = 10.
        hunt->Init(*this, Stats, prey);
        // The pursuit's start sets the record's own speed: the guards' faster one goes on after it.
        a->speed = Stats->MovementSpeed * PursueSpeedFactor;
        pursue = std::move(hunt);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error activating enemy: ") + e.what(), this);
    }
}

void GuardsVehicleController::SetPaused(bool isPaused) {
    // Written first, since the resume looks at it once its wait is over.
    IsPaused = isPaused;
    if (isPaused)
        StopAgent();
    else
        ResumeAgent();
}

// As for the chase car: the resume leaves a destination that the pursuit would not ask for again.
Routine GuardsVehicleController::ResumeAgentCoroutine() {
    co_await BaseAIVehicleController::ResumeAgentCoroutine();
    // During the wait the vehicle may have been paused or have begun its attack; in both cases it
    // must not be sent off again. Without a destination set there is no goal to repeat.
    if (IsPaused || aiStatus != AIStatuses::Pursue || !pursue || !pursue->destinationSet) co_return;
    const Vector3 goal = agent ? agent->destination() : Vector3::zero;
    GiveGoalAgain(agent ? &goal : nullptr);
}

void GuardsVehicleController::Update() {
    if (IsMovementDisabled) return;
    if (aiStatus == AIStatuses::None || aiStatus == AIStatuses::Attack || IsPaused) return;
    if (aiStatus == AIStatuses::Pursue && pursue) {
        // Comes first so that the update never steps towards an object already gone.
        FollowHeroWhenTargetGone(*pursue);
        pursue->Update();
        // Arrival is tested before the stopped agent, so a vehicle that has just arrived goes over
        // to the attack instead of being resumed.
        if (pursue->HasReachedTarget) {
            BeginAttackStatus();
        } else if (NavMeshAgent* a = agent.get(); a && a->isStopped()) {
            ResumeAgent();
        }
    }
    UpdateWheelsRotation();
}

void GuardsVehicleController::BeginAttackStatus() {
    // The attack is final: a second call would hand the vehicle to the traffic manager twice.
    if (aiStatus == AIStatuses::Attack) return;
    // Changed before the guards get out: from here on Update returns early and CanBeEntered
    // answers true.
    aiStatus = AIStatuses::Attack;
    if (NavMeshAgent* a = agent.get(); a && !a->isStopped()) StopAgent();
    for (EnemyController* guard : ExitDriversFromVehicle()) {
        // The returned list may hold empty entries, which are skipped so that the other guards
        // still wake.
        if (!guard) continue;
        auto hero = std::make_shared<CharTargetController>();
        auto record = guard->Enemy();
        // Either mark on the record is enough for the guard wake-up; an occupant with neither, or
        // without a record, is woken as if attacked.
        if (record && (record->IsSpecialTypeGuard() || record->IsSpawnedAsGuard))
            guard->WakeUpGuard(hero);
        else
            guard->WakeUpFromAttack(hero);
    }
    // Registered last, when the occupants have already been let out.
    GameScene* scene = GameScene::Instance.get();
    if (TrafficSystem* traffic = scene ? scene->Traffic.get() : nullptr)
        traffic->RegisterGuardVehicle(*this);
    else
        // Nothing will despawn it: it stays where it stopped, for the hero to take.
        LogHelper::LogDebug("Guard vehicle not registered: the scene has no traffic manager", this);
}

}  // namespace kvl
