/*
 * Builds the confirm and alert window templates in code and runs the dialog inside them. Awake
 * connects the buttons and the window's transition event. A click only stores the answer and
 * starts hiding; the closed event follows from WindowTransitionCompleted once the Hidden state is
 * reached, so listeners act after the box is gone.
 */
#include "scenes/dialogs/ConfirmDialog.h"

#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConfirmDialog);

namespace {

// Builds a button as two sibling objects, an enabled and a disabled look, each with its own label,
// and hands both to the StdButton on their parent. The disabled one starts inactive so that only
// one shows.
StdButton& AddStdButton(GameObject& parent, const std::string& name) {
    GameObject& holder = parent.AddChild(name);
    holder.UseTransform<RectTransform>();
    GameObject& enabled = holder.AddChild("BtnEnabled");
    enabled.UseTransform<RectTransform>();
    auto& button = enabled.AddComponent<Button>();
    GameObject& label = enabled.AddChild("Text");
    label.UseTransform<RectTransform>();
    auto& text = label.AddComponent<Text>();
    GameObject& disabled = holder.AddChild("BtnDisabled");
    disabled.UseTransform<RectTransform>();
    GameObject& disabledLabel = disabled.AddChild("Text");
    disabledLabel.UseTransform<RectTransform>();
    auto& disabledText = disabledLabel.AddComponent<Text>();
    disabled.SetActive(false);
    auto& std = holder.AddComponent<StdButton>();
    std.BtnEnabled = &button;
    std.BtnDisabled = &disabled;
    std.txtEnabled = &text;
    std.txtDisabled = &disabledText;
    return std;
}

// A window canvas holding one box; withCancel adds the second button.
void BuildBox(GameObject& root, const char* name, bool withCancel) {
    root.set_name(name);
    root.UseTransform<RectTransform>();
    // Puts the box above canvases with a sorting order below 100.
    root.AddComponent<Canvas>().set_sortingOrder(100);
    GameObject& window = root.AddChild("Window");
    window.UseTransform<RectTransform>();
    window.AddComponent<CanvasGroup>();
    GameObject& title = window.AddChild("txtTitle");
    title.UseTransform<RectTransform>();
    GameObject& body = window.AddChild("txtBody");
    body.UseTransform<RectTransform>();
    // The dialog sits on the Window child, not on the root that carries the canvas, so code that
    // looks for it has to search below the root.
    auto& dialog = window.AddComponent<ConfirmDialog>();
    dialog.startingState = UIWindow::VisualState::Hidden;
    dialog.txtTitle = &title.AddComponent<Text>();
    dialog.txtBody = &body.AddComponent<Text>();
    dialog.btnConfirm = &AddStdButton(window, "btnConfirm");
    // An alert box leaves btnCancel null, which is why Awake and SetYesNo test it.
    if (withCancel) dialog.btnCancel = &AddStdButton(window, "btnCancel");
}

}  // namespace

KVL2_TEMPLATE("UI/CanvasWindowConfirmAlt", [](GameObject& root) { BuildBox(root, "CanvasWindowConfirmAlt", true); });
KVL2_TEMPLATE("UI/CanvasWindowAlertAlt", [](GameObject& root) { BuildBox(root, "CanvasWindowAlertAlt", false); });

void ConfirmDialog::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow& window, VisualState state) { WindowTransitionCompleted(window, state); };
    if (btnConfirm) btnConfirm->OnClick += [this] { ButtonConfirmClicked(); };
    if (btnCancel) btnCancel->OnClick += [this] { ButtonCancelClicked(); };
}

void ConfirmDialog::Start() {
    UIWindow::Start();
    UIHelper::InitComponentSfx(&gameObject());
}

void ConfirmDialog::SetTitle(const std::string& text) {
    if (txtTitle) txtTitle->set_text(text);
}

void ConfirmDialog::SetBody(const std::string& text) {
    if (txtBody) txtBody->set_text(text);
}

void ConfirmDialog::SetTitleFontSize(int min, int max) {
    if (!txtTitle) return;
    txtTitle->resizeTextMinSize = min;
    txtTitle->resizeTextMaxSize = max;
    // The two limits take effect only with best fit switched on.
    txtTitle->resizeTextForBestFit = true;
}

void ConfirmDialog::SetTitleFontSize(int size) {
    if (txtTitle) txtTitle->fontSize = size;
}

void ConfirmDialog::SetBodyFontSize(int min, int max) {
    if (!txtBody) return;
    txtBody->resizeTextMinSize = min;
    txtBody->resizeTextMaxSize = max;
    txtBody->resizeTextForBestFit = true;
}

void ConfirmDialog::SetBodyFontSize(int size) {
    if (txtBody) txtBody->fontSize = size;
}

void ConfirmDialog::SetYesNo(bool yesNo) {
    if (btnConfirm) btnConfirm->SetText(ZRes::GetString(yesNo ? "stdyes" : "stdconfirm"));
    if (btnCancel) btnCancel->SetText(ZRes::GetString(yesNo ? "stdno" : "stdcancel"));
}

// A call with one argument or none lands here and plays the sound; a silent opening needs both
// arguments.
void ConfirmDialog::Show(bool instant) { Show(instant, true); }

void ConfirmDialog::Show(bool instant, bool playSound) {
    // The qualified call bypasses virtual dispatch. A plain Show(instant) would come back to the
    // override above and recurse without end.
    BaseUIWindow::Show(instant);
    if (playSound) PlaySfx("General/ConfirmDialogOpen");
}

void ConfirmDialog::ButtonConfirmClicked() {
    // Set before Hide, because the closed event reads it when hiding completes.
    result = true;
    Hide();
}

void ConfirmDialog::ButtonCancelClicked() {
    result = false;
    Hide();
}

void ConfirmDialog::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // The state is tested first, so a transition to another state returns without calling
    // TakeCloseReport and using up the report for this showing.
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    ConfirmDialogClosed.Invoke(*this, result);
}

}  // namespace kvl
