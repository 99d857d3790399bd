/*
 * Shows one gem in a grid cell: its icon, a badge with its level, and the selected and disabled
 * looks inherited from the selectable icon base. Filling a cell stores the gem and its index,
 * updates the images and then applies both looks again from the current flags. A click hands the
 * stored pair to the subscribers.
 */
#include "screens/gems/GemSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/EquipmentAffix.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GemSelectableIconPanel);

void GemSelectableIconPanel::Awake() {
    // The lookups come before the base class's Awake, so the images, including the disabled
    // overlay, are already set when it runs.
    Bind();
    SelectableIconPanel::Awake();
}

void GemSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    auto find = [&root]<typename T>(Ref<T>& field, const char* name) {
        // A field that is already set is kept; the name lookup only fills gaps, so Bind can be
        // called repeatedly.
        if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
    };
    find(imgItemIcon, "imgItemIcon");
    find(imgHolderSelected, "imgHolderSelected");
    find(imgHolderDisabled, "imgHolderDisabled");
    find(imgHolderForeground, "imgHolderForeground");
    find(txtInfo, "txtInfo");
    if (!InfoBg) InfoBg = SceneObjectExtensions::FindByName(&root, "InfoBg", true);
    // The base class's overlay falls back to the disabled holder image, so this has to follow the
    // lookup of imgHolderDisabled above.
    if (!imgDisabledOverlay) imgDisabledOverlay = imgHolderDisabled;
}

void GemSelectableIconPanel::SetCurrentItem(std::shared_ptr<EquipmentAffix> affix, int index) {
    try {
        Bind();
        Item = std::move(affix);
        ItemIdx = index;
        // The badge needs both its background and its text; if one is missing, neither is touched.
        const bool badge = InfoBg && txtInfo;
        if (Item) {
            if (imgItemIcon) imgItemIcon->sprite = LevelPrefabs::GetGemIcon(*Item);
            SetActive(imgItemIcon.get(), true);
            if (badge) {
                SetActive(InfoBg.get(), true);
                SetText(txtInfo.get(), std::to_string(Item->Level));
            }
        } else {
            // The sprite is dropped as well as hidden, so an emptied cell no longer refers to the
            // old gem's icon.
            if (imgItemIcon) imgItemIcon->sprite = nullptr;
            SetActive(imgItemIcon.get(), false);
            if (badge) SetActive(InfoBg.get(), false);
        }
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GemSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgHolderSelected.get(), _isSelected);
    SetActive(imgHolderForeground.get(), !_isSelected);
}

void GemSelectableIconPanel::RaiseClicked() {
    // An empty cell passes a null gem along with its index, so subscribers must accept null.
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
