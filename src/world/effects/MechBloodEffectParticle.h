#pragma once

#include "world/effects/BloodEffectBase.h"

namespace kvl {

// The sparks and oil of a mechanical target.
class MechBloodEffectParticle : public BloodEffectBase {
public:
    static constexpr float DESTROY_TIME = 1.2f;
    static constexpr float DESTROY_TIME_EXP = 1.5f;

    void Initialize(CharBaseController& target) override;
};

}  // namespace kvl
