/*
 * Feeds drag deltas into two named axes and returns them to 0 when movement stops. OnDrag and
 * Update work through two flags: movedThisFrame_ marks a drag since the last Update, and written_
 * records that the axes still hold a value to clear.
 */
#include "engine/input/TouchPad.h"

#include <nlohmann/json.hpp>

#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchPad);

void TouchPad::ResetAxes() {
    // Zeros are queued once after a movement, so an idle pad does not overwrite values others set
    // on the same axes.
    if (!written_) return;
    written_ = false;
    if (!horizontalAxisName.empty()) TouchInput::SetAxis(horizontalAxisName, 0);
    if (!verticalAxisName.empty()) TouchInput::SetAxis(verticalAxisName, 0);
}

void TouchPad::OnDrag(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !TouchInputRig::AllowsInput(gameObject())) return;
    written_ = movedThisFrame_ = true;
    // Unlike the stick's, the result is not clamped: 20 pixels at 0.1 give 2.
    if (!horizontalAxisName.empty()) TouchInput::SetAxis(horizontalAxisName, event.delta.x * sensitivity);
    if (!verticalAxisName.empty()) TouchInput::SetAxis(verticalAxisName, event.delta.y * sensitivity);
}

void TouchPad::Update() {
    // Drags are delivered before Update; a frame without one lets the axes fall back to rest.
    if (!movedThisFrame_) ResetAxes();
    movedThisFrame_ = false;
}

void TouchPad::ApplyDescription(const nlohmann::json& properties) {
    horizontalAxisName = description::Value(properties, "horizontalAxisName", horizontalAxisName);
    verticalAxisName = description::Value(properties, "verticalAxisName", verticalAxisName);
    sensitivity = description::Value(properties, "sensitivity", sensitivity);
}

}  // namespace kvl
