#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace kvl {

/// A colour at a point of a gradient (time 0 to 1).
struct GradientColorKey {
    Color color;
    float time = 0;
};

/// An opacity at a point of a gradient (time 0 to 1).
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colours over a span from 0 to 1, blended between keys: trails fade along their length with it.
class Gradient {
public:
    /// The colour keys, by time.
    std::vector<GradientColorKey> colorKeys{{Color(1, 1, 1, 1), 0}, {Color(1, 1, 1, 1), 1}};
    /// The opacity keys, by time.
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};

    /// Replaces both sets of keys.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }
    /// The blended colour at a time (clamped to 0 to 1); white without keys.
    Color Evaluate(float time) const;
};

}  // namespace kvl
