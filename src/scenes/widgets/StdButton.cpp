/*
 * Forwards clicks of the enabled Button to OnClick and swaps between two objects to show the
 * enabled or disabled look. Clicks are blocked by hiding the enabled button, as OnButtonClick
 * itself does not check IsEnabled.
 */
#include "scenes/widgets/StdButton.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(StdButton);

void StdButton::Awake() {
    if (BtnEnabled) BtnEnabled->onClick.AddListener([this] { OnButtonClick(); });
}

void StdButton::SetEnabled(bool enabled) {
    // The flag is recorded even when a look is not assigned.
    IsEnabled = enabled;
    if (BtnEnabled) BtnEnabled->gameObject().SetActive(enabled);
    if (BtnDisabled) BtnDisabled->SetActive(!enabled);
}

void StdButton::SetText(const std::string& text) {
    if (txtEnabled) txtEnabled->set_text(text);
    if (txtDisabled) txtDisabled->set_text(text);
}

void StdButton::OnButtonClick() { OnClick.Invoke(); }

}  // namespace kvl
