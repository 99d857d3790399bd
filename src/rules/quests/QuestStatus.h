#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "engine/runtime/DateTime.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestOpenable.h"

namespace kvl {

// Progress through one quest: the active quest of the save slot, or the primary quest put aside while a
// side quest is played. Only ids and progress are saved; the definition is linked again after every load.
class QuestStatus {
public:
    /// Gaps of this length or more between two clock readings are not play time (the app was left
    /// suspended, or the device clock moved).
    static constexpr std::int64_t MaxCountedGapTicks = 10 * DateTime::TicksPerDay;

    std::string QuestId;
    std::vector<std::shared_ptr<CompletedQuestTaskStatus>> CompletedTasks;  // in completion order
    std::vector<std::string> CompletedLocations;                            // cleared in this quest: no longer offered
    std::vector<std::string> FocusObjectsKilled;  // focus enemies already killed in this quest
    std::vector<QuestOpenable> ObjectsOpened;
    std::int64_t QuestPlayTimeTicks = 0;  // 100 ns ticks
    DateTime LoadTime;                    // not saved: when the play-time clock last started
    std::shared_ptr<QuestInfo> Info;      // not saved

    /// Empty lists; the play-time clock starts now.
    QuestStatus();

    /// The sequence number of the task to continue with: one after the highest completed one, 0 when none
    /// is completed or the quest has no tasks.
    int GetFirstIncompleteTaskId() const;
    /// Adds the time since LoadTime to the play time (unless the gap is implausible) and restarts the clock.
    void UpdatePlayTime();

    // The act-5 statistics ("ast") are never set in this game, so they are neither held nor written.
    KVL2_JSON_RECORD(QuestStatus, KVL2_KEY(QuestId, "qid"), KVL2_KEY(CompletedTasks, "qct"),
                     KVL2_KEY(CompletedLocations, "qll"), KVL2_KEY(FocusObjectsKilled, "fspw"),
                     KVL2_KEY(ObjectsOpened, "brk"), KVL2_KEY(QuestPlayTimeTicks, "ptt"), KVL2_IGNORE(LoadTime))
};

}  // namespace kvl
