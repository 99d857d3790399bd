#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// The scene's delivery of taps and drags to widgets: one per scene; a second one warns and stays inert.
// Taps and drags are queued and delivered before the next frame's Update hooks.
class EventSystem : public Behaviour {
public:
    /// The system that delivers events now (the first enabled one), or null.
    static EventSystem* current();

    /// Queues a tap at a screen point.
    void TapAt(Vector2 point);
    /// Queues a drag from one screen point to another (one movement), ended with EndDrag.
    void DragAt(Vector2 from, Vector2 to);
    /// Queues the end of the drag in progress.
    void EndDrag();
    /// Whether this system is the one that delivers (false for an inert second one).
    bool isDelivering() const;
    /// Whether the mouse pointer lies over a raycast target of the UI.
    bool IsPointerOverGameObject() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kvl
