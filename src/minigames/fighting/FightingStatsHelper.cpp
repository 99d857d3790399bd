/*
 * Finds a quest's fight tuning by its id and copies one side of the row into the hero or the
 * opponent. Both copies go through the same lookup, and a quest without a row changes nothing in
 * the fighter.
 */
#include "minigames/fighting/FightingStatsHelper.h"

#include <algorithm>
#include <iterator>

#include "minigames/fighting/FightingEnemyController.h"
#include "minigames/fighting/FightingHeroController.h"

namespace kvl {

namespace {

// Keep the ids unique, since the search stops at the first match. Each triple runs low, medium,
// high, the order in which the copies below read it.
constexpr FightingStatsHelper::FightStats kStats[] = {
    {"FAN_F09", 100, {4, 8, 12}, 100, {4, 8, 12}, {40, 50, 60}, 3.0f},
    {"SAM_F02", 110, {4, 8, 12}, 110, {5, 10, 14}, {45, 55, 65}, 3.0f},
    {"PIR_F03", 120, {4, 8, 12}, 120, {6, 12, 15}, {50, 60, 70}, 3.0f},
};

}  // namespace

std::optional<FightingStatsHelper::FightStats> FightingStatsHelper::Find(const std::string& questId) {
    auto row =
        std::find_if(std::begin(kStats), std::end(kStats), [&](const FightStats& s) { return questId == s.QuestId; });
    if (row == std::end(kStats)) return std::nullopt;
    return *row;
}

void FightingStatsHelper::InitHero(const std::string& questId, FightingHeroController& heroFighter) {
    auto row = Find(questId);
    if (!row) return;
    heroFighter.HPMax = row->HeroHPMax;
    heroFighter.DamageLow = row->HeroDamage[0];
    heroFighter.DamageMed = row->HeroDamage[1];
    heroFighter.DamageHigh = row->HeroDamage[2];
    heroFighter.MoveSpeed = row->MoveSpeed;
}

// For SAM_F02 the opponent gets 110 health, damage 5, 10 and 14, and block chances 45, 55 and 65.
// MoveSpeed is one figure for both sides.
void FightingStatsHelper::InitEnemy(const std::string& questId, FightingEnemyController& opponent) {
    auto row = Find(questId);
    if (!row) return;
    opponent.HPMax = row->EnemyHPMax;
    opponent.DamageLow = row->EnemyDamage[0];
    opponent.DamageMed = row->EnemyDamage[1];
    opponent.DamageHigh = row->EnemyDamage[2];
    opponent.BlockLowPct = row->EnemyBlockPct[0];
    opponent.BlockMedPct = row->EnemyBlockPct[1];
    opponent.BlockHighPct = row->EnemyBlockPct[2];
    opponent.MoveSpeed = row->MoveSpeed;
}

}  // namespace kvl
