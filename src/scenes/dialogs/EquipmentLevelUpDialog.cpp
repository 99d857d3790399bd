/*
 * Turns a finished hide of this dialog into EquipmentLevelUpDialogClosed, provided TakeCloseReport
 * agrees; cancelling clears Result and starts that hide.
 */
#include "scenes/dialogs/EquipmentLevelUpDialog.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentLevelUpDialog);

void EquipmentLevelUpDialog::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow&, VisualState state) {
        if (state == VisualState::Hidden && TakeCloseReport())
            EquipmentLevelUpDialogClosed.Invoke(*this, Result, Equipment);
    };
}

void EquipmentLevelUpDialog::ButtonCancelClicked() {
    Result = false;
    Hide();
}

}  // namespace kvl
