#pragma once

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

// A value between two limits, optionally whole numbers (rounded halves away from zero).
class Slider : public Selectable, public IDragHandler {
public:
    /// Raised with the new value on each change.
    UIEvent<float> onValueChanged;

    Slider() { onValueChanged.set_owner(this); }
    Slider(const Slider& other);

    /// The lower limit.
    float minValue() const { return minValue_; }
    /// Sets the lower limit (the value is clamped again).
    void set_minValue(float value);
    /// The upper limit.
    float maxValue() const { return maxValue_; }
    /// Sets the upper limit (the value is clamped again).
    void set_maxValue(float value);
    /// Whether the value is a whole number.
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Sets whether the value is a whole number.
    void set_wholeNumbers(bool value);
    /// The value.
    float value() const { return value_; }
    /// Sets the value, clamped and rounded; the listeners hear only a change.
    void set_value(float value) { Set(value, true); }
    /// Sets the value without calling the listeners.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as 0..1 between the limits.
    float normalizedValue() const;
    /// Sets the value from 0..1.
    void set_normalizedValue(float value);

    /// Follows a drag along the slider's width.
    void OnDrag(const PointerEventData& event) override;
    /// Takes the base's keys and "minValue", "maxValue", "wholeNumbers", "value", "onValueChanged".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void Set(float value, bool notify);
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace kvl
