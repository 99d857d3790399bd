#pragma once

#include "world/effects/MaterialFactorEffect.h"

namespace kvl {

// A short flash of a model's materials ("_LightFactor" from 5 down to 1 in 4/17 of a second).
class BlinkerEffect : public MaterialFactorEffect {
public:
    static constexpr float BLINK_TIME_FACTOR = 17;
    BlinkerEffect() : MaterialFactorEffect("_LightFactor", 5, 1, BLINK_TIME_FACTOR) {}
    /// Starts the flash.
    void Blink() { Run(); }
};

}  // namespace kvl
