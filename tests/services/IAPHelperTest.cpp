#include <gtest/gtest.h>

#include <cstdio>

#include "ServicesTestSupport.h"
#include "core/EncryptionHelper.h"
#include "core/StorageEngine.h"
#include "engine/runtime/Application.h"
#include "services/IAPHelper.h"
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
// or every purchase file written earlier becomes unreadable.
TEST_F(IAPCatalogueTest, PurchaseRecordKnownCiphertext) {
    EncryptionHelper::UseConfiguredKey();
    GamePurchasedItems record;
    record.IAPConsumableProducts.push_back({"kvl2_consumables_std1", 50000, 150});
    record.IAPGems = 3;
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(Hex(StorageEngine::ReadFileBytes("kvl2svs", "ztalmusics")),
              "967df4235ebaadef7b64ba1bb1702503fd402e8bc4ffd52bffa8260822f671115dee121c77a3317ea62e75f0a4d866"
              "ec99d31918f106b7427d797cb8f1bdd6bf53496f811f795e579d63061d40eea9d790ad877a9ac817aad0bfab1bb15f"
              "0cd1");
}

}  // namespace
}  // namespace kvl
