#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace kvl {

class RectTransform;

// A window onto content larger than itself, moved by drags with inertia, clamped to the content's edges.
// Normalised positions: vertical 1 is the top and 0 the bottom, horizontal 0 the left and 1 the right.
class ScrollRect : public Behaviour, public IDragHandler {
public:
    /// The moving content.
    Ref<RectTransform> content;
    /// The window (the scroll rect's own rectangle when unset).
    Ref<RectTransform> viewport;
    /// Whether drags move the content sideways.
    bool horizontal = true;
    /// Whether drags move the content up and down.
    bool vertical = true;
    /// Whether the content keeps moving after a drag.
    bool inertia = true;
    /// Part of the speed kept after one second.
    float decelerationRate = 0.135f;
    /// The content's speed in units per second.
    Vector2 velocity;
    /// Raised with the normalised position whenever the content moves.
    UIEvent<Vector2> onValueChanged;

    ScrollRect() { onValueChanged.set_owner(this); }
    ScrollRect(const ScrollRect& other);

    /// The vertical position, 1 at the top; 1 when the content fits.
    float verticalNormalizedPosition() const;
    /// Moves the content to a vertical position; nothing when the content fits.
    void set_verticalNormalizedPosition(float value);
    /// The horizontal position, 0 at the left; 0 when the content fits.
    float horizontalNormalizedPosition() const;
    /// Moves the content to a horizontal position; nothing when the content fits.
    void set_horizontalNormalizedPosition(float value);
    /// Both positions.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    /// Stops the inertia at once.
    void StopMovement() { velocity = Vector2(0, 0); }

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void LateUpdate() override;
    /// Takes "content", "viewport" (child paths), "horizontal", "vertical", "inertia", "decelerationRate".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    /// Looks the described paths up again: a live object gets its children after its components.
    void Start() override { Awake(); }

private:
    RectTransform& view() const;
    void MoveBy(Vector2 worldDelta);
    bool dragging_ = false;
    std::string contentPath_;
    std::string viewportPath_;
};

}  // namespace kvl
