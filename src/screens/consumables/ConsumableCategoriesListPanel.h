#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "screens/consumables/ConsumableCategorySelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// The strip of consumable categories. Its SelectFirstItem raises nothing on an empty strip and does not
// scroll.
class ConsumableCategoriesListPanel
    : public SelectableListPanel<ZTConsts::ItemCardCategories, ConsumableCategorySelectableIconPanel> {
public:
    Event<ZTConsts::ItemCardCategories, int> OnCategorySelected;

    ConsumableCategoriesListPanel();
    /// Rebuilds the icons, one per category; nothing is selected.
    void SetItems(std::vector<ZTConsts::ItemCardCategories> categories);
    void ItemIcon_OnCategoryButtonClicked(ZTConsts::ItemCardCategories category, int index) {
        IconClicked(category, index);
    }

protected:
    void RaiseSelected(const ZTConsts::ItemCardCategories& category, int index) override {
        if (!OnCategorySelected.empty()) OnCategorySelected.Invoke(category, index);
    }
};

}  // namespace kvl
