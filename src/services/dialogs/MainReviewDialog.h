#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The rate-the-game prompt of the title: yes, no or later, read by the owner from DialogResult once the
// window has hidden. Hidden without a press, the answer is later.
class MainReviewDialog : public BaseUIWindow {
public:
    enum MainReviewDialogResults : int { Later = 0, No = 1, Yes = 2 };

    /// The answer of the last opening.
    int DialogResult = Later;
    /// Raised once the window has hidden.
    Event<> MainReviewDialogClosed;
    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Ref<Button> btnLater;

    /// Opens the window with the answer reset to later.
    void Show(bool instant = false) override;
    void InitGUI() { DialogResult = Later; }
    void ButtonYesClicked() { Choose(Yes); }
    void ButtonNoClicked() { Choose(No); }
    void ButtonLaterClicked() { Choose(Later); }
    /// Closes at once with an answer (the event follows inside the call).
    void Close(int result) { Choose(result, true); }
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Choose(int result, bool instant = false);
};

}  // namespace kvl
