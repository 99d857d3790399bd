#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace kvl::Torvan {

// What a vehicle's tire marks and particles keep per wheel between frames.
struct TireFxData {
    Ref<Component> lastRenderer;
    int lastMarksIndex = -1;
    float marksDelta = 0;
    Ref<Component> lastEmitter;
    float lastParticleTime = -1;
    float slipTime = 0;
};

}  // namespace kvl::Torvan
