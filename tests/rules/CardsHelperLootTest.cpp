#include <memory>

#include <gtest/gtest.h>

#include "core/context/GameRandom.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "rules/items/CardsHelper.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Cards = ZTConsts::EquipCardTypes;
using Rarities = ZTConsts::EquipRarities;

// A level-20 hero, so that the affix catalogue fills the slots it is given.
class CardsHelperLootTest : public testing::StateGuardTest {
protected:
    CardsHelperLootTest() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->Hero = std::make_shared<Hero>(true);
        ZTContext::Slot->Hero->CharLevel = 20;
    }
};

// Guards the slot and affix draws: the ranges by rarity and drop class, the narrower ranges of other armour,
// and the two draws in order (slots first, then affixes up to the slots).
TEST_F(CardsHelperLootTest, SlotsAndAffixesAreDrawnFromTheRarityRange) {
    struct Case {
        Cards type;
        Rarities rarity;
        bool class2, class3, class4;
        int slotsMin, slotsMax, affixesMin, affixesMax;
    };
    const Case cases[] = {
        {Cards::FantasySword1H, Rarities::A_EnemyDrop, false, false, false, 0, 1, 0, 2},
        {Cards::FantasySword1H, Rarities::A_EnemyDrop, true, false, false, 0, 2, 0, 1},
        {Cards::FantasySword1H, Rarities::A_EnemyDrop, false, true, false, 1, 2, 0, 1},
        {Cards::BodyHeavy, Rarities::A_EnemyDrop, false, false, true, 1, 3, 1, 2},
        {Cards::BodyHeavy, Rarities::D_ShopSpecialKelvarsOnly, false, false, false, 3, 4, 2, 4},
        {Cards::HeadHeavy, Rarities::C_ShopNormalGoldKelvars, false, false, false, 1, 2, 1, 2},
        {Cards::BootsLight, Rarities::E_ShopEnemyUnlockedGemsOnly, false, false, false, 4, 4, 4, 4},
        {Cards::HeadHeavy, Rarities::B_ShopNormalGoldOnly, false, false, false, 0, 2, 0, 2},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            auto card = std::make_shared<GameCardEquipment>(c.type, 1, 20, c.rarity);
            ZTGameContext::Seed(seed);
            CardsHelper::PrepareEquipmentAffixesByRarity(card, c.class2, c.class3, c.class4);
            GameRandom replay(seed);
            int slots = c.slotsMax >= 1 ? replay.Next(c.slotsMin, c.slotsMax + 1) : 0;
            int k = std::min(c.affixesMax, slots);
            int affixes = k >= 1 ? replay.Next(std::min(c.affixesMin, k), k + 1) : 0;
            SCOPED_TRACE(std::string(EnumName(c.type)) + " seed " + std::to_string(seed));
            EXPECT_EQ(card->SuffixesSlots, slots);
            EXPECT_EQ(card->Suffixes.size(), static_cast<std::size_t>(affixes));
        }
    }
}

// Guards the category overrides: belts never get affixes, accessories take their own count (one more for the
// gem rarity) and always at least one.
TEST_F(CardsHelperLootTest, BeltsAndAccessoriesFollowTheirOwnRule) {
    auto belt = std::make_shared<GameCardEquipment>(Cards::Belt, 1, 20, Rarities::E_ShopEnemyUnlockedGemsOnly);
    CardsHelper::PrepareEquipmentAffixesByRarity(belt, false, false, false);
    EXPECT_EQ(belt->SuffixesSlots, 0);
    EXPECT_TRUE(belt->Suffixes.empty());

    for (auto rarity : {Rarities::A_EnemyDrop, Rarities::E_ShopEnemyUnlockedGemsOnly}) {
        auto ring = std::make_shared<GameCardEquipment>(Cards::Accessories, 1, 20, rarity);
        const int expected = std::max(1, ring->Effects.MaxAffixes + (rarity == Rarities::E_ShopEnemyUnlockedGemsOnly));
        CardsHelper::PrepareEquipmentAffixesByRarity(ring, false, false, false);
        EXPECT_EQ(ring->SuffixesSlots, expected);
        EXPECT_EQ(ring->Suffixes.size(), static_cast<std::size_t>(expected));
    }
}

}  // namespace
}  // namespace kvl
