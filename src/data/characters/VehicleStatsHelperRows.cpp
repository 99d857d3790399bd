/*
 * Holds the vehicle catalogue as code: one switch case for each type, which writes that type's
 * values into the record it is given. A case first applies the family values, then its name, horn,
 * traffic weight and shown speed, and after that the extras that set it apart, such as handling,
 * offsets and price factors. Only factors are written here; InitVehicleStats turns them into
 * prices afterwards, using the environment set by Family. A field that a case doesn't mention
 * keeps what the record already held, so the defaults of a new Vehicle are part of the catalogue.
 */
#include <memory>
#include <string_view>

#include "data/characters/Vehicle.h"
#include "data/characters/VehicleDriver.h"
#include "data/characters/VehicleStatsHelper.h"

namespace kvl {

namespace {

using T = ZTConsts::VehicleTypes;
using Category = ZTConsts::VehicleCategories;
using Sub = ZTConsts::VehicleSubCategories;
using Prefab = ZTConsts::VehicleControllerPrefabs;
using PrefabEnv = ZTConsts::VehicleEnvironments;
using Char = ZTConsts::CharacterTypes;

// What every vehicle of a family shares; the rows of a family state only what differs.
struct FamilyValues {
    // The families below and the inline ones in the switch fill these fields by position. Five
    // floats stand in a row, so two swapped values would still compile; a new field belongs at the
    // end or needs each list changed.
    Category category;
    Sub subcategory;
    Prefab controllerPrefab;
    PrefabEnv prefabEnvironment;
    int maxHealthPoints;
    float trafficMass;
    float trafficMaxSpeed;
    // Held apart from the traffic speed because the two can differ: vans drive at 100 in traffic
    // but reach 90 under the player's physics.
    float physicsMaxSpeed;
    float physicsReverseSpeed;
    Char driver;
    int drivers;
};

// Category, subcategory, physics template, model group, health, traffic mass, traffic speed, physics speed,
// reverse speed, occupants.
// clang-format off
constexpr FamilyValues Sedans{Category::Standard, Sub::Sedan, Prefab::Sedan, PrefabEnv::Modern,
                              15, 1400.0f, 90.0f, 90.0f, 20.0f, Char::ModernCityNormal, 1};
constexpr FamilyValues SportCars{Category::Standard, Sub::SportCar, Prefab::SportRear, PrefabEnv::Modern,
                                 15, 1000.0f, 160.0f, 160.0f, 20.0f, Char::ModernCityBusiness, 1};
constexpr FamilyValues Buses{Category::Bus, Sub::Bus, Prefab::Bus, PrefabEnv::Modern,
                             35, 10000.0f, 60.0f, 60.0f, 20.0f, Char::ModernCityNormal, 1};
constexpr FamilyValues MuscleCars{Category::Standard, Sub::Muscle, Prefab::Muscle, PrefabEnv::Modern,
                                  22, 1500.0f, 140.0f, 140.0f, 20.0f, Char::ModernCityNormal, 1};
constexpr FamilyValues Jeeps{Category::Standard, Sub::Jeep, Prefab::Jeep, PrefabEnv::Modern,
                             25, 2500.0f, 80.0f, 80.0f, 20.0f, Char::ModernCityNormal, 1};
constexpr FamilyValues Trucks{Category::Standard, Sub::Truck, Prefab::Truck, PrefabEnv::Modern,
                              35, 10000.0f, 60.0f, 60.0f, 20.0f, Char::ModernCityNormal, 1};
constexpr FamilyValues Vans{Category::Standard, Sub::Van, Prefab::Van, PrefabEnv::Modern,
                            25, 2500.0f, 100.0f, 90.0f, 20.0f, Char::ModernCityNormal, 1};
// clang-format on

void Family(Vehicle& v, const FamilyValues& f) {
    v.VehicleEnvironment = ZTConsts::Environments::Modern;  // every row: the price factor is always 20
    v.VehicleCategory = f.category;
    v.VehicleSubcategory = f.subcategory;
    v.ControllerPrefab = f.controllerPrefab;
    v.PrefabEnvironment = f.prefabEnvironment;
    v.MaxHealthPoints = f.maxHealthPoints;
    v.TrafficMass = f.trafficMass;
    v.TrafficMaxSpeed = f.trafficMaxSpeed;
    v.PhysicsMaxSpeed = f.physicsMaxSpeed;
    v.PhysicsReverseSpeed = f.physicsReverseSpeed;
    // Each call makes a new driver object, so no two records share one through this function, and
    // refilling a record replaces the driver it had.
    v.Driver = std::make_shared<VehicleDriver>(f.driver, f.drivers);
}

// The weight is relative to the other types of the same subcategory, not a percentage of all
// traffic. The shown speed is for display and doesn't feed the physics: all sedans drive at 90,
// though their rows show 115 to 138.
void Row(Vehicle& v, std::string_view name, std::string_view horn, int spawnPct, int displaySpeed) {
    v.VehicleName = name;
    v.SfxHorn = horn;
    v.SpawnPct = spawnPct;
    v.DisplaySpeed = displaySpeed;
}

// One factor for drive force, brake force and tire friction together.
void Handling(Vehicle& v, float factor) {
    // Steering is left out, so a row with this call still keeps the template's steering angle.
    // Rows without the call keep the template's forces and friction too, because a factor of 0 is
    // skipped when the controller is set up.
    v.PhysicsDriveForceFactor = factor;
    v.PhysicsBrakeForceFactor = factor;
    v.PhysicsTireFrictionPct = factor;
}

// Used when neither kelvar factor is above 0. The price has no kelvar part, and IsSpecial stays
// false for the vehicle.
void Gold(Vehicle& v, float factor) { v.CostGoldOnlyFactor = factor; }

// Takes precedence over a gold-only factor in the price calculation and makes IsSpecial true as
// long as there is no gem price. One factor scales both the gold and the kelvar base, so the two
// parts rise together.
void GoldAndKelvars(Vehicle& v, float factor) { v.CostGoldAndKelvarsFactor = factor; }

}  // namespace

bool VehicleStatsHelper::ApplyVehicleRow(Vehicle& v) {
    // The type is the only input, so refilling a record of an unchanged type writes the same
    // values again and is harmless to its identity and paint.
    switch (v.VehicleType) {
        // All nine sedans weigh 1, so they are equally likely once the sedan subcategory is drawn:
        // 48 in 100 shared by nine is about 5.3 in 100 for each.
        case T::ModernSedan01:
            Family(v, Sedans);
            Row(v, "Heirloom", "Horn_1_1", 1, 115);
            // A factor of 1 is the plain gold-only base price before the era factor; the sedans
            // rise from here to 1.19 times that base.
            Gold(v, 1.0f);
            return true;
        case T::ModernSedan02:
            Family(v, Sedans);
            Row(v, "Symbol", "Horn_1_2", 1, 118);
            Gold(v, 1.02f);
            return true;
        case T::ModernSedan03:
            Family(v, Sedans);
            Row(v, "Conqueror", "Horn_1_1", 1, 125);
            Gold(v, 1.03f);
            return true;
        case T::ModernSedan04:
            Family(v, Sedans);
            Row(v, "Centaur", "Horn_1_2", 1, 130);
            Gold(v, 1.05f);
            return true;
        case T::ModernSedan05:
            Family(v, Sedans);
            Row(v, "Desire", "Horn_1_1", 1, 130);
            Gold(v, 1.07f);
            return true;
        case T::ModernSedan06:
            Family(v, Sedans);
            Row(v, "Chase", "Horn_1_2", 1, 132);
            Gold(v, 1.09f);
            return true;
        case T::ModernSedan07:
            Family(v, Sedans);
            Row(v, "Evolution", "Horn_1_1", 1, 134);
            Gold(v, 1.13f);
            return true;
        case T::ModernSedan08:
            Family(v, Sedans);
            Row(v, "Vanish", "Horn_1_2", 1, 135);
            Gold(v, 1.16f);
            return true;
        case T::ModernSedan09:
            Family(v, Sedans);
            Row(v, "Spire", "Horn_1_1", 1, 138);
            Gold(v, 1.19f);
            return true;
        case T::ModernSportCar01:
            Family(v, SportCars);
            Row(v, "Bullet", "Horn_1_1", 5, 175);
            Gold(v, 2.4f);
            return true;
        case T::ModernSportCar02:
            Family(v, SportCars);
            Row(v, "Supremacy", "Horn_1_2", 5, 180);
            Gold(v, 2.8f);
            return true;
        case T::ModernSportCar03:
            Family(v, SportCars);
            Row(v, "Vulture", "Horn_1_1", 4, 210);
            // From this type on, the sport cars get stronger drive, brakes and grip, while their
            // top speed stays at the family's 160.
            Handling(v, 1.1f);
            Gold(v, 3.3f);
            return true;
        case T::ModernSportCar04:
            Family(v, SportCars);
            Row(v, "Chase", "Horn_1_2", 4, 225);
            Handling(v, 1.1f);
            Gold(v, 3.7f);
            return true;
        case T::ModernSportCar05:
            Family(v, SportCars);
            Row(v, "Whim", "Horn_1_1", 2, 245);
            Handling(v, 1.15f);
            Gold(v, 4.1f);
            return true;
        case T::ModernSportCar06:
            Family(v, SportCars);
            Row(v, "Legend", "Horn_1_2", 2, 255);
            Handling(v, 1.15f);
            Gold(v, 4.3f);
            return true;
        case T::ModernSportCar07:
            Family(v, SportCars);
            // A weight of -1 keeps the type out of the traffic pool, but GetVehiclesBySubcategory
            // still returns it, since that list ignores weights.
            Row(v, "Mythic", "Horn_1_1", -1, 295);
            Handling(v, 1.15f);
            GoldAndKelvars(v, 1.4f);
            return true;
        case T::ModernSportCar08:
            Family(v, SportCars);
            Row(v, "Centurion", "Horn_1_1", -1, 325);
            Handling(v, 1.2f);
            GoldAndKelvars(v, 1.8f);
            return true;
        case T::ModernBus01:
            Family(v, Buses);
            // As the only bus type it is picked whenever the bus subcategory is drawn, so any
            // weight above 0 would have the same effect.
            Row(v, "Alabaster", "Horn_3_2", 1, 60);
            v.CameraOffset = Vector3{0.0f, 2.5f, 0.0f};
            // Moves the exit point 4 units along the vehicle's forward direction; the trucks and
            // the school bus use the same shift.
            v.ExitOffset = Vector3{0.0f, 0.0f, 4.0f};
            Gold(v, 2.48f);
            return true;
        // Four types weigh 5 and the last one -1, which gives a pool of 20 and a quarter of the
        // muscle cars to each of the first four.
        case T::ModernMuscle01:
            Family(v, MuscleCars);
            Row(v, "Astral", "Horn_1_2", 5, 145);
            Gold(v, 1.3f);
            return true;
        case T::ModernMuscle02:
            Family(v, MuscleCars);
            Row(v, "Baron", "Horn_1_1", 5, 148);
            Gold(v, 1.5f);
            return true;
        case T::ModernMuscle03:
            Family(v, MuscleCars);
            Row(v, "Aura", "Horn_1_2", 5, 155);
            Handling(v, 1.1f);
            Gold(v, 1.9f);
            return true;
        case T::ModernMuscle04:
            Family(v, MuscleCars);
            Row(v, "Eminence", "Horn_1_1", 5, 160);
            Handling(v, 1.1f);
            Gold(v, 2.2f);
            return true;
        case T::ModernMuscle05:
            Family(v, MuscleCars);
            Row(v, "Serpent", "Horn_1_2", -1, 165);
            Handling(v, 1.15f);
            GoldAndKelvars(v, 1.2f);
            return true;
        case T::ModernJeep01:
            Family(v, Jeeps);
            Row(v, "Paragon", "Horn_3_2", 5, 105);
            Gold(v, 1.25f);
            return true;
        case T::ModernJeep02:
            Family(v, Jeeps);
            Row(v, "Phenomenom", "Horn_3_1", 5, 108);
            Gold(v, 1.32f);
            return true;
        case T::ModernJeep03:
            Family(v, Jeeps);
            Row(v, "Halo", "Horn_3_2", 4, 115);
            Handling(v, 1.1f);
            Gold(v, 1.48f);
            return true;
        case T::ModernJeep04:
            Family(v, Jeeps);
            Row(v, "Titan", "Horn_3_1", 4, 120);
            Handling(v, 1.1f);
            Gold(v, 1.56f);
            return true;
        // The jeep pool has 5 + 5 + 4 + 4 + 2 = 20 entries, so this type is 2 in 20 of the jeeps,
        // or 0.8 in 100 of all traffic draws.
        case T::ModernJeep05:
            Family(v, Jeeps);
            Row(v, "Crux", "Horn_3_2", 2, 125);
            Handling(v, 1.15f);
            Gold(v, 1.8f);
            return true;
        case T::ModernJeep06:
            Family(v, Jeeps);
            Row(v, "Shadow", "Horn_3_1", -1, 135);
            Handling(v, 1.15f);
            // The factor 1 here applies to the gold-and-kelvars bases, not the gold-only one, so
            // it can't be compared with the 1.8 of the jeep before it.
            GoldAndKelvars(v, 1.0f);
            return true;
        case T::ModernPoliceNormal01:
            // One-off families are written in place, in the field order of FamilyValues: health
            // 15, mass 1200, both top speeds 130, reverse 20, then two occupants.
            Family(v, {Category::Police, Sub::PoliceNormal, Prefab::Sedan, PrefabEnv::Modern, 15, 1200.0f, 130.0f,
                       130.0f, 20.0f, Char::ModernPoliceStd, 2});
            Row(v, "Nimbus", "Horn_1_1", 1, 150);
            // No price factor is set, so a new record comes out at 0 gold and 0 kelvars. The flag
            // is what marks it as not on sale; the zero price alone would read as free.
            v.NotForSale = true;
            return true;
        case T::ModernPoliceSpecial01:
            Family(v, {Category::Police, Sub::PoliceSpecial, Prefab::SportRear, PrefabEnv::Modern, 25, 1500.0f, 160.0f,
                       160.0f, 20.0f, Char::ModernPoliceFbi, 2});
            // The only type of its subcategory has no weight, so a random pick for PoliceSpecial
            // finds an empty pool and returns ModernSedan01. The same holds for PoliceSwat below.
            // Code that needs these cars has to build them by type.
            Row(v, "Liberty", "Horn_1_2", -1, 220);
            v.NotForSale = true;
            return true;
        case T::ModernPoliceSwat01:
            // Four occupants are generated here, twice as many as in the other police cars, and
            // the car has 40 health points against their 15 and 25.
            Family(v, {Category::Police, Sub::PoliceSwat, Prefab::Truck, PrefabEnv::Modern, 40, 6000.0f, 100.0f, 100.0f,
                       20.0f, Char::ModernPoliceSwat, 4});
            Row(v, "Treasure", "Horn_4_2", -1, 120);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            v.NotForSale = true;
            return true;
        // The truck weights 4, 5 and 3 make 12 entries, so this type is 4 in 12 of the trucks.
        // With trucks at 5 in 100, that is about 1.7 in 100 of all traffic.
        case T::ModernTruck01:
            Family(v, Trucks);
            Row(v, "Celestial", "Horn_4_2", 4, 75);
            v.CameraOffset = Vector3{0.0f, 2.5f, 0.0f};
            v.ExitOffset = Vector3{0.0f, 0.0f, 4.0f};
            Gold(v, 2.25f);
            return true;
        case T::ModernTruck02:
            Family(v, Trucks);
            Row(v, "Trailblazer", "Horn_4_2", 5, 80);
            v.CameraOffset = Vector3{0.0f, 2.5f, 0.0f};
            v.ExitOffset = Vector3{0.0f, 0.0f, 4.0f};
            Gold(v, 2.43f);
            return true;
        case T::ModernTruck03:
            Family(v, Trucks);
            Row(v, "Encounter", "Horn_4_2", 3, 87);
            v.CameraOffset = Vector3{0.0f, 2.5f, 0.0f};
            v.ExitOffset = Vector3{0.0f, 0.0f, 4.0f};
            Gold(v, 2.65f);
            return true;
        case T::ModernVan01:
            Family(v, Vans);
            Row(v, "Expedition", "Horn_2_1", 5, 102);
            // Vans lift the camera target by 1, against 2.5 for trucks and the bus. They set no
            // exit offset, so the record's own value stays.
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            Gold(v, 1.45f);
            return true;
        case T::ModernVan02:
            Family(v, Vans);
            Row(v, "Legacy", "Horn_2_2", 5, 105);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            Gold(v, 1.52f);
            return true;
        case T::ModernVan03:
            Family(v, Vans);
            Row(v, "Avalanche", "Horn_2_1", 4, 110);
            Handling(v, 1.1f);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            Gold(v, 1.57f);
            return true;
        case T::ModernVan04:
            Family(v, Vans);
            Row(v, "Presence", "Horn_2_2", 4, 115);
            Handling(v, 1.1f);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            Gold(v, 1.68f);
            return true;
        case T::ModernVan05:
            Family(v, Vans);
            Row(v, "Falcon", "Horn_2_1", 2, 120);
            Handling(v, 1.15f);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            Gold(v, 1.92f);
            return true;
        // The four special types all weigh -1 and have a gold-and-kelvars factor, so they never
        // come from a random traffic pick and IsSpecial is true for them.
        case T::ModernSpecialSchoolBus01:
            Family(v, {Category::Special, Sub::Special, Prefab::Bus, PrefabEnv::Modern, 35, 10000.0f, 50.0f, 50.0f,
                       20.0f, Char::ModernCityNormal, 1});
            Row(v, "Guardian", "Horn_3_2", -1, 55);
            v.CameraOffset = Vector3{0.0f, 2.0f, 0.0f};
            v.ExitOffset = Vector3{0.0f, 0.0f, 4.0f};
            GoldAndKelvars(v, 1.7f);
            return true;
        case T::ModernSpecialForklift01:
            Family(v, {Category::Special, Sub::Special, Prefab::Bus, PrefabEnv::Modern, 20, 3500.0f, 25.0f, 25.0f,
                       20.0f, Char::ModernCityNormal, 1});
            // Without a Handling call the bus template's forces stay as they are; the low speed
            // comes from the family's 25, which also replaces the template's top speed.
            Row(v, "Powers", "Horn_3_2", -1, 25);
            GoldAndKelvars(v, 1.2f);
            return true;
        case T::ModernSpecialAmbulance01:
            Family(v, {Category::Special, Sub::Special, Prefab::Truck, PrefabEnv::Modern, 25, 3000.0f, 120.0f, 120.0f,
                       20.0f, Char::ModernCityNormal, 1});
            // The shown 115 is below the physics speed of 120, another case where the display
            // value stands on its own.
            Row(v, "Voyage", "Horn_1_2", -1, 115);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            GoldAndKelvars(v, 1.6f);
            return true;
        case T::ModernSpecialMoneyTruck01:
            Family(v, {Category::Special, Sub::Special, Prefab::Truck, PrefabEnv::Modern, 35, 5000.0f, 125.0f, 120.0f,
                       20.0f, Char::ModernCityNormal, 1});
            Row(v, "Money", "Horn_4_2", -1, 105);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            GoldAndKelvars(v, 1.45f);
            return true;
        case T::FarmPickup:
            // The farm group only selects where the model comes from. Family still sets the Modern
            // environment, so farm machines use the Modern price factor and
            // GetVehiclesBySubcategory lists them under Modern.
            Family(v, {Category::Standard, Sub::FarmTruck, Prefab::Van, PrefabEnv::Farm, 35, 10000.0f, 65.0f, 55.0f,
                       20.0f, Char::ModernCityNormal, 1});
            // With a weight of 0 the pool loop runs no turns, which has the same effect as the -1
            // used elsewhere. All four farm types do this, so a random pick for FarmTruck gives
            // ModernSedan01.
            Row(v, "Pickup", "Horn_1_1", 0, 85);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            // A negative x moves the exit point half a unit to the vehicle's left.
            v.ExitOffset = Vector3{-0.5f, 0.0f, 0.0f};
            v.NotForSale = true;
            // The price is still worked out although the vehicle isn't for sale, so GoldCost is
            // above 0 here, unlike for the police cars.
            Gold(v, 1.36f);
            return true;
        case T::FarmTractor:
            // Farm machines other than the pickup reverse at 15 instead of 20, and their traffic
            // speed is 5 to 10 above the physics speed.
            Family(v, {Category::Standard, Sub::FarmTruck, Prefab::Bus, PrefabEnv::Farm, 35, 10000.0f, 50.0f, 45.0f,
                       15.0f, Char::ModernCityNormal, 1});
            Row(v, "Tractor", "Horn_1_1", 0, 60);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            v.ExitOffset = Vector3{-0.5f, 0.0f, 0.0f};
            v.NotForSale = true;
            Gold(v, 1.55f);
            return true;
        case T::FarmTractorOld:
            Family(v, {Category::Standard, Sub::FarmTruck, Prefab::Bus, PrefabEnv::Farm, 30, 10000.0f, 50.0f, 40.0f,
                       15.0f, Char::ModernCityNormal, 1});
            Row(v, "Old horse", "Horn_1_1", 0, 45);
            v.CameraOffset = Vector3{0.0f, 1.0f, 0.0f};
            v.ExitOffset = Vector3{-0.5f, 0.0f, 0.0f};
            v.NotForSale = true;
            Gold(v, 1.32f);
            return true;
        case T::FarmHarvester:
            Family(v, {Category::Standard, Sub::FarmTruck, Prefab::Bus, PrefabEnv::Farm, 50, 10000.0f, 40.0f, 35.0f,
                       15.0f, Char::ModernCityNormal, 1});
            Row(v, "Harvester", "Horn_1_1", 0, 40);
            // The camera is raised by 2 rather than the 1 of the other farm types, and no exit
            // offset is written.
            v.CameraOffset = Vector3{0.0f, 2.0f, 0.0f};
            v.NotForSale = true;
            Gold(v, 2.34f);
            return true;
        default:
            // Nothing has been written at this point, not even the environment or a driver, so the
            // record stays exactly as it came in.
            return false;
    }
}

}  // namespace kvl
