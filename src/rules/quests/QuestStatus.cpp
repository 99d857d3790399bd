#include "rules/quests/QuestStatus.h"

#include <algorithm>

#include "engine/runtime/Clock.h"

namespace kvl {

QuestStatus::QuestStatus() : LoadTime(Clock::Now()) {}

// Tasks may be completed out of order or more than once (a restarted quest appends them again), so the
// highest number decides, not the count: tasks 0, 1 and 3 lead to 4.
int QuestStatus::GetFirstIncompleteTaskId() const {
    if (!Info || Info->Tasks.empty()) return 0;
    int next = 0;
    for (const auto& task : CompletedTasks)
        if (task) next = std::max(next, task->TaskId + 1);
    return next;
}

void QuestStatus::UpdatePlayTime() {
    const DateTime now = Clock::Now();
    const std::int64_t elapsed = now.UtcTicks() - LoadTime.UtcTicks();
    // A clock set back gives a negative gap: counting it would take play time away.
    if (elapsed >= 0 && elapsed < MaxCountedGapTicks) QuestPlayTimeTicks += elapsed;
    LoadTime = now;
}

}  // namespace kvl
