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
    /// Closes the window with a result.
    void Close(bool result) {
        if (!isOpen_) return;
        isOpen_ = false;
        SettingsDialogClosed.Invoke(result);
    }
    /// Prepares the window for the title: the language group and the cloud-save section are shown.
    void SetFromMainMenu() { FromMainMenu = true; }
    /// Whether the window was prepared for the title.
    bool FromMainMenu = false;
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
