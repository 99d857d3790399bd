/*
 * Keeps a number between two limits and reports its changes. Setters, drags and descriptions pass
 * the value through Set, which clamps, rounds and ignores repeats before it tells listeners. A
 * drag is first turned into a fraction of the slider's width, then scaled to the limits.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Slider);

Slider::Slider(const Slider& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {
    onValueChanged.set_owner(this);
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and never compare equal to the stored value, so it is
    // dropped here.
    if (std::isnan(value)) return;
    // The limits may be in reverse order, for instance while they are set one after the other, but
    // std::clamp needs the lower one first.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) return;
    // Stored before the event, so a listener that reads value() gets the new value.
    value_ = v;
    if (notify) onValueChanged.Invoke(v);
}

void Slider::set_minValue(float value) {
    minValue_ = value;
    // Pulls the current value into the new range: 0.2 becomes 0.5 when the lower limit rises to
    // 0.5, and listeners hear it.
    Set(value_, true);
}

void Slider::set_maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 7.5 gives
    // 0.25.
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float value) { set_value(minValue_ + (maxValue_ - minValue_) * value); }

void Slider::OnDrag(const PointerEventData& event) {
    if (!AcceptsClick()) return;
    Rect r = gameObject().UseTransform<RectTransform>().worldRect();
    if (r.width <= 0) return;
    // On a slider 200 wide starting at x 100, a pointer at 150 gives 0.25. Past either end the
    // value rests at that limit.
    set_normalizedValue(std::clamp((event.position.x - r.xMin()) / r.width, 0.0f, 1.0f));
}

void Slider::ApplyDescription(const nlohmann::json& properties) {
    Selectable::ApplyDescription(properties);
    minValue_ = description::Value(properties, "minValue", minValue_);
    maxValue_ = description::Value(properties, "maxValue", maxValue_);
    wholeNumbers_ = description::Value(properties, "wholeNumbers", wholeNumbers_);
    // Read after the limits and the rounding flag, since Set uses them: with the default upper
    // limit of 1, a described 5 would be cut to 1.
    if (description::Has(properties, "value")) SetValueWithoutNotify(description::At(properties, "value").get<float>());
    if (description::Has(properties, "onValueChanged"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onValueChanged")))
            onValueChanged.AddPersistentCall(call);
}

}  // namespace kvl
