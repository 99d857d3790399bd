#pragma once

#include "characters/CharBaseController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// A blood particle effect that follows its target.
class BloodEffectBase : public Behaviour {
public:
    /// Starts the effect for the target.
    virtual void Initialize(CharBaseController& target) { target_ = target; }
    /// The target the effect was started for, or null (also once the target is destroyed).
    CharBaseController* Target() const { return target_.get(); }

private:
    Ref<CharBaseController> target_;
};

}  // namespace kvl
