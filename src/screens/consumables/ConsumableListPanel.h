#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "screens/consumables/ConsumableSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class GameCardItem;

// The consumable cards of one category, one selected at a time.
class ConsumableListPanel : public SelectableListPanel<std::shared_ptr<GameCardItem>, ConsumableSelectableIconPanel> {
public:
    /// Raised on every selection; with none and -1 when the list is empty.
    Event<std::shared_ptr<GameCardItem>, int> OnConsumableSelected;

    /// Rebuilds the icons, one per card; nothing is selected.
    void SetItems(std::vector<std::shared_ptr<GameCardItem>> cards);
    /// Selects the first card with the same id; false, with no event, without one.
    bool TrySelectItem(const std::shared_ptr<GameCardItem>& card);
    void ItemIcon_OnItemButtonClicked(const std::shared_ptr<GameCardItem>& card, int index) {
        IconClicked(card, index);
    }

protected:
    void RaiseSelected(const std::shared_ptr<GameCardItem>& card, int index) override {
        if (!OnConsumableSelected.empty()) OnConsumableSelected.Invoke(card, index);
    }
};

}  // namespace kvl
