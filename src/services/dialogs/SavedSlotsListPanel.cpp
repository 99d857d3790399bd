/*
 * Builds one row per saved slot and keeps at most one of them selected. SetItems copies the row
 * prefab into the grid and subscribes to each copy's click. Clicks and SelectFirstItem both go
 * through ItemIcon_OnItemButtonClicked, which moves the frame and then raises OnItemSelected.
 * items and itemsIcons share their indexes, though itemsIcons stays empty when the grid or the
 * prefab is missing.
 */
#include "services/dialogs/SavedSlotsListPanel.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SavedSlotsListPanel);

KVL2_DESCRIBED_FIELDS(SavedSlotsListPanel, fields) {
    fields.Field("GridItems", &SavedSlotsListPanel::GridItems)
        .Field("ItemIconPrefab", &SavedSlotsListPanel::ItemIconPrefab);
}

void SavedSlotsListPanel::Awake() {
    GameObject& root = gameObject();
    if (!GridItems) GridItems = SceneObjectExtensions::FindByName(&root, "GridItems", true);
    if (!ItemIconPrefab)
        ItemIconPrefab = SceneObjectExtensions::FindByName<SavedSlotsListItem>(&root, "ItemIconPrefab", true);
}

void SavedSlotsListPanel::SetItems(std::vector<std::shared_ptr<SaveSlotInfo>> slotInfos) {
    try {
        items = std::move(slotInfos);
        // Cleared before the old rows are destroyed, so no selection call reaches them through
        // this list.
        itemsIcons.clear();
        if (!GridItems) return;
        UIHelper::HideAndDestroyChildren(GridItems.get());
        if (!ItemIconPrefab) return;
        Ref<SavedSlotsListPanel> self(this);
        for (std::size_t i = 0; i < items.size(); ++i) {
            SavedSlotsListItem& entry = Instantiate(*ItemIconPrefab, &GridItems->transform());
            // The list's template keeps its prefab copy switched off, so each new row has to be
            // switched on.
            entry.gameObject().SetActive(true);
            entry.SetCurrentItem(items[i], static_cast<int>(i));
            entry.transform().set_localScale(Vector3::one);
            entry.OnItemButtonClicked += [self](const std::shared_ptr<SaveSlotInfo>& slot, int index) {
                if (self) self->ItemIcon_OnItemButtonClicked(slot, index);
            };
            itemsIcons.emplace_back(&entry);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool SavedSlotsListPanel::SelectFirstItem() {
    if (items.empty()) {
        if (!OnItemSelected.empty()) OnItemSelected.Invoke(nullptr, -1);
        return false;
    }
    // Works without rows as well: the event still carries the first slot and 0.
    ItemIcon_OnItemButtonClicked(items.front(), 0);
    return true;
}

void SavedSlotsListPanel::ItemIcon_OnItemButtonClicked(const std::shared_ptr<SaveSlotInfo>& slotInfo, int index) {
    try {
        // With row 0 selected, a tap on row 2 takes the frame off 0, puts it on 2 and reports
        // index 2.
        UnselectAll();
        // An index without a row moves no frame, yet the event below is still raised with it.
        if (index >= 0 && index < static_cast<int>(itemsIcons.size()) && itemsIcons[static_cast<std::size_t>(index)])
            itemsIcons[static_cast<std::size_t>(index)]->set_IsSelected(true);
        if (!OnItemSelected.empty()) OnItemSelected.Invoke(slotInfo, index);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

void SavedSlotsListPanel::UnselectAll() {
    for (const auto& entry : itemsIcons)
        if (entry && entry->IsSelected()) entry->set_IsSelected(false);
}

}  // namespace kvl
