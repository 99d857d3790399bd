#pragma once

#include <memory>

#include "core/consts/ZTConsts.h"
#include "core/slot/MerchantStatus.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/widgets/StdButton.h"
#include "screens/stages/MerchantDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class ShopScene;

// The shop's main tab: the menu of the merchant's trades beside the merchant on its stage. Which trades
// show follows the merchant's world; which can be pressed follows the stock and what the hero owns, read
// anew each time the tab is shown.
class ShopMainPanel : public ScreenTabPanel {
public:
    Event<> OnButtonAlliesClicked;
    Event<> OnButtonEquipmentClicked;
    Event<> OnButtonVehiclesClicked;
    Event<> OnButtonConsumablesClicked;
    Event<> OnButtonUpgradesClicked;
    Event<> OnButtonRespecClicked;
    Ref<ShopScene> parentScene;
    /// The allies button, also a help target.
    Ref<StdButton> btnHollows;
    Ref<StdButton> btnEquipment;
    Ref<StdButton> btnConsumables;
    Ref<StdButton> btnVehicles;
    Ref<StdButton> btnUpgrades;
    Ref<StdButton> btnRespec;
    Ref<MerchantDisplayEnv> merchantDisplayEnv;
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;
    ZTConsts::MerchantTypes merchantType = ZTConsts::MerchantTypes::Underworld1;

    void Awake() override;
    /// Binds the merchant of the visit and puts the slot's merchant type on the stage, without effects.
    void InitMerchant(std::shared_ptr<MerchantStatus> value);
    /// Shows and enables the trades, then tells the stage its merchant type again.
    void LoadData() override;
    bool IsDialogOpen() const override { return false; }
    void ButtonHollowsClick();
    void ButtonEquipmentClick();
    void ButtonVehiclesClick();
    void ButtonConsumablesClick();
    void ButtonUpgradesClick();
    void ButtonRespecClick();
};

}  // namespace kvl
