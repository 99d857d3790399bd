#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"

namespace kvl {

// The darkening of creases in a camera's image (state only).
class AmbientOcclusion : public Behaviour {
public:
    /// Strength of the darkening.
    float intensity = 1.0f;
    /// Reach of the darkening, in metres.
    float radius = 0.3f;

    /// Reads intensity, radius and enabled.
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
