#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/widgets/ItemListPanel.h"

namespace kvl {

class GameCardItem;

// The in-game inventory of consumables: the slot's consumables in a grid beside the selected one's details,
// whose use and drop the game scene carries out. The window stays open after each; its close button hides it.
class GameInventoryWindow : public BaseUIWindow {
public:
    /// Raised once the window has finished hiding, once per showing.
    Event<GameInventoryWindow&> GameInventoryWindowClosed;
    std::vector<std::shared_ptr<GameCardItem>> items;
    Ref<ItemListPanel> listPanel;
    Ref<ConsumableDetailsPanel> detailsPanel;

    /// Refills the list from the slot and selects the entry of the item's type, else the one before the
    /// index (the index itself at 0 or below), else the first.
    void LoadItems(const std::shared_ptr<GameCardItem>& itemToSelect = nullptr, int itemIdxToSelect = -1);
    void ListPanel_OnItemSelected(const std::shared_ptr<GameCardItem>& item, int itemIdx);
    void DetailsPanel_OnButtonUseClicked(const std::shared_ptr<GameCardItem>& consumable, int itemIdx);
    void DetailsPanel_OnButtonDropClicked(const std::shared_ptr<GameCardItem>& consumable, int itemIdx);
    void ButtonCloseClicked() { Hide(); }
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
};

}  // namespace kvl
