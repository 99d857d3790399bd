#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The count-down the mini-games open with: "get ready", then 3, 2, 1 and 0, when the game starts. It runs in
// scaled time, so a pause freezes it; each game gives its own pace.
class IntroCountdownCanvas : public BaseUI {
public:
    Event<> CountdownCompleted;
    Ref<Text> txtIntro;
    int countdown = 3;

    /// Raises the completion at once.
    void CountdownComplete() { CountdownCompleted.Invoke(); }

    void Awake() override;
    void Start() override;

protected:
    IntroCountdownCanvas(float firstDelay, float stepDelay) : firstDelay_(firstDelay), stepDelay_(stepDelay) {}

private:
    Routine Countdown(float delay);

    float firstDelay_;
    float stepDelay_;
};

}  // namespace kvl
