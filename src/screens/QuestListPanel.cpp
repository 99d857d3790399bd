/*
 * Builds one clickable icon per quest and moves a single selection among them. A full run of
 * SetItems leaves two parallel vectors, so one index means the same quest in items and itemsIcons.
 * Icon clicks and successful selections by index or quest all end in
 * ItemIcon_OnQuestButtonClicked, which changes the selected icon and then raises OnQuestSelected.
 * SetItems selects nothing itself, so a selection takes a separate call or a click.
 */
#include "screens/QuestListPanel.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/LogHelper.h"
#include "core/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollRect.h"
#include "rules/QuestInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestListPanel);

void QuestListPanel::Awake() {
    GameObject& root = gameObject();
    // References that are already set are kept; the lookup by name fills only the empty ones.
    if (!ItemsContainer) ItemsContainer = SceneObjectExtensions::FindByName(&root, "ItemsContainer", true);
    if (!ItemIconPrefab)
        ItemIconPrefab = SceneObjectExtensions::FindByName<QuestSelectableIconPanel>(&root, "ItemIconPrefab", true);
}

void QuestListPanel::SetItems(std::vector<std::shared_ptr<QuestInfo>> origItems) {
    try {
        // The quests are stored before the container and prefab are checked, so without either of
        // these the list holds quests but no icons.
        items = std::move(origItems);
        itemsIcons.clear();
        if (!ItemsContainer) return;
        UIHelper::HideAndDestroyChildren(ItemsContainer.get());
        if (!ItemIconPrefab) return;
        // Each handler tests this reference before calling back, which a captured bare pointer
        // would not allow.
        Ref<QuestListPanel> self(this);
        for (std::size_t i = 0; i < items.size(); ++i) {
            QuestSelectableIconPanel& icon = Instantiate(*ItemIconPrefab, &ItemsContainer->transform());
            // The copy is switched on and set to scale 1 explicitly, so it does not depend on the
            // state of the template.
            icon.gameObject().SetActive(true);
            icon.transform().set_localScale(Vector3::one);
            // The click event hands this index back, so it must equal the icon's position in
            // itemsIcons.
            icon.SetCurrentQuest(items[i], static_cast<int>(i));
            icon.OnQuestButtonClicked += [self](std::shared_ptr<QuestInfo> quest, int itemIdx) {
                if (self) self->ItemIcon_OnQuestButtonClicked(quest, itemIdx);
            };
            itemsIcons.emplace_back(&icon);
        }
        UIHelper::RefreshLayout(ItemsContainer.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void QuestListPanel::ItemIcon_OnQuestButtonClicked(const std::shared_ptr<QuestInfo>& quest, int itemIdx) {
    try {
        // Everything is cleared first, so choosing the icon that is already selected turns it off
        // and on again and restarts its scale tween.
        UnselectAll();
        // An index without an icon marks nothing, yet the event below is still raised with the
        // quest.
        if (itemIdx >= 0 && itemIdx < static_cast<int>(itemsIcons.size()) && itemsIcons[itemIdx])
            itemsIcons[itemIdx]->set_IsSelected(true);
        UIHelper::RefreshLayout(ItemsContainer.get());
        if (!OnQuestSelected.empty()) OnQuestSelected.Invoke(quest, itemIdx);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

// The index is used unchecked and must lie within items; the callers here make sure of that first.
void QuestListPanel::Select(int index) { ItemIcon_OnQuestButtonClicked(items[static_cast<std::size_t>(index)], index); }

bool QuestListPanel::SelectFirstItem() {
    if (items.empty()) {
        if (!OnQuestSelected.empty()) OnQuestSelected.Invoke(nullptr, -1);
        return false;
    }
    Select(0);
    if (auto* scroll = gameObject().GetComponentInChildren<ScrollRect>(true)) scroll->set_verticalNormalizedPosition(1);
    return true;
}

// False means that the requested index was not used, not that nothing is selected. With 3 quests,
// index 2 is selected and gives true, while 3 or -1 selects quest 0 and gives false.
bool QuestListPanel::SelectItemAtIndex(int selectedItemIdx) {
    if (selectedItemIdx >= 0 && selectedItemIdx < static_cast<int>(items.size())) {
        Select(selectedItemIdx);
        return true;
    }
    SelectFirstItem();
    return false;
}

bool QuestListPanel::TrySelectItem(const std::shared_ptr<QuestInfo>& quest) {
    if (!quest || items.empty()) return false;
    // Quests are compared by Id and not by pointer, so another object describing the same quest
    // still matches. Null entries are skipped.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->Id == quest->Id) {
            Select(static_cast<int>(i));
            return true;
        }
    return false;
}

int QuestListPanel::GetSelectedIndex() const {
    for (std::size_t i = 0; i < itemsIcons.size(); ++i)
        if (itemsIcons[i] && itemsIcons[i]->IsSelected()) return static_cast<int>(i);
    return -1;
}

void QuestListPanel::UnselectAll() {
    for (const auto& icon : itemsIcons)
        if (icon && icon->IsSelected()) icon->set_IsSelected(false);
}

}  // namespace kvl
