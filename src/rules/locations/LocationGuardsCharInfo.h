#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/locations/TypeSpawnPct.h"

namespace kvl {

// Guards on foot that answer a wanted level: the group of the highest AlertLevel not above the current level
// is sent. Never saved.
class LocationGuardsCharInfo {
public:
    int AlertLevel = 0;  // lowest wanted level the group answers
    std::vector<TypeSpawnPct<ZTConsts::CharacterTypes>> CharTypes;
    int QtyMin = 0;
    int QtyMax = 0;
};

}  // namespace kvl
