#pragma once

#include "vehicles/BaseVehicleController.h"

namespace kvl {

// The vehicle the hero drives.
class HeroVehicleController : public BaseVehicleController {};

}  // namespace kvl
