/*
 * Reports the hero's vehicle entering a trigger, once per Init, to the listeners of
 * TriggerEntered.
 */
#include "vehicles/ai/VehicleCheckpoint.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleCheckpoint);
KVL2_DESCRIBED_FIELDS(VehicleCheckpoint, fields) {
    fields.Field("CheckpointNum", &VehicleCheckpoint::CheckpointNum)
        .Field("Placeholder", &VehicleCheckpoint::Placeholder)
        .Field("Effect", &VehicleCheckpoint::Effect);
}

void VehicleCheckpoint::Awake() {
    if (GameObject* marker = Placeholder.get()) Destroy(marker);
}

void VehicleCheckpoint::Init(std::int32_t checkpointNum) {
    CheckpointNum = checkpointNum;
    isTriggered = false;
    SetEffectActive(false);
}

void VehicleCheckpoint::SetEffectActive(bool active) {
    if (GameObject* effect = Effect.get()) effect->SetActive(active);
}

void VehicleCheckpoint::OnTriggerEnter(Collider& other) {
    // With no listener the entry is not used up: isTriggered stays false, and a later entry can
    // still be reported.
    if (TriggerEntered.empty() || isTriggered) return;
    // Searches upwards because the collider may sit on a child of the vehicle.
    HeroVehicleController* vehicle = other.GetComponentInParent<HeroVehicleController>();
    if (!vehicle) return;
    // Set before the listeners run, so one that calls Init again leaves the checkpoint ready for
    // another entry.
    isTriggered = true;
    TriggerEntered.Invoke(*this, *vehicle);
}

}  // namespace kvl
