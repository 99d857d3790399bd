#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/widgets/TextAnchor.h"

namespace kvl {

class RectTransform;

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    /// left + right.
    int horizontal() const { return left + right; }
    /// top + bottom.
    int vertical() const { return top + bottom; }
};

// Places and sizes the active children of its rectangle. The layout pass asks each group for its sizes
// bottom-up (CalculateLayoutInput), then lets it set its children top-down (SetLayout), one axis at a time.
class LayoutGroup : public Behaviour {
public:
    /// The inner margins.
    RectOffset padding;
    /// Where the children sit when they do not fill the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Works out the group's smallest, wanted and flexible sizes along an axis.
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places and sizes the children along an axis.
    virtual void SetLayout(int axis) = 0;

    /// The smallest size found by the last CalculateLayoutInput.
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    /// The wanted size found by the last CalculateLayoutInput.
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    /// The flexible size found by the last CalculateLayoutInput.
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    /// The children the group lays out: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> rectChildren() const;
    /// The group's rectangle.
    RectTransform& rectTransform() const;

    /// Takes "padding" [left, right, top, bottom] and "childAlignment".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Puts a child at an offset from the left (axis 0) or top (axis 1) edge, sized when size >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    /// Where content of the given size starts along the axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
        totalMin_[axis] = min;
        totalPreferred_[axis] = preferred;
        totalFlexible_[axis] = flexible;
    }

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace kvl
