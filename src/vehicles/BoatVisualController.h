#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A boat placed in a level. Until boats land it counts its initialisations.
class BoatVisualController : public Behaviour {
public:
    /// Prepares it for the location.
    void Initialize() { ++Initializations; }

    int Initializations = 0;
};

}  // namespace kvl
