#pragma once

#include <string>
#include "engine/object/ComponentRoster.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/widgets/StdButton.h"

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class StdButton;
class Text;

// The confirm and alert box every screen creates: a title, a body and up to two buttons. Its closed event
// comes once the window has finished hiding, and once per showing: a box hidden twice reports once, so a
// caller that pays or disassembles in its handler never does it twice.
class ConfirmDialog : public BaseUIWindow, public ComponentRoster<ConfirmDialog> {
public:
    /// The box has closed, with the button that closed it (true: confirm).
    Event<ConfirmDialog&, bool> ConfirmDialogClosed;
    Ref<Text> txtTitle;
    Ref<Text> txtBody;
    Ref<StdButton> btnCancel;
    Ref<StdButton> btnConfirm;
    /// The button that closed the box.
    bool result = false;

    void SetTitle(const std::string& text);
    void SetBody(const std::string& text);
    /// Automatic title size between the limits.
    void SetTitleFontSize(int min, int max);
    /// A fixed title size.
    void SetTitleFontSize(int size);
    /// Automatic body size between the limits.
    void SetBodyFontSize(int min, int max);
    /// A fixed body size.
    void SetBodyFontSize(int size);
    /// Yes/no labels when true, confirm/cancel when false; a missing button is skipped.
    void SetYesNo(bool yesNo);
    /// Shows the window with its opening sound.
    void Show(bool instant = false) override;
    /// Shows the window; the opening sound only when asked.
    void Show(bool instant, bool playSound);
    void ButtonConfirmClicked();
    void ButtonCancelClicked();
    /// Raises the closed event when the window has hidden.
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
    void Start() override;
};

}  // namespace kvl
