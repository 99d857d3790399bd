/*
 * Shows one category as a picture and caption and reports clicks together with the category and
 * its index. SetCurrentCategory stores both values, fills the parts that Bind found, then redraws
 * the selected and greyed looks from the state kept in the base class.
 */
#include "screens/consumables/ConsumableCategorySelectableIconPanel.h"

#include <exception>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableCategorySelectableIconPanel);

void ConsumableCategorySelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void ConsumableCategorySelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgCategory) imgCategory = SceneObjectExtensions::FindByName<Image>(&root, "imgCategory", true);
    if (!txtDesc) txtDesc = SceneObjectExtensions::FindByName<Text>(&root, "txtDesc", true);
}

void ConsumableCategorySelectableIconPanel::SetCurrentCategory(ZTConsts::ItemCardCategories category, int index) {
    try {
        // The icon may be filled before its own Awake has run, so the parts are looked up here
        // too; references already set are kept.
        Bind();
        Category = category;
        ItemIdx = index;
        if (imgCategory) imgCategory->sprite = GetSprite("Icons/UI/items-category-" + EnumName(category));
        SetText(txtDesc.get(), CardsHelper::GetConsumaleCategoryDesc(category));
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void ConsumableCategorySelectableIconPanel::ApplySelectedLook() {
    // The two backgrounds are switched as a pair, so one of them shows in either state.
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Category, txtDesc.get());
}

void ConsumableCategorySelectableIconPanel::RaiseClicked() {
    // Category and ItemIdx are the values from the latest SetCurrentCategory call, so a refilled
    // icon reports its new place.
    if (!OnCategoryButtonClicked.empty()) OnCategoryButtonClicked.Invoke(Category, ItemIdx);
}

}  // namespace kvl
