#pragma once

#include "engine/math/Vector3.h"

namespace kvl::Torvan {

// Small numeric tools of the vehicle physics.
class CommonTools {
public:
    CommonTools() = delete;

    /// The exponent last computed for a bias, so that a curve asked every step with the same shape takes no
    /// logarithm.
    struct BiasLerpContext {
        float lastBias = -1;
        float lastExponent = 0;
    };

    /// A curve from 0 to 1 bent by the bias (0.5 straight), mirrored for biases above 0.5 and odd in x.
    static float BiasedLerp(float x, float bias, BiasLerpContext& context);
    /// x raised to the exponent that maps 0.5 to the bias (0 at or below 0, 1 at or above 1).
    static float BiasWithContext(float x, float bias, BiasLerpContext& context);
    /// The vector shortened to length ln(1 + |v|) when that is shorter (for drawing long vectors).
    static Vector3 Lin2Log(Vector3 value);
};

}  // namespace kvl::Torvan
