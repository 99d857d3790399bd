/*
 * Pins the JSON text of small slot records as ObjectHelper writes it, then exercises the
 * merchant's stock, merchant equality and purchase counts. The records are built in memory, and
 * the tests read no save file.
 */
#include <gtest/gtest.h>

#include "core/device/SlotStats.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "core/slot/VideoRewardStatus.h"
#include "rules/cards/UnlockedEquipment.h"

namespace kvl::testing {
namespace {

// Guards the file format of the slot's small records: each member under its fixed short key.
TEST(SlotSubRecordsTest, MembersUseTheirFileKeys) {
    MerchantStatus merchant;
    merchant.MerchantType = ZTConsts::MerchantTypes::Pirate1;
    merchant.LocationId = "LOC";
    merchant.QuestId = "Q";
    merchant.HeroLevel = 7;
    merchant.Items.push_back(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01));
    // Parsed rather than compared as text because the id is not set by the test: the check on "i"
    // takes its expected value from the object.
    auto json = json::Json::parse(ObjectHelper<MerchantStatus>::JSonSerialize(merchant));
    EXPECT_EQ(json["i"], merchant.MerchantId);
    EXPECT_EQ(json["t"], "Pirate1");
    EXPECT_EQ(json["lid"], "LOC");
    EXPECT_EQ(json["qid"], "Q");
    EXPECT_EQ(json["clvl"], 7);
    EXPECT_TRUE(json["me"].is_array());
    EXPECT_EQ(json["mi"].size(), 1u);

    VideoRewardStatus reward{"L", "Q", 10, 2};
    // Comparing the whole string also fixes the member order and fails on an extra key, which
    // lookups by key would miss.
    EXPECT_EQ(ObjectHelper<VideoRewardStatus>::JSonSerialize(reward), R"({"vld":"L","vqd":"Q","vg":10,"va":2})");

    SlotStats stats;
    stats.WatchedQuestCompletedAds = 1;
    stats.WatchedActCompletedAds = 2;
    stats.WatchedInGameCompletedAds = 3;
    stats.WatchedStandardAds = 4;
    stats.AddPurchasedIap("kvl2_consumables_std1");
    EXPECT_EQ(ObjectHelper<SlotStats>::JSonSerialize(stats),
              R"({"qr":1,"ar":2,"gr":3,"stda":4,"piap":[{"pid":"kvl2_consumables_std1","pq":1}]})");

    UnlockedEquipment equipment;
    equipment.EquipType = ZTConsts::EquipCardTypes::FantasyBow;
    equipment.EquipVariant = 2;
    equipment.EnemyLevel = 9;
    auto e = json::Json::parse(ObjectHelper<UnlockedEquipment>::JSonSerialize(equipment));
    EXPECT_EQ(e["t"], "FantasyBow");
    EXPECT_EQ(e["v"], 2);
    EXPECT_EQ(e["l"], 9);

    UnlockedEnemy enemy;
    enemy.Rarity = ZTConsts::AllyRarities::C_Elite;
    // The Char member is left unset here and leaves no key in the text.
    EXPECT_EQ(ObjectHelper<UnlockedEnemy>::JSonSerialize(enemy), R"({"r":"C_Elite"})");
}

// Guards the merchant's stock: one unit leaves per sale, the entry goes with the last; purchase counts add up.
TEST(SlotSubRecordsTest, StockRemovalAndPurchaseCounts) {
    MerchantStatus merchant;
    auto potion = std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01);
    potion->InventoryQuantity = 2;
    merchant.Items.push_back(potion);
    // Same item type as the stocked potion but a separate object, so a matching type alone must
    // not take a unit: the quantity stays 2.
    merchant.RemoveItem(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01));  // another card
    EXPECT_EQ(potion->InventoryQuantity, 2);
    merchant.RemoveItem(potion);
    EXPECT_EQ(potion->InventoryQuantity, 1);
    merchant.RemoveItem(potion);
    EXPECT_TRUE(merchant.Items.empty());

    MerchantStatus other;
    // Equality follows MerchantId: two new merchants differ, and copying the id alone makes them
    // equal.
    EXPECT_FALSE(merchant == other);
    other.MerchantId = merchant.MerchantId;
    EXPECT_TRUE(merchant == other);
    EXPECT_TRUE(MerchantStatus::Equals(nullptr, nullptr));
    EXPECT_FALSE(MerchantStatus::Equals(std::make_shared<MerchantStatus>(), nullptr));

    SlotStats stats;
    stats.AddPurchasedIap("a");
    stats.AddPurchasedIap("b");
    // The repeated "a" raises its existing entry instead of adding a third: a is 2, b is 1, the
    // total 3.
    stats.AddPurchasedIap("a");
    ASSERT_EQ(stats.PurchasedIap.size(), 2u);
    EXPECT_EQ(stats.PurchasedIap[0]->Quantity, 2);
    EXPECT_EQ(stats.GetIapTotalCount(), 3);
}

}  // namespace
}  // namespace kvl::testing
