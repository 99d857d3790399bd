#include "rules/quests/CompletedQuestStatus.h"

#include "engine/runtime/Clock.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

// The quest status is discarded right after, so copying its list of shared task records keeps the same
// tasks that the quest held.
CompletedQuestStatus::CompletedQuestStatus(const QuestStatus& quest)
    : QuestId(quest.QuestId),
      Tasks(quest.CompletedTasks),
      CompletedTime(Clock::Now()),
      QuestPlayTimeTicks(quest.QuestPlayTimeTicks) {}

bool CompletedQuestStatus::Equals(const std::shared_ptr<CompletedQuestStatus>& a,
                                  const std::shared_ptr<CompletedQuestStatus>& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
}

}  // namespace kvl
