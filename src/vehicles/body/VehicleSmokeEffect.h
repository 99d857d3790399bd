#pragma once

#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class Transform;

// The smoke and then fire rising from a damaged vehicle; each stage hands over to the next, the earlier one
// dying out over two seconds.
class VehicleSmokeEffect : public CoroutineBehavior {
public:
    Ref<ParticleSystem> Smoke1;
    Ref<ParticleSystem> Smoke2;
    Ref<ParticleSystem> Fire;

    /// Moves to the anchor when given, everything off.
    void Initialize(Transform* smokePosition);
    /// Every stage off, the two smokes looping again.
    void Deactivate();
    void ActivateSmoke1();
    void ActivateSmoke2();
    void ActivateFire();

private:
    Routine DeactivateLater(Ref<ParticleSystem> system);
};

}  // namespace kvl
