/*
 * Readies a pooled blood burst for one hit: it records the target, recolours the particles, moves
 * a burst that is no explosion to the surface and schedules the return to the pool. Exceptions on
 * the way are logged and do not reach the caller.
 */
#include "world/effects/BloodEffectParticle.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleColorChanger.h"
#include "world/level/PoolManagerExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BloodEffectParticle);

void BloodEffectParticle::Awake() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        particles_.emplace_back(system);
}

void BloodEffectParticle::Initialize(CharBaseController& target) {
    try {
        // The qualified call runs the base version, which stores the target; an unqualified one
        // would recurse.
        BloodEffectBase::Initialize(target);
        Tint(target.BloodColor());
        if (!IsExplosion) PlaceOnSurface(target);
        ReleaseAfter(DESTROY_TIME);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error blood: ") + e.what());
    }
}

void BloodEffectParticle::Tint(Color color) {
    // A burst without a colour changer was authored in its colour and keeps it.
    auto* changer = gameObject().GetComponentInChildren<ParticleColorChanger>(true);
    if (!changer) return;
    for (ParticleColorChange& change : changer->colorChanges)
        for (GradientColorKey& key : change.customGradient.colorKeys) key.color = color;
    // Raised after the keys are rewritten, so the flag never goes up over the old colours.
    changer->apply = true;
}

}  // namespace kvl
