#pragma once

#include <memory>
#include <string>

#include "core/consts/ZTConsts.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

// A mercenary quest offered on the mercenary board. The game defines none, so no query ever returns one;
// the record exists for the board and the reward rule that read it.
class MercenaryQuestInfo {
public:
    std::shared_ptr<QuestInfo> Info;
    std::string QuestId;
    ZTConsts::QuestMercenaryTypes QuestType = ZTConsts::QuestMercenaryTypes::CollectItems;
    int MinQuestSeq = 0;
    std::string DependOnQuestId;
    int MonsterMinAreaLevel = 0;
    int MonsterMaxAreaLevel = 0;
    int AllyLevel = 0;
    int RewardMinAreaLevel = 0;
    int RewardMaxAreaLevel = 0;
    ZTConsts::CharacterTypes BossType{};
    std::string BossRegionCode;
    std::string EnabledLocationId;
    ZTConsts::CharacterTypes EnemyPrimary{};
    ZTConsts::CharacterTypes EnemySecondary{};
    ZTConsts::CharacterTypes EnemyLeader{};
};

}  // namespace kvl
