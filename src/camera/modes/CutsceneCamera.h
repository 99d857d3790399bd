#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Marks a camera of a cutscene, so that the location sets its far clip and effects once.
class CutsceneCamera : public Behaviour {
public:
    bool IsInitialized = false;
};

}  // namespace kvl
