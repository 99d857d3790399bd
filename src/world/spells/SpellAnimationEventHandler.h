#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The receiver of the spell animations' events; the events need a receiver and nothing more.
class SpellAnimationEventHandler : public Behaviour {
public:
    void ActivateCharacterEffect() {}
    void ActivateEffect() {}
    void ActivateCharacterEffect2() {}
    void ActivateAdditionalEffect() {}
};

}  // namespace kvl
