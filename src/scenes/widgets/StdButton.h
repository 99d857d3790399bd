#pragma once

#include <string>
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace kvl {

class Button;
class GameObject;
class Text;

// A button with an enabled and a disabled look; only the enabled one is clickable.
class StdButton : public Behaviour {
public:
    /// Raised on a click of the enabled button.
    Event<> OnClick;
    /// The clickable button.
    Ref<Button> BtnEnabled;
    /// The object shown instead when disabled.
    Ref<GameObject> BtnDisabled;
    /// Label of the enabled button.
    Ref<Text> txtEnabled;
    /// Label of the disabled look.
    Ref<Text> txtDisabled;
    /// Whether the button is enabled.
    bool IsEnabled = true;

    /// Switches between the enabled and the disabled look.
    void SetEnabled(bool enabled);
    /// The same text on both labels.
    void SetText(const std::string& text);
    /// The enabled button's click.
    void OnButtonClick();

    void Awake() override;
};

}  // namespace kvl
