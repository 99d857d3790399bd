#pragma once

#include <string>

#include "engine/runtime/DateTime.h"

namespace kvl {

// One quest's figures in the play-test log: which quest, when the bot began it, and its counters.
class AutoLogQuestInfo {
public:
    std::string QuestId;
    DateTime QuestStart;
    int Gold = 0;
    int Kelvars = 0;
    int RewardGold = 0;
    int RewardKelvars = 0;
    int HeroDealtDamage = 0;
    int HeroDealtHits = 0;
    int AllyDealtDamage = 0;
    int AllyDealtHits = 0;
    int EnemyDealtDamage = 0;
    int EnemyDealtHits = 0;
    int DeathsCount = 0;
    int EnemiesKilled = 0;
};

}  // namespace kvl
