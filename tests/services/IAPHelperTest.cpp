#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "ServicesTestSupport.h"
#include "core/saves/EncryptionHelper.h"
#include "core/saves/StorageEngine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "platform/services/ServiceDispatcher.h"
#include "services/store/IAPHelper.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    char buffer[3];
    for (auto b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        out += buffer;
    }
    return out;
}

Product StoreProduct(std::string id, std::string title, std::string priceString, double price) {
    Product product;
    product.definition = {id, id, ProductType::Consumable};
    product.metadata = {std::move(title), "", std::move(priceString), price, "EUR"};
    return product;
}

using IAPCatalogueTest = testing::ServicesTest;

// Guards the catalogue: six packs in registration order with their amounts; other ids are worth nothing.
TEST_F(IAPCatalogueTest, SixPacksInOrderWithTheirAmounts) {
    auto ids = IAPHelper::GetAllProducts(true);
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.front(), "kvl2_consumables_std1");
    EXPECT_EQ(ids.back(), "kvl2_consumables_std6");
    ConfigurationBuilder builder = IAPHelper::GetBuilder();
    ASSERT_EQ(builder.products().size(), 6u);
    EXPECT_EQ(builder.products()[2].storeSpecificId, "kvl2_consumables_std3");
    EXPECT_EQ(builder.products()[2].type, ProductType::Consumable);
    EXPECT_EQ(IAPHelper::GetGoldByProduct("kvl2_consumables_std6"), 1'500'000);
    EXPECT_EQ(IAPHelper::GetKelvarsByProduct("kvl2_consumables_std4"), 1'000);
    EXPECT_EQ(IAPHelper::GetGemsByProduct("kvl2_consumables_std5"), 40);
    EXPECT_FALSE(IAPHelper::IsProductConsumable("KVL2_CONSUMABLES_STD1"));
    EXPECT_EQ(IAPHelper::GetGoldByProduct("kvl2_consumables_std7"), 0);
    EXPECT_TRUE(IAPHelper::GetProductsCustom().empty());
}

// Guards the product texts: the bracketed app name is cut, the game's own names win, and a missing price text
// becomes the number in the culture followed by the currency code.
TEST_F(IAPCatalogueTest, TitlesAndPrices) {
    testing::TextAssetsFolder texts;
    texts.Write("Lang/ziapres.txt", "kvl2_consumables_std2_name=Hoard of Kelvars");
    std::string previousCulture = Application::cultureName();
    Application::SetCultureName("en-US");
    struct Row {
        std::string title;
        std::string expected;
    };
    const Row titles[] = {
        {"Small Pack (KVL Legends 2)", "Small Pack"},
        {"  Small Pack   (KVL)", "Small Pack"},
        {"(KVL) Small Pack", "(KVL) Small Pack"},
        {"Small Pack", "Small Pack"},
        {"", "???"},
    };
    for (const Row& row : titles)
        EXPECT_EQ(IAPHelper::GetOriginalProductTitle(StoreProduct("x", row.title, "", 0)), row.expected) << row.title;
    EXPECT_EQ(IAPHelper::GetProductTitle(StoreProduct("kvl2_consumables_std2", "Store title", "", 0)),
              "Hoard of Kelvars");
    EXPECT_EQ(IAPHelper::GetProductTitle("kvl2_consumables_std1"), "kvl2_consumables_std1_name");
    EXPECT_EQ(IAPHelper::GetOriginalProductDesc(StoreProduct("x", "", "", 0)), "???");

    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "", 4.5)), "4.5EUR");
    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "", 10)), "10EUR");
    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "", 1.999)), "2EUR");
    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "", 0.25)), "0.25EUR");
    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "€1.99", 1.99)), "€1.99");
    Application::SetCultureName("it-IT");
    EXPECT_EQ(IAPHelper::GetProductPrice(StoreProduct("x", "", "", 4.5)), "4,5EUR");
    Application::SetCultureName(previousCulture);
}

