#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Graphic;
class TouchButton;

// Shows a touch button's press: its graphic takes the pressed colour and scale while the button's input is
// held, and the neutral ones otherwise.
class TouchButtonSpriteAnimator : public Behaviour {
public:
    /// A look: a tint and a scale.
    struct State {
        Color color = Color::white;
        Vector3 scale = Vector3::one;
    };
    /// The look at rest.
    State neutral;
    /// The look while pressed.
    State pressed;
    /// The button watched (the one on the same object when unset).
    Ref<TouchButton> button;
    /// The graphic changed (the one on the same object when unset).
    Ref<Graphic> target;

    /// Whether the pressed look is on.
    bool isPressed() const { return isPressed_; }

    void Awake() override;
    void LateUpdate() override;
    /// Takes "neutral" and "pressed", each {"color": [r, g, b, a], "scale": [x, y, z]}.
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void Apply(const State& state);
    bool isPressed_ = false;
};

}  // namespace kvl
