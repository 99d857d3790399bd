/*
 * Copies each gradient's colour at time 0 to its system's start colour once the switch is set,
 * which LateUpdate checks every frame.
 */
#include "engine/render/particles/ParticleColorChanger.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ParticleColorChanger);

void ParticleColorChanger::Apply() {
    apply = false;
    for (const ParticleColorChange& change : colorChanges)
        if (change.target) change.target->main.startColor = change.customGradient.Evaluate(0);
}

void ParticleColorChanger::LateUpdate() {
    if (apply) Apply();
}

}  // namespace kvl
