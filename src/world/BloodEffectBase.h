#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

class CharBaseController;

// A blood particle effect that follows its target.
class BloodEffectBase : public Behaviour {
public:
    /// Starts the effect for the target.
    virtual void Initialize(CharBaseController& target) { target_ = &target; }
    /// The target the effect was started for, or null.
    CharBaseController* Target() const { return target_; }

private:
    CharBaseController* target_ = nullptr;
};

}  // namespace kvl
