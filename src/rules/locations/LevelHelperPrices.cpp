/*
 * Computes respec and enchanting prices from the constants in ZTConsts, and the experience for a
 * kill from the enemy's build. Only the respec price depends on the current hero.
 */
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/locations/LevelHelper.h"

namespace kvl {

int LevelHelper::GetRespectCosts(bool isStats, bool isSpells, bool isStatsAndSpells) {
    auto hero = ZTContext::Hero();
    if (!hero || hero->CharLevel <= 1) return 0;
    const int perLevel = ZTConsts::Costs::RespecCostPerLevelGold;
    // A single flag takes precedence over the combined one. At level 5 this gives 4 x 1000 = 4000
    // gold, the combined case below 8000.
    if (isStats || isSpells) return (hero->CharLevel - 1) * perLevel;
    if (isStatsAndSpells) return (hero->CharLevel - 1) * perLevel * 2;
    return 0;
}

void LevelHelper::GetEnchantSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost) {
    kelvarsCost = 0;
    // Level 2 costs 2 x 5000 - 5000 = 5000, level 3 costs 10000.
    if (affix.Level < 2)
        goldCost = ZTConsts::Costs::EnchantSocketsLevel1CostGold;
    else
        goldCost = ZTConsts::Costs::EnchantSocketsPerLevelCostGold * affix.Level -
                   ZTConsts::Costs::EnchantSocketsPerLevelCostGold;
}

// An enemy read without its build (a stripped copy) counts with the unset factor, 1.
int LevelHelper::GetEnemyXPPerKill(const std::shared_ptr<Hero>&, const Enemy& enemy) {
    const float factor = enemy.BuildStats ? enemy.BuildStats->GetXpFactor() : 1.0f;
    // A factor of 1.5 yields 150 points.
    return ZTHelper::ToInt(factor * static_cast<float>(ZTConsts::Enemies::XpPerKillBase));
}

}  // namespace kvl
