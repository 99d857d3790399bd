#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/context/GameRandom.h"
#include "core/context/ZTGameContext.h"
#include "core/saves/ObjectHelper.h"
#include "data/characters/Vehicle.h"
#include "data/characters/VehicleStatsHelper.h"
#include "engine/runtime/Debug.h"
#include "support/StateGuard.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl {
namespace {

using T = ZTConsts::VehicleTypes;
using Sub = ZTConsts::VehicleSubCategories;
using Env = ZTConsts::Environments;

struct Price {
    T type;
    int gold;
    int kelvars;
};

// The shop prices of every type.
const Price kPrices[] = {
    {T::ModernSedan01, 14000, 0},
    {T::ModernSedan02, 14280, 0},
    {T::ModernSedan03, 14420, 0},
    {T::ModernSedan04, 14700, 0},
    {T::ModernSedan05, 14980, 0},
    {T::ModernSedan06, 15260, 0},
    {T::ModernSedan07, 15820, 0},
    {T::ModernSedan08, 16240, 0},
    {T::ModernSedan09, 16660, 0},
    {T::ModernSportCar01, 33600, 0},
    {T::ModernSportCar02, 39200, 0},
    {T::ModernSportCar03, 46200, 0},
    {T::ModernSportCar04, 51800, 0},
    {T::ModernSportCar05, 57400, 0},
    {T::ModernSportCar06, 60200, 0},
    {T::ModernSportCar07, 9800, 20},
    {T::ModernSportCar08, 12600, 40},
    {T::ModernBus01, 34720, 0},
    {T::ModernMuscle01, 18200, 0},
    {T::ModernMuscle02, 21000, 0},
    {T::ModernMuscle03, 26600, 0},
    {T::ModernMuscle04, 30800, 0},
    {T::ModernMuscle05, 8400, 20},
    {T::ModernJeep01, 17500, 0},
    {T::ModernJeep02, 18480, 0},
    {T::ModernJeep03, 20720, 0},
    {T::ModernJeep04, 21840, 0},
    {T::ModernJeep05, 25200, 0},
    {T::ModernJeep06, 7000, 20},
    {T::ModernPoliceNormal01, 0, 0},
    {T::ModernPoliceSpecial01, 0, 0},
    {T::ModernPoliceSwat01, 0, 0},
    {T::ModernTruck01, 31500, 0},
    {T::ModernTruck02, 34020, 0},
    {T::ModernTruck03, 37100, 0},
    {T::ModernVan01, 20300, 0},
    {T::ModernVan02, 21280, 0},
    {T::ModernVan03, 21980, 0},
    {T::ModernVan04, 23520, 0},
    {T::ModernVan05, 26880, 0},
    {T::ModernSpecialSchoolBus01, 11900, 40},
    {T::ModernSpecialForklift01, 8400, 20},
    {T::ModernSpecialAmbulance01, 11200, 40},
    {T::ModernSpecialMoneyTruck01, 10160, 20},
    {T::FarmPickup, 19040, 0},
    {T::FarmTractor, 21700, 0},
    {T::FarmTractorOld, 18480, 0},
    {T::FarmHarvester, 32760, 0},
};

std::vector<T> TypesOf(const std::vector<std::shared_ptr<Vehicle>>& vehicles) {
    std::vector<T> types;
    for (const auto& v : vehicles) types.push_back(v->VehicleType);
    return types;
}

std::vector<T> Range(T first, T last) {
    std::vector<T> types;
    for (int t = static_cast<int>(first); t <= static_cast<int>(last); ++t) types.push_back(static_cast<T>(t));
    return types;
}

// The first seed whose generator passes the test, which replays the draws a rule is meant to make.
std::optional<std::uint64_t> FindSeed(const std::function<bool(GameRandom&)>& drawsMatch) {
    for (std::uint64_t seed = 1; seed <= 100000; ++seed) {
        GameRandom probe(seed);
        if (drawsMatch(probe)) return seed;
    }
    return std::nullopt;
}

// The next draw of the shared generator, to tell how many draws a call made.
int NextDraw() { return ZTGameContext::Rnd.Next(0, 1000000); }

// Collects the information lines written while it lives.
class VehicleLogTest : public testing::StateGuardTest {
protected:
    VehicleLogTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Log) lines.push_back(text);
        });
    }
    ~VehicleLogTest() override { token_.Unsubscribe(); }

    std::vector<std::string> lines;

