#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/Collider.h"

namespace kvl {

// The stop zone of a traffic lane or crossing. Its own collider blocks while passing is not allowed: a
// vehicle zone is seen by the cars' blocked check, a pedestrian zone (a trigger tagged "WaitZone") by the
// walkers. A zone starts closed until a junction phase opens it.
class WaitZone : public Behaviour {
public:
    ZTConsts::TrafficTypes type = ZTConsts::TrafficTypes::Pedestrian;
    Ref<WaitZone> opposite;  // the zone on the other side of the crossing, or none
    Ref<Collider> zoneCollider;
    bool canPass = false;
    bool isInitialized = false;

    void Awake() override;
    /// Whether passing is allowed now.
    bool CanPass() const { return canPass; }
    /// Allows or forbids passing; the collider blocks exactly while passing is forbidden.
    void SetCanPass(bool value) {
        canPass = value;
        UpdateCollider();
    }
    void UpdateCollider();
};

}  // namespace kvl
