#pragma once

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// Forwards the animation events of a spell model.
class SpellAnimatorController : public Behaviour {
public:
    using OnSpellEventDelegate = std::function<void(int eventNum)>;
    Event<int> OnSpellEvent;

    /// Raises OnSpellEvent.
    void SpellEvent(int eventNum) { OnSpellEvent.Invoke(eventNum); }
};

}  // namespace kvl
