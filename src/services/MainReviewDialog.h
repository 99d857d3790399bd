#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The rate-the-game window of the title. Until its screen lands it keeps whether it is open and the answer
// it closed with.
class MainReviewDialog : public Behaviour {
public:
    /// The answer: 2 yes, 1 no, 0 later.
    int DialogResult = 0;
    /// Raised when the window has closed.
    Event<> MainReviewDialogClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }
    /// Closes the window with an answer.
    void Close(int result) {
        if (!isOpen_) return;
        isOpen_ = false;
        DialogResult = result;
        MainReviewDialogClosed.Invoke();
    }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