private:
    EventToken token_;
};

// Guards against a mistyped price factor, the wrong base or era factor, and rounding that is not halves to
// even of the single-precision product (type 43: 1.45 x 350 just above 507.5 gives 508; type 3: 1.05 x 700
// just below 735 gives 735).
TEST(VehicleStatsHelperTest, PricesOfEveryType) {
    ASSERT_EQ(std::size(kPrices), EnumCount<T>());
    for (const auto& p : kPrices) {
        SCOPED_TRACE(EnumName(p.type));
        const Vehicle v(p.type);
        EXPECT_EQ(v.GoldCost, p.gold);
        EXPECT_EQ(v.KelvarsCost, p.kelvars);
        EXPECT_EQ(v.GemsCost, 0);
    }
}

// Guards against prices scaled again on every initialisation instead of recomputed from the factors.
TEST(VehicleStatsHelperTest, ReinitialisingGivesTheSamePrices) {
    Vehicle v(T::ModernSpecialMoneyTruck01);
    v.InitStats();
    v.Init();
    VehicleStatsHelper::InitVehicleStats(v);
    EXPECT_EQ(v.GoldCost, 10160);
    EXPECT_EQ(v.KelvarsCost, 20);
}

// Guards against the price rules no catalogue row reaches: the kelvar-only price, its priority over the
// other factors, the era factors of PostApo and SciFi, and a gem price leaving the prices alone.
TEST(VehicleStatsHelperTest, PriceRulesOutsideTheCatalogue) {
    struct Case {
        Env env;
        float goldOnly, goldAndKelvars, kelvarsOnly;
        int gold, kelvars;
    };
    const Case cases[] = {
        {Env::PostApo, 1.0f, 1.0f, 1.5f, 0, 100},   // 4.5 goes to the even 4, times 25
        {Env::SciFi, 0.0f, 2.5f, 0.0f, 26250, 60},  // 875 and 2.5 to the even 2, times 30
        {Env::SciFi, 1.5f, 0.0f, 0.0f, 31500, 0},
        {Env::None, 0.0f, 0.0f, 0.0f, 0, 0},
    };
    for (const auto& c : cases) {
        Vehicle v;
        v.VehicleType = static_cast<T>(48);
        v.VehicleEnvironment = c.env;
        v.CostGoldOnlyFactor = c.goldOnly;
        v.CostGoldAndKelvarsFactor = c.goldAndKelvars;
        v.CostKelvarsOnlyFactor = c.kelvarsOnly;
        v.GoldCost = v.KelvarsCost = 7;
        VehicleStatsHelper::InitVehicleStats(v);
        EXPECT_EQ(v.GoldCost, c.gold) << EnumName(c.env);
        EXPECT_EQ(v.KelvarsCost, c.kelvars) << EnumName(c.env);
    }

    Vehicle unique;
    unique.VehicleType = static_cast<T>(-1);
    unique.CostGoldOnlyFactor = 1.0f;
    unique.GemsCost = 1;
    unique.GoldCost = 5;
    VehicleStatsHelper::InitVehicleStats(unique);
    EXPECT_EQ(unique.GoldCost, 5);
    EXPECT_TRUE(unique.IsUnique());
    EXPECT_FALSE(unique.IsSpecial());
}

