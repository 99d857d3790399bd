#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/BaseUIScene.h"
#include "screens/quests/EnvironmentListPanel.h"
#include "screens/stages/VehicleDisplayEnv.h"
#include "screens/vehicles/VehicleDetailsPanel.h"
#include "screens/vehicles/VehicleListPanel.h"

namespace kvl {

class Vehicle;

// The layout of a vehicles tab for hero management: a world list, a vehicle list, the details and the stage.
// No screen places it and it does nothing yet.
class ManageVehiclesPanel : public BaseUI {
public:
    std::vector<ZTConsts::Environments> envs;
    ZTConsts::Environments selectedEnv{};
    std::vector<std::shared_ptr<Vehicle>> vehicles;
    std::shared_ptr<Vehicle> selectedVehicle;
    Ref<BaseUIScene> parentScene;
    Ref<EnvironmentListPanel> environmentListPanel;
    Ref<VehicleListPanel> vehicleListPanel;
    Ref<VehicleDetailsPanel> vehicleDetailsPanel;
    Ref<VehicleDisplayEnv> vehicleDisplayEnv;
};

}  // namespace kvl
