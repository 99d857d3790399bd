#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace kvl {

/// The shape of a light.
enum class LightType { Spot, Directional, Point, Area };
/// Which shadows a light casts.
enum class LightShadows { None, Hard, Soft };

// A light (state only): what the game's day, quality and effect rules switch and tint.
class Light : public Behaviour {
public:
    /// The shape of the light.
    LightType type = LightType::Point;
    /// The colour.
    Color color{1, 1, 1, 1};
    /// The brightness.
    float intensity = 1.0f;
    /// How far a point or spot light reaches, in metres.
    float range = 10.0f;
    /// The cone of a spot light, in degrees.
    float spotAngle = 30.0f;
    /// Which shadows it casts.
    LightShadows shadows = LightShadows::None;
    /// How dark its shadows are, 0 to 1.
    float shadowStrength = 1.0f;

    /// Reads lightType ("Spot", "Directional", "Point", "Area"), color, intensity, range, spotAngle, shadows,
    /// shadowStrength, enabled.
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
