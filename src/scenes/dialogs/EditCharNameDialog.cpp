/*
 * Lets the player type a new character name and reports the answer once the window has hidden.
 * SetCurrentCharName prepares each use.
 */
#include "scenes/dialogs/EditCharNameDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EditCharNameDialog);

void EditCharNameDialog::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow&, VisualState state) {
        if (state == VisualState::Hidden && TakeCloseReport())
            EditCharNameDialogClosed.Invoke(*this, result, newCharName);
    };
}

void EditCharNameDialog::SetCurrentCharName(const std::string& name) {
    if (txtEditName) txtEditName->set_text(name);
    // Seeds the reported name too, so a cancel passes on this name and not the typed text.
    newCharName = name;
    result = false;
}

void EditCharNameDialog::ButtonConfirmClicked() {
    const std::string typed = txtEditName ? txtEditName->text() : std::string();
    // Refuses "" as well as "   ", since all_of is true for an empty range; " Bob " passes with
    // its spaces. The unsigned char parameter keeps isspace defined for bytes above 127.
    if (std::all_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    result = true;
    newCharName = typed;
    Hide();
}

void EditCharNameDialog::ButtonCancelClicked() {
    result = false;
    Hide();
}

}  // namespace kvl
