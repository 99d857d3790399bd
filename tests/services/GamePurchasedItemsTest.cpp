#include <gtest/gtest.h>

#include "support/StateGuard.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/saves/EncryptionHelper.h"
#include "core/saves/StorageEngine.h"
#include "engine/runtime/Application.h"
#include "services/coupons/VouConsts.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl {
namespace {

class GamePurchasedItemsTest : public testing::StateGuardTest {
protected:
    ~GamePurchasedItemsTest() override { EncryptionHelper::UseConfiguredKey(); }
};

// Guards the record's file: keys, encipherment and read-back of every persisted member.
TEST_F(GamePurchasedItemsTest, RoundTripThroughTheEncipheredFile) {
    GamePurchasedItems record;
    record.AddConsumableItems("kvl2_consumables_std2", 125000, 300);
    record.AddPlayerGems(6, true);
    record.RedeemedCoupons = {"SPRING", "AUTUMN"};
    record.PendingCouponMarks = {"AUTUMN"};
    record.SetHasLikedFacebook();
    auto bytes = StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics");
    EXPECT_EQ(
        EncryptionHelper::DecryptFromBytes_AesToString(bytes),
        R"({"te":[{"dor":"kvl2_consumables_std2","ytt":125000,"jgg":300}],"ky":6,"tf":true,"rcu":["SPRING","AUTUMN"],"pcm":["AUTUMN"]})");
    auto loaded = GamePurchasedItems::Load();
    ASSERT_EQ(loaded->IAPConsumableProducts.size(), 1u);
    EXPECT_EQ(loaded->IAPConsumableProducts[0].GoldQuantity, 125000);
    EXPECT_EQ(loaded->IAPGems, 6);
    EXPECT_TRUE(loaded->HasLikedFacebook);
    EXPECT_EQ(loaded->RedeemedCoupons, (std::vector<std::string>{"SPRING", "AUTUMN"}));
    EXPECT_EQ(loaded->PendingCouponMarks, std::vector<std::string>{"AUTUMN"});
}

// Guards the fallbacks: a missing, truncated or foreign-key file gives an empty record, and the unreadable
// file is kept aside instead of being overwritten by the next save.
TEST_F(GamePurchasedItemsTest, UnreadableFilesFallBackToAnEmptyRecord) {
    EXPECT_EQ(GamePurchasedItems::Load()->IAPGems, 0);
    GamePurchasedItems record;
    record.AddPlayerGems(9, true);
    auto bytes = StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics");

    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.end() - 3);
    StorageEngine::WriteFile("kvl2svs", "ztalmusics", truncated);
    auto damaged = GamePurchasedItems::Load();
    EXPECT_EQ(damaged->IAPGems, 0);
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "ztalmusics.unreadable.1")) << "loading writes nothing";
    damaged->Save();
    EXPECT_EQ(StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics.unreadable.1"), truncated);

    StorageEngine::WriteFile("kvl2svs", "ztalmusics", bytes);
    Aes256Cbc::Key other{};
    Aes256Cbc::Iv iv{};
    EncryptionHelper::SetKey(other, iv);
    auto fallback = GamePurchasedItems::Load();
    EXPECT_EQ(fallback->IAPGems, 0);
    EXPECT_TRUE(fallback->IAPConsumableProducts.empty());
}

// Guards the pending marks, each a request at every store opening: a record holding a thousand of them used to
// start a thousand requests. The newest VouConsts::MAX_PENDING_MARKS are read, and the file is kept aside whole.
TEST_F(GamePurchasedItemsTest, ThePendingCouponMarksReadAreBounded) {
    constexpr std::size_t bound = VouConsts::MAX_PENDING_MARKS;
    GamePurchasedItems record;
    for (int i = 0; i < 1000; ++i) record.PendingCouponMarks.push_back("C" + std::to_string(i));
    record.Save();
    const auto bytes = StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics");
    auto loaded = GamePurchasedItems::Load();
    ASSERT_EQ(loaded->PendingCouponMarks.size(), bound);
    EXPECT_EQ(loaded->PendingCouponMarks.front(), "C" + std::to_string(1000 - bound));
    EXPECT_EQ(loaded->PendingCouponMarks.back(), "C999");
    loaded->Save();
    EXPECT_EQ(StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics.unreadable.1"), bytes);
}

// Guards the gem arithmetic and the deferred write with the next slot save.
TEST_F(GamePurchasedItemsTest, GemsNeverGoBelowZeroAndDeferredWritesWaitForTheSlotSave) {
    GamePurchasedItems record;
    record.AddPlayerGems(0, false);
    EXPECT_FALSE(record.IsMarkedForSaving);
    record.AddPlayerGems(5, false);
    record.AddPlayerGems(-8, false);
    EXPECT_EQ(record.IAPGems, 0);
    EXPECT_TRUE(record.IsMarkedForSaving);
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "ztalmusics"));
    record.AddPlayerGems(3, false);
    record.SlotSaved();
    EXPECT_FALSE(record.IsMarkedForSaving);
    EXPECT_EQ(GamePurchasedItems::Load()->IAPGems, 3);
    record.AddPlayerGems(2147483647, false);
    EXPECT_EQ(record.IAPGems, 2147483647);
}

// Guards the retry: a slot save whose purchase write fails keeps the record marked for the next one.
TEST_F(GamePurchasedItemsTest, AFailedWriteIsRetriedAtTheNextSlotSave) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "kvl2svs") << "a file where the save folder should be";
    GamePurchasedItems record;
    record.AddPlayerGems(2, false);
    record.SlotSaved();
    EXPECT_TRUE(record.IsMarkedForSaving);
    std::filesystem::remove(folder_ / "kvl2svs");
    record.SlotSaved();
    EXPECT_FALSE(record.IsMarkedForSaving);
    EXPECT_EQ(GamePurchasedItems::Load()->IAPGems, 2);
}

}  // namespace
}  // namespace kvl
