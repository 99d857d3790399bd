#pragma once

#include <vector>

#include "characters/CharBaseController.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class ParticleSystem;

// A pooled blood burst on a hit character; it returns to the pool by itself.
class BloodEffectBase : public CoroutineBehavior {
public:
    bool IsExplosion = false;  // the burst of a killing hit keeps its authored place

    /// Starts the burst for the target.
    virtual void Initialize(CharBaseController& target);
    /// The target the burst was started for, or null (also once the target is destroyed).
    CharBaseController* Target() const { return target_.get(); }

protected:
    /// Pushes the burst to the target's surface along its local z.
    void PlaceOnSurface(const CharBaseController& target);
    /// Schedules the return to the pool.
    void ReleaseAfter(float seconds);

private:
    Ref<CharBaseController> target_;
};

// The organic blood burst, tinted with the target's blood colour.
class BloodEffectParticle : public BloodEffectBase {
public:
    static constexpr float DESTROY_TIME = 1.1f;

    void Awake() override;
    void Initialize(CharBaseController& target) override;

private:
    std::vector<Ref<ParticleSystem>> particles_;
};

// The sparks and oil of a mechanical target.
class MechBloodEffectParticle : public BloodEffectBase {
public:
    static constexpr float DESTROY_TIME = 1.2f;
    static constexpr float DESTROY_TIME_EXP = 1.5f;

    void Initialize(CharBaseController& target) override;
};

}  // namespace kvl
