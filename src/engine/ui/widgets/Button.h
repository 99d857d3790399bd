#pragma once

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

// A push button. A tap or UITest::Click reaches onClick only while the button is active, enabled and
// interactable; onClick.Invoke() calls the listeners whatever the state.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on each accepted click.
    UIEvent<> onClick;

    Button() { onClick.set_owner(this); }
    Button(const Button& other) : Selectable(other), onClick(other.onClick) { onClick.set_owner(this); }

    void OnPointerClick(const PointerEventData& event) override;
    /// Takes the base's keys and "onClick" (description listeners).
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
