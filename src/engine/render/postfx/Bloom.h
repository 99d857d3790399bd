#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"

namespace kvl {

// The glow around bright parts of a camera's image (state only): the game sets it per scene and region.
class Bloom : public Behaviour {
public:
    /// Brightness above which parts glow.
    float threshold = 0.6f;
    /// Strength of the glow.
    float intensity = 0.4f;
    /// Spread of the glow.
    float blurSize = 1.0f;

    /// Reads threshold, intensity, blurSize and enabled.
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
