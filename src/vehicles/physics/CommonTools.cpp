/*
 * Bends a 0 to 1 input by a bias and shortens long vectors; the caller's context carries the last
 * exponent between calls, so separate curves keep separate contexts.
 */
#include "vehicles/physics/CommonTools.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace kvl::Torvan {

float CommonTools::BiasedLerp(float x, float bias, BiasLerpContext& context) {
    float result = bias > 0.5f ? 1 - BiasWithContext(1 - std::fabs(x), 1 - bias, context)
                               : BiasWithContext(std::fabs(x), bias, context);
    return x < 0 ? -result : result;
}

float CommonTools::BiasWithContext(float x, float bias, BiasLerpContext& context) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    if (bias == context.lastBias) return Mathf::Pow(x, context.lastExponent);
    if (bias <= 0) return 0;
    if (bias >= 1) return 1;
    if (bias == 0.5f) return x;
    // The factor is about 1 / ln 0.5: a bias of 0.25 gives exponent 2, which maps 0.5 to 0.25.
    float exponent = Mathf::Log(bias) * -1.4427f;
    context.lastBias = bias;
    context.lastExponent = exponent;
    return Mathf::Pow(x, exponent);
}

Vector3 CommonTools::Lin2Log(Vector3 value) {
    float length = value.magnitude();
    float shorter = Mathf::Log(1 + length);
    return shorter < length ? value / length * shorter : value;
}

}  // namespace kvl::Torvan
