#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A help window of the title; the title only asks whether it is open.
class HelpDialog : public Behaviour {
public:
    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Closes the window.
    void Hide() { isOpen_ = false; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
