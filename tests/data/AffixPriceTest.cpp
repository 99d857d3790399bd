#include <string>

#include <gtest/gtest.h>

#include "data/cards/GameCardEquipmentHelper.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipmentAffixesTypes;

// Guards against a price factor or a rounding step that drifts from the price list of the shops.
TEST(AffixPriceTest, PricesByFactorAndTier) {
    struct Row {
        T type;         // one type of each gold factor
        int prices[7];  // tiers 0 to 6
    };
    const Row rows[] = {
        {T::movspeed_pct, {0, 400, 1600, 3600, 6400, 10000, 14400}},  // 0.8
        {T::dodge_pct, {0, 500, 2000, 4500, 8000, 12500, 18000}},     // 1.0
        {T::strengthV, {0, 600, 2400, 5400, 9600, 15000, 21600}},     // 1.2
        {T::lifeleech, {0, 700, 2800, 6300, 11200, 17500, 25200}},    // 1.4
        {T::none, {0, 400, 1600, 3600, 6400, 10000, 14400}},          // outside 1 to 30
        {static_cast<T>(31), {0, 400, 1600, 3600, 6400, 10000, 14400}},
    };
    for (const Row& row : rows) {
        for (int tier = 0; tier <= 6; ++tier) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(row.type) << " tier " << tier);
            EXPECT_EQ(GameCardEquipmentHelper::GetAffixGoldCost(row.type, tier), row.prices[tier]);
        }
    }
}

// Guards against a type priced with another type's factor: the tier-1 price of each type is its factor × 500.
TEST(AffixPriceTest, EveryTypeHasItsOwnFactor) {
    const int tier1[31] = {400,                                                // none
                           700, 500, 500, 600, 700, 600, 600, 600, 600, 600,   // 1-10
                           600, 500, 500, 600, 600, 600, 600, 500, 500, 500,   // 11-20
                           700, 700, 400, 400, 400, 700, 400, 400, 500, 500};  // 21-30
    for (int type = 0; type <= 30; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(GameCardEquipmentHelper::GetAffixGoldCost(static_cast<T>(type), 1), tier1[type]);
    }
}

// Guards against a type in the wrong exclusive group, which would let a card carry two of a kind.
TEST(AffixPriceTest, ExclusiveGroups) {
    for (int value = 0; value <= 31; ++value) {
        const T type = static_cast<T>(value);
        std::string expected;
        if (type == T::dmg_pct || type == T::dmgV_pct) expected = "dmg";
        if (value >= 6 && value <= 9) expected = "eledmg";
        if (type == T::lifeleech || type == T::manaleech) expected = "leech";
        EXPECT_EQ(GameCardEquipmentHelper::GetAffixGroup(type), expected) << value;
    }
}

}  // namespace
}  // namespace kvl
