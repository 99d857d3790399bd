#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The horse the hero rides. Until horses land it keeps whether it is paused.
class HeroHorseController : public Behaviour {
public:
    /// Pauses or resumes the vehicle with the game.
    void SetPaused(bool paused) { IsPaused = paused; }

    bool IsPaused = false;
};

}  // namespace kvl
