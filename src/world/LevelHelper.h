#pragma once

#include <memory>
#include <string_view>

namespace kvl {

class Enemy;
class EquipmentAffix;
class Hero;

// Rules of the level world that the game rules ask about.
class LevelHelper {
public:
    LevelHelper() = delete;

    /// Whether the projectile template name is an arrow or a bullet ("Arrow..." or "Bullet...", any case).
    static bool IsArrowOrBullet(std::string_view projectileType);
    /// Whether the projectile template name is an arrow ("Arrow...", any case).
    static bool IsArrow(std::string_view projectileType);

    // ---- prices and experience (LevelHelperPrices.cpp) ----
    /// Gold of a respec of the current hero: (level - 1) x 1000 for stats or for spells, twice that for both
    /// together; 0 without a hero, at level 1 or with no flag set.
    static int GetRespectCosts(bool isStats, bool isSpells, bool isStatsAndSpells);
    /// Price of enchanting an equipment card with the affix: gold 1000 below level 2, else (level - 1) x 5000;
    /// no kelvars.
    static void GetEnchantSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost);
    /// Experience the hero gains for the kill: the enemy's experience factor x 100, halves away from zero.
    static int GetEnemyXPPerKill(const std::shared_ptr<Hero>& hero, const Enemy& enemy);
};

}  // namespace kvl
