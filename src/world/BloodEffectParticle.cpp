#include "world/BloodEffectParticle.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "world/PoolManagerExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BloodEffectParticle);

void BloodEffectParticle::Awake() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        particles_.emplace_back(system);
}

void BloodEffectParticle::Initialize(CharBaseController& target) {
    try {
        BloodEffectBase::Initialize(target);
        // The tint goes through the particle colour changer of the burst's template; the stand-in bursts carry
        // none, so they keep their own colours.
        if (!IsExplosion) PlaceOnSurface(target);
        ReleaseAfter(DESTROY_TIME);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error blood: ") + e.what());
    }
}

}  // namespace kvl
