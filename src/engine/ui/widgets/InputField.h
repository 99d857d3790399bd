#pragma once

#include <string>

#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

// A text the player types (a hero name, a promotion code). Headless, tests and the bot set the text and
// end the editing.
class InputField : public Selectable {
public:
    /// Raised with the new text on each change.
    UIEvent<std::string> onValueChanged;
    /// Raised with the text when the editing ends.
    UIEvent<std::string> onEndEdit;
    /// The most characters the text keeps (0: no limit).
    int characterLimit = 0;

    InputField();
    InputField(const InputField& other);

    /// The text.
    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit); the listeners hear a change.
    void set_text(std::string value) { Set(std::move(value), true); }
    /// Sets the text without calling the listeners.
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    /// Ends the editing: onEndEdit hears the text.
    void DeactivateInputField();

    /// Takes the base's keys and "text", "characterLimit", "onValueChanged", "onEndEdit".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void Set(std::string value, bool notify);
    std::string text_;
};

}  // namespace kvl
