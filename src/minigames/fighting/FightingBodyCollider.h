#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/CapsuleCollider.h"

namespace kvl {

class FightingBaseController;
class FightingHitCollider;

// A fighter's body: reports a striking part of the other fighter that enters it, once per attack.
class FightingBodyCollider : public Behaviour {
public:
    Event<FightingBodyCollider&, FightingHitCollider&> BodyColliderEnter;
    Ref<FightingBaseController> Owner;
    Ref<FightingBaseController> Target;
    Ref<CapsuleCollider> Collider;

    void OnTriggerEnter(kvl::Collider& other) override;
};

}  // namespace kvl
