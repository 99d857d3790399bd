/*
 * Works out how many screen pixels one canvas unit takes, which the root Canvas asks for when its
 * scaler is enabled. Only ScaleWithScreenSize looks at the screen; the other two modes return the
 * fixed factor.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    // A reference size that is zero or negative can't be divided by, so the canvas stays unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float w = screenWidth / referenceResolution.x;
    float h = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area visible. With a reference of 800 by
            // 600 on a 1600 by 600 screen the ratios are 2 and 1: Expand gives 1, Shrink gives 2.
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
    // For the same ratios of 2 and 1, a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives
    // about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * t);
}

void CanvasScaler::ApplyDescription(const nlohmann::json& properties) {
    description::ReadEnum(properties, "uiScaleMode",
                          {std::pair{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                           {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                           {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}},
                          uiScaleMode);
    description::ReadEnum(properties, "screenMatchMode",
                          {std::pair{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                           {"Expand", ScreenMatchMode::Expand},
                           {"Shrink", ScreenMatchMode::Shrink}},
                          screenMatchMode);
    description::Read(properties, "referenceResolution", referenceResolution);
    matchWidthOrHeight = description::Value(properties, "matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = description::Value(properties, "scaleFactor", scaleFactor);
}

}  // namespace kvl
