#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

// A touch area that turns drag movement into two axes (the camera's): each movement writes its delta
// times the sensitivity, and a frame without movement writes 0.
class TouchPad : public Behaviour, public IDragHandler {
public:
    /// The axis written by sideways movement.
    std::string horizontalAxisName = "CameraHorizontal";
    /// The axis written by upward movement.
    std::string verticalAxisName = "CameraVertical";
    /// Axis units per pixel of movement.
    float sensitivity = 0.1f;

    /// Writes 0 on both axes.
    void ResetAxes();
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { ResetAxes(); }
    void Update() override;
    /// Takes "horizontalAxisName", "verticalAxisName", "sensitivity".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnDisable() override { ResetAxes(); }

private:
    bool written_ = false;
    bool movedThisFrame_ = false;
};

}  // namespace kvl
