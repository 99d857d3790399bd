/*
 * Shows one item card as a grid cell and reports clicks with the card and index last set.
 * SetCurrentItem switches the cell between its filled and empty forms, then applies the selected
 * and greyed looks, so one cell can be filled repeatedly.
 */
#include "screens/widgets/ItemSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardItem.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ItemSelectableIconPanel);

void ItemSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

// Runs from Awake and from each SetCurrentItem; refs already set are kept, so repeated calls do
// not replace them.
void ItemSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgItemIcon) imgItemIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgItemIcon", true);
    if (!imgHolderSelected)
        imgHolderSelected = SceneObjectExtensions::FindByName<Image>(&root, "imgHolderSelected", true);
    if (!imgHolderForeground)
        imgHolderForeground = SceneObjectExtensions::FindByName<Image>(&root, "imgHolderForeground", true);
    if (!imgGrayed) imgGrayed = SceneObjectExtensions::FindByName<Image>(&root, "imgGrayed", true);
    if (!panelItemQuantity) panelItemQuantity = SceneObjectExtensions::FindByName(&root, "panelItemQuantity", true);
    if (!txtItemQuantity) txtItemQuantity = SceneObjectExtensions::FindByName<Text>(&root, "txtItemQuantity", true);
    // Has to follow the lookup of imgGrayed, otherwise the first call would copy an empty ref.
    if (!imgDisabledOverlay) imgDisabledOverlay = imgGrayed;
}

void ItemSelectableIconPanel::SetCurrentItem(std::shared_ptr<GameCardItem> card, int index) {
    try {
        Bind();
        Item = std::move(card);
        ItemIdx = index;
        if (Item) {
            if (imgItemIcon) imgItemIcon->sprite = LevelPrefabs::GetItemIcon(*Item);
            // Needed when a cell that was empty gets a card, since the empty branch hides both the
            // picture and the badge.
            SetActive(imgItemIcon.get(), true);
            // The badge shows for each card whatever the number, so quantities of 0 and 1 are
            // displayed too.
            SetText(txtItemQuantity.get(), std::to_string(Item->InventoryQuantity));
            SetActive(panelItemQuantity.get(), true);
        } else {
            if (imgItemIcon) imgItemIcon->sprite = nullptr;
            SetActive(imgItemIcon.get(), false);
            // The old number stays in the text but is hidden with its panel, and the next card
            // overwrites it before the panel shows again.
            SetActive(panelItemQuantity.get(), false);
        }
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Depends on the selection alone, so a greyed cell can still carry the frame.
void ItemSelectableIconPanel::ApplySelectedLook() { SetActive(imgHolderSelected.get(), _isSelected); }

// There is no check for an empty cell, so Item may be null here and handlers must allow for it.
void ItemSelectableIconPanel::RaiseClicked() {
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
