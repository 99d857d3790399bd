#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/GameRandom.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/texts/ZMonstersRes.h"
#include "core/texts/ZRes.h"
#include "data/characters/CharStatsHelper.h"
#include "support/StateGuard.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;

T Type(int number) { return static_cast<T>(number); }
V Variant(int number) { return static_cast<V>(number); }

// Monster and general texts written to a temporary assets folder in English, so that a name reads the same
// on every machine and the shipped texts never leak into the expectations. The files end without a line
// break, which the resource format would keep as part of the last text.
class CharNamesTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    CharNamesTest() {
        texts_.Write("Lang/AutoGen/zmonstersres.txt",
                     "char_FantasyGoblin=Goblin\n"
                     "char_FantasyCampGoblin=Camp Goblin\n"
                     "char_FantasyCampGoblin_warrior2=Goblin Brute\n"
                     "char_FantasyCampGoblin_chief=Goblin Chieftain\n"
                     "char_ModernGangBadGuys=Gang Member\n"
                     "char_ModernGangBadGuys_wizard=Gang Hacker\n"
                     "char_FantasyIceGoblin_chief=Ice Goblin Chief\n"
                     "char_FantasyTrollBoss=Troll King");
        texts_.Write("Lang/zres.txt",
                     "char_variant_warrior=Warrior\n"
                     "char_variant_ranger=Archer\n"
                     "char_variant_wizard=Shaman\n"
                     "char_variant_chief=Chief");
    }

    // Texts of neither resource: every key reads as itself.
    void WithoutTexts() {
        texts_.Write("Lang/AutoGen/zmonstersres.txt", "");
        texts_.Write("Lang/zres.txt", "");
    }

private:
    testing::TextAssetsFolder texts_;
};

struct NameCase {
    T type;
    V variant;
    const char* expected;
};

