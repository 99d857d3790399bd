#pragma once

#include <vector>

#include "characters/population/RegionTriggerController.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

namespace kvl {

// A trap of the level: the hero stepping into its trigger area arms it, its moving parts show after
// triggerDelay, and its damage area hurts the first character that touches it until damageDuration later.
class TrapController : public Behaviour {
public:
    ZTConsts::TrapsTypes TrapsType = ZTConsts::TrapsTypes::FantasySpears;  // scene data only
    Ref<Collider> triggerCollider;
    Ref<RegionTriggerController> triggerRegion;
    Ref<Collider> damageCollider;
    Ref<RegionTriggerController> damageRegion;
    std::vector<Ref<GameObject>> enableOnTriggerObjects;  // the moving parts, hidden until the trap fires
    float triggerDelay = 0;
    float damageDuration = 0;
    bool isInitialized = false;
    bool isTriggered = false;
    bool damageExpired = false;

    void Awake() override { Initialize(); }
    /// Gives the two areas their regions and hides the moving parts; only the first call acts.
    void Initialize();

private:
    bool OnTriggerAreaEntered();
    bool OnDamageAreaEntered(Collider& other);
    Routine Fire();
};

}  // namespace kvl
