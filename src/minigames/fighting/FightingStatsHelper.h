#pragma once

#include <optional>
#include <string>

namespace kvl {

class FightingEnemyController;
class FightingHeroController;

// The fight tuning of the three fight quests, kept as one table: health, damage per punch and the opponent's
// block chances. A quest outside the table leaves the fighters as the scene set them.
class FightingStatsHelper {
public:
    /// One row of the table.
    struct FightStats {
        const char* QuestId;
        int HeroHPMax;
        int HeroDamage[3];  // PunchL, PunchH, PunchX
        int EnemyHPMax;
        int EnemyDamage[3];
        int EnemyBlockPct[3];
        float MoveSpeed;
    };

    /// The row of a quest, if it has one.
    static std::optional<FightStats> Find(const std::string& questId);
    static void InitHero(const std::string& questId, FightingHeroController& heroFighter);
    static void InitEnemy(const std::string& questId, FightingEnemyController& opponent);
};

}  // namespace kvl
