#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameScene;
class QuestTaskController;
class QuestTaskStatus;
class BaseVehicleController;

// The running vehicle escape task of a location. A stand-in until the mini-games land: it logs and does nothing.
class VehicleEscapeQuestEngine : public Behaviour {
public:
    /// Starts the task's engine for the scene, the active task and its controller.
    void Initialize(GameScene& scene, std::shared_ptr<QuestTaskStatus> task, QuestTaskController& controller);
    /// Ends the engine's task.
    void TaskCompleted();
    /// The vehicle being chased or escaped from; null until the vehicles land.
    BaseVehicleController* EnemyVehicle() const { return nullptr; }
};

}  // namespace kvl
