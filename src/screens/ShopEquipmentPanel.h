#pragma once

#include <memory>
#include <string>
#include "core/MerchantStatus.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopEquipmentPanel : public ScreenTabPanel {
public:
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;
    /// Number of list refreshes.
    int RefreshCount = 0;

    /// Loads the stock, selecting a category when one is given (empty: none).
    void LoadData(const std::string& categoryToSelect) {
        (void)categoryToSelect;
        ScreenTabPanel::LoadData();
    }
    using ScreenTabPanel::LoadData;
    /// Rebuilds the list of equipment.
    void RefreshList() { ++RefreshCount; }
};

}  // namespace kvl
