#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Toggle;

// Toggles of which at most one is on: turning one on turns the others off first.
class ToggleGroup : public Behaviour {
public:
    /// Whether clicking the toggle that is on may turn it off.
    bool allowSwitchOff = false;

    /// The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    /// Whether any toggle of the group is on.
    bool AnyTogglesOn() const;
    /// Turns every toggle of the group off (each one's callback runs).
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns the others off because this one went on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    /// Adds a toggle to the group.
    void RegisterToggle(Toggle& toggle);
    /// Takes a toggle out of the group.
    void UnregisterToggle(Toggle& toggle);

    /// Takes "allowSwitchOff".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace kvl
