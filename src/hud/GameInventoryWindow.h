#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The in-game inventory of consumables. Until the HUD lands it is a stand-in that keeps what it is told.
class GameInventoryWindow : public Behaviour {
public:
    Event<> GameInventoryWindowClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
