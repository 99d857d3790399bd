/*
 * Creates vehicle records, refills them from the catalogue and wears their health down to a single
 * wreck event. The type must be set before the catalogue is read, and the catalogue read before
 * health is restored, because full health is copied from MaxHealthPoints. Equality and hash both
 * rest on VehicleId alone, so equal records hash alike.
 */
#include "data/characters/Vehicle.h"

#include <functional>

#include "data/characters/VehicleStatsHelper.h"
#include "platform/libraries/Guid.h"

namespace kvl {

Vehicle::Vehicle() : VehicleId(Guid::NewGuidText()) {}

Vehicle::Vehicle(ZTConsts::VehicleTypes type) : Vehicle() {
    VehicleType = type;
    Init();
}

void Vehicle::Init() {
    VehicleStatsHelper::InitVehicleStats(*this);
    InitForNewGame();
}

void Vehicle::InitStats() { VehicleStatsHelper::InitVehicleStats(*this); }

void Vehicle::InitForNewGame() {
    Status = VehicleStatuses::Normal;
    CurrentHealthPoints = static_cast<float>(MaxHealthPoints);
}

bool Vehicle::RemoveHealthPoints(float amount) {
    CurrentHealthPoints -= amount;
    // Exactly zero counts as destroyed: a sedan with 15 points that takes 15 returns true, and a
    // further hit is clamped to 0 again and returns false.
    if (CurrentHealthPoints > 0.0f) return false;
    CurrentHealthPoints = 0.0f;
    // Only the blow that wrecks it reports the destruction, so the wreck is handled once.
    if (Status == VehicleStatuses::Destroyed) return false;
    Status = VehicleStatuses::Destroyed;
    return true;
}

bool Vehicle::IsSpecial() const {
    return GemsCost <= 0 && (CostGoldAndKelvarsFactor > 0.0f || CostKelvarsOnlyFactor > 0.0f);
}

bool Vehicle::Equals(const Vehicle* other) const { return other != nullptr && other->VehicleId == VehicleId; }

int Vehicle::GetHashCode() const { return static_cast<int>(std::hash<std::string>{}(VehicleId)); }

bool Vehicle::Equals(const std::shared_ptr<Vehicle>& a, const std::shared_ptr<Vehicle>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b.get());
}

}  // namespace kvl
