#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/GameRandom.h"
#include "core/context/ZTGameContext.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStats.h"
#include "rules/cards/GameCardEquipment.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipCardTypes;
using H = GameCardEquipmentHelper;

CharStats Attributes(int str, int dex, int intel) {
    CharStats stats;
    stats.UserStr = str - CharStats::BaseStr;
    stats.UserDex = dex - CharStats::BaseDex;
    stats.UserInt = intel - CharStats::BaseInt;
    return stats;
}

struct EquippableCase {
    const char* label;
    T type;
    int variant;
    int equipLevel;
    int heroLevel;
    int str, dex, intel;
    bool expected;
};

// Guards against the order of the steps (variant shortcuts before the level test, rings by level only,
// everything unlisted always wearable) and against the attribute threshold rounding halves to even.
TEST(PickerTest, IsEquippableCases) {
    const EquippableCase cases[] = {
        {"starter axe needs nothing", T::FantasyAxe1H, 2, 30, 1, 10, 10, 10, true},
        {"variant 3 at level 5 wants level 5 and 18 strength", T::FantasyAxe1H, 3, 5, 5, 18, 10, 10, true},
        {"one strength short", T::FantasyAxe1H, 3, 5, 5, 17, 10, 10, false},
        {"one level short", T::FantasyAxe1H, 3, 5, 4, 99, 10, 10, false},
        {"starter shield", T::FantasyShield, 1, 50, 1, 10, 10, 10, true},
        {"shield variant 3", T::FantasyShield, 3, 3, 3, 15, 10, 10, false},
        {"shield variant 3, 16 strength", T::FantasyShield, 3, 3, 3, 16, 10, 10, true},
        {"bow 2.5 rounds up to 3", T::FantasyBow, 3, 2, 2, 10, 12, 10, false},
        {"bow with 13 dexterity", T::FantasyBow, 3, 2, 2, 10, 13, 10, true},
        {"bow reads dexterity, not strength", T::FantasyBow, 3, 2, 2, 99, 10, 99, false},
        {"staff reads intelligence", T::FantasyStaff1H, 4, 3, 3, 10, 10, 14, true},
        {"katana has no variant shortcut", T::SamuraiKatana1H, 1, 5, 4, 99, 99, 99, false},
        {"katana at its level", T::SamuraiKatana1H, 1, 5, 5, 17, 10, 10, true},
        {"western axe variant 1", T::WesternAxe1H, 1, 30, 1, 10, 10, 10, true},
        {"western axe variant 2", T::WesternAxe1H, 2, 30, 1, 10, 10, 10, false},
        {"western spear variant 2 at its level", T::WesternSpear2H, 2, 3, 3, 13, 10, 10, true},
        {"western sword: no shortcut", T::WesternSwordDirty1H, 1, 12, 11, 99, 99, 99, false},
        {"western bow: no shortcut", T::WesternBow, 1, 17, 17, 10, 34, 10, true},
        {"pirate spear 1.3", T::PirateSpear2H, 1, 4, 4, 14, 10, 10, true},
        {"ring above the hero's level", T::Accessories, 1, 8, 7, 99, 99, 99, false},
        {"ring at the hero's level", T::Accessories, 9, 8, 8, 10, 10, 10, true},
        {"belt at the hero's level", T::Belt, 4, 10, 10, 10, 10, 10, true},
        {"belt above the hero's level", T::Belt, 1, 11, 10, 10, 10, 10, false},
        {"heavy body", T::BodyHeavy, 1, 3, 3, 15, 10, 10, true},
        {"heavy body short", T::BodyHeavy, 1, 3, 3, 14, 10, 10, false},
        {"light boots 0.5", T::BootsLight, 1, 4, 4, 10, 12, 10, true},
        {"magic back 2.5", T::BackMagic, 1, 2, 2, 10, 10, 12, false},
        {"firearm below its level", T::ModernPistol, 4, 27, 1, 10, 10, 10, true},
        {"enemy weapon", T::FantasyEnemyGoblinAxe1H, 3, 50, 1, 10, 10, 10, true},
        {"bare hands", T::Unarmed, 1, 50, 1, 10, 10, 10, true},
        {"type without a row", T::ModernMachinegun, 1, 50, 1, 10, 10, 10, true},
    };
    for (const EquippableCase& c : cases) {
        EXPECT_EQ(H::IsEquippable(c.type, c.variant, c.equipLevel, c.heroLevel, Attributes(c.str, c.dex, c.intel)),
                  c.expected)
            << c.label;
    }
}

