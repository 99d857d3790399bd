#pragma once

namespace kvl {

class RectTransform;
class Transform;

// Sizes of layout elements and the layout pass: sizes bottom-up, then positions top-down, the horizontal
// axis before the vertical one. Inactive children and elements that ignore layout are left out.
class LayoutRebuilder {
public:
    /// Marks the layout tree that holds the rectangle for the rebuild after the late updates.
    static void MarkLayoutForRebuild(Transform& rect);
    /// After a rectangle's own geometry changed: marks the topmost of the unbroken chain of layout groups above
    /// it, which lay it out; under no group, its own subtree when its size may have changed, else nothing (a
    /// move changes no other rectangle's layout).
    static void MarkRectChanged(RectTransform& rect, bool sizeMayChange);
    /// After an element's preferred size may have changed (its text): marks the topmost of the rectangle
    /// itself, when a group or fitter of its own reads that size, and the unbroken chain of groups above it;
    /// nothing when no one reads it.
    static void MarkPreferredSizeChanged(Transform& element);
    /// Rebuilds the layout tree that holds the rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Runs the layout pass over a subtree.
    static void Rebuild(RectTransform& root);
};

// The sizes a layout group reads from an element along an axis (0 horizontal, 1 vertical).
class LayoutUtility {
public:
    /// The smallest size.
    static float GetMinSize(const RectTransform& rect, int axis);
    /// The size wanted (never below the smallest).
    static float GetPreferredSize(const RectTransform& rect, int axis);
    /// The share of spare space.
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// The preferred width.
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    /// The preferred height.
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace kvl
