#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class BaseVehicleController;
class ChaseVehicleController;
class GameScene;
class QuestTaskController;
class QuestTaskStatus;
class VehicleChaseInfoPanel;
class VehicleWaypoint;

// The follow and chase tasks of a location: the AI car drives its line of waypoints and the hero keeps up with
// it. Their distance is checked on a timer, shown, warned about and, past a limit, ends the game; a follow task
// also has a near limit, since the followed driver must not notice the hero. The task itself completes at its
// destination.
class VehicleChaseQuestEngine : public Behaviour {
public:
    static constexpr float DISTANCE_UPDATE_TIME = 0.3f;
    static constexpr float CLOSE_DISTANCE_GAME_OVER = 15;
    static constexpr float CLOSE_DISTANCE_WARNING = 25;
    static constexpr float FAR_DISTANCE_GAME_OVER = 60;
    static constexpr float FAR_DISTANCE_WARNING = 50;
    static constexpr float CHASE_FAR_DISTANCE_GAME_OVER = 90;
    static constexpr float CHASE_FAR_DISTANCE_WARNING = 70;

    std::shared_ptr<QuestTaskStatus> task;
    Ref<QuestTaskController> taskController;
    bool isFollowTask = false;
    Ref<GameScene> gameScene;
    Ref<ChaseVehicleController> enemyVehicleController;
    Ref<GameObject> waypointsContainer;
    std::vector<Ref<VehicleWaypoint>> Waypoints;
    Ref<VehicleChaseInfoPanel> infoPanel;
    bool isInitialized = false;
    float farDistanceGameOver = FAR_DISTANCE_GAME_OVER;
    float farDistanceWarning = FAR_DISTANCE_WARNING;
    float distanceUpdateTimer = 0;
    float currentDistance = 0;

    /// Starts the task for the scene, the active task and its controller: the panel, the line, the car.
    void Initialize(GameScene& scene, std::shared_ptr<QuestTaskStatus> task, QuestTaskController& controller);
    /// Ends the task: the panel and the engine go, the car stays where it is.
    void TaskCompleted();
    /// The car being followed or chased; null when none could be made.
    BaseVehicleController* EnemyVehicle() const;
    /// Measures the distance to the car and applies the task's limits.
    void UpdateDistance();

    void LateUpdate() override;
};

}  // namespace kvl
