/*
 * Builds one icon per category record and lets the host select by index. A valid index takes the
 * same path as a click on that icon, through IconClicked, so both kinds of selection are handled
 * alike.
 */
#include "screens/equipment/EquipmentCategoriesListPanel.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/EquipmentSlotCategory.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentCategoriesListPanel);

void EquipmentCategoriesListPanel::SetItems(std::vector<std::shared_ptr<EquipmentSlotCategory>> categories) {
    try {
        BuildIcons(std::move(categories), [](EquipmentCategorySelectableIconPanel& icon,
                                             const std::shared_ptr<EquipmentSlotCategory>& category,
                                             int index) { icon.SetCurrentCategory(category, index); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool EquipmentCategoriesListPanel::SelectItemAtIndex(int index) {
    // The range check must come before the cast and the element access; for 5 items the valid
    // indexes are 0 to 4.
    if (InRange(index)) {
        IconClicked(items[static_cast<std::size_t>(index)], index);
        return true;
    }
    // Listeners are told even when nothing matches, so they can clear what they showed for the
    // previous category.
    RaiseSelected(nullptr, -1);
    return false;
}

}  // namespace kvl
