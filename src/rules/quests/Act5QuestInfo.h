#pragma once

#include <memory>
#include <string>

#include "core/consts/ZTConsts.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

// A generated dungeon quest of act 5. The game defines none, so no query ever returns one; the record exists
// for the leaderboard name and the scenes that read it.
class Act5QuestInfo {
public:
    std::shared_ptr<QuestInfo> Info;
    std::string QuestId;
    int QuestNumber = 0;
    float LengthFactor = 0;
    int RoomsCount = 0;
    int VfxLevel = 0;
    int EnemyLevelIncrease = 0;
    float RewardXpFactor = 0;
    float RewardGoldFactor = 0;
    bool IsEnabled = false;
    bool IsCompleted = false;
    ZTConsts::CharacterTypes MeleeType{};
    ZTConsts::CharacterVariants MeleeVariant{};
    ZTConsts::CharacterTypes RangedType{};
    ZTConsts::CharacterVariants RangedVariant{};
    ZTConsts::CharacterTypes WizardType{};
    ZTConsts::CharacterVariants WizardVariant{};
    ZTConsts::CharacterTypes LeaderType{};
    ZTConsts::CharacterVariants LeaderVariant{};
    ZTConsts::CharacterTypes BossType{};
    ZTConsts::CharacterVariants BossVariant{};
};

}  // namespace kvl
