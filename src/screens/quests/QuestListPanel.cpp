/*
 * Fills the quest list through the shared list base, supplying just the step that binds a quest to
 * its icon and the rule for finding one again.
 */
#include "screens/quests/QuestListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestListPanel);

void QuestListPanel::SetItems(std::vector<std::shared_ptr<QuestInfo>> origItems) {
    try {
        BuildIcons(std::move(origItems), [](QuestSelectableIconPanel& icon, const std::shared_ptr<QuestInfo>& quest,
                                            int index) { icon.SetCurrentQuest(quest, index); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool QuestListPanel::TrySelectItem(const std::shared_ptr<QuestInfo>& quest) {
    if (!quest) return false;
    // Quests are compared by Id, not by pointer, so a freshly loaded record still finds its icon.
    return SelectFirstWhere(
        [&quest](const std::shared_ptr<QuestInfo>& listed) { return listed && listed->Id == quest->Id; });
}

}  // namespace kvl
