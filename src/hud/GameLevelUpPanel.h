#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The level-up announcement. Until the HUD lands it is a stand-in that keeps what it is told.
class GameLevelUpPanel : public Behaviour {
public:
    /// Announces the hero's new level.
    void ShowLevelUp(int level) {
        ShownLevel = level;
        ++Shows;
    }

    int ShownLevel = 0;  // the level last announced
    int Shows = 0;
};

}  // namespace kvl
