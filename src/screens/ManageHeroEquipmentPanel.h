#pragma once

#include "core/ZTConsts.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ManageHeroEquipmentPanel : public ScreenTabPanel {
public:
    /// The slot the last load selected.
    ZTConsts::EquipCategories LastSlotToSelect = ZTConsts::EquipCategories::Weapon;

    /// Loads the equipment, selecting a slot when asked.
    void LoadData(ZTConsts::EquipCategories slotToSelect, bool select, bool particles) {
        (void)select;
        (void)particles;
        LastSlotToSelect = slotToSelect;
        ScreenTabPanel::LoadData();
    }
    using ScreenTabPanel::LoadData;
};

}  // namespace kvl
