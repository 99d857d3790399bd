/*
 * Keeps a dock's free state, its trigger collider and its map marker in step with the boat moored
 * there. The flag and the collider are both derived from DockedBoat in a single method, which runs
 * at setup and after each update of the mooring. The marker reads that flag only when it is
 * switched, so Initialize settles the flag first and leaves the marker hidden.
 */
#include "vehicles/boats/BoatDockController.h"

#include "core/consts/ZTConsts.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/DescribedFields.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "vehicles/boats/BoatVisualController.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoatDockController);
KVL2_DESCRIBED_FIELDS(BoatDockController, fields) {
    fields.Field("HeroPosition", &BoatDockController::HeroPosition)
        .Field("AllyPosition", &BoatDockController::AllyPosition)
        .Field("BoatPosition", &BoatDockController::BoatPosition)
        .Field("DockedBoat", &BoatDockController::DockedBoat);
}

void BoatDockController::Initialize() {
    // The layout may name the boat on the dock only, so the boat's link back is filled in here.
    if (BoatVisualController* boat = DockedBoat.get()) boat->CurrentDock = this;
    CheckDockEnabled();
    minimapIcon = LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::dock, "HudGenericMarker",
                                               nullptr, nullptr, "Dock", false, 2.0f, "dock", "", 0.75f);
    if (HudWayfinderElement* icon = minimapIcon.get()) icon->set_enabled(false);
}

void BoatDockController::CheckDockEnabled() {
    IsDockEnabled = !DockedBoat;
    if (auto* zone = GetComponent<Collider>()) zone->set_enabled(IsDockEnabled);
}

void BoatDockController::UpdateDockedBoat(BoatVisualController* boat) {
    DockedBoat = boat;
    if (boat) boat->CurrentDock = this;
    CheckDockEnabled();
}

void BoatDockController::SetMinimapIconEnabled(bool enabled) {
    // A request to show the marker while a boat is moored switches it off; it does not leave it as
    // it was.
    if (HudWayfinderElement* icon = minimapIcon.get()) icon->set_enabled(enabled && IsDockEnabled);
}

}  // namespace kvl