// Guards the record's key, vector and padding: a fixed record must encipher to the same bytes in every build,
// and a file written before the record kept coupons must still read, or purchase files become unreadable.
TEST_F(IAPCatalogueTest, PurchaseRecordKnownCiphertext) {
    EncryptionHelper::UseConfiguredKey();
    GamePurchasedItems record;
    record.IAPConsumableProducts.push_back({"kvl2_consumables_std1", 50000, 150});
    record.IAPGems = 3;
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(Hex(StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics")),
              "967df4235ebaadef7b64ba1bb1702503fd402e8bc4ffd52bffa8260822f671115dee121c77a3317ea62e75f0a4d866"
              "ec99d31918f106b7427d797cb8f1bdd6bfa59acbad956ced46214d3537fbdc321771863a69f294962a3ae3916462a0"
              "827b15e5657961f06b28fd8600cc7a057a4d");

    const std::string earlier =
        "967df4235ebaadef7b64ba1bb1702503fd402e8bc4ffd52bffa8260822f671115dee121c77a3317ea62e75f0a4d866"
        "ec99d31918f106b7427d797cb8f1bdd6bf53496f811f795e579d63061d40eea9d790ad877a9ac817aad0bfab1bb15f"
        "0cd1";
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < earlier.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(earlier.substr(i, 2), nullptr, 16)));
    StorageEngine::WriteFile("kvl2svs", "ztalmusics", bytes);
    auto loaded = GamePurchasedItems::Load();
    EXPECT_EQ(loaded->IAPGems, 3);
    ASSERT_EQ(loaded->IAPConsumableProducts.size(), 1u);
    EXPECT_TRUE(loaded->RedeemedCoupons.empty());
    EXPECT_TRUE(loaded->PendingCouponMarks.empty());
}

}  // namespace
}  // namespace kvl

namespace kvl {
namespace {

using IAPCreditTest = testing::ServicesTest;

// Guards the crediting: one pack adds its gold and kelvars to the slot and its gems to the record, and the one
// slot save writes both, leaving the record no longer marked.
TEST_F(IAPCreditTest, APackIsCreditedAndSavedWithTheSlot) {
    NewGame();
    const int gold = ZTContext::Slot->PlayerGold, kelvars = ZTContext::Slot->PlayerKelvars;
    const int gems = ZTContext::PlayerGems();
    IAPHelper::ApplyConsumableProduct("kvl2_consumables_std1");
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 50'000);
    EXPECT_EQ(ZTContext::Slot->PlayerKelvars, kelvars + 150);
    EXPECT_EQ(ZTContext::PlayerGems(), gems + 3);
    EXPECT_FALSE(ZTContext::PurchasedItems->IsMarkedForSaving);
    EXPECT_EQ(GamePurchasedItems::Load()->IAPGems, gems + 3);
    ZTContext::LoadSavedSlot(ZTContext::Slots->SavedSlotsInfos.front());
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 50'000);
    EXPECT_EQ(ZTContext::Slot->PlayerKelvars, kelvars + 150);
}

// Guards the unknown product and the missing slot: the first changes and saves nothing, the second throws so
// that the purchase stays pending.
TEST_F(IAPCreditTest, AnUnknownProductCreditsNothingAndNoSlotThrows) {
    EXPECT_THROW(IAPHelper::ApplyConsumableProduct("kvl2_consumables_std1"), std::runtime_error);
    EXPECT_NO_THROW(IAPHelper::ApplyConsumableProduct("kvl2_consumables_std9"));
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    NewGame();
    auto slotFiles = [this] {
        std::map<std::string, std::vector<std::uint8_t>> files;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            files[entry.path().filename().string()] =
                StorageEngine::ReadFileBytes("kvl2svs", entry.path().filename().string());
        return files;
    };
    auto before = slotFiles();
    const int gold = ZTContext::Slot->PlayerGold;
    Clock::Advance(60);
    IAPHelper::ApplyConsumableProduct("kvl2_consumables_std9");
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold);
    EXPECT_EQ(slotFiles(), before);
}

// Records what the store engine hands to the open store dialog, crediting paid packs as the dialog does.
class RecordingHandler : public IIAPHandler {
public:
    void IAPGenericError(const std::exception&) override { ++errors; }
    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason reason) override { failures.push_back(reason); }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        try {
            IAPHelper::ApplyConsumableProduct(purchase.purchasedProduct->definition.id);
        } catch (const std::exception&) {
            return PurchaseProcessingResult::Pending;
        }
        paid.push_back(purchase.purchasedProduct->definition.id);
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>&, PurchaseFailureReason reason) override {
        failedPurchases.push_back(std::string(ToString(reason)));
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>&, const PurchaseFailureDescription& description) override {
        failedPurchases.push_back(std::string(ToString(description.reason)) + " - " + description.message);
    }

    int errors = 0, initialized = 0;
    std::vector<InitializationFailureReason> failures;
    std::vector<std::string> paid;
    std::vector<std::string> failedPurchases;
};

