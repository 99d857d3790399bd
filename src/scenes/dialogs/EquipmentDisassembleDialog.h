#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/widgets/StdButton.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class GameCardEquipment;

// The offer to disassemble an equipment card: what it yields; the caller disassembles on a confirmed close.
class EquipmentDisassembleDialog : public BaseUIWindow {
public:
    /// The window has hidden: the dialog, whether confirmed, and the card.
    Event<EquipmentDisassembleDialog&, bool, const std::shared_ptr<GameCardEquipment>&>
        EquipmentDisassembleDialogClosed;
    Ref<Text> txtDialogTitle, txtEarningTitle, txtEquipmentName, txtLevel;
    Ref<Image> imgIcon;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtEarningAffixes;
    Ref<StdButton> btnConfirm;
    std::shared_ptr<GameCardEquipment> Equipment;
    bool Result = false;

    /// Fills the offer for the card and shows the window; nothing is shown when filling fails.
    void Show(const std::shared_ptr<GameCardEquipment>& card);
    using BaseUIWindow::Show;
    void ButtonConfirmClicked();
    void ButtonCancelClicked();
    /// The affix line for a number of suffixes; empty: the line is hidden.
    static std::string AffixLineKey(int suffixes);

    void Awake() override;
};

}  // namespace kvl
