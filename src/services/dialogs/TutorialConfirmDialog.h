#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// Asks whether to play the tutorial; the owner reads DialogResult once the window has hidden.
class TutorialConfirmDialog : public BaseUIWindow {
public:
    enum TutorialDialogResults : int { Cancel = 0, No = 1, Yes = 2 };

    int DialogResult = Cancel;
    /// Raised once the window has hidden.
    Event<> TutorialDialogClosed;
    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Ref<Button> btnCancel;

    /// Opens the window with the answer reset to cancel.
    void Show(bool instant = false) override;
    void InitGUI() { DialogResult = Cancel; }
    void ButtonYesClicked() { Choose(Yes); }
    void ButtonNoClicked() { Choose(No); }
    void ButtonCancelClicked() { Choose(Cancel); }
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Choose(int result);
};

}  // namespace kvl
