#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class BaseVehicleController;
class ChaseVehicleController;
class GameScene;
class HeroVehicleController;
class HudWayfinderElement;
class QuestTaskController;
class QuestTaskStatus;
class VehicleChaseInfoPanel;
class VehicleCheckpoint;

// The escape task of a location: a pursuer sets off after the hero's car a few seconds into the task, and the
// hero drives through a line of checkpoints, each marked in its turn. The pursuer coming near warns, coming
// close ends the game. The task itself completes at its destination.
class VehicleEscapeQuestEngine : public Behaviour {
public:
    static constexpr float DISTANCE_UPDATE_TIME = 0.3f;
    static constexpr float CLOSE_DISTANCE_GAME_OVER = 5;
    static constexpr float CLOSE_DISTANCE_WARNING = 20;
    static constexpr float CHASE_DELAY_SECS = 3.5f;

    std::shared_ptr<QuestTaskStatus> task;
    Ref<QuestTaskController> taskController;
    Ref<GameScene> gameScene;
    Ref<ChaseVehicleController> enemyVehicleController;
    Ref<GameObject> checkpointsContainer;
    std::vector<Ref<VehicleCheckpoint>> Checkpoints;
    Ref<VehicleChaseInfoPanel> infoPanel;
    bool isInitialized = false;
    float distanceUpdateTimer = 0;
    float currentDistance = 0;
    int currentCheckpoint = 0;
    Ref<HudWayfinderElement> targetMinimapIcon;
    Ref<HudWayfinderElement> enemyMinimapIcon;

    /// Starts the task for the scene, the active task and its controller: the panel, the checkpoints, the pursuer.
    void Initialize(GameScene& scene, std::shared_ptr<QuestTaskStatus> task, QuestTaskController& controller);
    /// Ends the task: the panel, both markers and the engine go, and the checkpoints reach it no more; the
    /// pursuer stays where it is.
    void TaskCompleted();
    /// The pursuer; null when none could be made.
    BaseVehicleController* EnemyVehicle() const;
    /// Measures the pursuer's distance and applies the limits.
    void UpdateDistance();
    /// A checkpoint the hero's car drove into, in or out of order: the one after it becomes the target.
    void Checkpoint_TriggerEntered(VehicleCheckpoint& checkpoint, HeroVehicleController& heroVehicle);

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ActivateCheckpoint();
    void UnsubscribeCheckpoints();

    std::vector<EventToken> checkpointTokens_;
};

}  // namespace kvl
