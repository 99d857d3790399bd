#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class BoatVisualController;

// A boat dock placed in a level: the boat it holds, and its minimap icon. Until boats land it counts its
// initialisations.
class BoatDockController : public Behaviour {
public:
    /// Prepares it for the location.
    void Initialize() { ++Initializations; }
    /// The boat moored here now (null: none).
    void UpdateDockedBoat(BoatVisualController* boat);
    BoatVisualController* DockedBoat() const;
    void SetMinimapIconEnabled(bool enabled) { MinimapIconShown = enabled; }

    int Initializations = 0;
    bool MinimapIconShown = false;

private:
    Ref<Behaviour> dockedBoat_;
};

}  // namespace kvl
