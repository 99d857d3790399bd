#pragma once

#include <vector>

#include "characters/base/CharBaseController.h"
#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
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

}  // namespace kvl
