/*
 * Shows one equipment category with picture, caption and a marker for better equipment, and
 * reports clicks with the record and its index. SetCurrentCategory copies the record's state into
 * the icon, including whether it is greyed, before the looks are redrawn. The selected state comes
 * from the base class and is not changed here.
 */
#include "screens/equipment/EquipmentCategorySelectableIconPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentCategorySelectableIconPanel);

void EquipmentCategorySelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void EquipmentCategorySelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgCategory) imgCategory = SceneObjectExtensions::FindByName<Image>(&root, "imgCategory", true);
    if (!imgBetterEquipment)
        imgBetterEquipment = SceneObjectExtensions::FindByName<Image>(&root, "imgBetterEquipment", true);
    if (!txtDesc) txtDesc = SceneObjectExtensions::FindByName<Text>(&root, "txtDesc", true);
}

void EquipmentCategorySelectableIconPanel::SetCurrentCategory(std::shared_ptr<EquipmentSlotCategory> record,
                                                              int index) {
    try {
        Bind();
        Category = std::move(record);
        ItemIdx = index;
        // A null record is stored, but the icon keeps its earlier picture, caption and looks, and
        // InitGUI is not called.
        if (!Category) return;
        // The special category takes a fixed picture and text, and its Category value is not
        // consulted; the others look both up by that value.
        if (Category->IsSpecialCategory) {
            if (imgCategory) imgCategory->sprite = GetSprite("Icons/UI/special-items");
            SetText(txtDesc.get(), ZRes::GetString("equipCategorySpecial"));
        } else {
            if (imgCategory) imgCategory->sprite = LevelPrefabs::GetEquipmentCategoryIcon(Category->Category);
            SetText(txtDesc.get(), CardsHelper::GetEquipmentCategoryName(Category->Category));
        }
        SetActive(imgBetterEquipment.get(), Category->HasBetterItem);
        // Greying follows the item count and has to be set before ApplyGrayedLook draws it. A
        // count of 0 greys the icon, and a refill with 1 or more clears it again.
        _isGrayed = Category->ItemsCount == 0;
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Swaps the two backgrounds so that exactly one is active, then passes the caption to Pop along
// with the category style.
void EquipmentCategorySelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Category, txtDesc.get());
}

void EquipmentCategorySelectableIconPanel::RaiseClicked() {
    // The event hands over the shared record itself, so listeners see its current contents rather
    // than a copy made when the icon was filled.
    if (!OnEquipCategoryButtonClicked.empty()) OnEquipCategoryButtonClicked.Invoke(Category, ItemIdx);
}

}  // namespace kvl
