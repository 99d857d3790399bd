#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AffixTestSupport.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipmentAffixesTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;
using testing::CardOfKind;
using testing::FindSeed;

class AffixRollTest : public testing::CatalogueGameTest {};

std::shared_ptr<EquipmentAffix> Affix(T type, int level = 1, int value = 1) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Level = level;
    affix->Value = value;
    return affix;
}

// Guards against a roll that touches the card or consumes draws when no hero is loaded.
TEST_F(AffixRollTest, WithoutAHeroTheCardAndTheGeneratorStayAsTheyWere) {
    SetHeroLevel(std::nullopt);
    GameCardEquipment card = CardOfKind(Cat::Weapon, Sub::Sword1H, 40);
    card.SuffixesSlots = 7;
    card.Suffixes.push_back(Affix(T::lifeV));

    ZTGameContext::Seed(5);
    GameCardEquipmentHelper::InitEquipmentAffixes(card, 3, 3);

    EXPECT_EQ(card.SuffixesSlots, 7);
    ASSERT_EQ(card.Suffixes.size(), 1u);
    EXPECT_EQ(card.Suffixes[0]->Type, T::lifeV);
    GameRandom fresh(5);
    EXPECT_EQ(ZTGameContext::Rnd.Next(), fresh.Next());
}

struct TierCase {
    int heroLevel;
    int total;  // weights of the hero's band; the draw is 0 to total inclusive
    int r;
    int tier;
};

// Guards against wrong band edges (tested from the top), an off-by-one in the draw range or in the running sum,
// and a zero-weight tier that wins.
TEST_F(AffixRollTest, TierFollowsTheDrawAndTheHeroLevelBand) {
    const TierCase cases[] = {
        {7, 100, 0, 1},    {7, 100, 75, 1},   {7, 100, 76, 2},   {7, 100, 100, 2},  {1, 100, 21, 1},  {8, 85, 20, 1},
        {8, 85, 21, 2},    {8, 85, 80, 2},    {8, 85, 81, 3},    {8, 85, 85, 3},    {17, 85, 21, 2},  {18, 90, 5, 1},
        {18, 90, 6, 2},    {18, 90, 26, 3},   {18, 90, 86, 4},   {29, 90, 0, 1},    {30, 115, 0, 2},  {30, 115, 10, 2},
        {30, 115, 11, 3},  {30, 115, 51, 4},  {30, 115, 111, 5}, {39, 115, 115, 5}, {40, 115, 0, 3},  {40, 115, 11, 4},
        {40, 115, 111, 6}, {49, 115, 115, 6}, {50, 110, 0, 4},   {50, 110, 10, 4},  {50, 110, 11, 5}, {50, 110, 61, 6},
        {99, 110, 110, 6},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero level " << c.heroLevel << ", r " << c.r);
        const auto seed = FindSeed([&](GameRandom& g) { return g.Next(0, c.total + 1) == c.r; });
        ASSERT_TRUE(seed);
        SetHeroLevel(c.heroLevel);
        GameCardEquipment card = CardOfKind(Cat::Weapon, Sub::Sword1H, 40);
        ZTGameContext::Seed(*seed);
        GameCardEquipmentHelper::InitEquipmentAffixes(card, 1, 1);
        ASSERT_EQ(card.Suffixes.size(), 1u);
        EXPECT_EQ(card.Suffixes[0]->Level, c.tier);
    }
}

// Guards against a second affix of a type or of a group ("dmg", "eledmg", "leech"), against tiers that differ
// within one roll, and against slots that are filled once the candidates have run out.
TEST_F(AffixRollTest, OneRollNeverRepeatsATypeOrAGroup) {
    const std::map<T, std::string> groupOf = {
        {T::dmg_pct, "dmg"},          {T::dmgV_pct, "dmg"},       {T::firedmgV_pct, "eledmg"},
        {T::lightdmgV_pct, "eledmg"}, {T::icedmgV_pct, "eledmg"}, {T::poisondmgV_pct, "eledmg"},
        {T::lifeleech, "leech"},      {T::manaleech, "leech"},
    };
    SetHeroLevel(25);
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        ZTGameContext::Seed(seed);
        // 19 types of which 8 fall into three groups: 14 can be rolled, the other 5 slots stay empty.
        GameCardEquipment sword = CardOfKind(Cat::Weapon, Sub::Sword1H, 40);
        GameCardEquipmentHelper::InitEquipmentAffixes(sword, 19, 19);
        EXPECT_EQ(sword.SuffixesSlots, 19);
        ASSERT_EQ(sword.Suffixes.size(), 14u);
        std::set<T> types;
        std::multiset<std::string> groups;
        for (const auto& affix : sword.Suffixes) {
            EXPECT_TRUE(types.insert(affix->Type).second);
            EXPECT_EQ(affix->Level, sword.Suffixes[0]->Level);
            if (auto it = groupOf.find(affix->Type); it != groupOf.end()) groups.insert(it->second);
        }
        EXPECT_EQ(groups, (std::multiset<std::string>{"dmg", "eledmg", "leech"}));

        // Two affixes: whatever the first one is, the second is of neither its type nor its group.
        GameCardEquipment two = CardOfKind(Cat::Weapon, Sub::Sword1H, 40);
        GameCardEquipmentHelper::InitEquipmentAffixes(two, 2, 2);
        ASSERT_EQ(two.Suffixes.size(), 2u);
        EXPECT_NE(two.Suffixes[0]->Type, two.Suffixes[1]->Type);
        const std::string g0 = GameCardEquipmentHelper::GetAffixGroup(two.Suffixes[0]->Type);
        if (!g0.empty()) {
            EXPECT_NE(g0, GameCardEquipmentHelper::GetAffixGroup(two.Suffixes[1]->Type));
        }
    }
}

