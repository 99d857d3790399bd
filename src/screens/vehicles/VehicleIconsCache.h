#pragma once

#include <map>
#include <memory>
#include <string>

namespace kvl {

class Sprite;
class Vehicle;

/// Vehicles' portraits by VehicleId, kept by the list that fills its icons so that each is rendered once.
using VehicleIconsCache = std::map<std::string, std::shared_ptr<const Sprite>>;

/// The vehicle's portrait from the cache, rendered off screen and kept there the first time (a failed render
/// is kept too, so it is not tried again on every fill); null for no vehicle.
std::shared_ptr<const Sprite> CachedVehicleIcon(VehicleIconsCache& cache, const std::shared_ptr<Vehicle>& vehicle);

}  // namespace kvl
