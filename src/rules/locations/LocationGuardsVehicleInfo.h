#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/locations/TypeSpawnPct.h"

namespace kvl {

// Guard vehicles that answer a wanted level, chosen as the guards on foot are. Never saved.
class LocationGuardsVehicleInfo {
public:
    int AlertLevel = 0;  // lowest wanted level the group answers
    std::vector<TypeSpawnPct<ZTConsts::VehicleTypes>> VehicleTypes;
    int QtyMin = 0;
    int QtyMax = 0;
};

}  // namespace kvl
