#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The level-up announcement. Until the HUD lands it is a stand-in that keeps what it is told.
class GameLevelUpPanel : public Behaviour {
public:
};

}  // namespace kvl
