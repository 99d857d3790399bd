/*
 * Moves the content by shifting its anchored position, and works out normalised positions from the
 * world rectangles of content and window. Drags, inertia and the position setters end in MoveBy,
 * which raises onValueChanged. OnDrag also records the velocity that LateUpdate carries on with
 * once the drag has ended, until it decays or an edge stops it. While dragging_ is set LateUpdate
 * does nothing, so the two never move the content together.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ScrollRect);

// The velocity and the dragging state are not copied, so a copy starts at rest even when the
// source is moving.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      onValueChanged(other.onValueChanged),
      contentPath_(other.contentPath_),
      viewportPath_(other.viewportPath_) {
    onValueChanged.set_owner(this);
}

RectTransform& ScrollRect::view() const { return viewport ? *viewport : gameObject().UseTransform<RectTransform>(); }

namespace {
// World units per unit of the content's parent, so world offsets can become anchored offsets.
Vector2 ParentScale(const RectTransform& rect) {
    // A missing parent or a zero scale counts as 1, which keeps the division in MoveBy finite.
    // With a parent scale of 2, a world offset of 10 becomes 5 anchored units.
    Transform* p = rect.parent();
    Vector3 s = p ? p->lossyScale() : Vector3::one;
    return Vector2(s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1);
}
}  // namespace

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 1;
    Rect v = view().worldRect(), c = content->worldRect();
    float hidden = c.height - v.height;
    if (hidden <= 0) return 1;
    // With a window 100 high from y 0 and content 300 high, 200 is hidden: content starting at
    // -200 gives 1, at -50 gives 0.25 and at 0 gives 0.
    return (v.yMin() - c.yMin()) / hidden;
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
    if (!content) return;
    Rect v = view().worldRect(), c = content->worldRect();
    float hidden = c.height - v.height;
    if (hidden <= 0) return;
    // Solves the getter's formula for the content's lower edge: 0.25 with 200 hidden puts it 50
    // below the window's. The value is not clamped here, so callers that need the edges respected
    // clamp it first.
    float newMin = v.yMin() - value * hidden;
    MoveBy(Vector2(0, newMin - c.yMin()));
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0;
    Rect v = view().worldRect(), c = content->worldRect();
    float hidden = c.width - v.width;
    if (hidden <= 0) return 0;
    // The content's left edge moves left as the value grows: with 200 hidden, an edge 50 left of
    // the window's gives 0.25.
    return (v.xMin() - c.xMin()) / hidden;
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
    if (!content) return;
    Rect v = view().worldRect(), c = content->worldRect();
    float hidden = c.width - v.width;
    if (hidden <= 0) return;
    float newMin = v.xMin() - value * hidden;
    MoveBy(Vector2(newMin - c.xMin(), 0));
}

void ScrollRect::MoveBy(Vector2 worldDelta) {
    // A zero move raises no event. Callers check content first, because it is dereferenced below.
    if (worldDelta.x == 0 && worldDelta.y == 0) return;
    Vector2 scale = ParentScale(*content);
    content->set_anchoredPosition(content->anchoredPosition() +
                                  Vector2(worldDelta.x / scale.x, worldDelta.y / scale.y));
    // The local position is synced before normalizedPosition() reads the content's world rectangle
    // for the event.
    content->SyncLocalPosition();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content) return;
    dragging_ = true;
    // A locked axis gets zero here, so it adds neither movement nor velocity.
    Vector2 delta(horizontal ? event.delta.x : 0, vertical ? event.delta.y : 0);
    MoveBy(delta);
    // Dragging past an edge stops at the edge.
    if (vertical && verticalNormalizedPosition() > 1) set_verticalNormalizedPosition(1);
    if (vertical && verticalNormalizedPosition() < 0) set_verticalNormalizedPosition(0);
    if (horizontal && horizontalNormalizedPosition() > 1) set_horizontalNormalizedPosition(1);
    if (horizontal && horizontalNormalizedPosition() < 0) set_horizontalNormalizedPosition(0);
    // Without elapsed time the earlier velocity stays, which avoids a division by zero. A move of
    // 10 units in 0.02 seconds gives 500 units per second.
    float dt = Time::unscaledDeltaTime();
    if (dt > 0) velocity = Vector2(delta.x / dt, delta.y / dt);
}

// With inertia on, the last drag's velocity is left for LateUpdate to use.
void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !content || (velocity.x == 0 && velocity.y == 0)) return;
    float dt = Time::unscaledDeltaTime();
    MoveBy(Vector2(horizontal ? velocity.x * dt : 0, vertical ? velocity.y * dt : 0));
    bool clamped = false;
    // Reaching an edge on either axis ends the inertia on both, through the shared clamped flag.
    if (vertical && (verticalNormalizedPosition() > 1 || verticalNormalizedPosition() < 0)) {
        set_verticalNormalizedPosition(std::clamp(verticalNormalizedPosition(), 0.0f, 1.0f));
        clamped = true;
    }
    if (horizontal && (horizontalNormalizedPosition() > 1 || horizontalNormalizedPosition() < 0)) {
        set_horizontalNormalizedPosition(std::clamp(horizontalNormalizedPosition(), 0.0f, 1.0f));
        clamped = true;
    }
    // The power makes the slowdown independent of the frame rate: at 0.135 a half-second step
    // keeps about 0.367, and two of them keep 0.135.
    float keep = std::pow(decelerationRate, dt);
    velocity = clamped ? Vector2(0, 0) : Vector2(velocity.x * keep, velocity.y * keep);
    // Exponential decay only creeps towards zero, so movement ends once both axes are slower than
    // 1 unit per second.
    if (std::fabs(velocity.x) < 1 && std::fabs(velocity.y) < 1) StopMovement();
}

void ScrollRect::ApplyDescription(const nlohmann::json& properties) {
    contentPath_ = description::Value(properties, "content", contentPath_);
    viewportPath_ = description::Value(properties, "viewport", viewportPath_);
    horizontal = description::Value(properties, "horizontal", horizontal);
    vertical = description::Value(properties, "vertical", vertical);
    inertia = description::Value(properties, "inertia", inertia);
    decelerationRate = description::Value(properties, "decelerationRate", decelerationRate);
}

void ScrollRect::Awake() {
    auto find = [&](const std::string& path) -> RectTransform* {
        if (path.empty()) return nullptr;
        Transform* t = transform().Find(path);
        return t ? &t->gameObject().UseTransform<RectTransform>() : nullptr;
    };
    // References already set are kept, so the second run from Start fills in only what is still
    // missing. A viewport that stays unset makes view() use this object's own rectangle.
    if (!content) content = find(contentPath_);
    if (!viewport) viewport = find(viewportPath_);
}

}  // namespace kvl
