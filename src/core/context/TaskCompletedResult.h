#pragma once

#include <cstdint>
#include <string>

#include "core/consts/ZTConsts.h"

namespace kvl {

// What completing the active task led to: whether it ended a quest, and the rewards granted.
struct ZTConsts::TaskCompletedResult {
    bool IsPrimaryQuestCompleted = false;
    bool IsSideQuestCompleted = false;  // any non-primary quest
    std::string CompletedQuestId;       // empty unless a quest ended
    bool HasIncreasedHeroLevel = false;
    int RewardGold = 0;
    int RewardKelvars = 0;
    std::int64_t RewardXP = 0;
};

}  // namespace kvl
