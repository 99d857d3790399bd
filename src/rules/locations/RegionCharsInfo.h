#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/locations/TypeSpawnPct.h"

namespace kvl {

// What the spawners of one region kind of a location create. A region refills only when both refill numbers
// are above 0. Never saved.
class RegionCharsInfo {
public:
    std::string RegionType;  // key carried by the level's spawners of this kind; compared exactly
    std::vector<TypeSpawnPct<ZTConsts::CharacterTypes>> CharTypes;
    int QtyMin = 0;
    int QtyMax = 0;        // also the living count a refill tops up to
    int QtySpawnMore = 0;  // refill when at most this many are alive
    int QtyTotal = 0;      // most characters created over the region's life, first wave included
    ZTConsts::CharacterTypes LeaderType = ZTConsts::CharacterTypes::None;
    ZTConsts::CharacterVariants LeaderVariant{};
    ZTConsts::CharacterTypes BossType = ZTConsts::CharacterTypes::None;
    ZTConsts::CharacterVariants BossVariant{};
};

}  // namespace kvl
