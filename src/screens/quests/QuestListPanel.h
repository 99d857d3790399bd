#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "screens/quests/QuestSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class QuestInfo;

// The journal's list of the quests of the chosen filter, one selected at a time.
class QuestListPanel : public SelectableListPanel<std::shared_ptr<QuestInfo>, QuestSelectableIconPanel> {
public:
    /// Raised with the chosen quest and its index; with none and -1 when the list is empty.
    Event<std::shared_ptr<QuestInfo>, int> OnQuestSelected;

    /// Rebuilds the icons, one per quest.
    void SetItems(std::vector<std::shared_ptr<QuestInfo>> origItems);
    /// Selects the first quest of the same id; false, the selection unchanged, without one.
    bool TrySelectItem(const std::shared_ptr<QuestInfo>& quest);
    void ItemIcon_OnQuestButtonClicked(const std::shared_ptr<QuestInfo>& quest, int itemIdx) {
        IconClicked(quest, itemIdx);
    }

protected:
    void RaiseSelected(const std::shared_ptr<QuestInfo>& quest, int index) override {
        if (!OnQuestSelected.empty()) OnQuestSelected.Invoke(quest, index);
    }
};

}  // namespace kvl
