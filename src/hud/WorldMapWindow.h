#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The map of the location. Until the HUD lands it is a stand-in that keeps what it is told.
class WorldMapWindow : public Behaviour {
public:
    Event<> WorldMapWindowClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
