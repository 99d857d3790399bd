/*
 * Switches between a normal and a selected button object, both carrying the category's name. A
 * click only passes this toggle and its category to the listeners; the selected state changes
 * through set_IsSelected.
 */
#include "screens/spells/SpellCategoryToggle.h"

#include "engine/object/ComponentRegistry.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellCategoryToggle);

void SpellCategoryToggle::SetCurrentCategory(ZTConsts::SpellCategories category) {
    Category = category;
    const std::string name = CardsHelper::GetSpellCategoryName(category);
    SetText(txt.get(), name);
    SetText(txtSelected.get(), name);
    // Reapplies the stored state so that the two button objects agree with it.
    set_IsSelected(isSelected);
}

void SpellCategoryToggle::set_IsSelected(bool value) {
    isSelected = value;
    SetActive(btn.get(), !isSelected);
    SetActive(btnSelected.get(), isSelected);
}

void SpellCategoryToggle::OnButtonClick() {
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(*this, Category);
}

}  // namespace kvl
