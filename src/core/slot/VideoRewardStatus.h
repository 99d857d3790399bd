#pragma once

#include <string>

#include "core/saves/JsonMembers.h"

namespace kvl {

// A rewarded-video bonus the player has taken during a quest; one per quest, so it is offered once.
class VideoRewardStatus {
public:
    std::string LocationId;
    std::string QuestId;
    int BonusGold = 0;
    int BonusKelvars = 0;

    /// Same quest id.
    friend bool operator==(const VideoRewardStatus& a, const VideoRewardStatus& b) { return a.QuestId == b.QuestId; }

    KVL2_JSON_RECORD(VideoRewardStatus, KVL2_KEY(LocationId, "vld"), KVL2_KEY(QuestId, "vqd"),
                     KVL2_KEY(BonusGold, "vg"), KVL2_KEY(BonusKelvars, "va"))
};

}  // namespace kvl
