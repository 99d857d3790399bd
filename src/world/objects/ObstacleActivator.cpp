/*
 * Freezes the physics bodies below an object on waking and frees them together when the hero
 * enters a linked region. Awake hooks ActivateObstacle to that region, so the release follows from
 * the region's event.
 */
#include "world/objects/ObstacleActivator.h"

#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ObstacleActivator);
KVL2_DESCRIBED_FIELDS(ObstacleActivator, fields) {
    fields.Field("ActivateTrigger", &ObstacleActivator::ActivateTrigger);
}

void ObstacleActivator::Awake() {
    obstacleAudio = GetComponent<AudioSource>();
    if (ActivateTrigger)
        ActivateTrigger->SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
            [self = Ref<ObstacleActivator>(this)](GameObject&, Collider&) {
                // The callback belongs to another object, so it holds a Ref and does nothing once
                // the obstacle is gone.
                if (self) self->ActivateObstacle();
                return true;
            };
    // Freezing happens with or without a trigger; without one the bodies wait for a direct call of
    // ActivateObstacle.
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true))
        body->set_constraints(RigidbodyConstraints::FreezeAll);
}

void ObstacleActivator::ActivateObstacle() {
    // None clears all constraints, including any a body had before Awake froze it.
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true))
        body->set_constraints(RigidbodyConstraints::None);
    if (obstacleAudio) obstacleAudio->Play();
}

}  // namespace kvl
