/*
 * Computes the factor by which a canvas is scaled for a given screen size, and reads the settings
 * for it from a JSON description. ApplyDescription stores values without checking their range;
 * ComputeScaleFactor copes with an unusable reference resolution or match value when it uses them.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    // Both constant modes return the stored factor and ignore the screen size.
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    // Avoids dividing by zero or getting a negative scale; the canvas is then left unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float w = screenWidth / referenceResolution.x;
    float h = screenHeight / referenceResolution.y;
    // For a 1600 × 600 screen and an 800 × 600 reference, w is 2 and h is 1: Expand gives 1,
    // Shrink gives 2.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending the logarithms keeps the factor symmetric: a screen twice as wide and half as high gives 1.
    float logW = std::log2(w);
    float logH = std::log2(h);
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A match of 0 follows the width and 1 the height. With ratios 2 and 1, a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * t);
}

// Keys that are absent leave their fields as they are. An unknown mode name throws, and settings
// read before it stay applied.
void CanvasScaler::ApplyDescription(const nlohmann::json& properties) {
    if (description::Has(properties, "uiScaleMode")) {
        std::string mode = description::At(properties, "uiScaleMode").get<std::string>();
        if (mode == "ConstantPixelSize")
            uiScaleMode = ScaleMode::ConstantPixelSize;
        else if (mode == "ScaleWithScreenSize")
            uiScaleMode = ScaleMode::ScaleWithScreenSize;
        else if (mode == "ConstantPhysicalSize")
            uiScaleMode = ScaleMode::ConstantPhysicalSize;
        else
            throw std::invalid_argument("unknown uiScaleMode '" + mode + "'");
    }
    if (description::Has(properties, "screenMatchMode")) {
        std::string mode = description::At(properties, "screenMatchMode").get<std::string>();
        if (mode == "MatchWidthOrHeight")
            screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        else if (mode == "Expand")
            screenMatchMode = ScreenMatchMode::Expand;
        else if (mode == "Shrink")
            screenMatchMode = ScreenMatchMode::Shrink;
        else
            throw std::invalid_argument("unknown screenMatchMode '" + mode + "'");
    }
    if (description::Has(properties, "referenceResolution")) {
        const auto& r = description::At(properties, "referenceResolution");
        referenceResolution = Vector2(r.at(0).get<float>(), r.at(1).get<float>());
    }
    matchWidthOrHeight = description::Value(properties, "matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = description::Value(properties, "scaleFactor", scaleFactor);
}

}  // namespace kvl
