#pragma once

#include <memory>
#include "core/slot/MerchantStatus.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopVehiclesPanel : public ScreenTabPanel {
public:
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;

    /// Binds the merchant of the open shop.
    void InitMerchant(std::shared_ptr<MerchantStatus> value) { merchant = std::move(value); }
};

}  // namespace kvl
