#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/enemy/EnemyController.h"
#include "data/characters/Vehicle.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;

// A vehicle in the level: its record, and the damage it takes from hits.
class BaseVehicleController : public Behaviour {
public:
    // One hit taken: damage, attacker and where it struck.
    struct VehicleHit {
        float damage;
        const CharBaseController* attacker;
        Vector3 hitPosition;
    };

    std::shared_ptr<kvl::Vehicle> Vehicle;     // its status is Destroyed once its health is gone
    std::string AttackedByProjectileAttackId;  // the last projectile attack that damaged this vehicle
    /// Characters who attack whoever drives off in this vehicle (its owner and the guards beside it).
    std::vector<Ref<EnemyController>> CharactersToWake;

    /// Damages the vehicle at the point.
    virtual void RemoveHealthPoints(float damage, CharBaseController* attackerController, Vector3 hitPosition);
    /// The vehicle's hit sound.
    void PlayHitSfx() { ++hitSfxPlayed_; }

    /// The hits taken so far, until the damage model dents and smokes.
    const std::vector<VehicleHit>& Hits() const { return hits_; }
    /// How many hit sounds were asked for.
    int HitSfxPlayed() const { return hitSfxPlayed_; }

private:
    std::vector<VehicleHit> hits_;
    int hitSfxPlayed_ = 0;
};

}  // namespace kvl
