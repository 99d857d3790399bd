#pragma once

#include "rules/combat/ProjectileStats.h"

namespace kvl {

// The ranged data of an equipment card. Never saved.
class RangedStats {
public:
    float RangeSize = 0;
    ::kvl::ProjectileStats ProjectileStats;
};

}  // namespace kvl
