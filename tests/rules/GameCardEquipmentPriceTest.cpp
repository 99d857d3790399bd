#include <memory>

#include <gtest/gtest.h>

#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/math/Mathf.h"
#include "rules/cards/GameCardEquipment.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Rarities = ZTConsts::EquipRarities;
using Affix = ZTConsts::EquipmentAffixesTypes;

// A card priced from its own fields alone: no catalogue run.
GameCardEquipment PricedCard(Rarities rarity, int level, float costFactor, int slots = 0) {
    GameCardEquipment card;
    card.Rarity = rarity;
    card.EquipLevel = level;
    card.CostFactor = costFactor;
    card.SuffixesSlots = slots;
    return card;
}

std::shared_ptr<EquipmentAffix> MakeAffix(Affix type, int level, int value) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Level = level;
    affix->Value = value;
    return affix;
}

struct PriceCase {
    const char* what;
    Rarities rarity;
    int level;
    float costFactor;
    int slots;
    int gold;
    int kelvars;
    int gems;
};

// Guards each rarity's currencies and the gold steps: the curve floored to 50, the truncated factor, 5 % per
// slot on the integer product, and the final rounding down to 50 that spares prices of 50 or less.
TEST(GameCardEquipmentPriceTest, PricesFollowRarityAndLevel) {
    const PriceCase cases[] = {
        {"level-1 shop card", Rarities::B_ShopNormalGoldOnly, 1, 1.0f, 0, 300, 0, 0},
        {"enemy drop", Rarities::A_EnemyDrop, 1, 1.0f, 0, 300, 0, 0},
        {"level 2: 974.7 floored to 950", Rarities::B_ShopNormalGoldOnly, 2, 1.0f, 0, 950, 0, 0},
        {"gold and kelvars", Rarities::C_ShopNormalGoldKelvars, 1, 1.0f, 0, 200, 5, 0},
        {"kelvars at least 1", Rarities::D_ShopSpecialKelvarsOnly, 1, 0.01f, 0, 0, 1, 0},
        {"kelvars truncated", Rarities::D_ShopSpecialKelvarsOnly, 1, 0.5f, 0, 0, 12, 0},
        {"gems only, level 1", Rarities::E_ShopEnemyUnlockedGemsOnly, 1, 1.0f, 0, 0, 0, 1},
        {"gems only, level 10", Rarities::E_ShopEnemyUnlockedGemsOnly, 10, 1.0f, 0, 0, 0, 2},
        {"45 stays 45", Rarities::B_ShopNormalGoldOnly, 1, 0.15f, 0, 45, 0, 0},
        {"149 becomes 100", Rarities::B_ShopNormalGoldOnly, 1, 149.0f / 300.0f, 0, 100, 0, 0},
        {"one slot adds a truncated 5 %", Rarities::B_ShopNormalGoldOnly, 1, 0.15f, 1, 47, 0, 0},
        {"four slots add 20 %", Rarities::B_ShopNormalGoldOnly, 1, 1.0f, 4, 350, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GameCardEquipment card = PricedCard(c.rarity, c.level, c.costFactor, c.slots);
        EXPECT_EQ(card.GetGoldCost(), c.gold);
        EXPECT_EQ(card.GetKelvarsCost(), c.kelvars);
        EXPECT_EQ(card.GetGemsCost(), c.gems);
        EXPECT_EQ(card.GoldCost(), c.gold);  // the property reads through the computed price
    }
}

// Guards that each affix adds its own gold price before the rounding to 50, and that a null entry counts nothing.
TEST(GameCardEquipmentPriceTest, AffixesAddTheirGoldPrices) {
    GameCardEquipment card = PricedCard(Rarities::B_ShopNormalGoldOnly, 1, 1.0f);
    card.Suffixes = {MakeAffix(Affix::crit_pct, 2, 5), nullptr, MakeAffix(Affix::lifeV, 1, 20)};
    const int affixes = GameCardEquipmentHelper::GetAffixGoldCost(Affix::crit_pct, 2) +
                        GameCardEquipmentHelper::GetAffixGoldCost(Affix::lifeV, 1);
    ASSERT_GT(affixes, 0);
    const int raw = 300 + affixes;
    EXPECT_EQ(card.GetGoldCost(), raw - raw % 50);
}

// A card of the catalogue, with affixes and slots, against a fresh card of the same kind.
class DisassembleTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    static std::shared_ptr<GameCardEquipment> Card(Rarities rarity) {
        auto card = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasySword1H, 1, 4, rarity);
        card->SuffixesSlots = 3;
        card->Suffixes = {MakeAffix(Affix::dmg_pct, 3, 10), MakeAffix(Affix::luck_pct, 3, 4)};
        return card;
    }
    // The same card as the disassembly prices it: the affixes but no slots.
    static GameCardEquipment Reference(const GameCardEquipment& card, Rarities rarity) {
        GameCardEquipment reference(card.EquipmentType, card.EquipVariant, card.EquipLevel, rarity);
        reference.Suffixes = card.Suffixes;
        return reference;
    }
};

// Guards the yields: a tenth of the price without the per-slot increase but with the affixes, rounded.
TEST_F(DisassembleTest, YieldsATenthOfTheSlotlessPrice) {
    for (Rarities rarity : {Rarities::A_EnemyDrop, Rarities::B_ShopNormalGoldOnly, Rarities::C_ShopNormalGoldKelvars,
                            Rarities::D_ShopSpecialKelvarsOnly}) {
        SCOPED_TRACE(static_cast<int>(rarity));
        const auto card = Card(rarity);
        const GameCardEquipment reference = Reference(*card, rarity);
        EXPECT_EQ(card->GetDisassembleGold(), Mathf::RoundToInt(0.1f * static_cast<float>(reference.GetGoldCost())));
        EXPECT_EQ(card->GetDisassembleKelvars(),
                  Mathf::RoundToInt(0.1f * static_cast<float>(reference.GetKelvarsCost())));
    }
    const auto shopCard = Card(Rarities::B_ShopNormalGoldOnly);
    EXPECT_LT(Reference(*shopCard, Rarities::B_ShopNormalGoldOnly).GetGoldCost(), shopCard->GetGoldCost());
}

// Guards the enemy-unlocked rarity: no gold, and three quarters of the kelvars of the special kelvar rarity.
TEST_F(DisassembleTest, EnemyUnlockedCardsArePricedAsSpecialKelvarCards) {
    const auto card = Card(Rarities::E_ShopEnemyUnlockedGemsOnly);
    const int special = Reference(*card, Rarities::D_ShopSpecialKelvarsOnly).GetKelvarsCost();
    ASSERT_GT(special, 0);
    EXPECT_EQ(card->GetDisassembleGold(), 0);
    EXPECT_EQ(card->GetDisassembleKelvars(), Mathf::RoundToInt(0.75f * static_cast<float>(special)));
    EXPECT_EQ(card->Rarity, Rarities::E_ShopEnemyUnlockedGemsOnly);  // the card itself is left alone
    EXPECT_EQ(card->Suffixes.size(), 2u);
}

}  // namespace
}  // namespace kvl
