/*
 * Turns a click on one of three buttons into an answer in DialogResult, then hides the window and
 * raises TutorialDialogClosed once the hide transition has ended. Clicks arrive by two paths, the
 * listeners bound in Awake and the named messages in HandleMessage, and both end in Choose. Show
 * resets the answer before the window opens, so a close without a choice reads as Cancel.
 */
#include "services/dialogs/TutorialConfirmDialog.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "services/dialogs/SmallDialogBindings.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TutorialConfirmDialog);

KVL2_DESCRIBED_FIELDS(TutorialConfirmDialog, fields) {
    fields.Field("btnYes", &TutorialConfirmDialog::btnYes)
        .Field("btnNo", &TutorialConfirmDialog::btnNo)
        .Field("btnCancel", &TutorialConfirmDialog::btnCancel);
}

void TutorialConfirmDialog::Awake() {
    BaseUIWindow::Awake();
    using W = TutorialConfirmDialog;
    small_dialogs::Bind(*this, {{&btnYes, "btnYes", &W::ButtonYesClicked},
                                {&btnNo, "btnNo", &W::ButtonNoClicked},
                                {&btnCancel, "btnCancel", &W::ButtonCancelClicked}});
}

bool TutorialConfirmDialog::HandleMessage(std::string_view message, const std::any& argument) {
    using W = TutorialConfirmDialog;
    if (small_dialogs::Dispatch(*this, message,
                                {{"ButtonYesClicked", &W::ButtonYesClicked},
                                 {"ButtonNoClicked", &W::ButtonNoClicked},
                                 {"ButtonCancelClicked", &W::ButtonCancelClicked}}))
        return true;
    return BaseUIWindow::HandleMessage(message, argument);
}

void TutorialConfirmDialog::Show(bool instant) {
    InitGUI();
    BaseUIWindow::Show(instant);
}

void TutorialConfirmDialog::Choose(int result) {
    if (!IsOpen()) return;
    // Stored before Hide, so the answer is in place whenever the close is announced.
    DialogResult = result;
    Hide();
}

void TutorialConfirmDialog::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // The order matters: TakeCloseReport is not asked when another transition, such as the opening
    // one, completes.
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    TutorialDialogClosed.Invoke();
}

}  // namespace kvl