// Guards against a row left out or half written: every type must yield a complete record that its own
// subcategory lists, and the sale and kelvar flags must fall on exactly the rows that carry them.
TEST(VehicleStatsHelperTest, EveryTypeYieldsACompleteRecord) {
    const std::set<T> special = {T::ModernSportCar07,         T::ModernSportCar08,
                                 T::ModernMuscle05,           T::ModernJeep06,
                                 T::ModernSpecialSchoolBus01, T::ModernSpecialForklift01,
                                 T::ModernSpecialAmbulance01, T::ModernSpecialMoneyTruck01};
    int count = 0;
    for (const auto& entry : EnumEntries<T>()) {
        SCOPED_TRACE(std::string(entry.name));
        const Vehicle v(entry.value);
        ++count;
        EXPECT_FALSE(v.VehicleName.empty());
        EXPECT_EQ(v.SfxHorn.rfind("Horn_", 0), 0u);
        EXPECT_EQ(v.VehicleEnvironment, Env::Modern);
        EXPECT_NE(v.VehicleSubcategory, Sub::None);
        EXPECT_NE(v.PrefabEnvironment, ZTConsts::VehicleEnvironments::None);
        EXPECT_GT(v.MaxHealthPoints, 0);
        EXPECT_EQ(v.CurrentHealthPoints, static_cast<float>(v.MaxHealthPoints));
        EXPECT_EQ(v.Status, Vehicle::VehicleStatuses::Normal);
        EXPECT_GT(v.DisplaySpeed, 0);
        EXPECT_GT(v.TrafficMass, 0.0f);
        EXPECT_GT(v.TrafficMaxSpeed, 0.0f);
        EXPECT_GT(v.PhysicsMaxSpeed, 0.0f);
        EXPECT_GT(v.PhysicsReverseSpeed, 0.0f);
        EXPECT_EQ(v.PhysicsMaxSteerAnglePct, 0.0f);
        EXPECT_FALSE(v.PhysicsNoTractionControl);
        EXPECT_EQ(v.CostKelvarsOnlyFactor, 0.0f);
        ASSERT_NE(v.Driver, nullptr);
        EXPECT_GT(v.Driver->Qty, 0);
        EXPECT_EQ(v.IsSpecial(), special.count(entry.value) == 1);
        EXPECT_FALSE(v.IsUnique());
        const bool police = v.VehicleCategory == ZTConsts::VehicleCategories::Police;
        EXPECT_EQ(v.NotForSale, police || v.VehicleSubcategory == Sub::FarmTruck);
        EXPECT_EQ(v.CostGoldOnlyFactor > 0.0f || v.CostGoldAndKelvarsFactor > 0.0f, !police);
        const auto listed = TypesOf(VehicleStatsHelper::GetVehiclesBySubcategory(Env::Modern, v.VehicleSubcategory));
        EXPECT_EQ(std::count(listed.begin(), listed.end(), entry.value), 1);
    }
    EXPECT_EQ(count, 48);
}

