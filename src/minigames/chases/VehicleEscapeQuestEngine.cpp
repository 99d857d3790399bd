/*
 * Runs an escape task from set-up to removal. Initialize prepares the read-out, the checkpoints
 * and the pursuer; from then on LateUpdate measures the distance on a countdown, while checkpoint
 * events move the target marker along the line. Both paths do nothing until isInitialized is set,
 * and TaskCompleted clears that flag before it takes things down. The panel and the pursuer may
 * each be null, so their uses are guarded.
 */
#include "minigames/chases/VehicleEscapeQuestEngine.h"

#include <cstddef>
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
#include "hud/navigation/HudWayfinderElement.h"
#include "minigames/chases/ChaseDistance.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "minigames/chases/VehicleChaseSetup.h"
#include "rules/quests/QuestTaskStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/ai/VehicleCheckpoint.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleEscapeQuestEngine);

namespace {

using Markers = ZTConsts::HudMarkerTypes;

// The reference is cleared even when the marker is already gone, so a repeated call does nothing.
void DestroyMarker(Ref<HudWayfinderElement>& marker) {
    if (HudWayfinderElement* element = marker.get()) Destroy(&element->gameObject());
    marker = nullptr;
}

}  // namespace

void VehicleEscapeQuestEngine::Initialize(GameScene& scene, std::shared_ptr<QuestTaskStatus> activeTask,
                                          QuestTaskController& controller) {
    gameScene = &scene;
    task = std::move(activeTask);
    taskController = &controller;

    // 1. The read-out: the distance alone, the escape has no bar to fill.
    infoPanel = VehicleChaseSetup::FindOrCreatePanel(*this);
    if (VehicleChaseInfoPanel* panel = infoPanel.get()) {
        panel->ShowWarning(false, "");
        panel->SetDistanceText(0);
        panel->DisableBar();
    }

    // 2. The checkpoints, numbered in the order they are laid out; the first is the target.
    currentCheckpoint = 0;
    checkpointsContainer = controller.WaypointsContainer;
    // Old subscriptions go before new ones are made; otherwise a second Initialize would leave two
    // handlers on a checkpoint.
    Checkpoints.clear();
    UnsubscribeCheckpoints();
    if (GameObject* container = checkpointsContainer.get())
        for (VehicleCheckpoint* checkpoint : container->GetComponentsInChildren<VehicleCheckpoint>(true)) {
            // The size before the insert is the index the checkpoint is about to take: the first
            // gets 0, the second 1. Checkpoint_TriggerEntered relies on this match when it turns a
            // number into the next index.
            checkpoint->Init(static_cast<std::int32_t>(Checkpoints.size()));
            Checkpoints.emplace_back(checkpoint);
            checkpointTokens_.push_back(checkpoint->TriggerEntered.Subscribe(
                [self = Ref<VehicleEscapeQuestEngine>(this)](VehicleCheckpoint& entered, HeroVehicleController& car) {
                    if (self) self->Checkpoint_TriggerEntered(entered, car);
                }));
        }
    ActivateCheckpoint();

    // 3. The pursuer, at its placeholder and under it, after the hero's car once the delay is over.
    enemyVehicleController =
        VehicleChaseSetup::GenerateEnemyVehicle(controller.EnemyVehiclePlaceholder.get(), "pursuing");
    // Without a pursuer there is no marker and LateUpdate returns early, but the checkpoints still
    // work.
    if (ChaseVehicleController* enemy = enemyVehicleController.get()) {
        enemy->Activate(scene.heroVehicle.get(), CHASE_DELAY_SECS);
        enemyMinimapIcon =
            LevelHelper::CreateHudMarker(enemy->gameObject(), Markers::enemy, "HudGenericMarker", nullptr, nullptr, "",
                                         false, 0, "enemy_aggressive", "direction_indicator_enemy", 0);
    }

    // A full interval is loaded, so the first measurement comes about 0.3 seconds into play, not
    // on the first frame.
    distanceUpdateTimer = DISTANCE_UPDATE_TIME;
    isInitialized = true;
}

BaseVehicleController* VehicleEscapeQuestEngine::EnemyVehicle() const { return enemyVehicleController.get(); }

