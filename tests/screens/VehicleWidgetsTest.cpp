#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/Vehicle.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/images/Sprite.h"
#include "screens/VehicleTestTemplates.h"
#include "screens/WidgetsFixture.h"
#include "screens/vehicles/VehicleCategoriesListPanel.h"
#include "screens/vehicles/VehicleDetailsPanel.h"
#include "screens/vehicles/VehicleListPanel.h"

namespace kvl::testing {
namespace {

using Sub = ZTConsts::VehicleSubCategories;
using Types = ZTConsts::VehicleTypes;
using Modes = VehicleDetailsPanel::DetailsModes;

// One category selection as the row raised it.
using Category = std::tuple<Sub, int, bool, bool, bool>;

// The vehicle widgets laid out from their template; every render of a vehicle portrait camera is counted.
class VehicleWidgetsTest : public WidgetsTest {
protected:
    VehicleWidgetsTest() : root(Widgets("Screens/Widgets/VehicleWidgets")) {
        renders = Camera::onPreRender()->Subscribe([this](Camera& camera) {
            if (camera.gameObject().name().rfind("PortraitCameraVehicle", 0) == 0) ++portraits;
        });
    }
    ~VehicleWidgetsTest() override { renders.Unsubscribe(); }

    static std::shared_ptr<Vehicle> Car(Types type) { return std::make_shared<Vehicle>(type); }

    GameObject& root;
    int portraits = 0;
    EventToken renders;
};

// Guards the row's order and texts: the owned entry first, the subcategories in the given order, then the
// special and the unique entries, each raising its own flags and index; an empty row raises the empty choice.
TEST_F(VehicleWidgetsTest, TheCategoryRowReadsOwnedSubcategoriesSpecialUnique) {
    auto& row = Get<VehicleCategoriesListPanel>(root);
    std::vector<Category> seen;
    row.OnCategorySelected += [&seen](Sub sub, int index, bool owned, bool special, bool unique) {
        seen.emplace_back(sub, index, owned, special, unique);
    };
    row.SetItems({Sub::Sedan, Sub::Jeep, Sub::Van}, true, true, true);
    const std::vector<std::pair<Category, std::string>> expected = {
        {{Sub::None, 0, true, false, false}, "vehicleOwned"},
        {{Sub::Sedan, 1, false, false, false}, "vehicle_subcategory_Sedan"},
        {{Sub::Jeep, 2, false, false, false}, "vehicle_subcategory_Jeep"},
        {{Sub::Van, 3, false, false, false}, "vehicle_subcategory_Van"},
        {{Sub::None, 4, false, true, false}, "vehicleSpecial"},
        {{Sub::None, 5, false, false, true}, "vehicleUnique"}};
    ASSERT_EQ(row.itemsIcons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row.itemsIcons[i]->txtDesc->text(), expected[i].second);
        ASSERT_TRUE(Press(*row.itemsIcons[i]));
        EXPECT_EQ(seen.back(), expected[i].first);
        EXPECT_EQ(row.GetSelectedIndex(), static_cast<int>(i));
    }

    struct Case {
        std::vector<Sub> subs;
        bool owned, special, unique;
        Category first;
        bool selected;
    } cases[] = {{{}, false, false, false, {Sub::None, -1, false, false, false}, false},
                 {{}, false, false, true, {Sub::None, 0, false, false, true}, true},
                 {{Sub::Bus}, false, true, false, {Sub::Bus, 0, false, false, false}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subs.size());
        seen.clear();
        row.SetItems(c.subs, c.owned, c.special, c.unique);
        EXPECT_EQ(row.SelectFirstItem(), c.selected);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.back(), c.first);
    }
}

