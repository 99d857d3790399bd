#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Overrides the sizes a layout group reads from an element; -1 leaves a value to the element's content.
class LayoutElement : public Behaviour {
public:
    /// Whether layout groups leave this element out.
    bool ignoreLayout = false;
    /// The smallest width (-1: from the content).
    float minWidth = -1;
    /// The smallest height.
    float minHeight = -1;
    /// The width wanted.
    float preferredWidth = -1;
    /// The height wanted.
    float preferredHeight = -1;
    /// Share of the spare width.
    float flexibleWidth = -1;
    /// Share of the spare height.
    float flexibleHeight = -1;

    /// Takes the fields by name.
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kvl
