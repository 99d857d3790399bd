/*
 * Keeps the list of toggles that belong together and turns the others off when one goes on.
 * Toggles register themselves and announce going on; the group answers by calling their setters,
 * with or without callbacks.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/widgets/Toggle.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ToggleGroup);

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool oldAllow = allowSwitchOff;
    // Switching off is allowed while the callbacks run, and the earlier setting is put back
    // afterwards.
    allowSwitchOff = true;
    // Loops over a copy, because a callback may register or remove toggles and so change toggles_
    // during the loop.
    for (auto& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (auto& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t || t == &toggle || !t->isOn()) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps a single entry.
    for (auto& t : toggles_)
        if (t == &toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Entries whose toggle is gone are swept out in the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::ApplyDescription(const nlohmann::json& properties) {
    allowSwitchOff = description::Value(properties, "allowSwitchOff", allowSwitchOff);
}

}  // namespace kvl
