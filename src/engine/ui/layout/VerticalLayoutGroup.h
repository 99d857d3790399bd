#pragma once

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace kvl {

// Children one under the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace kvl
