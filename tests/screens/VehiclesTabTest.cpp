#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/device/GameSettings.h"
#include "core/slot/MerchantStatus.h"
#include "data/characters/Vehicle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/widgets/Button.h"
#include "scenes/shells/ShopScene.h"
#include "screens/ShellTabsFixture.h"
#include "screens/shop/ShopVehiclesPanel.h"
#include "vehicles/display/DisplayVehicleController.h"

namespace kvl::testing {
namespace {

using Sub = ZTConsts::VehicleSubCategories;
using Types = ZTConsts::VehicleTypes;
using VehiclePtr = std::shared_ptr<Vehicle>;

// The shop's vehicles tab opened from the shop's scene description at a modern merchant, over a slot that owns
// the vehicles the test gives it and holds the gold, kelvars and gems it sets.
class VehiclesTabTest : public ShellTabsTest {
protected:
    VehiclesTabTest() {
        Slot().Vehicles.clear();
        Slot().MerchantSpawnVehicleId.clear();
    }

    ShopVehiclesPanel& Open() {
        shop = OpenShell<ShopScene>("ShopScene");
        EXPECT_NE(shop, nullptr);
        auto merchant = std::make_shared<MerchantStatus>();
        merchant->MerchantType = ZTConsts::MerchantTypes::Modern1;
        shop->vehiclesPanel->InitMerchant(merchant);
        ShowTab(*shop, ShopTabs::Vehicles);
        return *shop->vehiclesPanel;
    }
    static VehiclePtr Own(Types type) {
        auto vehicle = std::make_shared<Vehicle>(type);
        Slot().Vehicles.push_back(vehicle);
        return vehicle;
    }
    static void Money(int gold, int kelvars, int gems) {
        Slot().PlayerGold = gold;
        Slot().PlayerKelvars = kelvars;
        ZTContext::AddPlayerGems(gems - ZTContext::PlayerGems(), false);
    }
    static bool Press(Component& icon) {
        auto* button = icon.gameObject().GetComponentInChildren<Button>(true);
        return button && UITest::Click(*button);
    }
    static std::vector<Types> Listed(const ShopVehiclesPanel& tab) {
        std::vector<Types> types;
        for (const auto& vehicle : tab.vehicleListPanel->items) types.push_back(vehicle->VehicleType);
        return types;
    }
    DisplayVehicleController* OnStage(const ShopVehiclesPanel& tab) const {
        return tab.vehicleDisplayEnv ? tab.vehicleDisplayEnv->VehicleController.get() : nullptr;
    }

