#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "vehicles/BoatDockController.h"

namespace kvl {

// A boat placed in a level, maybe moored at a dock, with its minimap icon. Until boats land it counts its
// initialisations.
class BoatVisualController : public Behaviour {
public:
    /// Prepares it for the location.
    void Initialize() { ++Initializations; }
    void SetMinimapIconEnabled(bool enabled) { MinimapIconShown = enabled; }

    Ref<BoatDockController> Dock;  // the dock it lies at, or null
    int Initializations = 0;
    bool MinimapIconShown = false;
};

}  // namespace kvl
