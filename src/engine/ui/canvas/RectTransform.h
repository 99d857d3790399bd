#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

namespace kvl {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle. Positions and
// sizes are in the parent's units; on an overlay canvas one unit of the root is one pixel divided by the
// canvas's scale factor, and world space is screen pixels. Every change marks the layout dirty.
class RectTransform final : public Transform {
public:
    /// An axis of a rectangle.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// An edge of the parent's rectangle.
    enum class Edge { Left, Right, Top, Bottom };

    /// Lower-left anchor, normalised in the parent's rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    /// Sets the lower-left anchor.
    void set_anchorMin(Vector2 value);
    /// Upper-right anchor, normalised in the parent's rectangle.
    Vector2 anchorMax() const { return anchorMax_; }
    /// Sets the upper-right anchor.
    void set_anchorMax(Vector2 value);
    /// The point the rectangle turns and scales about, normalised in the rectangle.
    Vector2 pivot() const { return pivot_; }
    /// Sets the pivot.
    void set_pivot(Vector2 value);
    /// The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    /// Sets the pivot's offset from the anchors.
    void set_anchoredPosition(Vector2 value);
    /// The size beyond the distance between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// Sets the size beyond the distance between the anchors.
    void set_sizeDelta(Vector2 value);
    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void set_offsetMin(Vector2 value);
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void set_offsetMax(Vector2 value);

    /// The rectangle in local units, relative to the pivot.
    Rect rect() const;
    /// The four corners in local units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The four corners in world space (screen pixels on an overlay canvas), in the same order.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The world-space rectangle spanned by the corners.
    Rect worldRect() const;
    /// A local point of this rectangle in world space.
    Vector3 LocalToWorld(Vector2 point) const;
    /// A world point in this rectangle's local units (rotation ignored).
    Vector2 WorldToLocal(Vector3 point) const;
    /// Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent and sets the inset from it and the size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's rectangle (zero for a root or a parent without one).
    Rect parentRect() const;
    /// The parent when it is a rect transform.
    RectTransform* parentRectTransform() const;
    /// Moves the local position to where the anchors place the pivot (kept in step by the layout pass).
    void SyncLocalPosition();

    /// Takes "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "offsetMin", "offsetMax".
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Marks the layout this rectangle belongs to for the next rebuild.
    void MarkDirty();

private:
    Vector2 LocalOrigin() const;
    void Changed();
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace kvl
