/*
 * Blanks the widget's text on waking and refills it from a saved copy in a coroutine, which ends
 * with the copy or once the widget reference is null.
 */
#include "game/dialogues/TypewriterText.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TypewriterText);
KVL2_DESCRIBED_FIELDS(TypewriterText, fields) {
    fields.Field("SpeedInterval", &TypewriterText::SpeedInterval).Field("StartDelay", &TypewriterText::StartDelay);
}

void TypewriterText::Awake() {
    text = GetComponent<Text>();
    if (!text) return;
    contents = text->text();
    // The copy is taken first, since this line erases the text.
    text->set_text("");
    StartRoutine(TypeText());
}

Routine TypewriterText::TypeText() {
    co_await WaitForSeconds{StartDelay};
    std::size_t shown = 0;
    while (shown < contents.size() && text) {
        // One character is one UTF-8 sequence: a letter is never cut in half on screen.
        std::size_t next = shown + 1;
        while (next < contents.size() && (static_cast<unsigned char>(contents[next]) & 0xC0) == 0x80) ++next;
        // For the bytes C3 A9 21, shown goes 0, 2, 3: two updates.
        shown = next;
        text->set_text(contents.substr(0, shown));
        co_await WaitForSeconds{SpeedInterval};
    }
}

}  // namespace kvl
