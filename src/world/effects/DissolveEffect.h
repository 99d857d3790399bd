#pragma once

#include "world/effects/MaterialFactorEffect.h"

namespace kvl {

// The dissolve of a dying model's materials ("_DissolvePower" from 1 down to -0.1 in 1.1 seconds).
class DissolveEffect : public MaterialFactorEffect {
public:
    DissolveEffect() : MaterialFactorEffect("_DissolvePower", 1, -0.1f, 1) {}
    /// Starts the dissolve.
    void Dissolve() { Run(); }
};

}  // namespace kvl