// Guards the list's selection bounds: an empty list raises (none, -1); an index before or past the list selects
// the first vehicle and answers false; a vehicle is found again by its id, a stranger is not.
TEST_F(VehicleWidgetsTest, TheVehicleListSelectsWithinItsBounds) {
    auto& list = Get<VehicleListPanel>(root);
    Selections<std::shared_ptr<Vehicle>> picks;
    list.OnVehicleSelected += picks.Recorder();
    EXPECT_FALSE(list.GetIconsCache());
    list.SetItems({});
    EXPECT_FALSE(list.SelectFirstItem());
    ASSERT_EQ(picks.seen.size(), 1u);
    EXPECT_EQ(picks.seen[0].first, nullptr);
    EXPECT_EQ(picks.LastIndex(), -1);

    const auto a = Car(Types::ModernSedan01), b = Car(Types::ModernSedan02), c = Car(Types::ModernSedan03);
    list.SetItems({a, b, c});
    EXPECT_EQ(list.itemsIcons[1]->txtName->text(), b->VehicleName);
    for (auto [index, answer, selected] :
         {std::tuple{-1, false, 0}, std::tuple{3, false, 0}, std::tuple{2, true, 2}, std::tuple{0, true, 0}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list.SelectItemAtIndex(index), answer);
        EXPECT_EQ(picks.LastIndex(), selected);
        EXPECT_EQ(list.GetSelectedIndex(), selected);
    }
    auto copy = std::make_shared<Vehicle>(*b);
    EXPECT_TRUE(list.TrySelectItem(copy));
    EXPECT_EQ(picks.LastIndex(), 1);
    const std::size_t before = picks.seen.size();
    EXPECT_FALSE(list.TrySelectItem(Car(Types::ModernSedan01)));
    EXPECT_FALSE(list.TrySelectItem(nullptr));
    EXPECT_EQ(picks.seen.size(), before);
}

// Guards the portrait cache: the same vehicles listed again render no portrait a second time, the details
// panel showing one of them with the list's cache renders none either, and a failed portrait is not retried.
TEST_F(VehicleWidgetsTest, EachPortraitIsRenderedOncePerList) {
    auto& list = Get<VehicleListPanel>(root);
    const std::vector<std::shared_ptr<Vehicle>> cars = {Car(Types::ModernSedan01), Car(Types::ModernJeep01)};
    list.SetItems(cars);
    EXPECT_EQ(portraits, 2);
    ASSERT_TRUE(list.itemsIcons[0]->imgVehicleIcon->sprite);
    const auto first = list.itemsIcons[0]->imgVehicleIcon->sprite;
    list.SetItems({cars[1], cars[0]});
    EXPECT_EQ(portraits, 2);
    EXPECT_EQ(list.itemsIcons[1]->imgVehicleIcon->sprite, first);
    auto& details = Get<VehicleDetailsPanel>(root);
    details.SetVehicle(Modes::ShopPurchase, cars[0], list.GetIconsCache());
    EXPECT_EQ(portraits, 2);
    EXPECT_EQ(details.imgVehicleIcon->sprite, first);
    EXPECT_EQ(list.GetIconsCache()->size(), 2u);

    // A portrait that cannot be rendered is kept as none and not tried again.
    auto unseen = Car(Types::ModernSedan03);
    unseen->PrefabEnvironment = static_cast<ZTConsts::VehicleEnvironments>(49);
    int failures = 0;
    EventToken errors = Debug::LogMessageReceived().Subscribe([&failures](LogType, const std::string& text) {
        failures += text.rfind("Error taking vehicle snapshot: ", 0) == 0;
    });
    list.SetItems({unseen, cars[0]});
    list.SetItems({unseen});
    errors.Unsubscribe();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(list.itemsIcons[0]->imgVehicleIcon->sprite);
    EXPECT_EQ(list.GetIconsCache()->count(unseen->VehicleId), 1u);
}

