#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The riding mini-game's count-down: "get ready", then 3, 2, 1 and 0, when the ride starts. It runs in scaled
// time, so a pause freezes it.
class HorseGameIntroCanvas : public BaseUI {
public:
    static constexpr float kFirstDelay = 1.5f;
    static constexpr float kStepDelay = 0.6f;

    Event<> CountdownCompleted;
    Ref<Text> txtIntro;
    int countdown = 3;

    /// Raises the completion at once.
    void CountdownComplete() { CountdownCompleted.Invoke(); }

    void Awake() override;
    void Start() override;

private:
    Routine Countdown(float delay);
};

}  // namespace kvl