void VehicleEscapeQuestEngine::ActivateCheckpoint() {
    // Also the normal end of the line: with four checkpoints, entering number 3 makes the index 4,
    // and no further target is marked.
    if (currentCheckpoint < 0 || currentCheckpoint >= static_cast<int>(Checkpoints.size())) return;
    VehicleCheckpoint* checkpoint = Checkpoints[static_cast<std::size_t>(currentCheckpoint)].get();
    if (!checkpoint) return;
    checkpoint->SetEffectActive(true);
    targetMinimapIcon =
        LevelHelper::CreateHudMarker(checkpoint->gameObject(), Markers::quest_primary, "HudGenericMarker",
                                     taskController ? &taskController->gameObject() : nullptr, nullptr, "Primary", true,
                                     0, "quest_task", "direction_indicator", 1.2f);
}

void VehicleEscapeQuestEngine::Checkpoint_TriggerEntered(VehicleCheckpoint& checkpoint, HeroVehicleController&) {
    if (!isInitialized) return;
    checkpoint.gameObject().SetActive(false);
    // The old marker has to go first, because ActivateCheckpoint overwrites the reference without
    // destroying what it held.
    DestroyMarker(targetMinimapIcon);
    // Any checkpoint counts, in order or not: the target is always the one after the checkpoint entered last,
    // so an earlier one still standing moves it back.
    currentCheckpoint = checkpoint.CheckpointNum + 1;
    ActivateCheckpoint();
}

void VehicleEscapeQuestEngine::LateUpdate() {
    // The countdown stands still while the game is not playing and resumes from where it stopped.
    if (!isInitialized || !gameScene || !gameScene->IsGamePlaying() || !enemyVehicleController) return;
    distanceUpdateTimer -= Time::deltaTime();
    if (distanceUpdateTimer > 0) return;
    UpdateDistance();
    // The timer restarts at the full interval and drops the overshoot. With frames of 0.25 seconds
    // it runs 0.3, 0.05, -0.2, so a measurement comes every 0.5 seconds.
    distanceUpdateTimer = DISTANCE_UPDATE_TIME;
}

void VehicleEscapeQuestEngine::UpdateDistance() {
    try {
        Transform* hero = gameScene ? gameScene->HeroTransform() : nullptr;
        ChaseVehicleController* enemy = enemyVehicleController.get();
        if (!hero || !enemy) return;
        currentDistance = ChaseDistance::Between(enemy->transform().position(), hero->position());
        VehicleChaseInfoPanel* panel = infoPanel.get();
        if (panel) panel->SetDistanceText(currentDistance);
        // Both limits are inclusive and the tighter one is tested first, since it also satisfies
        // the wider. A distance of 5 ends the game, 12 or 20 warns, and 20.5 takes the warning
        // away.
        if (currentDistance <= CLOSE_DISTANCE_GAME_OVER)
            VehicleChaseSetup::ShowGameOver(gameScene.get(), infoPanel.get(), "escapeOverTooClose");
        else if (currentDistance <= CLOSE_DISTANCE_WARNING) {
            if (panel) panel->ShowWarning(true, ZRes::GetString("escapeWarningTooClose"));
        } else if (panel) {
            panel->ShowWarning(false, "");
        }
    } catch (const std::exception& e) {
        // The error stops here, so LateUpdate still resets its timer and tries again an interval
        // later.
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
    }
}

// Dropping the tokens after use makes a repeat harmless: TaskCompleted calls this, and OnDestroy
// calls it again on an empty list.
void VehicleEscapeQuestEngine::UnsubscribeCheckpoints() {
    for (EventToken& token : checkpointTokens_) token.Unsubscribe();
    checkpointTokens_.clear();
}

void VehicleEscapeQuestEngine::TaskCompleted() {
    isInitialized = false;
    UnsubscribeCheckpoints();
    VehicleChaseSetup::RemovePanel(infoPanel);
    DestroyMarker(targetMinimapIcon);
    DestroyMarker(enemyMinimapIcon);
    // Destroys this component, not the object it sits on.
    Destroy(this);
}

// However the engine goes (the task over, the scene unloaded), no checkpoint keeps a handler on it.
void VehicleEscapeQuestEngine::OnDestroy() { UnsubscribeCheckpoints(); }

}  // namespace kvl
