#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl {

// Progress of the active task: its counter and the objects already counted. The definition is linked again
// after every load, by the task's sequence number.
class QuestTaskStatus {
public:
    int TaskSeq = 0;
    int CurrentQuantity = 0;              // kills, items, rescues so far
    std::vector<int> TaskCounterItemIds;  // counted objects, so that a reloaded location does not place them
    std::shared_ptr<QuestTaskInfo> Info;  // not saved

    QuestTaskStatus() = default;
    /// A fresh status of the task with that sequence number and definition.
    explicit QuestTaskStatus(int taskSeq, std::shared_ptr<QuestTaskInfo> info = nullptr)
        : TaskSeq(taskSeq), Info(std::move(info)) {}

    /// The definition's task code; empty without a definition.
    std::string TaskCode() const { return Info ? Info->TaskCode : std::string(); }

    KVL2_JSON_RECORD(QuestTaskStatus, KVL2_KEY(TaskSeq, "ts"), KVL2_KEY(CurrentQuantity, "tq"),
                     KVL2_KEY(TaskCounterItemIds, "tsf"))
};

}  // namespace kvl
