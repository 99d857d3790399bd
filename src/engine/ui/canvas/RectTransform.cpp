/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * and maps points between that rectangle and the world. Those five values are the source: rect()
 * and LocalOrigin() are worked out from them and the parent's rectangle at each call, with nothing
 * cached. Setters store a value, sync the base transform's local position and, when attached,
 * notify the layout rebuilder.
 */
#include "engine/ui/canvas/RectTransform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

void RectTransform::set_anchorMin(Vector2 value) {
    anchorMin_ = value;
    Changed();
}
void RectTransform::set_anchorMax(Vector2 value) {
    anchorMax_ = value;
    Changed();
}
// The anchored position stays as it is, so the rectangle shifts around it: with a width of 100,
// going from pivot 0.5 to 0 moves the local span from -50..50 to 0..100.
void RectTransform::set_pivot(Vector2 value) {
    pivot_ = value;
    Changed();
}
// Skips Changed() and passes false instead of true, because rect() does not read the anchored
// position: the rectangle moves but its size stays.
void RectTransform::set_anchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    SyncLocalPosition();
    if (attached()) LayoutRebuilder::MarkRectChanged(*this, false);
}
void RectTransform::set_sizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_); }

// Shrinks the size by the corner's movement and shifts the pivot by its share, so offsetMax() is
// unchanged. With position 0, size 100 and pivot 0.5, moving offsetMin from -50 to -30 gives size
// 80 and position 10, which leaves offsetMax at 50.
void RectTransform::set_offsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + offset * (Vector2(1, 1) - pivot_);
    Changed();
}

// Mirror of set_offsetMin: the size grows by the movement and the pivot shifts by the pivot
// fraction, which holds offsetMin() still.
void RectTransform::set_offsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + offset * pivot_;
    Changed();
}

RectTransform* RectTransform::parentRectTransform() const {
    // Rect maths climb the parents several times per call; comparing the exact type is far cheaper than a
    // dynamic cast, and nothing derives from RectTransform.
    Transform* p = parent();
    return p && typeid(*p) == typeid(RectTransform) ? static_cast<RectTransform*>(p) : nullptr;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect();
}

// The anchors take a share of the parent's size and sizeDelta_ is added: parent width 400, anchors
// 0.25 and 0.75 and a delta of 20 give 220. Without a rect parent the size is sizeDelta_ alone.
Rect RectTransform::rect() const {
    Rect parent = parentRect();
    Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// Where the pivot lies in the parent's units. The reference point sits between the anchors at the
// pivot's fraction: a parent spanning -200..200, anchors 0.25 and 0.75, pivot 0 and anchored
// position 10 give -200 + 100 + 10 = -90.
Vector2 RectTransform::LocalOrigin() const {
    RectTransform* p = parentRectTransform();
    if (!p) return Vector2(localPosition().x, localPosition().y);
    Rect parent = p->rect();
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.position() + parent.size() * anchor + anchoredPosition_;
}

void RectTransform::SyncLocalPosition() {
    // Without a rect parent the local position is itself the origin, so there is nothing to
    // derive.
    if (!parentRectTransform()) return;
    Vector2 origin = LocalOrigin();
    set_localPosition(Vector3(origin.x, origin.y, localPosition().z));
}

// Scales the point, turns it, then adds the origin, and repeats this in each rect parent. The
// first plain Transform above takes over with TransformPoint.
Vector3 RectTransform::LocalToWorld(Vector2 point) const {
    Vector2 origin = LocalOrigin();
    Vector3 scale = localScale();
    Vector3 turned = localRotation() * Vector3(point.x * scale.x, point.y * scale.y, 0);
    Vector3 local(origin.x + turned.x, origin.y + turned.y, localPosition().z + turned.z);
    if (RectTransform* p = parentRectTransform()) {
        Vector3 world = p->LocalToWorld(Vector2(local.x, local.y));
        return world;
    }
    if (Transform* p = parent()) return p->TransformPoint(local);
    return local;
}

Vector2 RectTransform::WorldToLocal(Vector3 point) const {
    // Inverts the chain of origins and scales from the root down; UI rectangles are not rotated here.
    Vector2 inParent;
    if (RectTransform* p = parentRectTransform())
        inParent = p->WorldToLocal(point);
    else if (Transform* p = parent()) {
        Vector3 local = p->InverseTransformPoint(point);
        inParent = Vector2(local.x, local.y);
    } else {
        inParent = Vector2(point.x, point.y);
    }
    Vector2 origin = LocalOrigin();
    Vector3 scale = localScale();
    // A zero scale has no inverse, so that axis yields 0 instead of dividing by zero.
    return Vector2(scale.x != 0 ? (inParent.x - origin.x) / scale.x : 0,
                   scale.y != 0 ? (inParent.y - origin.y) / scale.y : 0);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {LocalToWorld({r.xMin(), r.yMin()}), LocalToWorld({r.xMin(), r.yMax()}), LocalToWorld({r.xMax(), r.yMax()}),
            LocalToWorld({r.xMax(), r.yMin()})};
}

// The axis-aligned box around the corners. Taking the minimum and maximum over all four matters
// because rotation or a negative scale can put any corner at an extreme.
Rect RectTransform::worldRect() const {
    auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = parentRect().size();
    // Solves rect()'s size formula for the delta: a size of 300 in a parent 400 wide with anchors
    // 0 and 1 stores -100.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Places the pivot so that the chosen edge ends at the inset. For the right edge, inset 10,
    // size 50 and pivot 0.5 give -35, so the rectangle's right side lies at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed();
}

namespace {
// The by-value fallback doubles as the buffer that Read fills, so what Read leaves alone keeps its
// old value.
Vector2 ReadVector2(const nlohmann::json& node, const char* key, Vector2 fallback) {
    description::Read(node, key, fallback);
    return fallback;
}
}  // namespace

void RectTransform::ApplyDescription(const nlohmann::json& properties) {
    anchorMin_ = ReadVector2(properties, "anchorMin", anchorMin_);
    anchorMax_ = ReadVector2(properties, "anchorMax", anchorMax_);
    pivot_ = ReadVector2(properties, "pivot", pivot_);
    anchoredPosition_ = ReadVector2(properties, "anchoredPosition", anchoredPosition_);
    sizeDelta_ = ReadVector2(properties, "sizeDelta", sizeDelta_);
    // Offsets come after the plain values because their setters compute from the position and size
    // already stored.
    if (description::Has(properties, "offsetMin")) set_offsetMin(ReadVector2(properties, "offsetMin", {}));
    if (description::Has(properties, "offsetMax")) set_offsetMax(ReadVector2(properties, "offsetMax", {}));
    Changed();
}

void RectTransform::Changed() {
    // The local position follows at once, so that a world position read right after a change is right.
    SyncLocalPosition();
    if (attached()) LayoutRebuilder::MarkRectChanged(*this, true);
}

void RectTransform::MarkDirty() {
    if (attached()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace kvl
