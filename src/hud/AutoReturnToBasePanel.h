#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The countdown that brings the hero back to the base after a mercenary or last-act quest. Until the HUD lands it is a
// stand-in that keeps what it is told.
class AutoReturnToBasePanel : public Behaviour {
public:
    Event<> TimerExpired;
};

}  // namespace kvl
