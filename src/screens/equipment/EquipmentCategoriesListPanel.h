#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "screens/equipment/EquipmentCategorySelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class EquipmentSlotCategory;

// The strip of equipment slot categories. An index outside it selects nothing and reports (none, -1).
class EquipmentCategoriesListPanel
    : public SelectableListPanel<std::shared_ptr<EquipmentSlotCategory>, EquipmentCategorySelectableIconPanel> {
public:
    Event<std::shared_ptr<EquipmentSlotCategory>, int> OnEquipCategorySelected;

    /// Rebuilds the icons, one per category record; nothing is selected.
    void SetItems(std::vector<std::shared_ptr<EquipmentSlotCategory>> categories);
    /// Selects the category at the index; any index outside the strip raises (none, -1) and answers false.
    bool SelectItemAtIndex(int index);
    void ItemIcon_OnEquipCategoryButtonClicked(const std::shared_ptr<EquipmentSlotCategory>& category, int index) {
        IconClicked(category, index);
    }

protected:
    void RaiseSelected(const std::shared_ptr<EquipmentSlotCategory>& category, int index) override {
        if (!OnEquipCategorySelected.empty()) OnEquipCategorySelected.Invoke(category, index);
    }

private:
    // The strip selects by index only.
    using SelectableListPanel::SelectFirstItem;
};

}  // namespace kvl
