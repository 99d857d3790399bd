/*
 * Starts blood bursts on a character: the target is remembered, the burst is moved to the body's
 * surface unless it is an explosion, and a delayed return to the pool is requested. Both burst
 * types share the base's helpers and differ in their lifetimes and in how they treat errors.
 */
#include "world/BloodEffectBase.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "world/PoolManagerExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BloodEffectParticle);
KVL2_REGISTER_COMPONENT(MechBloodEffectParticle);

void BloodEffectBase::Initialize(CharBaseController& target) { target_ = target; }

void BloodEffectBase::PlaceOnSurface(const CharBaseController& target) {
    Vector3 at = transform().localPosition();
    // Local x and y stay, and z is assigned rather than added to, so repeated starts do not push
    // the burst outwards. A radius of 0.5 with an offset of 0.8 gives z = 0.4.
    transform().set_localPosition({at.x, at.y, target.ColliderRadius * target.HitCenterOffset});
}

void BloodEffectBase::ReleaseAfter(float seconds) { PoolManagerExtensions::DestroyFromPool(*this, seconds); }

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
        // A failed start is only logged and does not reach the caller; the mech burst has no such
        // guard.
        LogHelper::LogDebug(std::string("Error blood: ") + e.what());
    }
}

void MechBloodEffectParticle::Initialize(CharBaseController& target) {
    BloodEffectBase::Initialize(target);
    // An explosion keeps its place and has a lifetime of its own.
    if (IsExplosion) {
        ReleaseAfter(DESTROY_TIME_EXP);
        return;
    }
    PlaceOnSurface(target);
    ReleaseAfter(DESTROY_TIME);
}

}  // namespace kvl
