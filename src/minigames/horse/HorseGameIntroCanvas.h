#pragma once

#include "minigames/IntroCountdownCanvas.h"

namespace kvl {

// The riding mini-game's count-down; the ride starts when it reaches 0.
class HorseGameIntroCanvas : public IntroCountdownCanvas {
public:
    static constexpr float kFirstDelay = 1.5f;
    static constexpr float kStepDelay = 0.6f;

    HorseGameIntroCanvas() : IntroCountdownCanvas(kFirstDelay, kStepDelay) {}
};

}  // namespace kvl
