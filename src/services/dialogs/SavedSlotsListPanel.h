#pragma once

#include <memory>
#include <vector>

#include "core/slot/SaveSlotInfo.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "services/dialogs/SavedSlotsListItem.h"

namespace kvl {

// The title's list of saved slots, newest first as the slot index keeps them, one selected at a time.
class SavedSlotsListPanel : public BaseUI {
public:
    /// An entry was selected, with its index (none and -1 when there is nothing to select).
    Event<const std::shared_ptr<SaveSlotInfo>&, int> OnItemSelected;
    std::vector<std::shared_ptr<SaveSlotInfo>> items;
    std::vector<Ref<SavedSlotsListItem>> itemsIcons;
    Ref<GameObject> GridItems;
    Ref<SavedSlotsListItem> ItemIconPrefab;

    /// Rebuilds the list, one entry per slot in list order.
    void SetItems(std::vector<std::shared_ptr<SaveSlotInfo>> slotInfos);
    /// Selects entry 0; without entries raises the event with none and -1 and answers false.
    bool SelectFirstItem();
    /// Selects the entry at the index as a tap on it would.
    void ItemIcon_OnItemButtonClicked(const std::shared_ptr<SaveSlotInfo>& slotInfo, int index);
    void UnselectAll();
    /// The entries listed.
    const std::vector<std::shared_ptr<SaveSlotInfo>>& Items() const { return items; }

    void Awake() override;
};

}  // namespace kvl
