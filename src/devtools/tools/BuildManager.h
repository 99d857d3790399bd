#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A developer's reload key: F1 loads the first scene of the build in place of the current one. It acts only
// where a scene places it; no scene of the game does.
class BuildManager : public Behaviour {
public:
    void Update() override;
};

}  // namespace kvl
