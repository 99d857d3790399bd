/*
 * Translates touches on an on-screen control into virtual button changes. A click queues a tap of
 * each bound name, while Hold and Release bracket a longer touch with held_ as their shared state.
 * New input passes Live first, but releasing never does, so a button can still let go once it or
 * its rig is disabled.
 */
#include "engine/input/TouchButton.h"

#include <nlohmann/json.hpp>

#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchButton);

const std::vector<std::string>& TouchButton::bindings() const {
    // Filled on first use, so a later change to inputName alone has no effect once the list
    // exists.
    if (bindings_.empty() && !inputName.empty()) bindings_.push_back(inputName);
    return bindings_;
}

void TouchButton::RebindPress(const std::string& name) {
    bindings();
    bool wasHeld = held_;
    // The old names must be let go before the swap, as Release goes through the current list and
    // would miss them afterwards.
    if (wasHeld) Release();
    if (bindings_.empty())
        bindings_.push_back(name);
    else
        bindings_.back() = name;
    if (wasHeld) Hold();
}

void TouchButton::RefreshGeometry() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) screenRect_ = rect->worldRect();
}

bool TouchButton::Live() const { return isActiveAndEnabled() && TouchInputRig::AllowsInput(gameObject()); }

void TouchButton::OnPointerClick(const PointerEventData&) {
    if (!Live()) return;
    for (const std::string& name : bindings()) TouchInput::Tap(name);
}

void TouchButton::Hold() {
    if (held_ || !Live()) return;
    held_ = true;
    for (const std::string& name : bindings()) TouchInput::Press(name);
}

void TouchButton::Release() {
    if (!held_) return;
    held_ = false;
    for (const std::string& name : bindings()) TouchInput::Release(name);
}

void TouchButton::ApplyDescription(const nlohmann::json& properties) {
    inputName = description::Value(properties, "inputName", inputName);
    customIndex = description::Value(properties, "customIndex", customIndex);
    // Drops any rebinding; the next bindings() call starts again from inputName.
    bindings_.clear();
}

void TouchButton::OnEnable() { RefreshGeometry(); }
void TouchButton::OnDisable() { Release(); }

}  // namespace kvl