// Guards the details: the stat lines with their units and separators, the cost line only for sale, and the
// one action: buy in the shop, spawn for an owned vehicle, or the spawned note instead of any button.
TEST_F(VehicleWidgetsTest, TheDetailsShowStatsCostAndTheOneAction) {
    auto& details = Get<VehicleDetailsPanel>(root);
    auto car = Car(Types::ModernSedan01);
    car->MaxHealthPoints = 25;
    car->DisplaySpeed = 1250;
    car->TrafficMass = 1400.5f;
    car->GoldCost = 1234;
    std::vector<std::shared_ptr<Vehicle>> bought, spawned;
    details.OnButtonPurchaseClicked += [&bought](std::shared_ptr<Vehicle> v) { bought.push_back(v); };
    details.OnButtonSpawnClicked += [&spawned](std::shared_ptr<Vehicle> v) { spawned.push_back(v); };
    struct Case {
        Modes mode;
        bool chosenForSpawn;
        bool cost, button, note;
        const char* label;
    } cases[] = {{Modes::ShopPurchase, false, true, true, false, "vehiclePurchase"},
                 {Modes::VehicleOwned, false, false, true, false, "vehicleSpawn"},
                 {Modes::VehicleOwned, true, false, false, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZTContext::Slot->MerchantSpawnVehicleId = c.chosenForSpawn ? car->VehicleId : std::string();
        bought.clear();
        spawned.clear();
        details.SetVehicle(c.mode, car, nullptr);
        EXPECT_TRUE(details.gameObject().activeSelf());
        EXPECT_EQ(details.txtVehicleName->text(), car->VehicleName);
        EXPECT_EQ(details.txtVehicleCategory->text(), "vehicle_subcategory_Sedan");
        EXPECT_EQ(details.txtStatsSpeed->text(),
                  "<size=70%>vehicleAttrMaxSpeed:</size> <color=#FFFFFF>1,250 vehicleAttrMaxSpeedUnit</color>");
        EXPECT_EQ(details.txtStatsDamage->text(), "<size=70%>vehicleAttrDamage:</size> <color=#FFFFFF>2,500</color>");
        EXPECT_EQ(details.txtStatsMass->text(), "<size=70%>vehicleAttrMass:</size> <color=#FFFFFF>1,401</color>");
        EXPECT_EQ(Shown(details.CostPanel.get()), c.cost);
        EXPECT_EQ(Shown(details.btnAction1.get()), c.button);
        EXPECT_EQ(details.pnlSpawnInfo->activeInHierarchy(), c.note);
        if (c.note) EXPECT_EQ(details.txtSpawnInfo->text(), "vehicleSpawned");
        if (!c.button) continue;
        EXPECT_EQ(details.btnAction1->txtEnabled->text(), c.label);
        ASSERT_TRUE(UITest::Click(*details.btnAction1->BtnEnabled));
        EXPECT_EQ(bought.size(), c.mode == Modes::ShopPurchase ? 1u : 0u);
        EXPECT_EQ(spawned.size(), c.mode == Modes::VehicleOwned ? 1u : 0u);
    }
    details.SetVehicle(Modes::ShopPurchase, nullptr, nullptr);
    EXPECT_FALSE(details.gameObject().activeSelf());
}

// Guards the icons' looks: a greyed icon of either kind raises nothing when pressed, and a vehicle icon switches
// only its selected background, leaving the normal one as the layout had it.
TEST_F(VehicleWidgetsTest, GreyedIconsRaiseNothingAndVehicleIconsSwitchOnlyTheSelectedBackground) {
    auto& row = Get<VehicleCategoriesListPanel>(root);
    auto& list = Get<VehicleListPanel>(root);
    int clicks = 0;
    row.OnCategorySelected += [&clicks](Sub, int, bool, bool, bool) { ++clicks; };
    list.OnVehicleSelected += [&clicks](std::shared_ptr<Vehicle>, int) { ++clicks; };
    row.SetItems({Sub::Sedan}, false, false, false);
    list.SetItems({Car(Types::ModernSedan01), Car(Types::ModernSedan02)});
    row.itemsIcons[0]->set_IsGrayed(true);
    list.itemsIcons[0]->set_IsGrayed(true);
    EXPECT_TRUE(Shown(list.itemsIcons[0]->imgDisabledOverlay.get()));
    Press(*row.itemsIcons[0]);
    Press(*list.itemsIcons[0]);
    EXPECT_EQ(clicks, 0);

    VehicleSelectableIconPanel& icon = *list.itemsIcons[1];
    for (bool normalShown : {true, false}) {
        SCOPED_TRACE(normalShown);
        icon.imgBgNormal->gameObject().SetActive(normalShown);
        ASSERT_TRUE(Press(icon));
        EXPECT_TRUE(Shown(icon.imgBgSelected.get()));
        EXPECT_EQ(Shown(icon.imgBgNormal.get()), normalShown);
        list.UnselectAll();
        EXPECT_FALSE(Shown(icon.imgBgSelected.get()));
        EXPECT_EQ(Shown(icon.imgBgNormal.get()), normalShown);
    }
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace kvl::testing
