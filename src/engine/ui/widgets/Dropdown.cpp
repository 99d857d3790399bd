/*
 * Keeps a chosen index within a list of options and mirrors the chosen text in a caption. Public
 * changes of the index pass through Set, which clamps, refreshes the caption and then notifies if
 * asked. The caption is found by path in Awake, which Start runs again.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Dropdown);

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      options(other.options),
      captionText(other.captionText),
      value_(other.value_),
      captionPath_(other.captionPath_) {
    // The event came from the other dropdown and must name this one as its owner.
    onValueChanged.set_owner(this);
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly, so emptying the list raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none the index is 0.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) return;
    value_ = v;
    // The caption is refreshed before the listeners run, so they find both it and value() up to
    // date.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // options is public and can shrink without value_ following, so the index is tested again
    // here; out of range shows an empty caption.
    bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    captionText->set_text(valid ? options[static_cast<std::size_t>(value_)].text : std::string());
}

void Dropdown::ApplyDescription(const nlohmann::json& properties) {
    Selectable::ApplyDescription(properties);
    if (description::Has(properties, "options")) {
        options.clear();
        for (const auto& o : description::At(properties, "options")) options.push_back({o.get<std::string>(), nullptr});
    }
    captionPath_ = description::Value(properties, "captionText", captionPath_);
    // Read after the options, because Set clamps against the list as it stands then.
    if (description::Has(properties, "value")) SetValueWithoutNotify(description::At(properties, "value").get<int>());
    if (description::Has(properties, "onValueChanged"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onValueChanged")))
            onValueChanged.AddPersistentCall(call);
}

void Dropdown::Awake() {
    // A caption already set or found is kept; only a missing one is looked up.
    if (!captionText && !captionPath_.empty())
        if (Transform* t = transform().Find(captionPath_)) captionText = t->gameObject().GetComponent<Text>();
    RefreshShownValue();
}

}  // namespace kvl
