#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Plays the appear animation of an enemy placed in the level, on its first frame.
class EnemyAppearOnStart : public Behaviour {
public:
    void Start() override;
};

}  // namespace kvl
