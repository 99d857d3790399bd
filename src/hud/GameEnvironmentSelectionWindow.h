#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The window of era travel through the time portal. Until the HUD lands it is a stand-in that keeps what it is told.
class GameEnvironmentSelectionWindow : public Behaviour {
public:
    Event<> EnvironmentSelectionWindowClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// The player closes the window without travelling.
    void Close() {
        if (!isOpen_) return;
        isOpen_ = false;
        EnvironmentSelectionWindowClosed();
    }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
