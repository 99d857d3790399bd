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
    /// Reads the slot's consumables again, none selected.
    void LoadItems() { ++Loads; }
    int Loads = 0;
    /// The player closes the window.
    void Close() {
        if (!isOpen_) return;
        isOpen_ = false;
        GameInventoryWindowClosed();
    }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
