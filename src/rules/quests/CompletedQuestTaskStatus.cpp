#include "rules/quests/CompletedQuestTaskStatus.h"

#include "engine/runtime/Clock.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl {

CompletedQuestTaskStatus::CompletedQuestTaskStatus(const QuestTaskStatus& task, const QuestDialogueAnswer* answer)
    : TaskId(task.TaskSeq), CompletedTime(Clock::Now()) {
    if (!answer) return;
    PlayerAnswerCode = answer->AnswerCode;
    // An answer that stores nothing leaves nothing to write: an empty code is no code.
    if (!answer->AnswerStoredCode.empty()) PlayerAnswerStoredCode = answer->AnswerStoredCode;
}

}  // namespace kvl
