#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

// Types the text of its text component out, one character at a time, after a start delay.
class TypewriterText : public Behaviour {
public:
    float SpeedInterval = 0.05f;
    float StartDelay = 0;
    Ref<Text> text;
    /// The full text being typed.
    std::string contents;

    void Awake() override;

private:
    Routine TypeText();
};

}  // namespace kvl
