/*
 * Prepares a boat as a resting object and switches it between resting and floating. Setup finds
 * the ship physics first, because the switch reaches the rigid body through it, and ends with the
 * boat at rest. Errors in either step are logged and go no further, so a boat without a marker
 * still works.
 */
#include "vehicles/boats/BoatVisualController.h"

#include <exception>
#include <string>

#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/ShipPhysics.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/DescribedFields.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "vehicles/boats/BoatDockController.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoatVisualController);
KVL2_DESCRIBED_FIELDS(BoatVisualController, fields) {
    fields.Field("BoatCamera", &BoatVisualController::BoatCamera)
        .Field("ShipController", &BoatVisualController::ShipController)
        .Field("CurrentDock", &BoatVisualController::CurrentDock);
}

void BoatVisualController::Initialize() {
    if (!ShipController) ShipController = gameObject().GetComponentInChildren<ShipPhysics>(true);
    // A failed marker must not stop setup, or the boat would never reach the switch below that
    // puts it to rest.
    try {
        minimapIcon = LevelHelper::CreateHudMarker(gameObject(), ZTConsts::HudMarkerTypes::boat, "HudGenericMarker",
                                                   nullptr, nullptr, "", false, 0.0f, "boat", "", 0.8f);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating boat minimap icon: ") + e.what(), this);
    }
    SetPhysicsEnabled(false);
}

void BoatVisualController::SetPhysicsEnabled(bool enabled) {
    // Set before anything can throw, so the flag holds the state last asked for.
    IsPhysicsEnabled = enabled;
    try {
        if (ShipPhysics* ship = ShipController.get()) {
            Rigidbody* body = ship->rigidbody.get();
            // The ship may have no body of its own on record; the search then goes from the ship
            // up through its parents.
            if (!body) body = ship->GetComponentInParent<Rigidbody>(true);
            if (body) body->set_isKinematic(!enabled);
        }
        // Stands outside the ship check, so a boat without ship physics still gets its floaters
        // switched.
        for (Buoyancy* buoyancy : gameObject().GetComponentsInChildren<Buoyancy>(true)) buoyancy->set_enabled(enabled);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
    }
}

void BoatVisualController::SetMinimapIconEnabled(bool enabled) {
    if (HudWayfinderElement* icon = minimapIcon.get()) icon->set_enabled(enabled);
}

}  // namespace kvl
