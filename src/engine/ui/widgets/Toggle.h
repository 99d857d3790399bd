#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

class ToggleGroup;

// An on/off switch, alone or in a group where one at most is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised with the new state on each change.
    UIEvent<bool> onValueChanged;

    Toggle() { onValueChanged.set_owner(this); }
    Toggle(const Toggle& other);

    /// Whether the toggle is on.
    bool isOn() const { return isOn_; }
    /// Turns the toggle on or off, telling the group and the listeners when it changes.
    void set_isOn(bool value) { Set(value, true); }
    /// Turns the toggle on or off without calling the listeners.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    /// The group, or null.
    ToggleGroup* group() const { return group_.get(); }
    /// Moves the toggle into a group (null: none).
    void set_group(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;
    /// Takes the base's keys, "isOn", "group" (a path) and "onValueChanged".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    std::string groupPath_;
};

}  // namespace kvl
