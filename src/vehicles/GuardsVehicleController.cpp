/*
 * Answers the requests for guard vehicles with log lines only: no vehicle is made and none is sent
 * anywhere.
 */
#include "vehicles/GuardsVehicleController.h"

#include <string>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GuardsVehicleController);

// Callers must be ready for null whatever record they pass. A null record is accepted too and is
// logged as "none".
GuardsVehicleController* GuardsVehicleController::Generate(std::shared_ptr<Vehicle> vehicle, Vector3 position,
                                                           Transform&) {
    LogHelper::LogDebug("Guard vehicle not generated (no vehicles yet): " +
                        (vehicle ? EnumName(vehicle->VehicleType) : std::string("none")) + " at " +
                        std::to_string(position.x) + ", " + std::to_string(position.z));
    return nullptr;
}

void GuardsVehicleController::Activate(std::shared_ptr<CharTargetController>) {
    LogHelper::LogDebug("Guard vehicle activated (no vehicles yet): " + gameObject().name(), this);
}

}  // namespace kvl
