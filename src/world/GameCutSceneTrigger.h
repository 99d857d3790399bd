#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// Reports the first time its object becomes active.
class GameCutSceneTrigger : public Behaviour {
public:
    /// Raised when the object first becomes active.
    Event<GameCutSceneTrigger&> OnActivated;
};

}  // namespace kvl
