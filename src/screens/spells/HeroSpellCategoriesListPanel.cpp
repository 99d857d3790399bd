/*
 * Adapts the shared selectable list to spell categories: the constructor passes the list rules to
 * the base class, and SetItems hands it the categories with the step that fills an icon.
 */
#include "screens/spells/HeroSpellCategoriesListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellCategoriesListPanel);

HeroSpellCategoriesListPanel::HeroSpellCategoriesListPanel()
    : SelectableListPanel(Rules{"ItemsContainer", true, true, false}) {}

void HeroSpellCategoriesListPanel::SetItems(std::vector<ZTConsts::SpellCategories> categories) {
    try {
        BuildIcons(std::move(categories),
                   [](HeroSpellCategorySelectableIconPanel& icon, ZTConsts::SpellCategories category, int index) {
                       icon.SetCurrentCategory(category, index);
                   });
    } catch (const std::exception& e) {
        // A failed build is logged here and SetItems returns normally.
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
