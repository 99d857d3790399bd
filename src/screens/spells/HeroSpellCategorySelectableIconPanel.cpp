/*
 * Shows one spell category as a clickable icon. SetCurrentCategory stores the category with its
 * list position, fills the picture and name, then applies the selected and greyed looks. A click
 * reports the stored pair through OnCategoryButtonClicked.
 */
#include "screens/spells/HeroSpellCategorySelectableIconPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellCategorySelectableIconPanel);

void HeroSpellCategorySelectableIconPanel::Awake() {
    // Runs ahead of the base Awake, so the picture and name are looked up before any base code
    // runs.
    Bind();
    SelectableIconPanel::Awake();
}

void HeroSpellCategorySelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    // Searches only for references still empty, so repeated calls keep what is already set.
    if (!imgCategory) imgCategory = SceneObjectExtensions::FindByName<Image>(&root, "imgCategory", true);
    if (!txtDesc) txtDesc = SceneObjectExtensions::FindByName<Text>(&root, "txtDesc", true);
}

void HeroSpellCategorySelectableIconPanel::SetCurrentCategory(ZTConsts::SpellCategories category, int itemIdx) {
    try {
        // Repeated here so that the icon can be filled even if Awake has not run yet.
        Bind();
        Category = category;
        ItemIdx = itemIdx;
        if (imgCategory) imgCategory->sprite = LevelPrefabs::GetSpellCategoryIcon(category);
        SetText(txtDesc.get(), CardsHelper::GetSpellCategoryName(category));
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroSpellCategorySelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Category, txtDesc.get());
}

void HeroSpellCategorySelectableIconPanel::RaiseClicked() {
    if (!OnCategoryButtonClicked.empty()) OnCategoryButtonClicked.Invoke(Category, ItemIdx);
}

}  // namespace kvl
