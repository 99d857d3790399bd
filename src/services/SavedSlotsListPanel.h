#pragma once

#include <memory>
#include <vector>

#include "core/SaveSlotInfo.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The title's list of saved slots: one entry per slot in list order, and the selection.
class SavedSlotsListPanel : public Behaviour {
public:
    /// An entry was selected, with its index (none and -1 when there is nothing to select).
    Event<const std::shared_ptr<SaveSlotInfo>&, int> OnItemSelected;

    /// Rebuilds the list, one entry per slot in list order.
    void SetItems(std::vector<std::shared_ptr<SaveSlotInfo>> items) { items_ = std::move(items); }
    /// Selects the first entry, or reports none with index -1 when the list is empty.
    void SelectFirstItem() { SelectItem(0); }
    /// Selects the entry at the index (a player's tap); none with -1 when there is no such entry.
    void SelectItem(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
            OnItemSelected.Invoke(nullptr, -1);
            return;
        }
        OnItemSelected.Invoke(items_[static_cast<std::size_t>(index)], index);
    }
    /// The entries listed.
    const std::vector<std::shared_ptr<SaveSlotInfo>>& Items() const { return items_; }

private:
    std::vector<std::shared_ptr<SaveSlotInfo>> items_;
};

}  // namespace kvl
