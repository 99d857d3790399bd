#pragma once

#include <memory>
#include <vector>

#include "core/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "scenes/framework/BaseUI.h"
#include "screens/ConsumableDetailsPanel.h"

namespace kvl {

class GameCardItem;

// The grid of consumable icons with one selection. An icon is a copy of the icon template: its button
// selects it, its "txtQuantity" shows the units and its "imgSelected" marks the selection.
class ItemListPanel : public BaseUI {
public:
    /// Raised on every selection; with none and -1 when the list is empty.
    Event<std::shared_ptr<GameCardItem>, int> OnItemSelected;
    /// Any mode but ShopPurchase titles the list "gameInventoryList".
    ConsumableDetailsPanel::DetailsModes Mode = ConsumableDetailsPanel::DetailsModes::ConsumablesManagement;
    Ref<Text> txtTitle;
    Ref<GameObject> GridItems;
    Ref<GameObject> ItemIconPrefab;
    std::vector<std::shared_ptr<GameCardItem>> items;
    std::vector<Ref<GameObject>> itemsIcons;

    /// Sets the mode and the list's title.
    void SetMode(ConsumableDetailsPanel::DetailsModes mode);
    /// Rebuilds the grid with one icon per card; nothing is selected.
    void SetItems(std::vector<std::shared_ptr<GameCardItem>> list);
    /// Selects the first card of that type; whether there was one.
    bool TrySelectItemType(ZTConsts::ItemCardTypes itemType);
    /// Selects the card at the index, or the first card when the index is out of range.
    void TrySelectItemIndex(int index);
    /// The selected card's index; -1 when none.
    int GetSelectedIndex() const { return selectedIndex_; }

    void Awake() override;

private:
    // The owner may call before this panel's own Awake: the parts are looked up on first use.
    void Bind();
    void Select(int index);
    int selectedIndex_ = -1;
};

}  // namespace kvl
