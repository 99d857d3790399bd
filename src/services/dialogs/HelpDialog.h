#pragma once

#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The title's help window: its close button hides it and it has no content logic; the title ignores the back
// key while it is open.
class HelpDialog : public BaseUIWindow {
public:
    void Awake() override {
        BaseUIWindow::Awake();
        BindCloseAndTransition(&HelpDialog::WindowTransitionCompleted);
    }
    void WindowTransitionCompleted(UIWindow&, VisualState) {}
};

}  // namespace kvl
