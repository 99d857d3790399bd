#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "screens/vehicles/VehicleCategorySelectableIconPanel.h"

namespace kvl {

// The row of vehicle categories: the player's own vehicles first when asked for, then the subcategories in
// the given order, then the special and the unique vehicles when asked for. One entry is selected at a time.
class VehicleCategoriesListPanel : public BaseUI {
public:
    /// Raised with (subcategory, index, isOwnedItems, isSpecialItems, isUniqueItems); (None, -1, false,
    /// false, false) when there is nothing to select.
    Event<ZTConsts::VehicleSubCategories, int, bool, bool, bool> OnCategorySelected;
    bool addOwnedItem = false;
    bool addSpecialItem = false;
    bool addUniqueItem = false;
    /// The subcategories shown, without the three other entries.
    std::vector<ZTConsts::VehicleSubCategories> items;
    /// Every entry's icon, in display order.
    std::vector<Ref<VehicleCategorySelectableIconPanel>> itemsIcons;
    Ref<GameObject> ItemsContainer;
    Ref<VehicleCategorySelectableIconPanel> ItemIconPrefab;

    /// Rebuilds the row; nothing is selected.
    void SetItems(std::vector<ZTConsts::VehicleSubCategories> origItems, bool addOwnedItem, bool addSpecialItem,
                  bool addUniqueItem);
    /// Selects the first entry as a click does and answers true; an empty row raises the empty selection and
    /// answers false.
    bool SelectFirstItem();
    void UnselectAll();
    /// The first selected entry's index; -1 when none is.
    int GetSelectedIndex() const;
    void ItemIcon_OnCategoryButtonClicked(ZTConsts::VehicleSubCategories category, int index, bool isOwnedItems,
                                          bool isSpecialItems, bool isUniqueItems);

    void Awake() override;

private:
    void Bind();
    VehicleCategorySelectableIconPanel& AddIcon();
};

}  // namespace kvl
