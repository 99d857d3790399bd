#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "hud/navigation/HudWayfinderElement.h"

namespace kvl {

class BoatVisualController;

// A dock on the water: free while no boat is moored, and only then is its zone (its trigger collider) on, so a
// steered boat can tell the scene it may be left here.
class BoatDockController : public Behaviour {
public:
    bool IsDockEnabled = true;
    Ref<Transform> HeroPosition;
    Ref<Transform> AllyPosition;  // kept for the layout; nothing places an ally there
    Ref<Transform> BoatPosition;
    Ref<HudWayfinderElement> minimapIcon;
    Ref<BoatVisualController> DockedBoat;

    /// Ties a boat moored in the layout to the dock, sets the zone and makes the (hidden) dock marker.
    void Initialize();
    /// Free exactly while no boat is moored; the zone follows.
    void CheckDockEnabled();
    /// The boat moored here now (null frees the dock); a given boat learns it lies here.
    void UpdateDockedBoat(BoatVisualController* boat);
    /// Shows the marker only for a free dock.
    void SetMinimapIconEnabled(bool enabled);
};

}  // namespace kvl
