#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The countdown that brings the hero back from an alternate world. Until the HUD lands it is a stand-in that keeps what
// it is told.
class AutoReturnToRealWorldPanel : public Behaviour {
public:
    Event<> TimerExpired;
};

}  // namespace kvl
