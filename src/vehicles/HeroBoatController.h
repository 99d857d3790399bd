#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class AllyController;
class BoatDockController;
class BoatVisualController;
class HeroController;
class Transform;

// The boat the hero steers. Until boats sail it takes the moored boat's place and gives it back.
class HeroBoatController : public Behaviour {
public:
    /// The moored boat the hero took, shown again when he leaves.
    Ref<BoatVisualController> MooredBoat;

    /// The hero takes the helm: a hero boat under the parent at the moored boat's pose; the moored boat is
    /// hidden.
    static HeroBoatController& CreateHeroBoat(Transform& parent, BoatVisualController& target);
    /// The hero goes ashore at the dock (beside the boat without one); the moored boat lies at the dock, or
    /// where this one stopped, and this one is gone.
    void ExitBoat(HeroController* hero, const std::vector<Ref<AllyController>>& allies, BoatDockController* dock);
    /// Pauses or resumes the vehicle with the game.
    void SetPaused(bool paused) { IsPaused = paused; }

    bool IsPaused = false;
};

}  // namespace kvl
