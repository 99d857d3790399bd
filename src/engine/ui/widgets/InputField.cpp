/*
 * Stores a text cut to a character limit and raises events when it changes or when editing ends.
 * Both setters go through Set, which cuts first, compares next and notifies last.
 */
#include "engine/ui/widgets/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(InputField);

InputField::InputField() {
    onValueChanged.set_owner(this);
    onEndEdit.set_owner(this);
}

InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      characterLimit(other.characterLimit),
      text_(other.text_) {
    onValueChanged.set_owner(this);
    onEndEdit.set_owner(this);
}

namespace {
// Cuts after a number of code points, never inside a character's bytes.
std::string Limit(std::string value, int limit) {
    if (limit <= 0) return value;
    int count = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. With limit 2,
        // "aéb" counts a and the first byte of é, skips its second byte and cuts at b, index 3,
        // which leaves "aé".
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (count == limit) {
            value.resize(i);
            break;
        }
        ++count;
    }
    return value;
}
}  // namespace

void InputField::Set(std::string value, bool notify) {
    value = Limit(std::move(value), characterLimit);
    // Compared after the cut, so adding characters to a text already at its limit counts as no
    // change.
    if (value == text_) return;
    text_ = std::move(value);
    if (notify) onValueChanged.Invoke(text_);
}

// Raised on every call, whether or not the text changed.
void InputField::DeactivateInputField() { onEndEdit.Invoke(text_); }

void InputField::ApplyDescription(const nlohmann::json& properties) {
    Selectable::ApplyDescription(properties);
    // Must precede the text, which Set cuts to the limit in force at that moment.
    characterLimit = description::Value(properties, "characterLimit", characterLimit);
    if (description::Has(properties, "text"))
        SetTextWithoutNotify(description::At(properties, "text").get<std::string>());
    if (description::Has(properties, "onValueChanged"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onValueChanged")))
            onValueChanged.AddPersistentCall(call);
    if (description::Has(properties, "onEndEdit"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onEndEdit")))
            onEndEdit.AddPersistentCall(call);
}

}  // namespace kvl
