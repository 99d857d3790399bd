/*
 * Builds a motionless model of a vehicle record out of the traffic car's template. Generate
 * instantiates the template, swaps its traffic component for a display one and passes the record
 * to Initialize, which prepares the model and strips whatever would move it. A missing record,
 * template or traffic component gives null; a failure inside Initialize is only logged, and the
 * object is still returned.
 */
#include "vehicles/display/DisplayVehicleController.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/LevelProps.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DisplayVehicleController);

DisplayVehicleController* DisplayVehicleController::Generate(std::shared_ptr<kvl::Vehicle> vehicle, Transform& parent) {
    if (!vehicle) {
        LogHelper::LogDebugError("Display vehicle not generated: no vehicle record");
        return nullptr;
    }
    GameObject* prefab = LevelPrefabs::GetTrafficVehiclePrefab(vehicle->PrefabEnvironment);
    if (!prefab) {
        LogHelper::LogDebugError("Display vehicle not generated: no template Vehicles/TrafficVehicle" +
                                 EnumName(vehicle->PrefabEnvironment));
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, &parent);
    auto* traffic = object.GetComponent<TrafficVehicleController>();
    if (!traffic) {
        // The copy already hangs under the parent here, so it is removed before giving up.
        DestroyImmediate(&object);
        LogHelper::LogDebugError("Display vehicle not generated: the template Vehicles/TrafficVehicle" +
                                 EnumName(vehicle->PrefabEnvironment) + " has no TrafficVehicleController");
        return nullptr;
    }
    auto& display = object.AddComponent<DisplayVehicleController>();
    // Has to be copied before the traffic component is destroyed, because the container is reached
    // through it.
    display.ModelContainer = traffic->ModelContainer;
    // At once: the traffic car must not run a frame of its own on the stage.
    DestroyImmediate(traffic);
    display.Initialize(std::move(vehicle));
    return &display;
}

void DisplayVehicleController::Initialize(std::shared_ptr<kvl::Vehicle> vehicle) {
    try {
        // Inside the class the member Vehicle hides the type of the same name, hence kvl::Vehicle
        // in the signatures.
        Vehicle = std::move(vehicle);
        PrepareModel();
        if (ModelContainer) ModelContainer->transform().set_localPosition(Vector3::zero);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
    // A model shown without its body parts stays a still picture too.
    RemoveMotionAndShadows();
}

void DisplayVehicleController::RemoveMotionAndShadows() {
    if (auto* body = GetComponent<Rigidbody>()) DestroyImmediate(body);
    if (auto* navigation = GetComponent<NavMeshAgent>()) DestroyImmediate(navigation);
    // The inherited references are emptied as well, so that code testing them finds no body and no
    // agent.
    rb = Ref<Rigidbody>();
    agent = Ref<NavMeshAgent>();
    std::vector<Ref<GameObject>> shadows;
    // Inactive children are searched too. A blob on the vehicle's own object is passed over, since
    // destroying that object would take the whole display with it.
    for (BlobController* blob : gameObject().GetComponentsInChildren<BlobController>(true))
        if (&blob->gameObject() != &gameObject()) shadows.emplace_back(&blob->gameObject());
    // A shadow inside another one went with it.
    for (const Ref<GameObject>& shadow : shadows)
        if (shadow) DestroyImmediate(shadow.get());
}

}  // namespace kvl
