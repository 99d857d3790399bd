#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The count-down before the bout: "get ready", then 3, 2, 1; the bout starts when it reaches 0. It runs in
// scaled time, so a pause freezes it.
class FightingGameIntroCanvas : public BaseUI {
public:
    static constexpr float kFirstDelay = 2.5f;
    static constexpr float kStepDelay = 1.1f;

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
