/*
 * Holds the steps that blood bursts share: remembering the target, moving to its surface and going
 * back to the pool.
 */
#include "world/effects/BloodEffectBase.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "world/level/PoolManagerExtensions.h"

namespace kvl {

void BloodEffectBase::Initialize(CharBaseController& target) { target_ = target; }

void BloodEffectBase::PlaceOnSurface(const CharBaseController& target) {
    Vector3 at = transform().localPosition();
    // Replaces z and keeps x and y: a radius of 0.5 with an offset of 0.8 gives 0.4.
    transform().set_localPosition({at.x, at.y, target.ColliderRadius * target.HitCenterOffset});
}

void BloodEffectBase::ReleaseAfter(float seconds) { PoolManagerExtensions::DestroyFromPool(*this, seconds); }

}  // namespace kvl