// Guards the store's real flow: start, listing, a paid pack credited once, a second start answered at once.
TEST_F(IAPCreditTest, TheStoreStartsListsAndCreditsAPurchase) {
    NewGame();
    RecordingHandler handler;
    IAPEngine& store = IAPEngine::Instance();
    store.IAPHandler = &handler;
    store.InitIAP();
    EXPECT_FALSE(store.IsInitialized());
    engine.RunFor(1.0f);
    ASSERT_TRUE(store.IsInitialized());
    EXPECT_EQ(handler.initialized, 1);
    ASSERT_EQ(store.StoreController->products().size(), 6u);
    EXPECT_EQ(store.StoreController->products()[1]->definition.id, "kvl2_consumables_std2");

    const int gold = ZTContext::Slot->PlayerGold;
    store.StoreController->InitiatePurchase("kvl2_consumables_std3");
    engine.RunFor(1.0f);
    EXPECT_EQ(handler.paid, std::vector<std::string>{"kvl2_consumables_std3"});
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 250'000);
    EXPECT_EQ(PurchaseService::PendingTransactions(), 0u);

    RecordingHandler next;
    store.IAPHandler = &next;
    store.InitIAP();
    EXPECT_EQ(next.initialized, 1);
    EXPECT_EQ(ServiceDispatcher::PendingCount(), 0u);
}

// Guards paid purchases that find no store dialog or no slot: they stay pending and come again once a dialog
// with a slot is open, crediting once.
TEST_F(IAPCreditTest, APurchaseWithoutAHandlerStaysPendingAndComesAgain) {
    IAPEngine& store = IAPEngine::Instance();
    RecordingHandler handler;
    store.IAPHandler = &handler;
    store.InitIAP();
    engine.RunFor(1.0f);
    store.StoreController->InitiatePurchase("kvl2_consumables_std1");
    store.IAPHandler = nullptr;
    engine.RunFor(1.0f);
    EXPECT_TRUE(Logged("WARNING! ProcessPurchase - IAPHandler NOT SET"));
    EXPECT_EQ(PurchaseService::PendingTransactions(), 1u);

    store.IAPHandler = &handler;
    PurchaseService::RedeliverPending();  // no slot yet: still pending
    EXPECT_EQ(PurchaseService::PendingTransactions(), 1u);
    NewGame();
    const int gems = ZTContext::PlayerGems();
    PurchaseService::RedeliverPending();
    EXPECT_EQ(PurchaseService::PendingTransactions(), 0u);
    EXPECT_EQ(ZTContext::PlayerGems(), gems + 3);
    EXPECT_EQ(handler.paid.size(), 1u);
}

// Guards the failures: an unavailable store reports why, and a declined payment reaches the dialog.
TEST_F(IAPCreditTest, StoreAndPurchaseFailuresReachTheHandler) {
    PurchaseService::Settings unavailable;
    unavailable.available = false;
    PurchaseService::Configure(unavailable);
    RecordingHandler handler;
    IAPEngine::Instance().IAPHandler = &handler;
    IAPEngine::Instance().InitIAP();
    engine.RunFor(1.0f);
    EXPECT_EQ(handler.failures,
              std::vector<InitializationFailureReason>{InitializationFailureReason::PurchasingUnavailable});
    EXPECT_FALSE(IAPEngine::Instance().IsInitialized());

    PurchaseService::Settings declining;
    declining.purchases = PurchaseService::PurchaseOutcome::Fail;
    PurchaseService::Configure(declining);
    IAPEngine::Instance().InitIAP();
    engine.RunFor(1.0f);
    ASSERT_TRUE(IAPEngine::Instance().IsInitialized());
    IAPEngine::Instance().StoreController->InitiatePurchase("kvl2_consumables_std2");
    engine.RunFor(1.0f);
    EXPECT_EQ(handler.failedPurchases, std::vector<std::string>{"PaymentDeclined - The payment was declined"});
    EXPECT_TRUE(handler.paid.empty());
}

}  // namespace
}  // namespace kvl
