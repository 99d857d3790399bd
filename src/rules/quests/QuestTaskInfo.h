#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/quests/QuestDialogueLine.h"

namespace kvl {

// One task of a quest definition, with its dialogue. Built by the quest catalogue, never saved.
class QuestTaskInfo {
public:
    ZTConsts::QuestTaskTypes TaskType = ZTConsts::QuestTaskTypes::ZSTART;
    int TaskSeq = 0;  // from 0; the task's identity within its quest
    std::string TaskCode;
    std::string TaskDescription;  // may hold {0} for the quantity
    std::string TaskLocationId;
    ZTConsts::TaskSpecials TaskSpecial{};
    std::string GoToLocationId;
    int ValueQuantity = 0;
    ZTConsts::ItemCardTypes ValueItemType{};
    float TimeLimit = 0;  // seconds
    bool IsStartTask = false;
    bool IsEndTask = false;
    bool IsFinal = false;
    bool IsCompleted = false;       // set by the task's scene object
    bool IsCompletedQuest = false;  // the journal lists it as a task of a completed quest
    std::string DialogueCutsceneName;
    std::vector<std::shared_ptr<QuestDialogueLine>> Lines;

    /// The objective; {0} becomes the quantity for a counted task of more than one.
    std::string GetTaskDescription() const;
    /// The lines to play: filtered by the stored answers and prepared for display (a new list of the same
    /// line objects, changed in place).
    std::vector<std::shared_ptr<QuestDialogueLine>> GetLines() const;
};

}  // namespace kvl
