#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// Sets its canvas's scale factor from the screen size, so one layout fits many screens.
class CanvasScaler : public Behaviour {
public:
    /// How the factor is chosen.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    /// How width and height weigh when the screen's shape differs from the reference.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    /// How the factor is chosen.
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The screen size the layout was made for.
    Vector2 referenceResolution{800, 600};
    /// How width and height weigh.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height, between them a blend of their logarithms.
    float matchWidthOrHeight = 0;
    /// The factor in ConstantPixelSize mode.
    float scaleFactor = 1;

    /// The factor for a screen of the given size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    /// Takes "uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight", "scaleFactor".
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
