/*
 * Declares a level-up dialog whose only working path is cancel, which ends in the closed event.
 */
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

// An equipment level-up offer that no screen opens: it fills nothing and confirms nothing; cancel closes it.
class EquipmentLevelUpDialog : public BaseUIWindow {
public:
    // Carries the dialog, Result and Equipment, and is raised after the hide transition has ended.
    Event<EquipmentLevelUpDialog&, bool, const std::shared_ptr<GameCardEquipment>&> EquipmentLevelUpDialogClosed;
    Ref<Text> txtDialogTitle, txtEquipmentName;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtLevel, txtNewLevel;
    Ref<Image> imgEquipmentIcon, damageTypeIcon;
    Ref<Text> txtDamage, txtDamageNew, txtDamagePerSecond, txtDamagePerSecondNew;
    Ref<StdButton> btnConfirm;
    // Handed to listeners as it stands; no method here assigns it, so it is null unless set from
    // outside.
    std::shared_ptr<GameCardEquipment> Equipment;
    // Starts false and is set false again by cancel.
    bool Result = false;

    void Show(const std::shared_ptr<GameCardEquipment>&) {}
    using BaseUIWindow::Show;
    void ButtonConfirmClicked() {}
    void ButtonCancelClicked();
    void Awake() override;
};

}  // namespace kvl
