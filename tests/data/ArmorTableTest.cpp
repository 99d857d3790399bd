#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/GameCardEquipment.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipCardTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;

// Guards against the armour formula rounding halves to even, forming the product in double, or dropping
// the doubled level term: the values of five factors at seven levels.
TEST(ArmorTableTest, ArmourByFactorAndLevel) {
    struct Series {
        T type;  // the type carries the factor
        int expected[7];
    };
    const int levels[] = {1, 2, 3, 5, 10, 20, 50};
    const Series series[] = {
        {T::BodyHeavy, {20, 24, 28, 36, 56, 96, 216}},  // 2
        {T::BodyLight, {16, 19, 22, 29, 45, 77, 173}},  // 1.6
        {T::GlovesHeavy, {8, 9, 11, 14, 21, 36, 81}},   // 0.75
        {T::BootsLight, {4, 4, 5, 6, 10, 17, 38}},      // 0.35
        {T::ShouldersLight, {3, 3, 4, 5, 7, 12, 27}},   // 0.25
    };
    for (const Series& s : series) {
        for (std::size_t i = 0; i < std::size(levels); ++i) {
            EXPECT_EQ(GameCardEquipment(s.type, 1, levels[i]).Effects.Armor, s.expected[i])
                << EnumName(s.type) << " level " << levels[i];
        }
    }
}

// Guards against an armour piece requiring the wrong attribute, or anything but 10 at level 1, and against
// the requirement not growing with the level.
TEST(ArmorTableTest, RequiredAttributeBySubCategory) {
    for (int value = static_cast<int>(T::BodyHeavy); value <= static_cast<int>(T::ShouldersLight); ++value) {
        const T type = static_cast<T>(value);
        const GameCardEquipment card(type, 1, 1);
        const StdStats& required = card.RequiredStats;
        SCOPED_TRACE(EnumName(type));
        switch (card.EquipmentSubCategory) {
            case Sub::Heavy:
                EXPECT_EQ(required.Str, 10);
                EXPECT_EQ(required.Dex + required.Int, 0);
                break;
            case Sub::Light:
                EXPECT_EQ(required.Dex, 10);
                EXPECT_EQ(required.Str + required.Int, 0);
                break;
            case Sub::Magic:
                EXPECT_EQ(required.Int, 10);
                EXPECT_EQ(required.Str + required.Dex, 0);
                break;
            default:
                ADD_FAILURE() << "not an armour sub-category";
        }
    }
    EXPECT_EQ(GameCardEquipment(T::BodyHeavy, 1, 5).RequiredStats.Str, 20);   // 10 + 4 * 2.5
    EXPECT_EQ(GameCardEquipment(T::BootsLight, 1, 4).RequiredStats.Dex, 12);  // 10 + 1.5, away from zero
    EXPECT_EQ(GameCardEquipment(T::BackMagic, 1, 2).RequiredStats.Int, 13);   // 10 + 2.5, away from zero
    const GameCardEquipment belt(T::Belt, 1, 9);
    EXPECT_EQ(belt.RequiredStats.Str + belt.RequiredStats.Dex + belt.RequiredStats.Int, 0);
}

// Collects the debug error lines written while it lives.
class ArmorPartTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    ArmorPartTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    ~ArmorPartTest() override { token_.Unsubscribe(); }

    std::vector<std::string> errors;

private:
    EventToken token_;
};

