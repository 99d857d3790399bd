#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "engine/runtime/DateTime.h"
#include "rules/quests/CompletedQuestTaskStatus.h"

namespace kvl {

class QuestStatus;

// A quest the player has completed, kept in the save slot's list in completion order. Its identity is the
// quest id alone.
class CompletedQuestStatus {
public:
    std::string QuestId;
    std::vector<std::shared_ptr<CompletedQuestTaskStatus>> Tasks;
    DateTime CompletedTime;  // local time
    std::int64_t QuestPlayTimeTicks = 0;

    /// An empty record with no tasks, for reading.
    CompletedQuestStatus() = default;
    /// The quest completed now: its id, play time and completed tasks (the same task records).
    explicit CompletedQuestStatus(const QuestStatus& quest);

    /// Same quest id.
    bool Equals(const CompletedQuestStatus& other) const { return QuestId == other.QuestId; }
    /// The same test over references that may be null: a null equals only a null.
    static bool Equals(const std::shared_ptr<CompletedQuestStatus>& a, const std::shared_ptr<CompletedQuestStatus>& b);
    /// The hash of the quest id.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(QuestId); }

    friend bool operator==(const CompletedQuestStatus& a, const CompletedQuestStatus& b) { return a.Equals(b); }

    KVL2_JSON_RECORD(CompletedQuestStatus, KVL2_KEY(QuestId, "qcid"), KVL2_KEY(Tasks, "qctss"),
                     KVL2_KEY(CompletedTime, "qcdt"), KVL2_KEY(QuestPlayTimeTicks, "qptt"))
};

}  // namespace kvl

template <>
struct std::hash<kvl::CompletedQuestStatus> {
    std::size_t operator()(const kvl::CompletedQuestStatus& quest) const noexcept { return quest.GetHashCode(); }
};
