#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "screens/QuestSelectableIconPanel.h"

namespace kvl {

class QuestInfo;

// The journal's list of the quests of the chosen filter, one selected at a time.
class QuestListPanel : public BaseUI {
public:
    /// Raised with the chosen quest and its index; with none and -1 when the list is empty.
    Event<std::shared_ptr<QuestInfo>, int> OnQuestSelected;
    std::vector<std::shared_ptr<QuestInfo>> items;
    std::vector<Ref<QuestSelectableIconPanel>> itemsIcons;
    Ref<GameObject> ItemsContainer;
    Ref<QuestSelectableIconPanel> ItemIconPrefab;

    /// Rebuilds the icons, one per quest.
    void SetItems(std::vector<std::shared_ptr<QuestInfo>> origItems);
    /// Selects quest 0 and scrolls to the top; without quests raises the event with none and -1.
    bool SelectFirstItem();
    /// Selects the quest at the index, or the first when the index is past the end.
    bool SelectItemAtIndex(int selectedItemIdx);
    /// Selects the first quest of the same id; false, the selection unchanged, without one.
    bool TrySelectItem(const std::shared_ptr<QuestInfo>& quest);
    /// The first selected icon's position; -1 when none.
    int GetSelectedIndex() const;
    void UnselectAll();
    void ItemIcon_OnQuestButtonClicked(const std::shared_ptr<QuestInfo>& quest, int itemIdx);

    void Awake() override;

private:
    void Select(int index);
};

}  // namespace kvl
