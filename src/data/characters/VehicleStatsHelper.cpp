/*
 * Turns catalogue rows into priced vehicle records, draws traffic from them and hands their
 * handling to the driving physics. Building a Vehicle by type comes back here through its
 * constructor: InitVehicleStats applies the row, then derives the prices from the factors and era
 * the row wrote. A traffic car takes two steps, a subcategory drawn by fixed shares and then a
 * type drawn by SpawnPct. Both steps use the shared ZTGameContext::Rnd, so an added or moved draw
 * changes what later draws give.
 */
#include "data/characters/VehicleStatsHelper.h"

#include <cstddef>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl {

namespace {

using Env = ZTConsts::Environments;
using Sub = ZTConsts::VehicleSubCategories;
using T = ZTConsts::VehicleTypes;
using P = ZTConsts::PricingParams;

// The types of each subcategory, in ascending type order.
std::vector<T> TypesOf(Sub subcategory) {
    // Both ends are included and every number between them is taken, so a type inserted into the
    // enum between ModernSedan01 and ModernSedan09 would be listed and drawn as a sedan.
    auto range = [](T first, T last) {
        std::vector<T> types;
        for (int t = static_cast<int>(first); t <= static_cast<int>(last); ++t) types.push_back(static_cast<T>(t));
        return types;
    };
    switch (subcategory) {
        case Sub::Sedan:
            return range(T::ModernSedan01, T::ModernSedan09);
        case Sub::SportCar:
            return range(T::ModernSportCar01, T::ModernSportCar08);
        case Sub::Muscle:
            return range(T::ModernMuscle01, T::ModernMuscle05);
        case Sub::Jeep:
            return range(T::ModernJeep01, T::ModernJeep06);
        case Sub::Bus:
            return {T::ModernBus01};
        case Sub::Truck:
            return range(T::ModernTruck01, T::ModernTruck03);
        case Sub::Van:
            return range(T::ModernVan01, T::ModernVan05);
        case Sub::PoliceNormal:
            return {T::ModernPoliceNormal01};
        case Sub::PoliceSpecial:
            return {T::ModernPoliceSpecial01};
        case Sub::PoliceSwat:
            return {T::ModernPoliceSwat01};
        case Sub::Special:
            return range(T::ModernSpecialSchoolBus01, T::ModernSpecialMoneyTruck01);
        case Sub::FarmTruck:
            return range(T::FarmPickup, T::FarmHarvester);
        default:
            return {};
    }
}

int EraPriceFactor(Env env) {
    switch (env) {
        case Env::PostApo:
            return P::PostApoVehicleLevel;
        case Env::SciFi:
            return P::ScifiApoVehicleLevel;
        default:
            return P::ModernVehicleLevel;
    }
}

}  // namespace

void VehicleStatsHelper::InitVehicleStats(Vehicle& vehicle) {
    // A type outside the catalogue writes nothing; its prices still follow from the factors it holds.
    ApplyVehicleRow(vehicle);
    InitVehiclePrices(vehicle);
}

void VehicleStatsHelper::InitVehiclePrices(Vehicle& vehicle) {
    // A gem price stands alone: the gold and kelvar prices stay as the record holds them.
    if (vehicle.GemsCost >= 1) return;
    // Products in single precision, then halves to even: 1.45 x 350 lands just above 507.5 and gives 508.
    if (vehicle.CostKelvarsOnlyFactor > 0.0f) {
        vehicle.GoldCost = 0;
        vehicle.KelvarsCost =
            Mathf::RoundToInt(vehicle.CostKelvarsOnlyFactor * static_cast<float>(P::VehicleCostKelvarsOnlyKelvars));
    } else if (vehicle.CostGoldAndKelvarsFactor > 0.0f) {
        vehicle.GoldCost =
            Mathf::RoundToInt(vehicle.CostGoldAndKelvarsFactor * static_cast<float>(P::VehicleCostGoldAndKelvarsGold));
        vehicle.KelvarsCost = Mathf::RoundToInt(vehicle.CostGoldAndKelvarsFactor *
                                                static_cast<float>(P::VehicleCostGoldAndKelvarsKelvars));
    } else {
        vehicle.GoldCost = Mathf::RoundToInt(vehicle.CostGoldOnlyFactor * static_cast<float>(P::VehicleCostGoldOnly));
        vehicle.KelvarsCost = 0;
    }
    // The era factor multiplies prices that are already rounded, and the order shows: 508 x 20
    // gives 10160, where rounding 1.45 x 350 x 20 at the end would give 10150.
    const int era = EraPriceFactor(vehicle.VehicleEnvironment);
    vehicle.GoldCost *= era;
    vehicle.KelvarsCost *= era;
}

