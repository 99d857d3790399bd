#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "vehicles/BaseVehicleController.h"

namespace kvl {

class AllyController;
class HeroController;
class Transform;

// The vehicle the hero drives. Until vehicles drive it takes the parked vehicle's place and gives it back.
class HeroVehicleController : public BaseVehicleController {
public:
    /// The parked vehicle the hero took, shown again when he leaves.
    Ref<BaseVehicleController> ParkedVehicle;

    /// The hero takes the wheel: a hero vehicle under the parent at the parked vehicle's pose, with its record
    /// and the characters it was to wake; the parked vehicle is hidden.
    static HeroVehicleController& CreateHeroVehicle(Transform& parent, BaseVehicleController& target,
                                                    HeroController* hero);
    /// The hero steps out on the driver's side; the parked vehicle stands where this one stopped, and this
    /// one is gone.
    void ExitVehicle(HeroController* hero, const std::vector<Ref<AllyController>>& allies);
    /// Pauses or resumes the vehicle with the game.
    void SetPaused(bool paused) { IsPaused = paused; }

    bool IsPaused = false;
};

}  // namespace kvl