struct ValueCase {
    Cat category;
    Sub sub;
    int candidates;  // size of the kind's allowed list
    int index;       // the picked type's position in it
    T type;
    int min, max;  // the type's tier-1 range
    int drawn;
    int damage, armor;
    int stored;
};

// Guards against the draw order (tier, candidate, value), a value range that leaves out its maximum, and flat
// damage and armour shares rounded other than halves to even.
TEST_F(AffixRollTest, FlatSharesOfDamageAndArmourRoundHalvesToEven) {
    const ValueCase cases[] = {
        {Cat::Weapon, Sub::Sword1H, 19, 2, T::dmgV_pct, 5, 10, 10, 25, 0, 2},         // 2.5
        {Cat::Weapon, Sub::Sword1H, 19, 2, T::dmgV_pct, 5, 10, 10, 35, 0, 4},         // 3.5
        {Cat::Weapon, Sub::Sword1H, 19, 4, T::firedmgV_pct, 5, 10, 5, 30, 0, 2},      // 1.5
        {Cat::Weapon, Sub::Sword1H, 19, 0, T::dmg_pct, 5, 10, 7, 25, 0, 7},           // a percentage stays
        {Cat::Shield, Sub::Shield, 7, 0, T::armorV_pct, 15, 20, 17, 0, 50, 8},        // 8.5
        {Cat::Shield, Sub::Shield, 7, 1, T::armorV_pct_magic, 15, 20, 15, 0, 50, 8},  // 7.5
        {Cat::Shield, Sub::Shield, 7, 2, T::lifeV, 100, 150, 150, 0, 50, 150},
    };
    SetHeroLevel(1);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " drawn " << c.drawn);
        const auto seed = FindSeed([&](GameRandom& g) {
            return g.Next(0, 101) <= 75 && g.Next(0, c.candidates) == c.index && g.Next(c.min, c.max + 1) == c.drawn;
        });
        ASSERT_TRUE(seed);
        GameCardEquipment card = CardOfKind(c.category, c.sub, c.damage, c.armor);
        ZTGameContext::Seed(*seed);
        GameCardEquipmentHelper::InitEquipmentAffixes(card, 1, 1);
        ASSERT_EQ(card.Suffixes.size(), 1u);
        EXPECT_EQ(card.Suffixes[0]->Type, c.type);
        EXPECT_EQ(card.Suffixes[0]->Level, 1);
        EXPECT_EQ(card.Suffixes[0]->Value, c.stored);
        EXPECT_EQ(card.Suffixes[0]->EffectLength, 0.0f);
        EXPECT_FALSE(card.Suffixes[0]->AffixId.empty());
    }
}

// Guards against a lost effect length (or a comma-culture parse) and a stun range missing an end.
TEST_F(AffixRollTest, StunCarriesTheLengthOfItsTier) {
    const std::map<int, float> lengthByTier = {{1, 1.0f}, {2, 1.0f}, {3, 1.5f}, {4, 1.5f}, {5, 2.0f}, {6, 2.0f}};
    SetHeroLevel(20);
    std::set<int> tier3Values;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        ZTGameContext::Seed(seed);
        // An accessory with every slot filled always carries stun.
        GameCardEquipment ring = CardOfKind(Cat::Accessories, Sub::None);
        GameCardEquipmentHelper::InitEquipmentAffixes(ring, 18, 18);
        for (const auto& affix : ring.Suffixes) {
            if (affix->Type != T::stun_pct) {
                EXPECT_EQ(affix->EffectLength, 0.0f);
                continue;
            }
            EXPECT_EQ(affix->EffectLength, lengthByTier.at(affix->Level));
            if (affix->Level == 3) tier3Values.insert(affix->Value);
        }
    }
    ASSERT_FALSE(tier3Values.empty());
    EXPECT_EQ(*tier3Values.begin(), 5);
    EXPECT_EQ(*tier3Values.rbegin(), 10);
}

struct SlotCase {
    Cat category;
    Sub sub;
    int slots, toAssign;
    std::size_t affixes;
};

// Guards against affixes beyond the slots, affixes on kinds that carry none, and old affixes surviving.
TEST_F(AffixRollTest, SlotsCapTheAffixesAndKindsWithoutTypesStayEmpty) {
    const SlotCase cases[] = {
        {Cat::Weapon, Sub::Sword1H, 2, 5, 2}, {Cat::Weapon, Sub::Sword1H, 3, 1, 1},
        {Cat::Weapon, Sub::Sword1H, 4, 0, 0}, {Cat::Belt, Sub::None, 3, 3, 0},
        {Cat::Body, Sub::None, 2, 2, 0},      {Cat::Gloves, Sub::Magic, 2, 2, 0},
        {Cat::Boots, Sub::Light, 9, 9, 9},    {Cat::Shield, Sub::Shield, 8, 8, 7},
    };
    SetHeroLevel(12);
    ZTGameContext::Seed(3);
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.category) << " " << c.slots << "/" << c.toAssign);
        GameCardEquipment card = CardOfKind(c.category, c.sub, 10, 10);
        card.Suffixes.push_back(Affix(T::indistruct));
        GameCardEquipmentHelper::InitEquipmentAffixes(card, c.slots, c.toAssign);
        EXPECT_EQ(card.SuffixesSlots, c.slots);
        EXPECT_EQ(card.Suffixes.size(), c.affixes);
        for (const auto& affix : card.Suffixes) EXPECT_NE(affix->Type, T::indistruct);
    }
}

}  // namespace
}  // namespace kvl
