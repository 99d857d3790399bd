#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float w = screenWidth / referenceResolution.x;
    float h = screenHeight / referenceResolution.y;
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
    return std::pow(2.0f, logW + (logH - logW) * t);
}

void CanvasScaler::ApplyDescription(const nlohmann::json& properties) {
    if (properties.contains("uiScaleMode")) {
        std::string mode = properties.at("uiScaleMode").get<std::string>();
        if (mode == "ConstantPixelSize")
            uiScaleMode = ScaleMode::ConstantPixelSize;
        else if (mode == "ScaleWithScreenSize")
            uiScaleMode = ScaleMode::ScaleWithScreenSize;
        else if (mode == "ConstantPhysicalSize")
            uiScaleMode = ScaleMode::ConstantPhysicalSize;
        else
            throw std::invalid_argument("unknown uiScaleMode '" + mode + "'");
    }
    if (properties.contains("screenMatchMode")) {
        std::string mode = properties.at("screenMatchMode").get<std::string>();
        if (mode == "MatchWidthOrHeight")
            screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        else if (mode == "Expand")
            screenMatchMode = ScreenMatchMode::Expand;
        else if (mode == "Shrink")
            screenMatchMode = ScreenMatchMode::Shrink;
        else
            throw std::invalid_argument("unknown screenMatchMode '" + mode + "'");
    }
    if (properties.contains("referenceResolution")) {
        const auto& r = properties.at("referenceResolution");
        referenceResolution = Vector2(r.at(0).get<float>(), r.at(1).get<float>());
    }
    matchWidthOrHeight = properties.value("matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = properties.value("scaleFactor", scaleFactor);
}

}  // namespace kvl
