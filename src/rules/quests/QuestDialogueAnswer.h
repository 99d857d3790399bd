#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kvl {

class QuestDialogueLine;

// One choice offered after a dialogue line, with the lines it leads to. Built by the quest catalogue,
// never saved.
class QuestDialogueAnswer {
public:
    int AnswerCode = 0;            // stored in the completed task
    std::string AnswerText;        // display text
    std::string AnswerStoredCode;  // stored for the quest when this choice is taken; later lines test it
    bool IsTaskComplete = false;   // taking this choice completes the task
    std::vector<std::shared_ptr<QuestDialogueLine>> ContinueLines;
};

}  // namespace kvl
