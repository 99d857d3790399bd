#pragma once

#include "vehicles/BaseVehicleController.h"

namespace kvl {

// The vehicle the hero drives.
class HeroVehicleController : public BaseVehicleController {
public:
    /// Pauses or resumes the vehicle with the game.
    void SetPaused(bool paused) { IsPaused = paused; }

    bool IsPaused = false;
};

}  // namespace kvl