    ShopScene* shop = nullptr;
};

// Guards the row of a merchant's world: its subcategories of ordinary vehicles in the order the stock first
// shows them, no owned entry for vehicles of another world, and the first subcategory's vehicles on show.
TEST_F(VehiclesTabTest, AWorldWithoutOwnedVehiclesShowsNoOwnedEntry) {
    Own(Types::ModernSedan01)->VehicleEnvironment = ZTConsts::Environments::Western;
    ShopVehiclesPanel& tab = Open();
    std::vector<Sub> firstSeen;
    for (const auto& vehicle : tab.allMerchantVehicles)
        if (!vehicle->IsSpecial() && !vehicle->IsUnique() &&
            std::find(firstSeen.begin(), firstSeen.end(), vehicle->VehicleSubcategory) == firstSeen.end())
            firstSeen.push_back(vehicle->VehicleSubcategory);
    ASSERT_FALSE(firstSeen.empty());
    EXPECT_EQ(tab.categories, firstSeen);
    auto& row = *tab.categoriesListPanel;
    EXPECT_FALSE(row.addOwnedItem);
    EXPECT_FALSE(row.itemsIcons.front()->IsOwnedItems);
    EXPECT_EQ(row.GetSelectedIndex(), 0);
    EXPECT_EQ(tab.selectedCategory, firstSeen.front());
    ASSERT_TRUE(tab.selectedVehicle);
    EXPECT_EQ(tab.selectedVehicle->VehicleSubcategory, firstSeen.front());
    ASSERT_TRUE(OnStage(tab));
    EXPECT_EQ(OnStage(tab)->Vehicle, tab.selectedVehicle);
    EXPECT_EQ(Label(tab.vehicleDetailsPanel->btnAction1.get()), "vehiclePurchase");
}

// Guards the first purchase with exactly the money: all three balances at zero after, the vehicle owned and no
// longer for sale, the owned entry first and selected with the bought vehicle in it and its spawn button.
TEST_F(VehiclesTabTest, TheFirstPurchaseLeadsToTheOwnedEntryWithTheBoughtVehicle) {
    ShopVehiclesPanel& tab = Open();
    ASSERT_GE(tab.vehicles.size(), 2u);
    ASSERT_TRUE(Press(*tab.vehicleListPanel->itemsIcons[1]));
    const VehiclePtr wanted = tab.selectedVehicle;
    ASSERT_EQ(wanted, tab.vehicles[1]);
    wanted->GemsCost = 3;
    Money(wanted->GoldCost, wanted->KelvarsCost, wanted->GemsCost);
    ASSERT_TRUE(Tap(tab.vehicleDetailsPanel->btnAction1.get()));
    EXPECT_EQ(Slot().PlayerGold, 0);
    EXPECT_EQ(Slot().PlayerKelvars, 0);
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    ASSERT_EQ(Slot().Vehicles.size(), 1u);
    EXPECT_EQ(Slot().Vehicles[0], wanted);
    EXPECT_TRUE(std::none_of(tab.allMerchantVehicles.begin(), tab.allMerchantVehicles.end(),
                             [&](const VehiclePtr& v) { return v->VehicleId == wanted->VehicleId; }));
    EXPECT_TRUE(tab.categoriesListPanel->itemsIcons.front()->IsOwnedItems);
    EXPECT_EQ(tab.categoriesListPanel->GetSelectedIndex(), 0);
    EXPECT_TRUE(tab.selectedOwnedItems);
    EXPECT_EQ(tab.selectedVehicle, wanted);
    EXPECT_EQ(tab.vehicleDetailsPanel->DetailsMode, VehicleDetailsPanel::DetailsModes::VehicleOwned);
    EXPECT_EQ(Label(tab.vehicleDetailsPanel->btnAction1.get()), "vehicleSpawn");
    EXPECT_TRUE(OpenBoxes().empty());
}

// Guards the offer when one currency falls short by a single unit: the store is offered, nothing is paid,
// bought or taken out of the stock.
TEST_F(VehiclesTabTest, OneGemShortOffersTheStoreAndChangesNothing) {
    ShopVehiclesPanel& tab = Open();
    const VehiclePtr wanted = tab.selectedVehicle;
    ASSERT_TRUE(wanted);
    wanted->GemsCost = 3;
    Money(wanted->GoldCost, wanted->KelvarsCost, wanted->GemsCost - 1);
    const std::size_t stock = tab.allMerchantVehicles.size();
    ASSERT_TRUE(Tap(tab.vehicleDetailsPanel->btnAction1.get()));
    engine.RunFrames(5);
    EXPECT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(Slot().PlayerGold, wanted->GoldCost);
    EXPECT_EQ(Slot().PlayerKelvars, wanted->KelvarsCost);
    EXPECT_EQ(ZTContext::PlayerGems(), wanted->GemsCost - 1);
    EXPECT_TRUE(Slot().Vehicles.empty());
    EXPECT_EQ(tab.allMerchantVehicles.size(), stock);
    Answer(false);
}

// Guards the three orders, ascending and stable: special by kelvars-only factor, gold-and-kelvars factor, gem
// cost, gold-only factor, subcategory; unique by gem cost, then subcategory; ordinary by the three factors.
TEST_F(VehiclesTabTest, EachCategoryListsItsVehiclesInItsOwnStableOrder) {
    ShopVehiclesPanel& tab = Open();
    // (type, subcategory, kelvars-only, gold-and-kelvars, gems, gold-only), in catalogue order.
    using Row = std::tuple<Types, Sub, float, float, int, float>;
    const std::vector<Row> stock = {
        {Types::ModernSedan01, Sub::Sedan, 0, 2, 0, 1}, {Types::ModernSedan02, Sub::Sedan, 0, 0, 0, 3},
        {Types::ModernSedan03, Sub::Jeep, 2, 0, 0, 0},  {Types::ModernSedan04, Sub::Sedan, 1, 1, 0, 5},
        {Types::ModernSedan05, Sub::Sedan, 1, 1, 0, 2}, {Types::ModernSedan06, Sub::Sedan, 0, 0, 9, 0},
        {Types::ModernSedan07, Sub::Jeep, 0, 2, 0, 1},  {Types::ModernSedan08, Sub::Van, 0, 0, 4, 0},
        {Types::ModernSedan09, Sub::Sedan, 0, 0, 4, 0}, {Types::ModernJeep01, Sub::Sedan, 0, 0, 0, 1},
        {Types::ModernJeep02, Sub::Sedan, 0, 0, 0, 3},  {Types::ModernJeep03, Sub::Sedan, 1, 1, 0, 2}};
    tab.allMerchantVehicles.clear();
    for (const auto& [type, sub, kelvarsOnly, goldAndKelvars, gems, goldOnly] : stock) {
        auto vehicle = std::make_shared<Vehicle>(type);
        vehicle->VehicleSubcategory = sub;
        vehicle->CostKelvarsOnlyFactor = kelvarsOnly;
        vehicle->CostGoldAndKelvarsFactor = goldAndKelvars;
        vehicle->GemsCost = gems;
        vehicle->CostGoldOnlyFactor = goldOnly;
        tab.allMerchantVehicles.push_back(vehicle);
    }
    tab.LoadData();
    auto& row = *tab.categoriesListPanel;
    EXPECT_EQ(tab.categories, std::vector<Sub>{Sub::Sedan});
    ASSERT_EQ(row.itemsIcons.size(), 3u);
    struct Case {
        int icon;
        std::vector<Types> order;
    } cases[] = {{0, {Types::ModernJeep01, Types::ModernSedan02, Types::ModernJeep02}},
                 {1,
                  {Types::ModernSedan01, Types::ModernSedan07, Types::ModernSedan05, Types::ModernJeep03,
                   Types::ModernSedan04, Types::ModernSedan03}},
                 {2, {Types::ModernSedan09, Types::ModernSedan08, Types::ModernSedan06}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        ASSERT_TRUE(Press(*row.itemsIcons[c.icon]));
        EXPECT_EQ(Listed(tab), c.order);
        EXPECT_EQ(tab.selectedVehicle->VehicleType, c.order.front());
    }
}

// Guards the spawn choice: choosing shows the note in place of the button and keeps the id in the slot; a
// second owned vehicle chosen replaces the first, which shows its button again. Selecting the shown vehicle
// again builds no new model on the stage.
TEST_F(VehiclesTabTest, ASecondSpawnChoiceReplacesTheFirst) {
    const VehiclePtr first = Own(Types::ModernSedan01);
    const VehiclePtr second = Own(Types::ModernJeep01);
    ShopVehiclesPanel& tab = Open();
    ASSERT_TRUE(tab.selectedOwnedItems);
    ASSERT_EQ(tab.selectedVehicle, first);
    auto& details = *tab.vehicleDetailsPanel;
    auto& icons = tab.vehicleListPanel->itemsIcons;
    ASSERT_EQ(icons.size(), 2u);

    Ref<DisplayVehicleController> model = OnStage(tab);
    ASSERT_TRUE(model);
    ASSERT_TRUE(Press(*icons[0]));
    engine.RunFrames(1);
    EXPECT_TRUE(model);
    EXPECT_EQ(OnStage(tab), model.get());

    ZTContext::Settings->IsSoundOn = true;
    ASSERT_TRUE(Tap(details.btnAction1.get()));
    EXPECT_EQ(Slot().MerchantSpawnVehicleId, first->VehicleId);
    ASSERT_TRUE(shop->sfx && shop->sfx->clip());
    EXPECT_EQ(shop->sfx->clip()->name(), "VehicleSpawn");
    EXPECT_TRUE(shop->sfx->isPlaying());
    EXPECT_TRUE(details.pnlSpawnInfo->activeInHierarchy());
    EXPECT_FALSE(Shown(details.btnAction1.get()));
    ASSERT_TRUE(Press(*icons[1]));
    EXPECT_NE(OnStage(tab), model.get());
    EXPECT_EQ(Label(details.btnAction1.get()), "vehicleSpawn");
    ASSERT_TRUE(Tap(details.btnAction1.get()));
    EXPECT_EQ(Slot().MerchantSpawnVehicleId, second->VehicleId);
    ASSERT_TRUE(Press(*icons[0]));
    EXPECT_TRUE(Shown(details.btnAction1.get()));
    EXPECT_FALSE(details.pnlSpawnInfo->activeInHierarchy());
}

}  // namespace
}  // namespace kvl::testing
