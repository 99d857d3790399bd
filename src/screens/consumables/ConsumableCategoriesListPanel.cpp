/*
 * Fills the strip by moving the category list into the base class's BuildIcons, with a callback
 * that sets up one icon from its category and index. Clicks come back through IconClicked, and
 * RaiseSelected in the header passes the choice on as OnCategorySelected.
 */
#include "screens/consumables/ConsumableCategoriesListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableCategoriesListPanel);

ConsumableCategoriesListPanel::ConsumableCategoriesListPanel()
    : SelectableListPanel(Rules{"ItemsContainer", true, false, false}) {}

void ConsumableCategoriesListPanel::SetItems(std::vector<ZTConsts::ItemCardCategories> categories) {
    try {
        BuildIcons(std::move(categories),
                   [](ConsumableCategorySelectableIconPanel& icon, ZTConsts::ItemCardCategories category, int index) {
                       icon.SetCurrentCategory(category, index);
                   });
    } catch (const std::exception& e) {
        // A standard exception during the build is logged and goes no further, so the caller gets
        // no sign that the strip is incomplete.
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
