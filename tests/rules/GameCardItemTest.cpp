#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/SaveSlotInfo.h"
#include "data/cards/GameCardItemHelper.h"
#include "rules/CardTextsFixture.h"
#include "rules/cards/GameCardItem.h"

namespace kvl {
namespace {

using Types = ZTConsts::ItemCardTypes;
using Categories = ZTConsts::ItemCardCategories;

std::set<std::string> Keys(const json::Json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

class GameCardItemTest : public testing::CardTextsFixture {};

struct TableCase {
    Types type;
    Categories category;
    int goldCost;
    float lifePct;
    float magicPct;
    int minLevelPct;
    int maxLevelPct;
    const char* sfxName;
    bool tradable;
    int sellGoldCost;
};

// Guards the item table: every type's row, including the untradable kinds that must not keep the trading flags
// the initialisation starts from.
TEST_F(GameCardItemTest, EveryTypeGetsItsTableRow) {
    const TableCase cases[] = {
        {Types::PotionHP01, Categories::potion, 300, 20, 0, 40, 10, "PotionHp", true, 45},
        {Types::PotionHP02, Categories::potion, 500, 25, 0, 30, 30, "PotionHp", true, 75},
        {Types::PotionHP03, Categories::potion, 800, 30, 0, 15, 30, "PotionHp", true, 120},
        {Types::PotionHP04, Categories::potion, 1350, 40, 0, 10, 15, "PotionHp", true, 200},
        {Types::PotionMP01, Categories::potion, 270, 0, 20, 30, 10, "PotionMp", true, 40},
        {Types::PotionMP02, Categories::potion, 430, 0, 30, 20, 20, "PotionMp", true, 60},
        {Types::PotionMP03, Categories::potion, 700, 0, 40, 10, 20, "PotionMp", true, 105},
        {Types::PotionMP04, Categories::potion, 1250, 0, 50, 5, 5, "PotionMp", true, 185},
        {Types::GoldCoins, Categories::gold, 0, 0, 0, 0, 0, "", false, 0},
        {Types::KelvarStone, Categories::kelvar, 0, 0, 0, 0, 0, "", false, 0},
        {Types::QuestKey01, Categories::quest, 0, 0, 0, 0, 0, "", false, 0},
        {Types::QuestLever, Categories::quest, 0, 0, 0, 0, 0, "", false, 0},
        {Types::QuestTreasureMaps, Categories::quest, 0, 0, 0, 0, 0, "", false, 0},
        {Types::QuestArtifact, Categories::quest, 0, 0, 0, 0, 0, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const GameCardItem item(c.type);
        EXPECT_EQ(item.ItemCategory, c.category);
        EXPECT_EQ(item.GoldCost(), c.goldCost);
        EXPECT_EQ(item.KelvarsCost(), 0);
        EXPECT_EQ(item.IncreaseLifePointsPct, c.lifePct);
        EXPECT_EQ(item.IncreaseMagicPointsPct, c.magicPct);
        EXPECT_EQ(item.MinLevelPct, c.minLevelPct);
        EXPECT_EQ(item.MaxLevelPct, c.maxLevelPct);
        EXPECT_EQ(item.SfxName, c.sfxName);
        EXPECT_EQ(item.IsSellable, c.tradable);
        EXPECT_EQ(item.IsPurchasable, c.tradable);
        EXPECT_EQ(item.SellGoldCost(), c.sellGoldCost);
        EXPECT_EQ(item.PurchaseQuantity, 0);
        EXPECT_EQ(item.DropQuantity, 0);
        EXPECT_EQ(GameCardItemHelper::IsQuestItem(c.type), c.category == Categories::quest);
    }
}

// Guards the amounts: gold coins take only the gold, kelvar stones only the kelvars, potions and quest items
// neither, and a type without a row takes gold only from 1 up while staying a potion.
TEST_F(GameCardItemTest, AmountsGoWhereTheTypeSays) {
    struct AmountCase {
        Types type;
        int goldAmount;
        int kelvarsAmount;
        int gold;
        int kelvars;
    };
    const AmountCase cases[] = {
        {Types::GoldCoins, 120, 7, 120, 0}, {Types::KelvarStone, 120, 7, 0, 7}, {Types::PotionHP01, 120, 7, 0, 0},
        {Types::QuestLever, 120, 7, 0, 0},  {Types::None, 5, 7, 5, 0},          {Types::None, 1, 0, 1, 0},
        {Types::None, 0, 7, 0, 0},          {Types::None, -3, 7, 0, 0},         {static_cast<Types>(30), 9, 7, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + std::to_string(c.goldAmount));
        const GameCardItem item(c.type, c.goldAmount, c.kelvarsAmount);
        EXPECT_EQ(item.IncreaseGold, c.gold);
        EXPECT_EQ(item.IncreaseKelvars, c.kelvars);
        if (c.type == Types::None || c.type == static_cast<Types>(30)) {
            EXPECT_EQ(item.ItemCategory, Categories::potion);
            EXPECT_TRUE(item.IsSellable);
        }
    }
}

// Guards the quest-item range at both ends.
TEST_F(GameCardItemTest, QuestItemsAreFiftyToFiftyThree) {
    const std::pair<int, bool> cases[] = {{49, false}, {50, true}, {53, true}, {54, false}, {25, false}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GameCardItemHelper::IsQuestItem(static_cast<Types>(value)), expected) << value;
}

// Guards the texts: the card text when there is one, the type's name (not the looked-up key) when there is
// none, and the restored percentage whatever the merchant flag.
TEST_F(GameCardItemTest, NamesAndDescriptions) {
    const GameCardItem potion(Types::PotionHP01);
    EXPECT_EQ(potion.Name, "Minor Health Potion");
    EXPECT_EQ(potion.Description, "Restores 20% of health");
    EXPECT_EQ(potion.GetCardDescription(true), "Restores 20% of health");
    EXPECT_EQ(potion.GetImageFileNameNoPath(), "PotionHP01");

    const GameCardItem mana(Types::PotionMP04);
    EXPECT_EQ(mana.Name, "PotionMP04");
    EXPECT_EQ(mana.Description, "Restores 50% of mana");

    const GameCardItem coins(Types::GoldCoins, 10, 0);
    EXPECT_EQ(coins.Name, "Gold Coins");
    EXPECT_EQ(coins.Description, "");

    const GameCardItem lever(Types::QuestLever);
    EXPECT_EQ(lever.Name, "QuestLever");
    EXPECT_EQ(lever.GetImageFileNameNoPath(), "QuestLever");
}

// Guards the sell price: the share is truncated first, then taken down to a multiple of 5.
TEST_F(GameCardItemTest, SellPriceRoundsDownToFives) {
    const std::pair<int, int> cases[] = {{300, 45}, {270, 40}, {1250, 185}, {1350, 200},
                                         {299, 40}, {34, 5},   {33, 0},     {0, 0}};
    GameCardItem item(Types::PotionHP01);
    for (const auto& [gold, sell] : cases) {
        item.SetGoldCost(gold);
        EXPECT_EQ(item.SellGoldCost(), sell) << gold;
    }
}

// Guards the save format and loading: only the id, type, quantity and amounts are kept, and the Init after
// loading rebuilds the table values without losing what a heap of gold is worth.
TEST_F(GameCardItemTest, SaveKeepsOnlyIdentityAndAmountsAndInitRestoresTheRest) {
    auto coins = std::make_shared<GameCardItem>(Types::GoldCoins, 120, 0);
    coins->InventoryQuantity = 3;
    const json::Json saved = json::Json::parse(ObjectHelper<GameCardItem>::JSonSerialize(coins));
    EXPECT_EQ(Keys(saved), (std::set<std::string>{"aci", "it", "q", "g", "y"}));
    EXPECT_EQ(saved["it"], "GoldCoins");
    EXPECT_EQ(saved["q"], 3);
    EXPECT_EQ(saved["g"], 120);
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(saved["aci"].get<std::string>()));

    auto copy = ObjectHelper<GameCardItem>::JSonClone(coins);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AssignedCardId, coins->AssignedCardId);
    EXPECT_EQ(copy->ItemCategory, Categories::potion);
    EXPECT_EQ(copy->Name, "");
    copy->Init();
    EXPECT_EQ(copy->IncreaseGold, 120);
    EXPECT_EQ(copy->InventoryQuantity, 3);
    EXPECT_EQ(copy->ItemCategory, Categories::gold);
    EXPECT_FALSE(copy->IsSellable);
    EXPECT_FALSE(copy->IsPurchasable);
    EXPECT_EQ(copy->Name, "Gold Coins");

    auto potion = std::make_shared<GameCardItem>(Types::PotionHP03);
    auto read = ObjectHelper<GameCardItem>::JSonClone(potion);
    EXPECT_EQ(read->GoldCost(), 0);
    read->Init();
    EXPECT_EQ(read->GoldCost(), 800);
    EXPECT_EQ(read->IncreaseLifePointsPct, 30.0f);
}

// Guards the registration: a consumable held as a plain card reads back as a consumable.
TEST_F(GameCardItemTest, ReadsBackThroughTheCardBase) {
    std::shared_ptr<GameCard> held = std::make_shared<GameCardItem>(Types::KelvarStone, 0, 12);
    auto read = std::dynamic_pointer_cast<GameCardItem>(
        ObjectHelper<GameCard>::JSonDeserialize(ObjectHelper<GameCard>::JSonSerialize(held)));
    ASSERT_TRUE(read);
    EXPECT_TRUE(CardEquals(read, held));
    EXPECT_EQ(read->ItemType, Types::KelvarStone);
    EXPECT_EQ(read->IncreaseKelvars, 12);
}

// Guards card identity: each new card gets its own id, and the id-taking constructor keeps the given one.
TEST_F(GameCardItemTest, ConstructorKeepsAGivenCardId) {
    const GameCardItem a(Types::PotionMP02);
    const GameCardItem b(Types::PotionMP02);
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(a.AssignedCardId));
    EXPECT_NE(a.AssignedCardId, b.AssignedCardId);

    const GameCardItem given(Types::GoldCoins, 40, 0, a.AssignedCardId);
    EXPECT_EQ(given.AssignedCardId, a.AssignedCardId);
    EXPECT_TRUE(CardEquals(&given, &a));
    EXPECT_EQ(given.IncreaseGold, 40);
    EXPECT_EQ(given.Name, "Gold Coins");

    const GameCardItem empty;
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(empty.AssignedCardId));
    EXPECT_EQ(empty.ItemType, Types::None);
    EXPECT_EQ(empty.Name, "");
}

}  // namespace
}  // namespace kvl
