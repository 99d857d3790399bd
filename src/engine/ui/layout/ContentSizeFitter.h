#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Sizes its own rectangle to the smallest or wanted size of its content.
class ContentSizeFitter : public Behaviour {
public:
    /// What size to take along an axis.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    /// Along the horizontal axis.
    FitMode horizontalFit = FitMode::Unconstrained;
    /// Along the vertical axis.
    FitMode verticalFit = FitMode::Unconstrained;

    /// Sizes the rectangle along an axis (called by the layout pass).
    void SetLayout(int axis);
    /// Takes "horizontalFit", "verticalFit" by name.
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
};

}  // namespace kvl
