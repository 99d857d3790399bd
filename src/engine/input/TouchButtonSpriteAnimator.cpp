/*
 * Mirrors the latched state of a button's bindings in a graphic's colour and scale. Awake fills
 * unset references and applies the neutral look, which matches isPressed_ starting as false; from
 * then on LateUpdate polls TouchInput and touches the graphic only when the state flips. Since it
 * polls by name, a press injected from elsewhere shows too.
 */
#include "engine/input/TouchButtonSpriteAnimator.h"

#include <nlohmann/json.hpp>

#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/Graphic.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchButtonSpriteAnimator);

void TouchButtonSpriteAnimator::Awake() {
    if (!button) button = GetComponent<TouchButton>();
    if (!target) target = GetComponent<Graphic>();
    Apply(neutral);
}

void TouchButtonSpriteAnimator::LateUpdate() {
    bool held = false;
    if (button)
        for (const std::string& name : button->bindings()) held = held || TouchInput::GetButton(name);
    // A look edited while the state stays the same shows only at a later flip.
    if (held == isPressed_) return;
    isPressed_ = held;
    Apply(held ? pressed : neutral);
}

void TouchButtonSpriteAnimator::Apply(const State& state) {
    if (target) {
        target->set_color(state.color);
        target->transform().set_localScale(state.scale);
    }
}

namespace {
void ReadState(const nlohmann::json& node, TouchButtonSpriteAnimator::State& state) {
    description::Read(node, "color", state.color);
    description::Read(node, "scale", state.scale);
}
}  // namespace

void TouchButtonSpriteAnimator::ApplyDescription(const nlohmann::json& properties) {
    // An absent key leaves that look as it was.
    if (description::Has(properties, "neutral")) ReadState(description::At(properties, "neutral"), neutral);
    if (description::Has(properties, "pressed")) ReadState(description::At(properties, "pressed"), pressed);
}

}  // namespace kvl
