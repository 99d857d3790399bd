/*
 * Builds one entry per quest from a prefab and keeps the choice among them. Entry i of itemsIcons
 * stands for items[i]; the same index is given to the entry, which hands it back when its button
 * is pressed. A press and SelectFirstItem share one path that clears the old mark, sets the new
 * one and raises OnItemSelected. SetItems selects nothing itself, so a caller that wants a choice
 * calls SelectFirstItem after it.
 */
#include "hud/windows/MercenaryQuestListPanel.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MercenaryQuestListPanel);

void MercenaryQuestListPanel::Awake() {
    GameObject& root = gameObject();
    // A reference that is already set is kept; the search by name only fills a gap.
    if (!GridItems) GridItems = SceneObjectExtensions::FindByName(&root, "GridItems", true);
    if (!ItemIconPrefab)
        ItemIconPrefab =
            SceneObjectExtensions::FindByName<MercenaryQuestSelectablePanel>(&root, "ItemIconPrefab", true);
}

void MercenaryQuestListPanel::SetItems(std::vector<std::shared_ptr<MercenaryQuestInfo>> origItems) {
    try {
        items = std::move(origItems);
        itemsIcons.clear();
        // Without a grid or a prefab the quests stay stored, so SelectFirstItem can still raise
        // its event with no entry to mark.
        if (!GridItems) return;
        UIHelper::HideAndDestroyChildren(GridItems.get());
        if (!ItemIconPrefab) return;
        Ref<MercenaryQuestListPanel> self(this);
        for (std::size_t i = 0; i < items.size(); ++i) {
            MercenaryQuestSelectablePanel& entry = Instantiate(*ItemIconPrefab, &GridItems->transform());
            // Switches the copy on whatever state the prefab was in.
            entry.gameObject().SetActive(true);
            entry.SetCurrentItem(items[i], static_cast<int>(i));
            entry.transform().set_localScale(Vector3::one);
            entry.OnItemButtonClicked += [self](std::shared_ptr<MercenaryQuestInfo> item, int itemIdx) {
                if (self) self->ItemIcon_OnItemButtonClicked(item, itemIdx);
            };
            itemsIcons.emplace_back(&entry);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void MercenaryQuestListPanel::ItemIcon_OnItemButtonClicked(const std::shared_ptr<MercenaryQuestInfo>& item,
                                                           int itemIdx) {
    try {
        UnselectAll();
        // The index may have no entry: with quests but no prefab, SelectFirstItem passes 0 while
        // itemsIcons is empty. The mark is then skipped and the event still raised.
        if (itemIdx >= 0 && itemIdx < static_cast<int>(itemsIcons.size()) && itemsIcons[itemIdx])
            itemsIcons[itemIdx]->set_IsSelected(true);
        if (!OnItemSelected.empty()) OnItemSelected.Invoke(item, itemIdx);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

bool MercenaryQuestListPanel::SelectFirstItem() {
    if (items.empty()) {
        if (!OnItemSelected.empty()) OnItemSelected.Invoke(nullptr, -1);
        return false;
    }
    ItemIcon_OnItemButtonClicked(items.front(), 0);
    return true;
}

void MercenaryQuestListPanel::UnselectAll() {
    for (const auto& entry : itemsIcons)
        if (entry && entry->IsSelected()) entry->set_IsSelected(false);
}

}  // namespace kvl
