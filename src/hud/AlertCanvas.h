#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The wanted-level stars the guards manager drives. Until the HUD lands it keeps what it was last told.
class AlertCanvas : public Behaviour {
public:
    /// Hides the stars: nobody is looking for the hero yet.
    void Initialize() {
        ++initializations_;
        Shown = false;
    }
    /// Shows the stars exactly when input is on and the hero is wanted.
    void SetEnabled(bool enabled, int currentLevel) { Shown = enabled && currentLevel > 0; }
    /// Redraws the stars for the wanted level; active while guards are in range.
    void UpdateCurrentLevel(int currentLevel, bool isActive) {
        Shown = currentLevel >= 1;
        Level = currentLevel;
        Active = isActive;
    }

    bool Shown = false;
    int Level = 0;
    bool Active = false;
    int Initializations() const { return initializations_; }

private:
    int initializations_ = 0;
};

}  // namespace kvl
