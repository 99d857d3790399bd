/*
 * Moors a boat at a dock and keeps the link the same on both sides.
 */
#include "vehicles/BoatDockController.h"

#include "engine/object/ComponentRegistry.h"
#include "vehicles/BoatVisualController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoatDockController);

void BoatDockController::UpdateDockedBoat(BoatVisualController* boat) {
    // The old boat lets go only if it still names this dock, so one already moored elsewhere keeps
    // its link.
    if (BoatVisualController* old = DockedBoat(); old && old != boat && old->Dock == this) old->Dock = nullptr;
    dockedBoat_ = boat;
    if (boat) boat->Dock = this;
}

BoatVisualController* BoatDockController::DockedBoat() const {
    return static_cast<BoatVisualController*>(dockedBoat_.get());
}

}  // namespace kvl
