/*
 * Swaps a parked vehicle for the hero's own vehicle object and back again. CreateHeroVehicle hides
 * the parked one and takes over its record, and ExitVehicle shows it again at the place where the
 * hero stopped.
 */
#include "vehicles/HeroVehicleController.h"

#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroVehicleController);

HeroVehicleController& HeroVehicleController::CreateHeroVehicle(Transform& parent, BaseVehicleController& target,
                                                                HeroController*) {
    GameObject& object = GameObject::Create("HeroVehicle", &parent);
    object.transform().SetPositionAndRotation(target.transform().position(), target.transform().rotation());
    auto& vehicle = object.AddComponent<HeroVehicleController>();
    // Both vehicles share one record, so health lost while the hero drives is still missing when
    // the parked vehicle returns.
    vehicle.Vehicle = target.Vehicle;
    vehicle.ParkedVehicle = &target;
    vehicle.CharactersToWake = std::move(target.CharactersToWake);
    // A moved-from vector has no guaranteed content, so it is cleared to leave these characters
    // with one vehicle only.
    target.CharactersToWake.clear();
    target.gameObject().SetActive(false);
    return vehicle;
}

void HeroVehicleController::ExitVehicle(HeroController* hero, const std::vector<Ref<AllyController>>&) {
    // Two units to the left of the vehicle's centre, measured along its own axes.
    if (hero) hero->transform().set_position(transform().position() - transform().right() * 2.0f);
    if (BaseVehicleController* parked = ParkedVehicle.get()) {
        parked->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        parked->gameObject().SetActive(true);
    }
    Destroy(&gameObject());
}

}  // namespace kvl
