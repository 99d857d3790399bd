#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"

namespace kvl {

class Vehicle;
namespace Torvan {
class QelVehicleController;
}

// The vehicle catalogue: what each vehicle type is, what it costs, what an era sells, and the cars the
// traffic draws. Keeps no state; the traffic picks draw from the game's random generator, so the number and
// order of their draws are part of their behaviour.
class VehicleStatsHelper {
public:
    VehicleStatsHelper() = delete;

    /// Fills the record's catalogue values from its type, then computes its prices.
    static void InitVehicleStats(Vehicle& vehicle);
    /// The subcategories an era sells, in catalogue order; empty for an era without vehicles.
    static std::vector<ZTConsts::VehicleSubCategories> GetAllSubCategoriesByEnvironment(ZTConsts::Environments env);
    /// A traffic subcategory drawn for the era (one draw on every call, whatever the era).
    static ZTConsts::VehicleSubCategories GetRandomCategoryByEnvironment(ZTConsts::Environments env);
    /// One new record of every type of the subcategory in the era, in ascending type order.
    static std::vector<std::shared_ptr<Vehicle>> GetVehiclesBySubcategory(ZTConsts::Environments env,
                                                                          ZTConsts::VehicleSubCategories subcategory);
    /// A new record of a type of the subcategory drawn by traffic weight; ModernSedan01 when none can be drawn.
    static std::shared_ptr<Vehicle> GetRandomVehicleBySubcategory(ZTConsts::Environments env,
                                                                  ZTConsts::VehicleSubCategories subcategory);
    /// Gives the drivable vehicle's physics the record's top speeds and handling: links the record, updates
    /// the visible wheels each frame in fast mode, and multiplies the template's forces, friction and
    /// steering by the record's factors above 0 (once per new controller: the factors compound).
    static void InitQelVehicleController(const std::shared_ptr<Vehicle>& vehicle,
                                         Torvan::QelVehicleController& controller);

private:
    /// Writes the type's family and row values; false for a type outside the catalogue.
    static bool ApplyVehicleRow(Vehicle& vehicle);
    /// The gold and kelvar prices from the record's price factors and era.
    static void InitVehiclePrices(Vehicle& vehicle);
};

}  // namespace kvl
