#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// Clings a spell effect to a named part of the character model it was cast under.
class SpellAttachToCharacter : public Behaviour {
public:
    std::string PartName;
    Vector3 RotationToSet;

    void Start() override;
};

}  // namespace kvl
