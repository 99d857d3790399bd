#pragma once

#include <memory>
#include "rules/GameCardEquipment.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopEquipmentEnchantPanel : public ScreenTabPanel {
public:
    /// The equipment being enchanted.
    std::shared_ptr<GameCardEquipment> equipment;

    /// Binds the equipment to enchant.
    void SetEquipment(std::shared_ptr<GameCardEquipment> card) { equipment = std::move(card); }
};

}  // namespace kvl
