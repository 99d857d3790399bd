#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kvl {

// A row or column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Space between children.
    float spacing = 0;
    /// Whether spare width goes to the children.
    bool childForceExpandWidth = true;
    /// Whether spare height goes to the children.
    bool childForceExpandHeight = true;
    /// Whether the group sets its children's widths.
    bool childControlWidth = false;
    /// Whether the group sets its children's heights.
    bool childControlHeight = false;

    /// Takes the base's keys and the fields by name.
    void ApplyDescription(const nlohmann::json& properties) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
};

}  // namespace kvl
