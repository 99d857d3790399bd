#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The boat the hero steers. Until boats land it keeps whether it is paused.
class HeroBoatController : public Behaviour {
public:
    /// Pauses or resumes the vehicle with the game.
    void SetPaused(bool paused) { IsPaused = paused; }

    bool IsPaused = false;
};

}  // namespace kvl
