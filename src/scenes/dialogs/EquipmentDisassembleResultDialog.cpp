/*
 * Shows the gold, kelvars and affixes gained from a disassembly, then hides itself after a delay.
 * Show fills the panels, opens the window and starts the AutoClose routine, whose handle is kept
 * so that a new Show or CloseImmediate can cancel it.
 */
#include "scenes/dialogs/EquipmentDisassembleResultDialog.h"

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/items/DisassembleResult.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentDisassembleResultDialog);

void EquipmentDisassembleResultDialog::Awake() {
    BaseUIWindow::Awake();
    UIHelper::InitComponentSfx(&gameObject());
}

void EquipmentDisassembleResultDialog::Show(const std::shared_ptr<DisassembleResult>& result) {
    try {
        // Without this the old timer would hide the new result early: shown at 0 s and again at
        // 1.5 s, the window would close at 2 s instead of 3.5 s.
        if (autoCloseRoutine) StopRoutine(autoCloseRoutine);
        autoCloseRoutine = {};
        if (!result) throw std::invalid_argument("no disassembly result");
        DisassembleResult_ = result;
        SetText(txtEarningTitle.get(), ZRes::GetString("equipmentDisassembleReceived") + ":");
        SetActive(pnlEarningGold.get(), result->Gold > 0);
        if (result->Gold > 0) SetText(txtEarningGold.get(), ZTHelper::FormatValue(result->Gold));
        SetActive(pnlEarningKelvars.get(), result->Kelvars > 0);
        if (result->Kelvars > 0) SetText(txtEarningKelvars.get(), ZTHelper::FormatValue(result->Kelvars));
        // The window is reused, so rows from a longer earlier result must be hidden first.
        for (auto& row : pnlEarningAffixes) SetActive(row.get(), false);
        for (std::size_t i = 0; i < result->Affixes.size(); ++i) {
            // Affixes beyond the available rows are logged, not shown: 5 affixes on 3 rows give
            // two warnings.
            if (i >= pnlEarningAffixes.size()) {
                LogHelper::LogDebug("WARNING NOT ENOUGH AFFIXES TO DISPLAY!");
                continue;
            }
            SetActive(pnlEarningAffixes[i].get(), true);
            if (i < txtEarningAffixes.size() && result->Affixes[i])
                SetText(txtEarningAffixes[i].get(), result->Affixes[i]->GetDescription(false));
        }
        // Runs after the panels are switched, as their visibility decides the content to fit.
        if (autoContentFitter) autoContentFitter->UpdateDimensions();
        Show(false);
        autoCloseRoutine = StartRoutine(AutoClose());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

Routine EquipmentDisassembleResultDialog::AutoClose() {
    co_await WaitForSeconds{2};
    Hide();
    // Drops the handle of the finishing routine so that a later Show does not try to stop it.
    autoCloseRoutine = {};
}

void EquipmentDisassembleResultDialog::CloseImmediate() {
    try {
        if (autoCloseRoutine) StopRoutine(autoCloseRoutine);
        autoCloseRoutine = {};
        Hide(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
