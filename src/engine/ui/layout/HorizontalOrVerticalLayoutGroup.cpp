/*
 * Lays children out in a line for both the horizontal and the vertical group, which differ only in
 * the isVertical flag they pass. CalcAlongAxis adds up what the children need on an axis and
 * stores the totals. SetChildrenAlongAxis reads those totals back to share out the real size, so
 * it must run after the calculation for the same axis. Both take each child's sizes from SizesOf,
 * which keeps measuring and placing consistent.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace kvl {

// Both concrete groups are registered here, as their own code is entirely in headers.
KVL2_REGISTER_COMPONENT(HorizontalLayoutGroup);
KVL2_REGISTER_COMPONENT(VerticalLayoutGroup);

namespace {

struct ChildSizes {
    float min, preferred, flexible;
};

// A child whose size isn't controlled reports its current size as both minimum and preferred, so
// sharing out space never shrinks its cell below it. Forced expansion gives any child a flexible
// share of at least 1, which for an uncontrolled child widens the cell and not the child.
ChildSizes SizesOf(const RectTransform& child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes s{};
    if (controlSize) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        float size = child.rect().size()[axis];
        s = {size, size, 0};
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis runs across the line of children: the vertical axis of a horizontal
    // group or the horizontal axis of a vertical one.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ChildSizes s = SizesOf(*children[i], axis, controlSize, forceExpand);
        // Across the line the largest child decides; along it the children and the gaps add up.
        // Children preferring 50 and 80, with spacing 10 and padding 20, want 100 across and 20 +
        // 50 + 10 + 80 = 160 along.
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            float gap = i > 0 ? spacing : 0.0f;
            totalMin += s.min + gap;
            totalPreferred += s.preferred + gap;
            totalFlexible += s.flexible;
        }
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform().rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    auto children = rectChildren();
    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(*child, axis, controlSize, forceExpand);
            // A child without a flexible share stops at its preferred size, while a flexible one
            // fills the inner size. With 200 inside, minimum 50 and preferred 80, the first gets
            // 80 and the second 200. With only 30 inside, both keep 50 and overflow.
            float required = std::clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is shifted within its cell by the
                // alignment fraction.
                float offsetInCell = (required - child->rect().size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // The stored totals already include padding and gaps, so they compare directly with the full
    // size.
    float surplus = size - totalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is moved by the alignment instead.
        // Padding is subtracted because GetStartOffset is given the content size alone, as in the
        // branch above.
        if (totalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, totalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Finds how far the size lies between the total minimum and preferred: for 100 and 300, a size
    // of 200 gives 0.5, so a child with minimum 40 and preferred 120 gets 80. Equal totals are
    // skipped to avoid dividing by zero.
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis, controlSize, forceExpand);
        // Surplus is split by flexible weight: 60 left over for weights 1 and 2 makes the
        // multiplier 20, adding 20 and 40.
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->rect().size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child smaller than
        // its cell doesn't pull the next ones closer.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ApplyDescription(const nlohmann::json& properties) {
    LayoutGroup::ApplyDescription(properties);
    spacing = description::Value(properties, "spacing", spacing);
    childForceExpandWidth = description::Value(properties, "childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = description::Value(properties, "childForceExpandHeight", childForceExpandHeight);
    childControlWidth = description::Value(properties, "childControlWidth", childControlWidth);
    childControlHeight = description::Value(properties, "childControlHeight", childControlHeight);
}

}  // namespace kvl
