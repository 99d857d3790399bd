/*
 * Turns a trigger contact into a BodyColliderEnter event when the part that entered belongs to
 * another fighter and still carries an attack id.
 */
#include "minigames/fighting/FightingBodyCollider.h"

#include "engine/physics/colliders/CapsuleCollider.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/Collider.h"
#include "minigames/fighting/FightingBaseController.h"
#include "minigames/fighting/FightingHitCollider.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingBodyCollider);
KVL2_REGISTER_COMPONENT(FightingHitCollider);

void FightingBodyCollider::OnTriggerEnter(kvl::Collider& other) {
    auto* hit = other.gameObject().GetComponent<FightingHitCollider>();
    if (!hit) return;
    if (hit->Owner.get() == Owner.get() || !hit->AttackId) return;
    // One attack strikes a body once.
    hit->AttackId.reset();
    // The id is already cleared here, so a handler cannot read it from the hit collider.
    BodyColliderEnter.Invoke(*this, *hit);
}

}  // namespace kvl
