#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Gradient.h"
#include "engine/render/particles/ParticleSystem.h"

namespace kvl {

/// One colour change: the system it recolours and the gradient it takes its colour from.
struct ParticleColorChange {
    Ref<ParticleSystem> target;  // the system recoloured (none: the change does nothing)
    Gradient customGradient;     // its start colour is the gradient's colour at time 0
};

// Recolours particle effects at run time: a list of colour changes, applied together when the apply switch
// is set, so that one template serves bursts of any colour (red blood, green blood, oil).
class ParticleColorChanger : public Behaviour {
public:
    /// The changes, each over one system.
    std::vector<ParticleColorChange> colorChanges;
    /// Set to recolour the systems at the end of the frame; it clears itself once applied.
    bool apply = false;

    /// Gives every change's system its gradient's start colour now, and clears the switch.
    void Apply();
    void LateUpdate() override;
};

}  // namespace kvl
