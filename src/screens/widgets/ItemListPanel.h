#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/ItemSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class GameCardItem;

// The compact grid of consumables with one selection, its title and the hero's free inventory places.
class ItemListPanel : public SelectableListPanel<std::shared_ptr<GameCardItem>, ItemSelectableIconPanel> {
public:
    /// Raised on every selection; with none and -1 when the list is empty.
    Event<std::shared_ptr<GameCardItem>, int> OnItemSelected;
    Ref<Text> txtTitle;
    Ref<Text> txtAvailableSpace;
    /// 1 lists goods for sale; any other value the inventory.
    int Mode = 0;

    ItemListPanel();
    /// The grid itself (the shared icon container).
    GameObject* GridItems() const { return ItemsContainer.get(); }

    /// Writes the title and the free places, and rebuilds the grid with one icon per card; nothing is
    /// selected.
    void SetItems(std::vector<std::shared_ptr<GameCardItem>> cards);
    /// Selects the first card of that type; false, with no event, when none is.
    bool TrySelectItemType(ZTConsts::ItemCardTypes itemType);
    /// Selects the card at the index, or the first card when the index is outside the list.
    void TrySelectItemIndex(int index) { SelectItemAtIndex(index); }
    void ItemIcon_OnItemButtonClicked(const std::shared_ptr<GameCardItem>& card, int index) {
        IconClicked(card, index);
    }

    void Awake() override;

protected:
    void RaiseSelected(const std::shared_ptr<GameCardItem>& card, int index) override;

private:
    void BindTexts();
};

}  // namespace kvl
