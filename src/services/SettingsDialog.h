#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The settings window. Until it lands it is a stand-in that keeps whether it is open.
class SettingsDialog : public Behaviour {
public:
    Event<bool> SettingsDialogClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