// Guards the key rules: which types add the variant's text, which choose their key by variant, that the random
// marker never adds a suffix, that a missing key shows itself and that a type without a key shows its member
// name (or its number when it is no member).
TEST_F(CharNamesTest, NameByKeyRule) {
    const NameCase cases[] = {
        {T::FantasyGoblin, V::ranger, "Goblin Archer"},
        {T::FantasyGoblin, V::chief, "Goblin Chief"},
        {T::FantasyGoblin, V::random, "Goblin"},
        {T::FantasyCampGoblin, V::warrior2, "Goblin Brute"},
        {T::FantasyCampGoblin, V::chief, "Goblin Chieftain"},
        {T::FantasyCampGoblin, V::chief2, "char_FantasyCampGoblin_chief2"},
        {T::FantasyCampGoblin, V::wizard, "Camp Goblin Shaman"},
        {T::FantasyCampGoblin, V::random, "Camp Goblin"},
        {T::FantasyDesertCreatures, V::warrior, "FantasyDesertCreatures"},
        {T::FantasyIceGoblin, V::ranger, "FantasyIceGoblin"},
        {T::FantasyIceGoblin, V::chief, "Ice Goblin Chief"},
        {T::ModernOfficeGuard, V::warrior, "ModernOfficeGuard"},
        {T::ModernOfficeGuard, V::chief, "ModernOfficeGuard"},
        {T::ModernGangBadGuys, V::wizard, "Gang Hacker"},
        {T::ModernGangBadGuys, V::warrior, "Gang Member"},
        {T::ModernGangBadGuys, V::random, "Gang Member"},
        {T::ModernGangBadGuys, V::ranger, "char_ModernGangBadGuys_ranger"},
        {T::SciFiWorldsAliens, V::warrior2, "char_SciFiWorldsAliens_warrior2"},
        {T::SciFiWorldsAliens, V::ranger, "char_SciFiWorldsAliens"},
        {T::PostApoWastelandGiant, V::ranger, "char_PostApoWastelandGiant_ranger"},
        {T::FantasyTrollBoss, V::ranger, "Troll King"},
        {T::WesternSoldier, V::warrior, "char_WesternSoldier Warrior"},
        {T::WesternSoldier, V::chief2, "char_WesternSoldier char_variant_chief2"},
        {T::FantasyVikingWarrior, Variant(0), "char_FantasyVikingWarrior char_variant_0"},
        {T::None, V::warrior, "None"},
        {Type(4), V::warrior, "4"},
        {Type(152), V::ranger, "152"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(CharStatsHelper::GetCharName(c.type, c.variant), c.expected)
            << EnumName(c.type) << " " << EnumName(c.variant);
}

// Guards the membership of the key groups: a type dropped from a list or put in the wrong one changes these
// counts (21 types plus the camp goblin add a suffix, 50 types plus three by-variant types fall back to their
// plain key, every other member shows its member name).
TEST_F(CharNamesTest, EveryTypeFallsInOneKeyGroup) {
    WithoutTexts();
    int withSuffix = 0, plainKey = 0, memberName = 0;
    for (const auto& entry : EnumEntries<T>()) {
        const std::string name = CharStatsHelper::GetCharName(entry.value, V::warrior);
        const std::string key = "char_" + std::string(entry.name);
        if (name == key + " char_variant_warrior")
            ++withSuffix;
        else if (name == key)
            ++plainKey;
        else if (name == entry.name)
            ++memberName;
        else
            ADD_FAILURE() << entry.name << " is named " << name;
    }
    EXPECT_EQ(withSuffix, 22);
    EXPECT_EQ(plainKey, 53);
    EXPECT_EQ(memberName, static_cast<int>(EnumCount<T>()) - 75);
}

struct VariantsCase {
    T type;
    std::vector<V> expected;
};

// Guards the variant lists: their order, the types with none (no row, shopkeepers, numbers that are no member)
// and the single warrior of every type the table does not name.
TEST(CharVariantsTest, VariantListsOfTypes) {
    const VariantsCase cases[] = {
        {T::FantasyGhost, {V::warrior, V::ranger}},
        {T::FantasyVikingWarrior, {V::warrior, V::ranger, V::wizard}},
        {T::FantasyBanditF, {V::warrior, V::ranger, V::wizard, V::chief}},
        {T::ModernGangBadGuys, {V::warrior, V::warrior2, V::ranger, V::wizard}},
        {T::SciFiSpaceSoldiers, {V::warrior, V::warrior2, V::wizard, V::ranger}},
        {T::FantasyCampGoblin, {V::warrior, V::warrior2, V::ranger, V::wizard, V::chief, V::chief2}},
        {T::FantasyFireCreatures, {V::warrior, V::ranger, V::wizard, V::chief, V::chief2}},
        {T::FantasyPolyNature1, {V::warrior, V::wizard, V::chief}},
        {T::FantasyPolyAnimals3, {V::warrior, V::chief}},
        {T::PostApoZombieLeader, {V::chief}},
        {T::FantasyVikingPeasant, {V::warrior}},
        {T::FantasyWarewolf, {V::warrior}},
        {T::ModernOfficeGuard, {}},
        {T::FantasyTownShopMagic, {}},
        {T::None, {}},
        {Type(-1), {}},
        {Type(4), {}},
        {Type(78), {}},
        {Type(152), {}},
    };
    for (const VariantsCase& c : cases)
        EXPECT_EQ(CharStatsHelper::GetCharacterVariants(c.type), c.expected) << EnumName(c.type);

    int none = 0, warriorOnly = 0, several = 0;
    for (const auto& entry : EnumEntries<T>()) {
        const auto variants = CharStatsHelper::GetCharacterVariants(entry.value);
        if (variants.empty())
            ++none;
        else if (variants == std::vector<V>{V::warrior})
            ++warriorOnly;
        else
            ++several;
    }
    EXPECT_EQ(none, 7);  // None and the six shopkeepers and bosses without a list
    EXPECT_EQ(warriorOnly, 80);
    EXPECT_EQ(several, 46);
}

// The first seed from which the generator's first roll of 0 to 100 is the given one.
std::uint64_t SeedForRoll(int roll) {
    static const std::array<std::uint64_t, 101> seeds = [] {
        std::array<std::uint64_t, 101> found{};
        int missing = 101;
        for (std::uint64_t seed = 1; missing > 0; ++seed) {
            GameRandom random(seed);
            const int first = random.Next(0, 101);
            if (found[first] == 0) {
                found[first] = seed;
                --missing;
            }
        }
        return found;
    }();
    return seeds[static_cast<std::size_t>(roll)];
}

// Seeds the shared generator so that its next roll of 0 to 100 is the given one.
class RandomVariantTest : public testing::StateGuardTest {
protected:
    // The variant drawn with that roll; fails unless exactly one roll was taken from the shared generator.
    static V DrawWithRoll(T type, int roll) {
        const std::uint64_t seed = SeedForRoll(roll);
        ZTGameContext::Seed(seed);
        const V variant = CharStatsHelper::GetCharacterRandomVariant(type);
        GameRandom reference(seed);
        reference.Next(0, 101);
        EXPECT_EQ(ZTGameContext::Rnd.Next(), reference.Next()) << EnumName(type) << " roll " << roll;
        return variant;
    }
};

struct RollCase {
    T type;
    int roll;
    V expected;
};

// Guards the band bounds (a roll equal to a bound belongs to the next band), the bands beyond the roll's range,
// and the one roll taken even for types whose variant is fixed.
TEST_F(RandomVariantTest, BandsOfRolls) {
    const RollCase cases[] = {
        {T::SciFiSpaceBase, 0, V::warrior2},
        {T::SciFiSpaceBase, 99, V::warrior2},
        {T::SciFiSpaceBase, 100, V::ranger},
        {T::SciFiSpaceTurrets, 99, V::ranger},
        {T::SciFiSpaceTurrets, 100, V::warrior},
        {T::SciFiSpaceSoldiers, 29, V::wizard},
        {T::SciFiSpaceSoldiers, 30, V::warrior2},
        {T::SciFiSpaceSoldiers, 100, V::warrior2},
        {T::FantasyVikingWarrior, 29, V::ranger},
        {T::FantasyVikingWarrior, 30, V::wizard},
        {T::FantasyVikingWarrior, 39, V::wizard},
        {T::FantasyVikingWarrior, 40, V::warrior},
        {T::FantasyCampGoblin, 44, V::wizard},
        {T::FantasyCampGoblin, 45, V::warrior},
        {T::ModernGangBadGuys, 34, V::warrior2},
        {T::ModernGangBadGuys, 35, V::ranger},
        {T::ModernGangBadGuys, 64, V::ranger},
        {T::ModernGangBadGuys, 65, V::warrior},
        {T::FantasyIceGoblin, 0, V::warrior2},
        {T::FantasyIceGoblin, 49, V::ranger},
        {T::FantasyIceGoblin, 69, V::wizard},
        {T::FantasyIceGoblin, 70, V::warrior},
        {T::FantasyDwarfWarrior, 24, V::ranger},
        {T::FantasyDwarfWarrior, 25, V::warrior},
        {T::FantasyIceAnimals, 19, V::warrior2},
        {T::FantasyIceAnimals, 59, V::wizard},
        {T::FantasyDarkFantasy, 60, V::warrior},
        {T::PostApoZombieLeader, 0, V::chief},
        {T::PostApoZombieLeader, 100, V::chief},
        {T::SciFiWorldsAliens, 0, V::warrior},
        {T::FantasyVikingPeasant, 5, V::warrior},
        {T::None, 0, V::warrior},
        {Type(152), 0, V::warrior},
    };
    for (const RollCase& c : cases)
        EXPECT_EQ(DrawWithRoll(c.type, c.roll), c.expected) << EnumName(c.type) << " roll " << c.roll;
}

// Guards the bands against a mistyped variant: whatever the roll, a type with a variant list draws one of its
// listed variants, and never the random marker.
TEST_F(RandomVariantTest, DrawsStayInTheVariantList) {
    for (const auto& entry : EnumEntries<T>()) {
        const auto variants = CharStatsHelper::GetCharacterVariants(entry.value);
        if (variants.empty()) continue;
        for (int roll = 0; roll <= 100; ++roll) {
            const V drawn = DrawWithRoll(entry.value, roll);
            EXPECT_NE(std::find(variants.begin(), variants.end(), drawn), variants.end())
                << entry.name << " roll " << roll << " drew " << EnumName(drawn);
        }
    }
}

}  // namespace
}  // namespace kvl
