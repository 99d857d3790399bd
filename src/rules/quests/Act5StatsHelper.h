#pragma once

#include <memory>
#include <vector>

#include "rules/quests/Act5QuestInfo.h"

namespace kvl {

// The generated dungeon quests of act 5. The game has none.
class Act5StatsHelper {
public:
    Act5StatsHelper() = delete;

    /// Every act-5 quest: always an empty list.
    static std::vector<std::shared_ptr<Act5QuestInfo>> GetAct5QuestInfos() { return {}; }
};

}  // namespace kvl
