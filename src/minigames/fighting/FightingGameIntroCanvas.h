#pragma once

#include "minigames/IntroCountdownCanvas.h"

namespace kvl {

// The count-down before the bout: "get ready", then 3, 2, 1; the bout starts when it reaches 0.
class FightingGameIntroCanvas : public IntroCountdownCanvas {
public:
    static constexpr float kFirstDelay = 2.5f;
    static constexpr float kStepDelay = 1.1f;

    FightingGameIntroCanvas() : IntroCountdownCanvas(kFirstDelay, kStepDelay) {}
};

}  // namespace kvl
