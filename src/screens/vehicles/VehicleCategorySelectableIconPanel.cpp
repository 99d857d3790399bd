/*
 * Fills one category icon and reports clicks on it. The public setters record what the entry
 * stands for and then pass a picture and caption to Fill, the three special roles going through
 * SetAsEntry. The recorded category, index and flags are exactly what RaiseClicked sends, so they
 * are stored before anything is drawn.
 */
#include "screens/vehicles/VehicleCategorySelectableIconPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleCategorySelectableIconPanel);

void VehicleCategorySelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void VehicleCategorySelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgCategory) imgCategory = SceneObjectExtensions::FindByName<Image>(&root, "imgCategory", true);
    if (!txtDesc) txtDesc = SceneObjectExtensions::FindByName<Text>(&root, "txtDesc", true);
}

void VehicleCategorySelectableIconPanel::SetAsOwnedItems() {
    // No method of this class lowers the role flags again, so an icon takes one role for its
    // lifetime. The category row keeps to this by creating new icons on each rebuild.
    IsOwnedItems = true;
    SetAsEntry(0, "Icons/UI/owned-vehicles", "vehicleOwned");
}

void VehicleCategorySelectableIconPanel::SetCurrentCategory(ZTConsts::VehicleSubCategories cat, int itemIdx) {
    try {
        Category = cat;
        ItemIdx = itemIdx;
        Fill(LevelPrefabs::GetVehicleCategoryIcon(cat), CardsHelper::GetVehicleCategoryName(cat));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void VehicleCategorySelectableIconPanel::SetAsSpecialItems(int itemIdx) {
    IsSpecialItems = true;
    SetAsEntry(itemIdx, "Icons/UI/special-items", "vehicleSpecial");
}

void VehicleCategorySelectableIconPanel::SetAsUniqueItems(int itemIdx) {
    IsUniqueItems = true;
    SetAsEntry(itemIdx, "Icons/UI/unique-items", "vehicleUnique");
}

void VehicleCategorySelectableIconPanel::SetAsEntry(int itemIdx, const char* picture, const char* textKey) {
    try {
        // The index and flag are in place before the picture and text are looked up. If a lookup
        // throws, the icon lacks its look but a click still identifies the entry.
        Category = ZTConsts::VehicleSubCategories::None;
        ItemIdx = itemIdx;
        Fill(GetSprite(picture), ZRes::GetString(textKey));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void VehicleCategorySelectableIconPanel::Fill(const std::shared_ptr<const Sprite>& picture,
                                              const std::string& caption) {
    // An icon can be filled before its Awake has run, so the references are resolved here as well.
    Bind();
    if (imgCategory) imgCategory->sprite = picture;
    SetText(txtDesc.get(), caption);
    ApplySelectedLook();
    ApplyGrayedLook();
    InitGUI();
}

void VehicleCategorySelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    // The pop plays whenever the look is applied, including the first fill, and not just on
    // selection. The category row therefore stops pops on old icons before dropping them.
    Pop(PopStyle::Category, txtDesc.get());
}

void VehicleCategorySelectableIconPanel::RaiseClicked() {
    if (!OnCategoryButtonClicked.empty())
        OnCategoryButtonClicked.Invoke(Category, ItemIdx, IsOwnedItems, IsSpecialItems, IsUniqueItems);
}

}  // namespace kvl
