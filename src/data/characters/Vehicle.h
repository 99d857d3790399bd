#pragma once

#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "data/characters/VehicleDriver.h"
#include "engine/math/Vector3.h"

namespace kvl {

// One car, truck, bus or farm machine: owned by the player, offered by a merchant, or driven by the traffic,
// the guards or a quest. Only the type, the identity and the chosen paint are the vehicle's own; every other
// value comes from the vehicle catalogue whenever the record is initialised.
class Vehicle {
public:
    enum class VehicleStatuses : int {
        Normal = 0,
        Destroyed = 1,
    };

    ZTConsts::VehicleTypes VehicleType{};
    std::string VehicleId;            // GUID text, given at construction; a saved record brings back its own
    std::string CurrentMaterialName;  // body material picked when the model is first shown; empty until then

    std::string VehicleName;  // shown as it is, not a text key
    ZTConsts::VehicleCategories VehicleCategory{};
    ZTConsts::VehicleSubCategories VehicleSubcategory{};  // the merchant's tabs
    ZTConsts::Environments VehicleEnvironment{};          // selects the price factor
    ZTConsts::VehicleControllerPrefabs ControllerPrefab{};
    ZTConsts::VehicleEnvironments PrefabEnvironment{};  // model group the model is loaded from
    int SpawnPct = 0;                                   // traffic weight; 0 or less is never drawn
    int MaxHealthPoints = 0;
    int DisplaySpeed = 0;
    float TrafficMass = 0.0f;      // rigid-body mass of the AI-driven vehicle when above 0
    float TrafficMaxSpeed = 0.0f;  // km/h
    float PhysicsMaxSpeed = 0.0f;
    float PhysicsReverseSpeed = 0.0f;
    // Multipliers of the drivable vehicle's template values; 0 leaves the template's value.
    float PhysicsDriveForceFactor = 0.0f;
    float PhysicsBrakeForceFactor = 0.0f;
    float PhysicsTireFrictionPct = 0.0f;
    float PhysicsMaxSteerAnglePct = 0.0f;
    bool PhysicsNoTractionControl = false;
    Vector3 CameraOffset;  // added to the driving camera's target
    Vector3 ExitOffset;    // x along the vehicle's right, z along its forward direction; y unused
    std::string SfxHorn;   // sound name under "Sounds/Sfx/Vehicles/"
    float CostGoldOnlyFactor = 0.0f;
    float CostGoldAndKelvarsFactor = 0.0f;
    float CostKelvarsOnlyFactor = 0.0f;
    bool NotForSale = false;
    int GoldCost = 0;
    int KelvarsCost = 0;
    int GemsCost = 0;
    std::shared_ptr<VehicleDriver> Driver;
    VehicleStatuses Status = VehicleStatuses::Normal;
    float CurrentHealthPoints = 0.0f;

    /// A record with a new identity and nothing else set; the JSON reader starts from it.
    Vehicle();
    /// A record of the type, filled from the catalogue, intact and at full health.
    explicit Vehicle(ZTConsts::VehicleTypes type);

    /// Refills the catalogue values, then sets the vehicle intact and at full health.
    void Init();
    /// Refills the catalogue values only.
    void InitStats();
    /// Sets the vehicle intact and at full health.
    void InitForNewGame();
    /// Takes damage; true only on the call that destroys the vehicle.
    bool RemoveHealthPoints(float amount);

    /// Whether the shop sells it for kelvars: no gem price and a kelvar price factor.
    bool IsSpecial() const;
    /// Whether it has a gem price.
    bool IsUnique() const { return GemsCost > 0; }

    /// Same vehicle: equal VehicleId (ordinal comparison); false for null.
    bool Equals(const Vehicle* other) const;
    /// Hash of the VehicleId.
    int GetHashCode() const;
    /// Null-aware equality: the same object (two nulls included), otherwise a's Equals with b.
    static bool Equals(const std::shared_ptr<Vehicle>& a, const std::shared_ptr<Vehicle>& b);

    // Saved: type, identity and paint. The catalogue values are listed as ignored so that the developer
    // tools still see them; the driver and the two offsets are rebuilt and never listed.
    KVL2_JSON_RECORD(Vehicle, KVL2_KEY(VehicleType, "vt"), KVL2_KEY(VehicleId, "vd"),
                     KVL2_KEY(CurrentMaterialName, "vmt"), KVL2_IGNORE(VehicleName), KVL2_IGNORE(VehicleCategory),
                     KVL2_IGNORE(VehicleSubcategory), KVL2_IGNORE(VehicleEnvironment), KVL2_IGNORE(ControllerPrefab),
                     KVL2_IGNORE(PrefabEnvironment), KVL2_IGNORE(SpawnPct), KVL2_IGNORE(MaxHealthPoints),
                     KVL2_IGNORE(DisplaySpeed), KVL2_IGNORE(TrafficMass), KVL2_IGNORE(TrafficMaxSpeed),
                     KVL2_IGNORE(PhysicsMaxSpeed), KVL2_IGNORE(PhysicsReverseSpeed),
                     KVL2_IGNORE(PhysicsDriveForceFactor), KVL2_IGNORE(PhysicsBrakeForceFactor),
                     KVL2_IGNORE(PhysicsTireFrictionPct), KVL2_IGNORE(PhysicsMaxSteerAnglePct),
                     KVL2_IGNORE(PhysicsNoTractionControl), KVL2_IGNORE(SfxHorn), KVL2_IGNORE(CostGoldOnlyFactor),
                     KVL2_IGNORE(CostGoldAndKelvarsFactor), KVL2_IGNORE(CostKelvarsOnlyFactor), KVL2_IGNORE(NotForSale),
                     KVL2_IGNORE(GoldCost), KVL2_IGNORE(KelvarsCost), KVL2_IGNORE(GemsCost), KVL2_IGNORE(Status),
                     KVL2_IGNORE(CurrentHealthPoints))
};

template <>
struct EnumTraits<Vehicle::VehicleStatuses> {
    static constexpr std::string_view typeName = "VehicleStatuses";
    static constexpr EnumEntry<Vehicle::VehicleStatuses> entries[] = {
        {Vehicle::VehicleStatuses::Normal, "Normal"},
        {Vehicle::VehicleStatuses::Destroyed, "Destroyed"},
    };
};

}  // namespace kvl
