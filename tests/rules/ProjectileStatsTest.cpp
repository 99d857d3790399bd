/*
 * Checks the small yes-or-no tests that combat and card rules ask of projectiles and equipment
 * cards. The first two tests run tables: each row gets a freshly built ProjectileStats with a
 * single field set, so no row can influence the next. The last test builds two cards by hand and
 * sets just the fields its expectations need, leaving the rest at their defaults.
 */
#include <gtest/gtest.h>

#include "data/characters/CharStats.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/combat/ProjectileStats.h"

namespace kvl {
namespace {

using Specials = ZTConsts::ProjectileSpecials;

// Guards the projectile names the level rules recognise: prefixes in any case, and no projectile at all.
TEST(ProjectileStatsTest, ArrowsAndBulletsByTemplateName) {
    struct Case {
        const char* type;
        bool arrow;
        bool arrowOrBullet;
    };
    // An arrow also counts as arrow-or-bullet, but a bullet is not an arrow. "Arro" is one letter
    // short of the prefix and must fail both.
    const Case cases[] = {{"ArrowStd", true, true},
                          {"arrowfire", true, true},
                          {"BulletPistol", false, true},
                          {"BULLETsniper", false, true},
                          {"RocketMissileOrange", false, false},
                          {"Arro", false, false},
                          {"", false, false}};
    for (const auto& c : cases) {
        ProjectileStats stats;
        stats.ProjectileType = c.type;
        // The streamed type names the failing row, as the loop sets no trace.
        EXPECT_EQ(stats.IsArrow(), c.arrow) << c.type;
        EXPECT_EQ(stats.IsArrowOrBullet(), c.arrowOrBullet) << c.type;
    }
}

// Guards the shape predicates over every special.
TEST(ProjectileStatsTest, ShapesBySpecial) {
    struct Case {
        Specials special;
        bool area;
        bool granade;
        bool line;
        bool areaOrLine;
    };
    // GranadeStatic counts as an area and not as a granade, while both cones count as lines. The
    // last column is true exactly when area or line is.
    const Case cases[] = {
        {Specials::None, false, false, false, false},        {Specials::Area, true, false, false, true},
        {Specials::Cone, false, false, true, true},          {Specials::Line, false, false, true, true},
        {Specials::ConeLarge, false, false, true, true},     {Specials::Granade, false, true, false, false},
        {Specials::GranadeStatic, true, false, false, true},
    };
    for (const auto& c : cases) {
        ProjectileStats stats;
        stats.ProjectileSpecial = c.special;
        EXPECT_EQ(stats.IsArea(), c.area) << EnumName(c.special);
        EXPECT_EQ(stats.IsGranade(), c.granade) << EnumName(c.special);
        EXPECT_EQ(stats.IsLine(), c.line) << EnumName(c.special);
        EXPECT_EQ(stats.IsAreaOrLine(), c.areaOrLine) << EnumName(c.special);
    }
}

// Guards the card's kind tests that read its category, sub-category, projectile and required attributes.
TEST(ProjectileStatsTest, CardKindTests) {
    GameCardEquipment bow;
    bow.EquipmentSubCategory = ZTConsts::EquipSubCategories::Bow;
    bow.RangedStats.ProjectileStats.ProjectileType = "ArrowStd";
    bow.RequiredStats.Dex = 12;
    bow.TotalVariants = 7;
    bow.MaxPurchasableVariants = 5;
    EXPECT_TRUE(bow.IsBow() && bow.IsRanged() && bow.IsWeaponOrFirearm());
    EXPECT_FALSE(bow.IsFirearm());
    // 7 variants less 5 purchasable ones leave 2.
    EXPECT_EQ(bow.SpecialVariants(), 2);
    // Default stats must fall short of the required 12, yet reach it with two user points, so
    // changing the CharStats defaults can break this pair.
    CharStats stats;
    EXPECT_FALSE(bow.IsEquippableBy(stats));
    stats.UserDex = 2;
    EXPECT_TRUE(bow.IsEquippableBy(stats));

    GameCardEquipment gun;
    gun.EquipmentCategory = ZTConsts::EquipCategories::Firearm;
    gun.Rarity = ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly;
    EXPECT_TRUE(gun.IsFirearm() && gun.IsWeaponOrFirearm() && gun.IsSpecialVariant());
    EXPECT_FALSE(gun.IsRanged());
    // Only the category changes on the same card, so the result must follow it.
    gun.EquipmentCategory = ZTConsts::EquipCategories::Shield;
    EXPECT_FALSE(gun.IsWeaponOrFirearm());
}

}  // namespace
}  // namespace kvl
