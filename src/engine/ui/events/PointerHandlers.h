#pragma once

#include "engine/math/Vector2.h"

namespace kvl {

/// What a pointer event carries: where it happened, in screen pixels.
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 pressPosition;  // where the press or drag began
    Vector2 delta;          // movement since the last event of the drag
};

// A component that reacts to a tap or click on its object (or on a raycast target below it).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called when a tap reaches the object, or when UITest clicks it by name.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A component that follows drags that start on its object (sticks, pads, scroll views, sliders).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called for each movement of a drag that began on the object.
    virtual void OnDrag(const PointerEventData& event) = 0;
    /// Called when the drag ends.
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
};

// Something that sees every tap before the raycast (the highlight overlay) and may swallow it.
class ITapInterceptor {
public:
    virtual ~ITapInterceptor() = default;
    /// Returns true when the tap at the screen point goes no further.
    virtual bool InterceptTap(Vector2 point) = 0;
};

}  // namespace kvl
