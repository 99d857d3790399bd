#pragma once

#include <string_view>

#include "engine/object/Ref.h"

namespace kvl {

class Behaviour;
class ChaseVehicleController;
class GameScene;
class StaticVehicleController;
class VehicleChaseInfoPanel;

// What the vehicle chase and the vehicle escape set up alike: their read-out and the task's AI vehicle.
class VehicleChaseSetup {
public:
    VehicleChaseSetup() = delete;

    /// The panel under the engine's object, else a new one on its own canvas; null (logged) without a template.
    static VehicleChaseInfoPanel* FindOrCreatePanel(Behaviour& engine);
    /// The placeholder's type of car made at the placeholder and under it. A type that gives no working car
    /// (no template, or a car that failed to initialise) yields null with one logged line naming the role.
    static ChaseVehicleController* GenerateEnemyVehicle(StaticVehicleController* placeholder, std::string_view role);
    /// Hides the read-out and ends the game with the text of the key, without revive.
    static void ShowGameOver(GameScene* scene, VehicleChaseInfoPanel* panel, const char* textKey);
    /// Removes the read-out at once and forgets it.
    static void RemovePanel(Ref<VehicleChaseInfoPanel>& panel);
};

}  // namespace kvl
