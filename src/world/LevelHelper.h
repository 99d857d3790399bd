#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZTConsts.h"
#include "core/ZTGameContext.h"
#include "rules/TypeSpawnPct.h"

namespace kvl {

class CharAnimatedController;
class Enemy;
class EquipmentAffix;
class GameCardEquipment;
class GameLocationInfo;
class GameObject;
class Hero;
class HudWayfinderElement;
class MercenaryQuestInfo;
class WeaponController;

// Level rules used all over the game: levels of enemies, quest allies and rewards relative to the hero,
// the extraction price of gems, the era of each merchant, the weighted choice of spawn types, the tests on
// projectile names, the speaker of a dialogue line and the portrait camera. Keeps no state.
class LevelHelper {
public:
    LevelHelper() = delete;

    // ---- levels and rewards (the hero is the current slot's) ----
    /// The hero's level; 1 before a game is loaded.
    static int GetMonstersAreaLevel();
    /// The hero's level, at which quest rewards and drops are computed; 1 before a game is loaded.
    static int GetRewardAreaLevel();
    /// The hero's level; neither argument changes it.
    static int GetMercenaryMonstersAreaLevel(const Hero* hero, const MercenaryQuestInfo* quest);
    /// The hero's level; the quest does not change it.
    static int GetMercenaryRewardAreaLevel(const MercenaryQuestInfo* quest);
    /// The hero's level minus 2, at least 1.
    static int GetQuestAllyLevel(std::string_view locationId);
    /// The hero's level plus a bonus of the grade: factor x level rounded half away from zero, within the
    /// grade's lowest and highest bonus. Only the grade matters of the arguments.
    static int GetEnemyLevel(const Hero* hero, std::string_view locationId, ZTConsts::CharacterTypes type,
                             ZTConsts::CharacterVariants variant, ZTConsts::CharacterGrades grade);

    // ---- prices ----
    /// Taking a gem out of a card: no gold, the affix's level in Kelvars (at least 1).
    static void GetExtractSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost);

    // ---- merchants ----
    /// The era whose goods the merchant sells.
    static ZTConsts::Environments GetMerchantEnvironment(ZTConsts::MerchantTypes merchantType);
    /// Whether the merchant sells vehicles (the modern era's).
    static bool MerchantHasVehicles(ZTConsts::MerchantTypes merchantType);
    /// Whether the merchant offers allies for hire (the underworld's).
    static bool MerchantHasHollows(ZTConsts::MerchantTypes merchantType);

    // ---- random choices (the shared generator of the game rules) ----
    /// One entry drawn with the weight of its SpawnFactor; none when no entry has a positive factor.
    template <typename T>
    static std::optional<TypeSpawnPct<T>> GetRandomSpawnType(std::span<const TypeSpawnPct<T>> types);
    template <typename T>
    static std::optional<TypeSpawnPct<T>> GetRandomSpawnType(const std::vector<TypeSpawnPct<T>>& types) {
        return GetRandomSpawnType<T>(std::span<const TypeSpawnPct<T>>(types));
    }
    /// With the chance in percent, one of the texts drawn evenly; otherwise, or without texts, none.
    static std::optional<std::string> GetRandomElement(int pct, const std::vector<std::string>& elements);

    // ---- projectile names ----
    /// Whether the projectile template name is an arrow or a bullet ("Arrow..." or "Bullet...", any case).
    static bool IsArrowOrBullet(std::string_view projectileType);
    /// Whether the projectile template name is an arrow ("Arrow...", any case).
    static bool IsArrow(std::string_view projectileType);
    /// Whether the projectile template name is a bullet ("Bullet...", any case).
    static bool IsBullet(std::string_view projectileType);
    /// Whether the name starts with "ProjectileSpell", or with "SPELL" in any case.
    static bool IsSpellProjectile(std::string_view projectileType);
    /// Whether the name is "AREA" in any case.
    static bool IsAreaProjectile(std::string_view projectileType);

    // ---- mounting, speakers and cameras ----
    /// "LShield" for a shield, else "RHand".
    static std::string GetEquipmentMountPoint(const GameCardEquipment& equip);
    /// Replaces the swing trails under the parent with the medium and heavy trails of the weapon's element
    /// (the enemies' own look for any other character); a missing trail template is logged and left empty.
    static void CreateTrail(bool isHero, GameObject& parent, WeaponController& weapon,
                            const std::shared_ptr<GameCardEquipment>& equip);
    /// A navigation marker from the element template "GameScene/Minimap/" + template name under the target
    /// (at height 1, 0 for the icon "Dock"), its indicator shown only with an icon; null without the template.
    static HudWayfinderElement* CreateHudMarker(GameObject& target, ZTConsts::HudMarkerTypes markerType,
                                                const std::string& indicatorTemplateName, GameObject* linkedObject,
                                                GameObject* inverseLinkedObject, const std::string& indicatorIcon,
                                                bool showOffscreenIndicator = true, float indicatorIconScale = 0,
                                                const std::string& minimapIcon = "",
                                                const std::string& minimapDirectionalIcon = "",
                                                float minimapIconScale = 0);
    /// Destroys the first navigation marker in the target or below it, or with firstLevelOnly every marker on
    /// a direct child of the target; failures are logged.
    static void DestroyHudMarker(GameObject& target, bool firstLevelOnly = false);
    /// The location record of the current slot's location, or null.
    static std::shared_ptr<GameLocationInfo> GetCurrentGameScene();
    /// "CHS0" gives the game scene's hero; otherwise the first listed character speaking under that code; or
    /// null.
    static CharAnimatedController* GetDialogueNpcByCharId(const std::vector<CharAnimatedController*>* characters,
                                                          std::string_view charId);
    /// Puts a portrait camera in front of the character, looking at its upper body.
    static void PlaceCameraOnChar(GameObject& camera, GameObject& character);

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
