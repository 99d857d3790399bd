#pragma once

namespace kvl {

// The melee data of an equipment card. Never saved.
class MeleeStats {
public:
    float ExtraRange = 0;  // added to the base melee reach of 2
};

}  // namespace kvl
