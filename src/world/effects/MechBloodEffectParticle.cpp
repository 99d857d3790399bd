/*
 * Stores the target, then picks place and lifetime: an explosion stays put for DESTROY_TIME_EXP,
 * another burst moves to the surface for DESTROY_TIME.
 */
#include "world/effects/MechBloodEffectParticle.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MechBloodEffectParticle);

void MechBloodEffectParticle::Initialize(CharBaseController& target) {
    BloodEffectBase::Initialize(target);
    if (IsExplosion) {
        ReleaseAfter(DESTROY_TIME_EXP);
        return;
    }
    PlaceOnSurface(target);
    ReleaseAfter(DESTROY_TIME);
}

}  // namespace kvl
