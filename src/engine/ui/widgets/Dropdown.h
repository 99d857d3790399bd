#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

class Sprite;
class Text;

// A choice among options, shown by its caption text.
class Dropdown : public Selectable {
public:
    /// One option: its text and an optional picture.
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    /// Raised with the new index on each change.
    UIEvent<int> onValueChanged;
    /// The options.
    std::vector<OptionData> options;
    /// The text that shows the chosen option.
    Ref<Text> captionText;

    Dropdown() { onValueChanged.set_owner(this); }
    Dropdown(const Dropdown& other);

    /// Removes every option.
    void ClearOptions();
    /// Adds options by text.
    void AddOptions(const std::vector<std::string>& texts);
    /// Adds options.
    void AddOptions(const std::vector<OptionData>& added);
    /// The chosen index.
    int value() const { return value_; }
    /// Chooses an index, clamped to the options; the listeners hear only a change.
    void set_value(int value) { Set(value, true); }
    /// Chooses an index without calling the listeners.
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    /// Takes the base's keys, "options" (texts), "value", "captionText" (a child path), "onValueChanged".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    /// Looks the described paths up again: a live object gets its children after its components.
    void Start() override { Awake(); }

private:
    void Set(int value, bool notify);
    int value_ = 0;
    std::string captionPath_;
};

}  // namespace kvl
