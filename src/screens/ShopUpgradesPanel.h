#pragma once

#include "core/ZTConsts.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopUpgradesPanel : public ScreenTabPanel {
public:
    /// Number of detail re-shows, and whether the last one played the level-up effect.
    int DetailsShown = 0;
    bool LastDetailsLevelUp = false;
    /// Number of list-entry refreshes.
    int ListItemRefreshes = 0;
    /// Whether the disassembly result box is open.
    bool disassembleResultOpen = false;

    /// Loads the upgradable equipment, selecting a slot when asked.
    void LoadData(ZTConsts::EquipCategories slotToSelect, bool select) {
        (void)slotToSelect;
        (void)select;
        ScreenTabPanel::LoadData();
    }
    using ScreenTabPanel::LoadData;
    /// Re-shows the selected equipment's details and preview.
    void LoadEquipmentDetails(bool levelUp) {
        ++DetailsShown;
        LastDetailsLevelUp = levelUp;
    }
    /// Refreshes the selected equipment's list entry.
    void RefreshListItem() { ++ListItemRefreshes; }
    /// Closes the disassembly result box, if open.
    void CloseDisassembleResultDialog() { disassembleResultOpen = false; }
};

}  // namespace kvl
