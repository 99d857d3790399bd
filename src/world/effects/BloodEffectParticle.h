#pragma once

#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
#include "world/effects/BloodEffectBase.h"

namespace kvl {

// The organic blood burst, tinted with the target's blood colour.
class BloodEffectParticle : public BloodEffectBase {
public:
    static constexpr float DESTROY_TIME = 1.1f;

    void Awake() override;
    void Initialize(CharBaseController& target) override;

private:
    /// Gives every colour key of the burst's colour changer the colour (its alpha keys stay) and applies it.
    void Tint(Color color);

    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace kvl
