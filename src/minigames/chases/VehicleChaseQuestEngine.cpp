/*
 * Runs a chase or follow task: it sets up the read-out, the waypoints and the enemy car, then
 * measures the distance from car to hero at intervals and answers with a warning or the game over.
 * Initialize has to come first, as LateUpdate does nothing until isInitialized is set. It turns
 * the task type into the far limits and the follow flag that UpdateDistance reads. TaskCompleted
 * stops the measuring and removes the panel and this component.
 */
#include "minigames/chases/VehicleChaseQuestEngine.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/quests/QuestTaskController.h"
#include "game/scene/GameScene.h"
#include "minigames/chases/ChaseDistance.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "minigames/chases/VehicleChaseSetup.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/ai/Waypoints.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleChaseQuestEngine);

void VehicleChaseQuestEngine::Initialize(GameScene& scene, std::shared_ptr<QuestTaskStatus> activeTask,
                                         QuestTaskController& controller) {
    gameScene = &scene;
    task = std::move(activeTask);
    taskController = &controller;
    // Any other type, or a missing task, counts as a chase and takes the chase limits.
    isFollowTask = task && task->Info && task->Info->TaskType == ZTConsts::QuestTaskTypes::FOLLOW_VEHICLE;
    farDistanceGameOver = isFollowTask ? FAR_DISTANCE_GAME_OVER : CHASE_FAR_DISTANCE_GAME_OVER;
    farDistanceWarning = isFollowTask ? FAR_DISTANCE_WARNING : CHASE_FAR_DISTANCE_WARNING;
    distanceUpdateTimer = DISTANCE_UPDATE_TIME;

    // 1. The read-out.
    infoPanel = VehicleChaseSetup::FindOrCreatePanel(*this);
    if (VehicleChaseInfoPanel* panel = infoPanel.get()) {
        panel->ShowWarning(false, "");
        // A starting reading only; the first measured one comes after a full update interval.
        panel->SetDistance(0, CLOSE_DISTANCE_GAME_OVER, farDistanceGameOver);
    }

    // 2. The car's line, numbered in the order it is laid out.
    waypointsContainer = controller.WaypointsContainer;
    Waypoints.clear();
    if (GameObject* container = waypointsContainer.get())
        for (VehicleWaypoint* waypoint : container->GetComponentsInChildren<VehicleWaypoint>(true)) {
            // The size before the append is the next number: 0 for the first waypoint, 1 for the
            // second. Clearing the list above makes the numbering start at 0 again.
            waypoint->Init(static_cast<std::int32_t>(Waypoints.size()));
            Waypoints.emplace_back(waypoint);
        }

    // 3. The car, at its placeholder and under it, on its way.
    enemyVehicleController = VehicleChaseSetup::GenerateEnemyVehicle(controller.EnemyVehiclePlaceholder.get(), "chase");
    // The car receives the list here, so the waypoints must be gathered first.
    if (ChaseVehicleController* enemy = enemyVehicleController.get()) enemy->Activate(Waypoints);

    isInitialized = true;
}

BaseVehicleController* VehicleChaseQuestEngine::EnemyVehicle() const { return enemyVehicleController.get(); }

void VehicleChaseQuestEngine::LateUpdate() {
    // This test comes before the timer is lowered, so the interval stands still while the game is
    // not playing.
    if (!isInitialized || !gameScene || !gameScene->IsGamePlaying() || !enemyVehicleController) return;
    distanceUpdateTimer -= Time::deltaTime();
    // Measuring can mean a path search, so it runs once per interval and not in every frame.
    if (distanceUpdateTimer > 0) return;
    UpdateDistance();
    distanceUpdateTimer = DISTANCE_UPDATE_TIME;
}

void VehicleChaseQuestEngine::UpdateDistance() {
    try {
        Transform* hero = gameScene ? gameScene->HeroTransform() : nullptr;
        ChaseVehicleController* enemy = enemyVehicleController.get();
        // Without a hero or a car this reading is skipped and the next interval tries again.
        if (!hero || !enemy) return;
        currentDistance = ChaseDistance::Between(enemy->transform().position(), hero->position());
        VehicleChaseInfoPanel* panel = infoPanel.get();
        if (panel) panel->SetDistance(currentDistance, CLOSE_DISTANCE_GAME_OVER, farDistanceGameOver);
        // A chase has no near limit: the hero may drive right up to the fleeing car.
        if (isFollowTask) {
            // Game over is tested before the warning, since a distance under the tighter limit
            // meets both: with limits 5 and 10, a distance of 4 would otherwise only warn.
            if (currentDistance <= CLOSE_DISTANCE_GAME_OVER) {
                VehicleChaseSetup::ShowGameOver(gameScene.get(), infoPanel.get(), "chaseOverTooClose");
                return;
            }
            if (currentDistance <= CLOSE_DISTANCE_WARNING) {
                if (panel) panel->ShowWarning(true, ZRes::GetString("chaseWarningTooClose"));
                // Without this return the far checks below would find the distance in range and
                // hide the warning again.
                return;
            }
        }
        if (currentDistance >= farDistanceGameOver)
            VehicleChaseSetup::ShowGameOver(gameScene.get(), infoPanel.get(), "chaseOverTooFar");
        else if (currentDistance >= farDistanceWarning) {
            if (panel) panel->ShowWarning(true, ZRes::GetString("chaseWarningTooFar"));
        } else if (panel) {
            // Back between the limits, the warning goes and the bar returns to its normal colour.
            panel->ShowWarning(false, "");
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
    }
}

void VehicleChaseQuestEngine::TaskCompleted() {
    // Cleared first, so a LateUpdate that still comes before the component is gone measures
    // nothing.
    isInitialized = false;
    VehicleChaseSetup::RemovePanel(infoPanel);
    Destroy(this);
}

}  // namespace kvl
