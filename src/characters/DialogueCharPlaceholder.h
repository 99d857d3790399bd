#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A level designer's marker of where the hero (or an ally) stands during a dialogue.
class DialogueCharPlaceholder : public Behaviour {
public:
    bool IsAlly = false;
};

}  // namespace kvl
