#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"

namespace kvl {

// The countdown that brings the hero back from an alternate world. Until the HUD lands it is a stand-in that keeps what
// it is told.
class AutoReturnToRealWorldPanel : public Behaviour {
public:
    Event<> TimerExpired;

    /// Shows the panel counting the seconds down.
    void Activate(float seconds) {
        Seconds = seconds;
        gameObject().SetActive(true);
    }

    float Seconds = 0;  // the countdown last started
};

}  // namespace kvl
