#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl {

// A quest's definition: built anew by the quest catalogue on every request, never saved; its texts are
// already display texts.
class QuestInfo {
public:
    std::string Id;  // e.g. "DAR_P02"
    std::string NextQuestId;
    ZTConsts::Environments QuestEnvironment{};
    int QuestNumber = 0;
    int QuestSequence = 0;  // story order
    ZTConsts::QuestTypes QuestType{};
    std::string QuestTitle;
    std::vector<std::shared_ptr<QuestTaskInfo>> Tasks;  // in playing order
};

}  // namespace kvl
