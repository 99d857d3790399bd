#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

// A virtual joystick: a drag from its centre writes two axes, each -1..1, with the stick's range as full
// deflection; the end of the drag writes 0.
class TouchStick : public Behaviour, public IDragHandler {
public:
    /// The axis written by sideways deflection.
    std::string horizontalAxisName = "Horizontal";
    /// The axis written by upward deflection.
    std::string verticalAxisName = "Vertical";
    /// Pixels of drag for full deflection.
    float movementRange = 100;

    /// Writes 0 on both axes.
    void ResetAxes();
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    /// Takes "horizontalAxisName", "verticalAxisName", "movementRange".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnDisable() override { ResetAxes(); }

private:
    bool written_ = false;
};

}  // namespace kvl
