/*
 * Holds an on/off state and keeps it in step with an optional group. Clicks and setters go through
 * Set, which has the group turn the others off before this toggle changes and reports. A described
 * group is only a path until Start finds the object and joins it through set_group.
 */
#include "engine/ui/widgets/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Toggle);

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      group_(other.group_),
      groupPath_(other.groupPath_) {
    onValueChanged.set_owner(this);
}

void Toggle::set_group(ToggleGroup* group) {
    // The old group is left before the new one is joined, so its list no longer holds this toggle.
    if (group_) group_->UnregisterToggle(*this);
    group_.Reset(group);
    if (group) {
        group->RegisterToggle(*this);
        // A toggle that joins while on turns the others off without calling their listeners.
        if (isOn_) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    // The group's others go off (with their callbacks) before this one reports on.
    if (value && group_) group_->NotifyToggleOn(*this, notify);
    // While the others' listeners run, isOn() here still returns the old state.
    isOn_ = value;
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!AcceptsClick()) return;
    // Only clicks are held back by this rule; set_isOn(false) still turns off the group's last
    // active toggle.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    set_isOn(!isOn_);
}

void Toggle::ApplyDescription(const nlohmann::json& properties) {
    Selectable::ApplyDescription(properties);
    // Written directly, without listeners or group. If the toggle is on, the group hears of it
    // when Start calls set_group.
    isOn_ = description::Value(properties, "isOn", isOn_);
    groupPath_ = description::Value(properties, "group", groupPath_);
    if (description::Has(properties, "onValueChanged"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onValueChanged")))
            onValueChanged.AddPersistentCall(call);
}

void Toggle::Start() {
    // A described group is found once the whole tree exists.
    if (groupPath_.empty() || group_) return;
    Transform& root = transform().root();
    // The root is compared by name before its descendants are searched; GameObject::Find is the
    // last resort.
    Transform* at = root.name() == groupPath_ ? &root : root.Find(groupPath_);
    GameObject* object = at ? &at->gameObject() : GameObject::Find(groupPath_);
    ToggleGroup* group = object ? object->GetComponent<ToggleGroup>() : nullptr;
    // Also reached when the object exists but has no ToggleGroup.
    if (!group) {
        Debug::LogWarning("The toggle '" + name() + "' names the missing group '" + groupPath_ + "'", this);
        return;
    }
    set_group(group);
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(*this);
}

}  // namespace kvl