// Guards against the equippability table drifting from the tables' own required attributes: for every type
// and a spread of levels, exactly the card's requirement passes and one point less fails.
TEST(PickerTest, IsEquippableAgreesWithTheCardsRequirement) {
    for (const auto& entry : EnumEntries<T>()) {
        for (int level : {1, 2, 3, 4, 7, 12, 25, 40}) {
            const GameCardEquipment card(entry.value, 3, level);
            const StdStats& required = card.RequiredStats;
            const CharStats exact =
                Attributes(std::max(10, required.Str), std::max(10, required.Dex), std::max(10, required.Int));
            EXPECT_TRUE(H::IsEquippable(entry.value, 3, level, level, exact)) << entry.name << " level " << level;
            if (required.Str > 10 || required.Dex > 10 || required.Int > 10) {
                const CharStats short_ = Attributes(std::max(10, required.Str - 1), std::max(10, required.Dex - 1),
                                                    std::max(10, required.Int - 1));
                EXPECT_FALSE(H::IsEquippable(entry.value, 3, level, level, short_)) << entry.name << " level " << level;
            }
        }
    }
}

// Guards against a type missing from the any-variant list, or one added to it.
TEST(PickerTest, CanUseAnyVariantList) {
    const std::set<T> listed = {T::FantasySpear2H,
                                T::SamuraiSpear2H,
                                T::WesternSwordDirty1H,
                                T::WesternSwordClean1H,
                                T::FantasyEnemyGoblinSword1H,
                                T::FantasyEnemyGoblinAxe1H,
                                T::FantasyEnemyGoblinShield,
                                T::FantasyEnemySkeletonAxe1H,
                                T::ModernEnemyGangMelee,
                                T::PostApoEnemyZombieMelee,
                                T::SciFiEnemySciFiSword1H,
                                T::SciFiEnemySciFiAxe1H,
                                T::SciFiEnemySciFiAxe2H,
                                T::SciFiEnemySciFiHammer2H,
                                T::FantasyEnemyCampGoblinBow,
                                T::FantasyEnemyCampGoblinAxe1H};
    for (const auto& entry : EnumEntries<T>()) {
        EXPECT_EQ(H::CanUseAnyVariant(entry.value), listed.count(entry.value) == 1) << entry.name;
    }
    EXPECT_FALSE(H::CanUseAnyVariant(static_cast<T>(-1)));
}

// Seeds the shared generator with its own seed; the guard puts the fixed one back afterwards.
class SeededPickerTest : public testing::StateGuardTest {
protected:
    static constexpr std::uint64_t Seed = 20240611;

    SeededPickerTest() { ZTGameContext::Seed(Seed); }

    // The first draws of the seed, for replaying what the picker must have drawn.
    static std::vector<int> Draws(std::initializer_list<int> bounds) {
        GameRandom replay(Seed);
        std::vector<int> draws;
        for (int bound : bounds) draws.push_back(replay.Next(bound));
        return draws;
    }
};

