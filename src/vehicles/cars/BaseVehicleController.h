#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/enemy/EnemyController.h"
#include "data/characters/Vehicle.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "scenes/framework/CoroutineBehavior.h"
#include "vehicles/body/VehicleBodyParts.h"
#include "vehicles/body/VehicleDamage.h"
#include "vehicles/body/VehicleSmokeEffect.h"

namespace kvl {

class CharBaseController;
class LevelCharacter;

// A vehicle in the level: its record, its model, the dents, smoke and sound of the hits it takes, and its
// destruction, which happens once per record life.
class BaseVehicleController : public CoroutineBehavior {
public:
    std::shared_ptr<kvl::Vehicle> Vehicle;  // its status is Destroyed once its health is gone
    Ref<GameObject> ModelContainer;         // parent of the visible model; goes with the destruction
    Ref<Torvan::VehicleDamage> VehicleDamage;
    Ref<VehicleBodyParts> VehicleBody;
    std::vector<Ref<GameObject>> DriverModels;  // the baked drivers seated in it
    std::string AttackedByProjectileAttackId;   // the last projectile attack that damaged this vehicle
    Ref<VehicleSmokeEffect> SmokeEffect;        // made on the first damage
    bool isPaused = false;                      // while set, triggers and collisions are not handled
    Ref<AudioSource> audioHit;                  // made on the first hit sound
    /// Characters who attack whoever drives off in this vehicle (its owner and the guards beside it).
    std::vector<Ref<EnemyController>> CharactersToWake;

    /// Whether the record is destroyed.
    bool IsDestroyed() const { return Vehicle && Vehicle->Status == kvl::Vehicle::VehicleStatuses::Destroyed; }

    /// Damages the vehicle at the point: destroyed once when its health is gone, otherwise smoke and a dent.
    virtual void RemoveHealthPoints(float damage, CharBaseController* attackerController, Vector3 hitPosition);
    /// Health lost in a crash: five times the dent it made.
    void RemoveHealthPointsFromCollision(float meshDamage);
    /// Removes the model and the smoke.
    virtual void DestroyVehicle();
    /// Seats a driver model for the character at seat 0 or 1 (any other index seats nobody); the model is shown
    /// once the seated pose has settled, six frames later.
    void CreateDriver(std::shared_ptr<LevelCharacter> driverChar, int index);
    /// Removes every seated driver model, and the drivers still being seated.
    void DestroyDriversModels();
    /// The explosion of the destruction, placed on the vehicle.
    void CreateExplosion();
    /// Shows the smoke stage of the remaining health, making the effect when there is none.
    void CreateSmokeEffect();
    /// The vehicle's hit sound, when sounds are on.
    void PlayHitSfx();

protected:
    void OnDisable() override;

private:
    // A driver being seated: its temporary character, removed whenever the seating ends early.
    struct PendingDriver {
        Ref<GameObject> temp;
        RoutineHandle routine;
    };
    Routine RemoveAfterExplosion();
    Routine BakeDriverLater(Ref<GameObject> temp, Ref<Transform> seat, int index);
    void AbandonPendingDrivers();
    std::vector<PendingDriver> pendingDrivers;
};

}  // namespace kvl
