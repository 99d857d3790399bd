#pragma once

#include <memory>
#include "core/MerchantStatus.h"
#include "engine/object/Event.h"
#include "scenes/framework/StdButton.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopMainPanel : public ScreenTabPanel {
public:
    Event<> OnButtonAlliesClicked;
    Event<> OnButtonEquipmentClicked;
    Event<> OnButtonVehiclesClicked;
    Event<> OnButtonConsumablesClicked;
    Event<> OnButtonUpgradesClicked;
    Event<> OnButtonRespecClicked;
    /// The allies button, a help target.
    Ref<StdButton> btnHollows;
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;

    /// Binds the merchant of the open shop.
    void InitMerchant(std::shared_ptr<MerchantStatus> value) { merchant = std::move(value); }
};

}  // namespace kvl
