/*
 * Registers the parked vehicle as a component, describes its controller field by name and logs
 * when it is prepared.
 */
#include "vehicles/StaticVehicleController.h"

#include "core/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(StaticVehicleController);
KVL2_DESCRIBED_FIELDS(StaticVehicleController, fields) {
    fields.Field("Controller", &StaticVehicleController::Controller);
}

void StaticVehicleController::InitVehicle() { LogHelper::LogDebug("Static vehicle prepared: " + gameObject().name()); }

}  // namespace kvl
