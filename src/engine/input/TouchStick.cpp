/*
 * Turns the pointer's offset from the stick's centre into two axis values. OnDrag computes them
 * afresh from the current position, and they stay in place while the finger rests, since there is
 * no per-frame reset here. ResetAxes queues zeros only if a drag has written since the last reset.
 */
#include "engine/input/TouchStick.h"

#include <nlohmann/json.hpp>

#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchStick);

void TouchStick::ResetAxes() {
    if (!written_) return;
    written_ = false;
    if (!horizontalAxisName.empty()) TouchInput::SetAxis(horizontalAxisName, 0);
    if (!verticalAxisName.empty()) TouchInput::SetAxis(verticalAxisName, 0);
}

void TouchStick::OnDrag(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !TouchInputRig::AllowsInput(gameObject())) return;
    Vector2 centre = event.pressPosition;
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) centre = rect->worldRect().center();
    Vector2 offset = event.position - centre;
    // A range of zero or less would divide by zero or flip the direction, so 1 pixel is used then.
    float range = movementRange > 0 ? movementRange : 1;
    // Clamping the length, not each axis, keeps the direction: an offset of (300, 400) with range
    // 100 gives (3, 4), then (0.6, 0.8).
    Vector2 value = Vector2::ClampMagnitude(Vector2(offset.x / range, offset.y / range), 1.0f);
    written_ = true;
    if (!horizontalAxisName.empty()) TouchInput::SetAxis(horizontalAxisName, value.x);
    if (!verticalAxisName.empty()) TouchInput::SetAxis(verticalAxisName, value.y);
}

void TouchStick::OnEndDrag(const PointerEventData&) { ResetAxes(); }

void TouchStick::ApplyDescription(const nlohmann::json& properties) {
    horizontalAxisName = description::Value(properties, "horizontalAxisName", horizontalAxisName);
    verticalAxisName = description::Value(properties, "verticalAxisName", verticalAxisName);
    movementRange = description::Value(properties, "movementRange", movementRange);
}

}  // namespace kvl
