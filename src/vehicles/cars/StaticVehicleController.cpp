/*
 * Turns a level object into the spot where a traffic car stands. Awake either builds the car at
 * once or, with SkipInitialization set, leaves that to a later InitVehicle call; the marker is
 * destroyed in both cases.
 */
#include "vehicles/cars/StaticVehicleController.h"

#include <exception>
#include <memory>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(StaticVehicleController);
KVL2_DESCRIBED_FIELDS(StaticVehicleController, fields) {
    fields.Enum("VehicleType", &StaticVehicleController::VehicleType, EnumEntries<ZTConsts::VehicleTypes>())
        .Field("Placeholder", &StaticVehicleController::Placeholder)
        .Field("SkipInitialization", &StaticVehicleController::SkipInitialization)
        .Field("Controller", &StaticVehicleController::Controller);
}

void StaticVehicleController::Awake() {
    if (!SkipInitialization) InitVehicle();
    if (GameObject* marker = Placeholder.get()) Destroy(marker);
}

void StaticVehicleController::InitVehicle() {
    if (isInitialized) return;
    // Set before the work starts, so a build that throws is logged once and not tried again.
    // Controller is assigned last and keeps its former value after such a failure.
    isInitialized = true;
    try {
        auto record = std::make_shared<Vehicle>(VehicleType);
        TrafficVehicleController* car = TrafficVehicleController::Generate(record, transform());
        // A zero local pose puts the car exactly at its parent's place and heading.
        car->transform().set_localPosition(Vector3::zero);
        car->transform().set_localRotation(Quaternion::identity);
        car->SetAsStaticVehicle();
        Controller = car;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
