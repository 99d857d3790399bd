/*
 * Shows what disassembling a card would yield and reports the answer with that card after the
 * window has hidden. Show fills every text before it opens the window, and the buttons only record
 * the choice and hide. The disassembly itself is left to the listener.
 */
#include "scenes/dialogs/EquipmentDisassembleDialog.h"

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentDisassembleDialog);

void EquipmentDisassembleDialog::Awake() {
    BaseUIWindow::Awake();
    UIHelper::InitComponentSfx(&gameObject());
    onTransitionComplete += [this](UIWindow&, VisualState state) {
        if (state == VisualState::Hidden && TakeCloseReport())
            EquipmentDisassembleDialogClosed.Invoke(*this, Result, Equipment);
    };
}

// Groups the suffix count into three lines: 1 to 3, 4 to 5, and 6 or more. Four suffixes give
// "equipmentDisassembleGet2".
std::string EquipmentDisassembleDialog::AffixLineKey(int suffixes) {
    if (suffixes <= 0) return "";
    if (suffixes <= 3) return "equipmentDisassembleGet1";
    if (suffixes <= 5) return "equipmentDisassembleGet2";
    return "equipmentDisassembleGet3";
}

void EquipmentDisassembleDialog::Show(const std::shared_ptr<GameCardEquipment>& card) {
    try {
        if (!card) throw std::invalid_argument("no equipment to disassemble");
        Equipment = card;
        // Clears the answer left from an earlier showing, so only a click on confirm reports true.
        Result = false;
        SetText(txtDialogTitle.get(), ZRes::GetString("equipmentDisassemble"));
        SetText(txtEarningTitle.get(), ZRes::GetString("equipmentDisassembleGet") + ":");
        SetText(txtEquipmentName.get(), card->Name);
        if (CostPanel) CostPanel->SetCosts(0, card->GetDisassembleGold(), card->GetDisassembleKelvars());
        const std::string key = AffixLineKey(static_cast<int>(card->Suffixes.size()));
        SetTextAndActive(txtEarningAffixes.get(), key.empty() ? "" : "+ " + ZRes::GetString(key));
        // Picks the bool overload of the base class. It comes last so that an exception above
        // leaves the window unopened.
        Show(false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void EquipmentDisassembleDialog::ButtonConfirmClicked() {
    Result = true;
    Hide();
}

void EquipmentDisassembleDialog::ButtonCancelClicked() {
    Result = false;
    Hide();
}

}  // namespace kvl
