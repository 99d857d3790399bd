#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTGameContext.h"
#include "rules/locations/TypeSpawnPct.h"

namespace kvl {

class Enemy;
class EquipmentAffix;
class GameCardEquipment;
class GameLocationInfo;
class Hero;
class MercenaryQuestInfo;

// Level rules used all over the game: levels of enemies, quest allies and rewards relative to the hero,
// prices, the era of each merchant, the weighted choice of spawn types and the tests on projectile names.
// Keeps no state. Its scene work (trails, HUD markers, speakers, the portrait camera, lights) is in
// world/level/LevelHelperScene.h, so that the rules and the game state can use these without the scene.
namespace LevelHelper {

// ---- levels and rewards (the hero is the current slot's) ----
/// The hero's level; 1 before a game is loaded.
int GetMonstersAreaLevel();
/// The hero's level, at which quest rewards and drops are computed; 1 before a game is loaded.
int GetRewardAreaLevel();
/// The hero's level; neither argument changes it.
int GetMercenaryMonstersAreaLevel(const Hero* hero, const MercenaryQuestInfo* quest);
/// The hero's level; the quest does not change it.
int GetMercenaryRewardAreaLevel(const MercenaryQuestInfo* quest);
/// The hero's level minus 2, at least 1.
int GetQuestAllyLevel(std::string_view locationId);
/// The hero's level plus a bonus of the grade: factor x level rounded half away from zero, within the
/// grade's lowest and highest bonus. Only the grade matters of the arguments.
int GetEnemyLevel(const Hero* hero, std::string_view locationId, ZTConsts::CharacterTypes type,
                  ZTConsts::CharacterVariants variant, ZTConsts::CharacterGrades grade);

// ---- prices ----
/// Taking a gem out of a card: no gold, the affix's level in Kelvars (at least 1).
void GetExtractSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost);

// ---- merchants ----
/// The era whose goods the merchant sells.
ZTConsts::Environments GetMerchantEnvironment(ZTConsts::MerchantTypes merchantType);
/// Whether the merchant sells vehicles (the modern era's).
bool MerchantHasVehicles(ZTConsts::MerchantTypes merchantType);
/// Whether the merchant offers allies for hire (the underworld's).
bool MerchantHasHollows(ZTConsts::MerchantTypes merchantType);

// ---- random choices (the shared generator of the game rules) ----
/// One entry drawn with the weight of its SpawnFactor; none when no entry has a positive factor.
template <typename T>
std::optional<TypeSpawnPct<T>> GetRandomSpawnType(std::span<const TypeSpawnPct<T>> types);
template <typename T>
inline std::optional<TypeSpawnPct<T>> GetRandomSpawnType(const std::vector<TypeSpawnPct<T>>& types) {
    return GetRandomSpawnType<T>(std::span<const TypeSpawnPct<T>>(types));
}
/// With the chance in percent, one of the texts drawn evenly; otherwise, or without texts, none.
std::optional<std::string> GetRandomElement(int pct, const std::vector<std::string>& elements);

// ---- projectile names ----
/// Whether the projectile template name is an arrow or a bullet ("Arrow..." or "Bullet...", any case).
bool IsArrowOrBullet(std::string_view projectileType);
/// Whether the projectile template name is an arrow ("Arrow...", any case).
bool IsArrow(std::string_view projectileType);
/// Whether the projectile template name is a bullet ("Bullet...", any case).
bool IsBullet(std::string_view projectileType);
/// Whether the name starts with "ProjectileSpell", or with "SPELL" in any case.
bool IsSpellProjectile(std::string_view projectileType);
/// Whether the name is "AREA" in any case.
bool IsAreaProjectile(std::string_view projectileType);

// ---- mounting and the current location ----
/// "LShield" for a shield, else "RHand".
std::string GetEquipmentMountPoint(const GameCardEquipment& equip);
/// The location record of the current slot's location, or null.
std::shared_ptr<GameLocationInfo> GetCurrentGameScene();
// ---- prices and experience (LevelHelperPrices.cpp) ----
/// Gold of a respec of the current hero: (level - 1) x 1000 for stats or for spells, twice that for both
/// together; 0 without a hero, at level 1 or with no flag set.
int GetRespectCosts(bool isStats, bool isSpells, bool isStatsAndSpells);
/// Price of enchanting an equipment card with the affix: gold 1000 below level 2, else (level - 1) x 5000;
/// no kelvars.
void GetEnchantSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost);
/// Experience the hero gains for the kill: the enemy's experience factor x 100, halves away from zero.
int GetEnemyXPPerKill(const std::shared_ptr<Hero>& hero, const Enemy& enemy);
}  // namespace LevelHelper

template <typename T>
std::optional<TypeSpawnPct<T>> LevelHelper::GetRandomSpawnType(std::span<const TypeSpawnPct<T>> types) {
    // The draw is even over a list in which each entry stands SpawnFactor times; walking the running totals
    // picks the same entry without building the list.
    int total = 0;
    for (const auto& entry : types)
        if (entry.SpawnFactor > 0) total += entry.SpawnFactor;
    if (total <= 0) return std::nullopt;
    int index = ZTGameContext::Rnd.Next(0, total);
    for (const auto& entry : types) {
        if (entry.SpawnFactor <= 0) continue;
        if (index < entry.SpawnFactor) return entry;
        index -= entry.SpawnFactor;
    }
    return std::nullopt;
}

}  // namespace kvl