// Guards against the level walk going the wrong way, returning a 0-based position, or drawing a random
// variant when a level fits.
TEST_F(SeededPickerTest, VariantByLevelTakesTheHighestReached) {
    struct Case {
        T type;
        int level;
        int expected;
    };
    const Case cases[] = {
        {T::FantasyAxe1H, 1, 1},   {T::FantasyAxe1H, 2, 1},   {T::FantasyAxe1H, 3, 2},    {T::FantasyAxe1H, 4, 2},
        {T::FantasyAxe1H, 38, 19}, {T::FantasyAxe1H, 39, 20}, {T::FantasyAxe1H, 500, 20}, {T::ModernPistol, 27, 4},
        {T::ModernPistol, 22, 2},  {T::BodyHeavy, 37, 10},    {T::Accessories, 2, 3},     {T::Accessories, 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(H::GetEquipmentVariantByEquipmentLevel(c.type, c.level), c.expected)
            << EnumName(c.type) << " level " << c.level;
    }
    EXPECT_EQ(ZTGameContext::Rnd.Next(1000), Draws({1000})[0]);
}

// Guards against a level below every entry, or a type without levels, not falling back to one random
// variant over the whole variant count.
TEST_F(SeededPickerTest, VariantByLevelFallsBackToARandomVariant) {
    const std::vector<int> draws = Draws({6, 4, 1000});
    EXPECT_EQ(H::GetEquipmentVariantByEquipmentLevel(T::ModernPistol, 10), 1 + draws[0]);             // levels from 19
    EXPECT_EQ(H::GetEquipmentVariantByEquipmentLevel(T::FantasyEnemyGoblinAxe1H, 30), 1 + draws[1]);  // none
    EXPECT_EQ(ZTGameContext::Rnd.Next(1000), draws[2]);
}

// Guards against a draw for a type with a single variant or none (armour) and against a draw over the wrong
// range; every variant of a many-variant type must be reachable.
TEST_F(SeededPickerTest, RandomVariantDrawsOnceOverTheVariantCount) {
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::BodyHeavy), 1);
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::Unarmed), 1);
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::SciFiTurret1), 1);
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::ModernMachinegun), 1);
    const std::vector<int> draws = Draws({25, 2, 1000});
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::FantasyAxe1H), 1 + draws[0]);
    EXPECT_EQ(H::GetEquipmentVariantRandom(T::SamuraiKatana1H), 1 + draws[1]);
    EXPECT_EQ(ZTGameContext::Rnd.Next(1000), draws[2]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int variant = H::GetEquipmentVariantRandom(T::PostApoEnemyZombieMelee);
        ASSERT_GE(variant, 1);
        ASSERT_LE(variant, 8);
        seen.insert(variant);
    }
    EXPECT_EQ(seen.size(), 8u);
}

// Guards against the variant count of armour or of types without a row reading anything but 0.
TEST(PickerTest, TotalVariantsCount) {
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::FantasyAxe1H), 25);
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::ModernRifle), 10);
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::PostApoEnemyZombieMelee), 8);
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::FantasyGolemTrunk), 1);
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::Accessories), 0);
    EXPECT_EQ(H::GetEquipmentTotalVariantsCount(T::PostApoMachinegun), 0);
}

// Guards against the pistol test reading the category, or null not being handled.
TEST(PickerTest, WeaponHasIKRotationForAllButPistols) {
    EXPECT_FALSE(H::WeaponHasIKRotation(std::shared_ptr<GameCardEquipment>()));
    EXPECT_FALSE(H::WeaponHasIKRotation(nullptr));
    for (T pistol : {T::ModernPistol, T::PostApoPistol, T::SciFiPistol, T::PiratePistol}) {
        EXPECT_FALSE(H::WeaponHasIKRotation(std::make_shared<GameCardEquipment>(pistol))) << EnumName(pistol);
    }
    for (T other : {T::ModernRevolver, T::Unarmed, T::ModernRifle, T::FantasyShield, T::FantasyBow}) {
        EXPECT_TRUE(H::WeaponHasIKRotation(std::make_shared<GameCardEquipment>(other))) << EnumName(other);
    }
}

}  // namespace
}  // namespace kvl
