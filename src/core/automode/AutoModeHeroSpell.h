#pragma once

#include "core/consts/ZTConsts.h"

namespace kvl {

// One entry of the auto-play bot's spell preferences: the spell and its percent chance to be cast whenever
// it is castable.
struct AutoModeHeroSpell {
    ZTConsts::SpellCardTypes SpellType{};
    int PctToCast = 0;
};

}  // namespace kvl
