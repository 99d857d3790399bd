#pragma once

#include "engine/object/Component.h"

namespace kvl {

// Marks the water surface of a scene: its object's y is the level buoyancy floats on (0 without one).
class WaterLevel : public Component {
public:
    /// The water height of the running scenes: the first WaterLevel's y, else 0.
    static float CurrentLevel();
};

}  // namespace kvl
