#pragma once

#include <memory>
#include <vector>

#include "rules/quests/MercenaryQuestInfo.h"

namespace kvl {

// The mercenary quests of each act. The game has none.
class MercenaryStatsHelper {
public:
    MercenaryStatsHelper() = delete;

    /// The mercenary quests of the act: always an empty list.
    static std::vector<std::shared_ptr<MercenaryQuestInfo>> GetMercenaryQuestsInfo(int /*act*/) { return {}; }
};

}  // namespace kvl
