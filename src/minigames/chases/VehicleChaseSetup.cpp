#include "minigames/chases/VehicleChaseSetup.h"

#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "data/characters/Vehicle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/scene/GameScene.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

VehicleChaseInfoPanel* VehicleChaseSetup::FindOrCreatePanel(Behaviour& engine) {
    VehicleChaseInfoPanel* panel = engine.gameObject().GetComponentInChildren<VehicleChaseInfoPanel>(true);
    if (!panel)
        panel = LevelPrefabs::CreateUIInstance<VehicleChaseInfoPanel>("GameScene/UI", &engine.transform(), 15,
                                                                      "CanvasVehicleChaseInfo", true);
    if (!panel) LogHelper::LogDebugError("Vehicle chase panel not found: GameScene/UI/VehicleChaseInfoPanel", &engine);
    return panel;
}

ChaseVehicleController* VehicleChaseSetup::GenerateEnemyVehicle(StaticVehicleController* placeholder,
                                                                std::string_view role) {
    if (!placeholder) return nullptr;
    ChaseVehicleController* car = ChaseVehicleController::Generate(std::make_shared<Vehicle>(placeholder->VehicleType),
                                                                   placeholder->transform(), placeholder->transform());
    // A car whose record found no model has no stats: it would stand where it was made for the whole task and
    // be measured as if it drove. No car at all is the sound reading: the checks wait, the destination still
    // completes the task.
    if (car && !car->Stats) {
        car->gameObject().SetActive(false);
        Destroy(&car->gameObject());
        car = nullptr;
    }
    if (!car)
        LogHelper::LogDebugError("No " + std::string(role) + " vehicle of type " + EnumName(placeholder->VehicleType) +
                                     " could be made at " + placeholder->gameObject().name() +
                                     ": the distance is not checked",
                                 placeholder);
    return car;
}

void VehicleChaseSetup::ShowGameOver(GameScene* scene, VehicleChaseInfoPanel* panel, const char* textKey) {
    if (panel) panel->gameObject().SetActive(false);
    if (scene) scene->ShowGameOver(ZRes::GetString(textKey), false);
}

void VehicleChaseSetup::RemovePanel(Ref<VehicleChaseInfoPanel>& panel) {
    if (VehicleChaseInfoPanel* shown = panel.get()) {
        // Out of the scene's tree at once: an engine started in the same frame finds no panel on its way out.
        shown->transform().SetParent(nullptr);
        Destroy(&shown->gameObject());
    }
    panel = nullptr;
}

}  // namespace kvl
