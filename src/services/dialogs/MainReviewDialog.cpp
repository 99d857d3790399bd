/*
 * Asks a three-button question and leaves the answer in DialogResult. A press, whether it comes
 * from a bound button or as a named message, ends in Choose, which stores the answer and hides the
 * window. Once it is hidden, WindowTransitionCompleted raises an event that carries no value, so
 * the owner reads DialogResult at that point.
 */
#include "services/dialogs/MainReviewDialog.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "services/dialogs/SmallDialogBindings.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MainReviewDialog);

KVL2_DESCRIBED_FIELDS(MainReviewDialog, fields) {
    fields.Field("btnYes", &MainReviewDialog::btnYes)
        .Field("btnNo", &MainReviewDialog::btnNo)
        .Field("btnLater", &MainReviewDialog::btnLater);
}

void MainReviewDialog::Awake() {
    BaseUIWindow::Awake();
    small_dialogs::Bind(*this, {{&btnYes, "btnYes", &MainReviewDialog::ButtonYesClicked},
                                {&btnNo, "btnNo", &MainReviewDialog::ButtonNoClicked},
                                {&btnLater, "btnLater", &MainReviewDialog::ButtonLaterClicked}});
}

bool MainReviewDialog::HandleMessage(std::string_view message, const std::any& argument) {
    if (small_dialogs::Dispatch(*this, message,
                                {{"ButtonYesClicked", &MainReviewDialog::ButtonYesClicked},
                                 {"ButtonNoClicked", &MainReviewDialog::ButtonNoClicked},
                                 {"ButtonLaterClicked", &MainReviewDialog::ButtonLaterClicked}}))
        return true;
    return BaseUIWindow::HandleMessage(message, argument);
}

void MainReviewDialog::Show(bool instant) {
    // The title keeps the prompt switched off until it is time to ask.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // The reset comes before the base opens the window, so it cannot wipe out a press.
    InitGUI();
    BaseUIWindow::Show(instant);
}

void MainReviewDialog::Choose(int result, bool instant) {
    if (!IsOpen()) return;
    // Stored before Hide, because an instant hide raises the event inside that call and the owner
    // reads the answer there.
    DialogResult = result;
    Hide(instant);
}

void MainReviewDialog::WindowTransitionCompleted(UIWindow&, VisualState state) {
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    MainReviewDialogClosed.Invoke();
}

}  // namespace kvl
