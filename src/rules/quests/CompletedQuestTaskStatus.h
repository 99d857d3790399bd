#pragma once

#include <optional>
#include <string>

#include "core/saves/JsonMembers.h"
#include "engine/runtime/DateTime.h"

namespace kvl {

class QuestTaskStatus;
class QuestDialogueAnswer;

// A task the player has completed, with the dialogue choice that completed it. The choice's members are
// left out of the save file when the task had no choice.
class CompletedQuestTaskStatus {
public:
    int TaskId = 0;  // the task's TaskSeq
    std::optional<int> PlayerAnswerCode;
    std::optional<std::string> PlayerAnswerStoredCode;
    DateTime CompletedTime;

    /// An empty record, for reading.
    CompletedQuestTaskStatus() = default;
    /// The task completed now, with the answer taken (null: none).
    CompletedQuestTaskStatus(const QuestTaskStatus& task, const QuestDialogueAnswer* answer);

    KVL2_JSON_RECORD(CompletedQuestTaskStatus, KVL2_KEY(TaskId, "tcid"), KVL2_KEY(PlayerAnswerCode, "tac"),
                     KVL2_KEY(PlayerAnswerStoredCode, "tas"), KVL2_KEY(CompletedTime, "tcdt"))
};

}  // namespace kvl
