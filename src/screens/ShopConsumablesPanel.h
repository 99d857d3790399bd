#pragma once

#include <memory>
#include "core/MerchantStatus.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopConsumablesPanel : public ScreenTabPanel {
public:
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;
};

}  // namespace kvl
