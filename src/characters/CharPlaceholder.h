#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A level designer's marker of where the hero (or an ally) stands.
class CharPlaceholder : public Behaviour {
public:
    bool IsAlly = false;
    Ref<GameObject> Placeholder;  // its marker object
};

}  // namespace kvl
