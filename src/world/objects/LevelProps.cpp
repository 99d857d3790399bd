/*
 * Registers four small components and gives two of them behaviour. One destroys its object when
 * the trigger of an attacking weapon reaches it, the other destroys its object on waking. The
 * remaining two have no code here beyond registration and, for one, the fields read from scene
 * data.
 */
#include "world/objects/LevelProps.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PropsController);
KVL2_REGISTER_COMPONENT(BlobController);
KVL2_REGISTER_COMPONENT(MercenaryItemsObject);
KVL2_DESCRIBED_FIELDS(MercenaryItemsObject, fields) {
    fields.Field("EnemiesContainer", &MercenaryItemsObject::EnemiesContainer)
        .Field("PickablesContainer", &MercenaryItemsObject::PickablesContainer);
}
KVL2_REGISTER_COMPONENT(PickableMercsContainer);

void PropsController::OnTriggerEnter(Collider& other) {
    // Nothing sets IsAttacking today, so no weapon breaks a prop yet.
    auto* weapon = other.gameObject().GetComponent<WeaponController>();
    // The weapon component must sit on the very object whose collider entered; a parent's is not
    // looked up.
    if (!weapon || !weapon->IsAttacking) return;
    Debug::Log("HIT BY: " + other.gameObject().name());
    Destroy(&gameObject());
}

void BlobController::Awake() { Destroy(&gameObject()); }

}  // namespace kvl
