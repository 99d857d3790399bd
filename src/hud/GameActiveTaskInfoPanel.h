#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The HUD panel of the active task with its countdown. Until the HUD lands it is a stand-in that keeps what it is told.
class GameActiveTaskInfoPanel : public Behaviour {
public:
    Event<> TimerExpired;
};

}  // namespace kvl