// Guards against a family value or a row's own deviation going to the wrong field: the rows that differ
// from the common pattern (offsets, split speeds, reverse speeds, several occupants, handling).
TEST(VehicleStatsHelperTest, RowsThatDifferFromTheirFamily) {
    const Vehicle bus(T::ModernBus01);
    EXPECT_EQ(bus.VehicleCategory, ZTConsts::VehicleCategories::Bus);
    EXPECT_EQ(bus.CameraOffset, Vector3(0.0f, 2.5f, 0.0f));
    EXPECT_EQ(bus.ExitOffset, Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(bus.SpawnPct, 1);

    const Vehicle van(T::ModernVan04);
    EXPECT_EQ(van.TrafficMaxSpeed, 100.0f);
    EXPECT_EQ(van.PhysicsMaxSpeed, 90.0f);
    EXPECT_EQ(van.CameraOffset, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(van.ExitOffset, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(van.PhysicsDriveForceFactor, 1.1f);
    EXPECT_EQ(van.PhysicsBrakeForceFactor, 1.1f);
    EXPECT_EQ(van.PhysicsTireFrictionPct, 1.1f);
    EXPECT_EQ(van.SfxHorn, "Horn_2_2");

    const Vehicle money(T::ModernSpecialMoneyTruck01);
    EXPECT_EQ(money.TrafficMaxSpeed, 125.0f);
    EXPECT_EQ(money.PhysicsMaxSpeed, 120.0f);
    EXPECT_EQ(money.ControllerPrefab, ZTConsts::VehicleControllerPrefabs::Truck);
    EXPECT_EQ(money.SpawnPct, -1);
    EXPECT_EQ(money.PhysicsDriveForceFactor, 0.0f);

    const Vehicle swat(T::ModernPoliceSwat01);
    EXPECT_EQ(swat.Driver->CharType, ZTConsts::CharacterTypes::ModernPoliceSwat);
    EXPECT_EQ(swat.Driver->Qty, 4);
    EXPECT_EQ(swat.TrafficMass, 6000.0f);
    EXPECT_EQ(swat.CameraOffset, Vector3(0.0f, 1.0f, 0.0f));

    const Vehicle sport(T::ModernSportCar08);
    EXPECT_EQ(sport.Driver->CharType, ZTConsts::CharacterTypes::ModernCityBusiness);
    EXPECT_EQ(sport.PhysicsTireFrictionPct, 1.2f);
    EXPECT_EQ(sport.DisplaySpeed, 325);
    EXPECT_EQ(sport.VehicleName, "Centurion");

    const Vehicle old(T::FarmTractorOld);
    EXPECT_EQ(old.VehicleName, "Old horse");
    EXPECT_EQ(old.PrefabEnvironment, ZTConsts::VehicleEnvironments::Farm);
    EXPECT_EQ(old.ControllerPrefab, ZTConsts::VehicleControllerPrefabs::Bus);
    EXPECT_EQ(old.PhysicsMaxSpeed, 40.0f);
    EXPECT_EQ(old.PhysicsReverseSpeed, 15.0f);
    EXPECT_EQ(old.ExitOffset, Vector3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(old.SpawnPct, 0);

    const Vehicle harvester(T::FarmHarvester);
    EXPECT_EQ(harvester.CameraOffset, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(harvester.ExitOffset, Vector3(0.0f, 0.0f, 0.0f));
}

// Guards against an unknown type clearing the record, and against a refill sharing the old driver object
// or clearing what the new row does not mention.
TEST(VehicleStatsHelperTest, RefillWritesOnlyWhatTheRowStates) {
    Vehicle v(T::ModernTruck01);
    const auto oldDriver = v.Driver;
    v.VehicleType = static_cast<T>(48);
    v.InitStats();
    EXPECT_EQ(v.VehicleName, "Celestial");
    EXPECT_EQ(v.Driver, oldDriver);
    EXPECT_EQ(v.GoldCost, 31500);

    v.VehicleType = T::ModernVan01;
    v.InitStats();
    EXPECT_EQ(v.VehicleName, "Expedition");
    EXPECT_NE(v.Driver, oldDriver);
    EXPECT_EQ(v.CameraOffset, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(v.ExitOffset, Vector3(0.0f, 0.0f, 4.0f));  // the van row sets no exit offset

    Vehicle fresh;
    fresh.VehicleType = static_cast<T>(-3);
    fresh.Init();
    EXPECT_TRUE(fresh.VehicleName.empty());
    EXPECT_EQ(fresh.Driver, nullptr);
    EXPECT_EQ(fresh.MaxHealthPoints, 0);
    EXPECT_EQ(fresh.GoldCost, 0);
}

// Guards against a catalogue value leaking into the save file, the saved id being replaced by a new one on
// reading, or a loaded record not rebuilding its values from the catalogue.
TEST(VehicleStatsHelperTest, JsonKeepsTypeIdAndPaintOnly) {
    auto v = std::make_shared<Vehicle>(T::ModernJeep06);
    v->CurrentMaterialName = "Jeep_Red";
    v->RemoveHealthPoints(5.0f);
    const std::string text = ObjectHelper<Vehicle>::JSonSerialize(v);
    const json::Json expected = {{"vt", "ModernJeep06"}, {"vd", v->VehicleId}, {"vmt", "Jeep_Red"}};
    EXPECT_EQ(json::Json::parse(text), expected);

    const auto loaded = ObjectHelper<Vehicle>::JSonDeserialize(text);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->VehicleType, T::ModernJeep06);
    EXPECT_EQ(loaded->VehicleId, v->VehicleId);
    EXPECT_EQ(loaded->CurrentMaterialName, "Jeep_Red");
    EXPECT_TRUE(loaded->VehicleName.empty());
    EXPECT_EQ(loaded->GoldCost, 0);
    EXPECT_EQ(loaded->Driver, nullptr);

    loaded->Init();
    EXPECT_EQ(loaded->VehicleName, "Shadow");
    EXPECT_EQ(loaded->GoldCost, 7000);
    EXPECT_EQ(loaded->KelvarsCost, 20);
    EXPECT_EQ(loaded->CurrentHealthPoints, 25.0f);
    EXPECT_TRUE(Vehicle::Equals(loaded, v));
}

// Guards against a wrong or reordered merchant tab list, or tabs offered in an era without vehicles.
TEST(VehicleStatsHelperTest, SubcategoriesOfAnEra) {
    const std::vector<Sub> modern = {Sub::Sedan,         Sub::SportCar,   Sub::Muscle,  Sub::Jeep,
                                     Sub::Van,           Sub::Truck,      Sub::Bus,     Sub::PoliceNormal,
                                     Sub::PoliceSpecial, Sub::PoliceSwat, Sub::Special, Sub::FarmTruck};
    EXPECT_EQ(VehicleStatsHelper::GetAllSubCategoriesByEnvironment(Env::Modern), modern);
    for (const auto& era : EnumEntries<Env>()) {
        if (era.value == Env::Modern) continue;
        EXPECT_TRUE(VehicleStatsHelper::GetAllSubCategoriesByEnvironment(era.value).empty()) << era.name;
    }
}

// Guards against a type filed under the wrong subcategory, a list out of type order, shared records, and
// vehicles listed for another era or for no subcategory.
TEST(VehicleStatsHelperTest, VehiclesOfASubcategory) {
    const std::map<Sub, std::vector<T>> expected = {
        {Sub::Sedan, Range(T::ModernSedan01, T::ModernSedan09)},
        {Sub::SportCar, Range(T::ModernSportCar01, T::ModernSportCar08)},
        {Sub::Muscle, Range(T::ModernMuscle01, T::ModernMuscle05)},
        {Sub::Jeep, Range(T::ModernJeep01, T::ModernJeep06)},
        {Sub::Bus, {T::ModernBus01}},
        {Sub::Truck, Range(T::ModernTruck01, T::ModernTruck03)},
        {Sub::Van, Range(T::ModernVan01, T::ModernVan05)},
        {Sub::PoliceNormal, {T::ModernPoliceNormal01}},
        {Sub::PoliceSpecial, {T::ModernPoliceSpecial01}},
        {Sub::PoliceSwat, {T::ModernPoliceSwat01}},
        {Sub::Special, Range(T::ModernSpecialSchoolBus01, T::ModernSpecialMoneyTruck01)},
        {Sub::FarmTruck, Range(T::FarmPickup, T::FarmHarvester)},
        {Sub::None, {}},
        {static_cast<Sub>(13), {}},
    };
    for (const auto& [sub, types] : expected) {
        const auto vehicles = VehicleStatsHelper::GetVehiclesBySubcategory(Env::Modern, sub);
        EXPECT_EQ(TypesOf(vehicles), types) << EnumName(sub);
        for (const auto& v : vehicles) EXPECT_EQ(v->VehicleSubcategory, sub);
    }
    const auto sedans = VehicleStatsHelper::GetVehiclesBySubcategory(Env::Modern, Sub::Sedan);
    EXPECT_NE(sedans[0]->VehicleId, sedans[1]->VehicleId);
    EXPECT_TRUE(VehicleStatsHelper::GetVehiclesBySubcategory(Env::PostApo, Sub::Sedan).empty());
    EXPECT_TRUE(VehicleStatsHelper::GetVehiclesBySubcategory(Env::SciFi, Sub::Truck).empty());
}

// Guards against shifted bands of the traffic draw, a draw that skips a non-Modern era (which would shift
// every later draw of the traffic pool), and more than one draw per call.
TEST(VehicleStatsHelperTest, TrafficSubcategoryDraw) {
    struct Case {
        int r;
        Sub sub;
    };
    const Case bands[] = {{0, Sub::Sedan},   {47, Sub::Sedan},  {48, Sub::SportCar},     {55, Sub::SportCar},
                          {56, Sub::Muscle}, {63, Sub::Muscle}, {64, Sub::Jeep},         {71, Sub::Jeep},
                          {72, Sub::Van},    {79, Sub::Van},    {80, Sub::Truck},        {84, Sub::Truck},
                          {85, Sub::Bus},    {89, Sub::Bus},    {90, Sub::PoliceNormal}, {99, Sub::PoliceNormal}};
    for (const auto& c : bands) {
        int next = 0;
        const auto seed = FindSeed([&](GameRandom& g) {
            if (g.Next(0, 100) != c.r) return false;
            next = g.Next(0, 1000000);
            return true;
        });
        ASSERT_TRUE(seed) << c.r;
        ZTGameContext::Seed(*seed);
        EXPECT_EQ(VehicleStatsHelper::GetRandomCategoryByEnvironment(Env::Modern), c.sub) << c.r;
        EXPECT_EQ(NextDraw(), next) << c.r;

        ZTGameContext::Seed(*seed);
        EXPECT_EQ(VehicleStatsHelper::GetRandomCategoryByEnvironment(Env::Western), Sub::Sedan) << c.r;
        EXPECT_EQ(NextDraw(), next) << c.r;
    }
}

// Guards against wrong traffic weights (a vehicle of weight 0 or -1 drawn, or weights off by one), a pool
// not in type order, and a draw over the wrong range or more than one draw.
TEST(VehicleStatsHelperTest, WeightedTrafficPick) {
    struct Case {
        Sub sub;
        std::vector<std::pair<T, int>> weights;
    };
    const Case cases[] = {
        {Sub::Sedan,
         {{T::ModernSedan01, 1},
          {T::ModernSedan02, 1},
          {T::ModernSedan03, 1},
          {T::ModernSedan04, 1},
          {T::ModernSedan05, 1},
          {T::ModernSedan06, 1},
          {T::ModernSedan07, 1},
          {T::ModernSedan08, 1},
          {T::ModernSedan09, 1}}},
        {Sub::SportCar,
         {{T::ModernSportCar01, 5},
          {T::ModernSportCar02, 5},
          {T::ModernSportCar03, 4},
          {T::ModernSportCar04, 4},
          {T::ModernSportCar05, 2},
          {T::ModernSportCar06, 2}}},
        {Sub::Muscle, {{T::ModernMuscle01, 5}, {T::ModernMuscle02, 5}, {T::ModernMuscle03, 5}, {T::ModernMuscle04, 5}}},
        {Sub::Jeep,
         {{T::ModernJeep01, 5},
          {T::ModernJeep02, 5},
          {T::ModernJeep03, 4},
          {T::ModernJeep04, 4},
          {T::ModernJeep05, 2}}},
        {Sub::Bus, {{T::ModernBus01, 1}}},
        {Sub::Truck, {{T::ModernTruck01, 4}, {T::ModernTruck02, 5}, {T::ModernTruck03, 3}}},
        {Sub::Van,
         {{T::ModernVan01, 5}, {T::ModernVan02, 5}, {T::ModernVan03, 4}, {T::ModernVan04, 4}, {T::ModernVan05, 2}}},
        {Sub::PoliceNormal, {{T::ModernPoliceNormal01, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<T> pool;
        for (const auto& [type, weight] : c.weights) pool.insert(pool.end(), weight, type);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            GameRandom probe(seed);
            const T expected = pool[static_cast<std::size_t>(probe.Next(0, static_cast<int>(pool.size())))];
            const int next = probe.Next(0, 1000000);
            ZTGameContext::Seed(seed);
            const auto v = VehicleStatsHelper::GetRandomVehicleBySubcategory(Env::Modern, c.sub);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->VehicleType, expected) << EnumName(c.sub) << " seed " << seed;
            EXPECT_EQ(v->MaxHealthPoints, Vehicle(expected).MaxHealthPoints);
            EXPECT_EQ(NextDraw(), next) << EnumName(c.sub) << " seed " << seed;
        }
    }
}

// Guards against an empty pool drawing anyway or failing, instead of falling back to ModernSedan01 with
// the debug line that names the era and subcategory.
TEST_F(VehicleLogTest, TrafficPickWithoutDrawableVehicleFallsBack) {
    struct Case {
        Env env;
        Sub sub;
        std::string line;
    };
    const Case cases[] = {
        {Env::Modern, Sub::PoliceSpecial,
         "ERROR! No possible vehicle to spawn for Env: Modern SubCategory: PoliceSpecial"},
        {Env::Modern, Sub::Special, "ERROR! No possible vehicle to spawn for Env: Modern SubCategory: Special"},
        {Env::Modern, Sub::FarmTruck, "ERROR! No possible vehicle to spawn for Env: Modern SubCategory: FarmTruck"},
        {Env::Modern, Sub::None, "ERROR! No possible vehicle to spawn for Env: Modern SubCategory: None"},
        {Env::Fantasy, Sub::Sedan, "ERROR! No possible vehicle to spawn for Env: Fantasy SubCategory: Sedan"},
    };
    for (const auto& c : cases) {
        lines.clear();
        ZTGameContext::Seed(11);
        GameRandom probe(11);
        const auto v = VehicleStatsHelper::GetRandomVehicleBySubcategory(c.env, c.sub);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->VehicleType, T::ModernSedan01);
        EXPECT_EQ(v->VehicleName, "Heirloom");
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_EQ(NextDraw(), probe.Next(0, 1000000)) << c.line;
    }
}

// Guards against a destroyed vehicle reported destroyed again, health left below zero, or exactly the
// remaining damage not counting as destruction.
TEST(VehicleStatsHelperTest, DamageDestroysOnce) {
    Vehicle v(T::ModernSedan01);
    EXPECT_FALSE(v.RemoveHealthPoints(5.0f));
    EXPECT_EQ(v.CurrentHealthPoints, 10.0f);
    EXPECT_EQ(v.Status, Vehicle::VehicleStatuses::Normal);
    EXPECT_TRUE(v.RemoveHealthPoints(10.0f));
    EXPECT_EQ(v.CurrentHealthPoints, 0.0f);
    EXPECT_EQ(v.Status, Vehicle::VehicleStatuses::Destroyed);
    EXPECT_FALSE(v.RemoveHealthPoints(3.0f));
    EXPECT_EQ(v.CurrentHealthPoints, 0.0f);
    EXPECT_EQ(v.Status, Vehicle::VehicleStatuses::Destroyed);

    v.InitForNewGame();
    EXPECT_EQ(v.Status, Vehicle::VehicleStatuses::Normal);
    EXPECT_EQ(v.CurrentHealthPoints, 15.0f);
    EXPECT_TRUE(v.RemoveHealthPoints(100.0f));
    EXPECT_EQ(v.CurrentHealthPoints, 0.0f);
}

// Guards against equality by type or by object instead of by id, and against the null cases.
TEST(VehicleStatsHelperTest, IdentityIsTheVehicleId) {
    auto a = std::make_shared<Vehicle>(T::ModernSedan01);
    auto b = std::make_shared<Vehicle>(T::ModernBus01);
    auto c = std::make_shared<Vehicle>(T::ModernSedan01);
    EXPECT_EQ(a->VehicleId.size(), 36u);
    EXPECT_FALSE(Vehicle::Equals(a, c));
    b->VehicleId = a->VehicleId;
    EXPECT_TRUE(Vehicle::Equals(a, b));
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_FALSE(Vehicle::Equals(a, nullptr));
    EXPECT_FALSE(Vehicle::Equals(nullptr, a));
    EXPECT_TRUE(Vehicle::Equals(nullptr, nullptr));
    EXPECT_TRUE(Vehicle::Equals(a, a));
}

// Guards the physics settings from a record: the record's top speeds as they stand, its factors applied to the
// template's values only where above 0, the wheels updated each frame in fast mode, and traction control off
// only when the record says so.
TEST(VehicleStatsHelperTest, InitQelVehicleControllerAppliesTheRecordToTheTemplate) {
    using Controller = Torvan::QelVehicleController;
    struct Case {
        const char* name;
        float factor;
        bool noTractionControl;
        float drive, brake, friction, steer;
        bool tractionControl;
    };
    for (Case c : {Case{"factors 0", 0, false, 2000, 3000, 1, 35, true},
                   Case{"factors 1.1, no traction control", 1.1f, true, 2200, 3300, 1.1f, 38.5f, false}}) {
        SCOPED_TRACE(c.name);
        auto vehicle = std::make_shared<Vehicle>(T::ModernSedan01);
        vehicle->PhysicsDriveForceFactor = c.factor;
        vehicle->PhysicsBrakeForceFactor = c.factor;
        vehicle->PhysicsTireFrictionPct = c.factor;
        vehicle->PhysicsMaxSteerAnglePct = c.factor;
        vehicle->PhysicsNoTractionControl = c.noTractionControl;
        Controller controller;
        controller.tractionControl = true;
        VehicleStatsHelper::InitQelVehicleController(vehicle, controller);
        EXPECT_EQ(controller.Vehicle, vehicle);
        EXPECT_EQ(controller.wheelUpdateRate, Controller::UpdateRate::OnUpdate);
        EXPECT_EQ(controller.wheelPositionMode, Controller::PositionMode::Fast);
        EXPECT_EQ(controller.maxSpeedForward, 90);  // as the record gives it
        EXPECT_EQ(controller.maxSpeedReverse, 20);
        EXPECT_FLOAT_EQ(controller.maxDriveForce, c.drive);
        EXPECT_FLOAT_EQ(controller.maxBrakeForce, c.brake);
        EXPECT_FLOAT_EQ(controller.tireFriction, c.friction);
        EXPECT_FLOAT_EQ(controller.maxSteerAngle, c.steer);
        EXPECT_EQ(controller.tractionControl, c.tractionControl);
    }
}

}  // namespace
}  // namespace kvl
