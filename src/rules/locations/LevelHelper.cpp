/*
 * Derives levels from the current hero, maps merchants to eras, draws random texts and classifies
 * projectile names. The level functions all rest on HeroLevel, so a change there moves enemies,
 * allies and rewards together. The two merchant tests go through GetMerchantEnvironment, and the
 * projectile tests share one prefix comparison. Nothing is cached: hero and slot are read from
 * ZTContext on each call, so results follow a level-up or a change of slot at once.
 */
#include "rules/locations/LevelHelper.h"

#include <algorithm>
#include <cctype>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/math/Mathf.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// The length test comes first because the loop indexes text up to the prefix's length. The casts
// keep toupper defined for characters with negative values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

int HeroLevel() {
    auto hero = ZTContext::Hero();
    return hero ? hero->CharLevel : 1;
}

// The bonus bounds are in levels; the factor is the share of the hero's level added between them.
struct GradeScaling {
    int lowestBonus, highestBonus;
    float factor;
};

GradeScaling ScalingOf(ZTConsts::CharacterGrades grade) {
    switch (grade) {
        case ZTConsts::CharacterGrades::leader:
            return {2, 6, 0.2f};
        case ZTConsts::CharacterGrades::miniboss:
            return {3, 8, 0.2f};
        case ZTConsts::CharacterGrades::boss:
            return {3, 9, 0.25f};
        // Grades not named above share the weakest scaling, the only one whose bonus can be 0.
        default:
            return {0, 3, 0.15f};
    }
}

}  // namespace

// ---- levels and rewards ----

int LevelHelper::GetMonstersAreaLevel() { return HeroLevel(); }

int LevelHelper::GetRewardAreaLevel() { return HeroLevel(); }

int LevelHelper::GetMercenaryMonstersAreaLevel(const Hero*, const MercenaryQuestInfo*) { return HeroLevel(); }

int LevelHelper::GetMercenaryRewardAreaLevel(const MercenaryQuestInfo*) { return HeroLevel(); }

// Hero level 10 gives 8; levels 1 to 3 all give 1.
int LevelHelper::GetQuestAllyLevel(std::string_view) { return std::max(1, GetMonstersAreaLevel() - 2); }

int LevelHelper::GetEnemyLevel(const Hero*, std::string_view, ZTConsts::CharacterTypes, ZTConsts::CharacterVariants,
                               ZTConsts::CharacterGrades grade) {
    int level = GetMonstersAreaLevel();
    GradeScaling scaling = ScalingOf(grade);
    int bonus = Mathf::RoundToIntHalfAwayFromZero(scaling.factor * static_cast<float>(level));
    // A boss at hero level 10 gets 2.5, rounded to 3, hence level 13. A leader at level 50 gets
    // 10, cut to 6, hence level 56.
    bonus = std::min(std::max(bonus, scaling.lowestBonus), scaling.highestBonus);
    return level + bonus;
}

// ---- prices ----

void LevelHelper::GetExtractSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost) {
    goldCost = 0;
    kelvarsCost = std::max(1, affix.Level);
}

// ---- merchants ----

ZTConsts::Environments LevelHelper::GetMerchantEnvironment(ZTConsts::MerchantTypes merchantType) {
    using M = ZTConsts::MerchantTypes;
    using E = ZTConsts::Environments;
    switch (merchantType) {
        case M::FantasyBlacksmith1:
        case M::FantasyBlacksmith2:
        case M::FantasyBlacksmith3:
        case M::FantasyBlacksmith4:
        case M::FantasyDwarf:
        case M::FantasyViking:
            return E::Fantasy;
        case M::Samurai1:
            return E::Samurai;
        case M::Pirate1:
            return E::Pirate;
        case M::WesternBusiness:
            return E::Western;
        case M::Modern1:
            return E::Modern;
        // A merchant type without a case lands here, and MerchantHasHollows is then true for it.
        default:
            return E::Underworld;
    }
}

bool LevelHelper::MerchantHasVehicles(ZTConsts::MerchantTypes merchantType) {
    return GetMerchantEnvironment(merchantType) == ZTConsts::Environments::Modern;
}

bool LevelHelper::MerchantHasHollows(ZTConsts::MerchantTypes merchantType) {
    return GetMerchantEnvironment(merchantType) == ZTConsts::Environments::Underworld;
}

// ---- random choices ----

std::optional<std::string> LevelHelper::GetRandomElement(int pct, const std::vector<std::string>& elements) {
    // The chance is rolled even for an empty list. The emptiness test must stay ahead of the draw,
    // which needs at least one index to choose from.
    if (!ZTGameContext::RndPct(pct) || elements.empty()) return std::nullopt;
    return elements[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(elements.size())))];
}

// ---- projectile names ----

bool LevelHelper::IsArrowOrBullet(std::string_view projectileType) {
    return IsArrow(projectileType) || IsBullet(projectileType);
}

bool LevelHelper::IsArrow(std::string_view projectileType) { return StartsWithIgnoringCase(projectileType, "Arrow"); }

bool LevelHelper::IsBullet(std::string_view projectileType) { return StartsWithIgnoringCase(projectileType, "Bullet"); }

bool LevelHelper::IsSpellProjectile(std::string_view projectileType) {
    // The first prefix must match in exact case, the second need not: "spellFire" passes,
    // "projectilespellFire" does not.
    return projectileType.starts_with("ProjectileSpell") || StartsWithIgnoringCase(projectileType, "SPELL");
}

bool LevelHelper::IsAreaProjectile(std::string_view projectileType) {
    // With the length fixed at 4, the prefix test becomes a whole-name comparison, so "Area1"
    // fails.
    return projectileType.size() == 4 && StartsWithIgnoringCase(projectileType, "AREA");
}

// ---- mounting and the current location ----

std::string LevelHelper::GetEquipmentMountPoint(const GameCardEquipment& equip) {
    return equip.EquipmentCategory == ZTConsts::EquipCategories::Shield ? "LShield" : "RHand";
}

std::shared_ptr<GameLocationInfo> LevelHelper::GetCurrentGameScene() {
    // Before a slot exists there is no location id to look up.
    if (!ZTContext::Slot) return nullptr;
    return QuestsHelper::GetLocationById(ZTContext::Slot->LocationId);
}

}  // namespace kvl
