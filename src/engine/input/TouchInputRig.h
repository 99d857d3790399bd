#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Canvas;
class GameObject;

// The root of the touch controls. Disabled, its controls take no input, its axes read 0 and its buttons
// are released.
class TouchInputRig : public Behaviour {
public:
    /// The canvas the controls lie on.
    Ref<Canvas> canvas;

    /// Whether the controls under the object may write input (no rig above, or an enabled one).
    static bool AllowsInput(const GameObject& control);

    void Awake() override;
    void OnDisable() override;
};

// Whether a gamepad drives the controls; headless only the switch.
class GamepadManager : public Behaviour {};

}  // namespace kvl
