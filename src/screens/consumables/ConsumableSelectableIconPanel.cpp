/*
 * Shows one consumable card as picture, name and quantity, and reports clicks with the card and
 * its index. SetCurrentItem binds the parts, stores the card, writes its values and redraws the
 * looks; RaiseClicked later hands the stored pair to the listeners.
 */
#include "screens/consumables/ConsumableSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/GameCardItem.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableSelectableIconPanel);

void ConsumableSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void ConsumableSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgItemIcon) imgItemIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgItemIcon", true);
    if (!txtName) txtName = SceneObjectExtensions::FindByName<Text>(&root, "txtName", true);
    if (!txtQuantity) txtQuantity = SceneObjectExtensions::FindByName<Text>(&root, "txtQuantity", true);
}

void ConsumableSelectableIconPanel::SetCurrentItem(std::shared_ptr<GameCardItem> card, int index) {
    try {
        Bind();
        Item = std::move(card);
        ItemIdx = index;
        // A null card skips the texts and the picture, which keep their earlier content, while the
        // index and the looks are still updated.
        if (Item) {
            SetText(txtName.get(), Item->Name);
            // The quantity is copied into the text at this moment, so a later change of the card
            // shows only after another SetCurrentItem call.
            SetText(txtQuantity.get(), std::to_string(Item->InventoryQuantity));
            if (imgItemIcon) imgItemIcon->sprite = LevelPrefabs::GetItemIcon(*Item);
        }
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void ConsumableSelectableIconPanel::ApplySelectedLook() {
    // Only the selected background is switched here; the normal one is left alone, unlike in the
    // category icons.
    SetActive(imgBgSelected.get(), _isSelected);
    Pop(PopStyle::Item);
}

void ConsumableSelectableIconPanel::RaiseClicked() {
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