std::vector<Sub> VehicleStatsHelper::GetAllSubCategoriesByEnvironment(Env env) {
    if (env != Env::Modern) return {};
    return {Sub::Sedan, Sub::SportCar,     Sub::Muscle,        Sub::Jeep,       Sub::Van,     Sub::Truck,
            Sub::Bus,   Sub::PoliceNormal, Sub::PoliceSpecial, Sub::PoliceSwat, Sub::Special, Sub::FarmTruck};
}

Sub VehicleStatsHelper::GetRandomCategoryByEnvironment(Env env) {
    // Drawn before the era test so that an era without traffic still uses up one number and later
    // draws keep their sequence.
    const int r = ZTGameContext::Rnd.Next(0, 100);
    if (env != Env::Modern) return Sub::Sedan;
    // The limits are cumulative, so a share is the gap to the limit before: 48 in 100 for sedans,
    // 8 each from sport cars to vans, 5 each for trucks and buses, and the last 10 for normal
    // police. The other subcategories never come from here.
    if (r < 48) return Sub::Sedan;
    if (r < 56) return Sub::SportCar;
    if (r < 64) return Sub::Muscle;
    if (r < 72) return Sub::Jeep;
    if (r < 80) return Sub::Van;
    if (r < 85) return Sub::Truck;
    if (r < 90) return Sub::Bus;
    return Sub::PoliceNormal;
}

std::vector<std::shared_ptr<Vehicle>> VehicleStatsHelper::GetVehiclesBySubcategory(Env env, Sub subcategory) {
    std::vector<std::shared_ptr<Vehicle>> vehicles;
    if (env != Env::Modern) return vehicles;
    for (T type : TypesOf(subcategory)) vehicles.push_back(std::make_shared<Vehicle>(type));
    return vehicles;
}

std::shared_ptr<Vehicle> VehicleStatsHelper::GetRandomVehicleBySubcategory(Env env, Sub subcategory) {
    std::vector<T> pool;
    // Each type enters the pool SpawnPct times. Sport cars weigh 5, 5, 4, 4, 2, 2, -1 and -1,
    // which makes 22 entries: ModernSportCar01 holds indexes 0 to 4, a chance of 5 in 22, and the
    // last two types none.
    for (const auto& vehicle : GetVehiclesBySubcategory(env, subcategory))
        for (int i = 0; i < vehicle->SpawnPct; ++i) pool.push_back(vehicle->VehicleType);
    T type = T::ModernSedan01;
    if (!pool.empty()) {
        type = pool[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(pool.size())))];
    } else {
        // Reached for an era other than Modern and for subcategories whose weights are all 0 or
        // less, such as PoliceSwat. No random number is used up on this path.
        LogHelper::LogDebug("ERROR! No possible vehicle to spawn for Env: " + EnumName(env) +
                            " SubCategory: " + EnumName(subcategory));
    }
    return std::make_shared<Vehicle>(type);
}

void VehicleStatsHelper::InitQelVehicleController(const std::shared_ptr<Vehicle>& vehicle,
                                                  Torvan::QelVehicleController& controller) {
    if (!vehicle) {
        Debug::LogError("No vehicle record for the vehicle physics: its template values are kept.", &controller);
        return;
    }
    using Controller = Torvan::QelVehicleController;
    controller.Vehicle = vehicle;
    controller.wheelUpdateRate = Controller::UpdateRate::OnUpdate;
    controller.wheelPositionMode = Controller::PositionMode::Fast;
    controller.maxSpeedForward = vehicle->PhysicsMaxSpeed;
    controller.maxSpeedReverse = vehicle->PhysicsReverseSpeed;
    // Top speeds replace the controller's values, while these factors scale them: 1.15 adds 15
    // percent and 0 skips the line, since multiplying by it would leave no force at all.
    if (vehicle->PhysicsDriveForceFactor > 0) controller.maxDriveForce *= vehicle->PhysicsDriveForceFactor;
    if (vehicle->PhysicsBrakeForceFactor > 0) controller.maxBrakeForce *= vehicle->PhysicsBrakeForceFactor;
    if (vehicle->PhysicsTireFrictionPct > 0) controller.tireFriction *= vehicle->PhysicsTireFrictionPct;
    if (vehicle->PhysicsMaxSteerAnglePct > 0) controller.maxSteerAngle *= vehicle->PhysicsMaxSteerAnglePct;
    if (vehicle->PhysicsNoTractionControl) controller.tractionControl = false;
}

}  // namespace kvl