// Guards against the part list read from the wrong end or with an off-by-one, and against a variant outside
// the list failing instead of showing the first part with the report.
TEST_F(ArmorPartTest, ModelPartByVariantFallsBackToTheFirst) {
    const std::vector<int> parts = {2, 6, 8, 9, 13, 11, 5, 10, 7, 3, 4};
    for (int variant = 1; variant <= 11; ++variant) {
        const GameCardEquipment card(T::HeadHeavy, variant, 1);
        EXPECT_EQ(card.ModularPartVariant, parts[static_cast<std::size_t>(variant - 1)]) << variant;
        EXPECT_EQ(card.ModularPartName, "Chr_Head_No_Elements_SEX_NN");
    }
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(GameCardEquipment(T::HeadHeavy, 12, 1).ModularPartVariant, 2);
    EXPECT_EQ(GameCardEquipment(T::HeadHeavy, 0, 1).ModularPartVariant, 2);
    EXPECT_EQ(GameCardEquipment(T::Accessories, -3, 1).ModularPartVariant, 2);
#if !defined(KVL2_RELEASE) || !KVL2_RELEASE
    ASSERT_GE(errors.size(), 3u);
    EXPECT_EQ(errors[0], "ATTENTION! Equip type: HeadHeavy Variant index: 12 doesn't exist! Using first variant.");
    EXPECT_EQ(errors[1], "ATTENTION! Equip type: HeadHeavy Variant index: 0 doesn't exist! Using first variant.");
    EXPECT_EQ(errors[2], "ATTENTION! Equip type: Accessories Variant index: -3 doesn't exist! Using first variant.");
#endif
}

// Guards against the belt's inventory bonus or the ring's affix capacity taken from the level instead of
// the variant, the capacity rounded instead of truncated, or its cap of 5 missing.
TEST(ArmorTableTest, BeltAndRingExtrasFollowTheVariant) {
    EXPECT_EQ(GameCardEquipment(T::Belt, 4, 30).Effects.IncreaseInventorySize, 12);
    EXPECT_EQ(GameCardEquipment(T::Belt, 1, 1).Effects.IncreaseInventorySize, 3);
    EXPECT_EQ(GameCardEquipment(T::Belt, 4, 30).Effects.MaxAffixes, 0);

    const int expected[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    for (int variant = 1; variant <= 12; ++variant) {
        const GameCardEquipment ring(T::Accessories, variant, 40);
        EXPECT_EQ(ring.Effects.MaxAffixes, expected[variant - 1]) << "variant " << variant;
        EXPECT_EQ(ring.Effects.IncreaseInventorySize, 0);
        EXPECT_EQ(ring.Effects.Armor, 0);
    }
    EXPECT_EQ(GameCardEquipment(T::Accessories).VariantsLevels, (std::vector<int>{1, 1, 1, 3, 5, 8, 15, 24, 33, 39}));
    EXPECT_EQ(GameCardEquipment(T::Belt).EquipmentCategory, Cat::Belt);
    EXPECT_EQ(GameCardEquipment(T::Accessories).EquipmentCategory, Cat::Accessories);
}

// Guards against the armour table touching weapons (a shield keeps the weapon table's armour) or writing
// variant counts of its own.
TEST(ArmorTableTest, WeaponsAreLeftToTheWeaponTable) {
    const GameCardEquipment shield(T::FantasyShield, 1, 20);
    EXPECT_EQ(shield.Effects.Armor, 7);
    EXPECT_EQ(shield.ModularPartVariant, 0);
    EXPECT_TRUE(shield.ModularPartName.empty());
    EXPECT_EQ(GameCardEquipment(T::BodyMagic).TotalVariants, 0);
    EXPECT_EQ(GameCardEquipment(T::HeadHeavy).MaxPurchasableVariants, 11);
}

// Guards against an index map shifted by one, read past its end, or answering outside its range.
TEST(ArmorTableTest, BodyPartIndexMaps) {
    struct Case {
        int (*map)(int);
        int index;
        int expected;
    };
    const Case cases[] = {
        {GameCardEquipmentHelper::GetArmIndexByTorso, 1, 0},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 2, 3},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 3, 0},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 7, 10},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 27, 20},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 28, 3},
        {GameCardEquipmentHelper::GetArmIndexByTorso, 29, 0},
        {GameCardEquipmentHelper::GetArmIndexByTorso, INT_MIN, 0},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 5, 0},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 6, 5},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 13, 11},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 15, 1},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 25, 8},
        {GameCardEquipmentHelper::GetKneeIndexByHips, 26, 0},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, 1, 0},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, 2, 2},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, 14, 4},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, 18, 8},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, 19, 0},
        {GameCardEquipmentHelper::GetHandIndexByLowerArm, INT_MAX, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.map(c.index), c.expected) << "index " << c.index;
}

}  // namespace
}  // namespace kvl
