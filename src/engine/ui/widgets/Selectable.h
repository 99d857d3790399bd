#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

// A widget the player can operate (buttons, toggles, sliders, fields, drop-downs).
class Selectable : public Behaviour {
public:
    /// Whether the widget itself takes input.
    bool interactable = true;
    /// The graphic that shows the widget's state.
    Ref<Graphic> targetGraphic;

    /// Whether the widget and every enclosing canvas group take input.
    bool IsInteractable() const;
    /// Whether a click reaches the widget now: active, enabled and interactable.
    bool AcceptsClick() const { return isActiveAndEnabled() && IsInteractable(); }

    /// Takes "interactable".
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
