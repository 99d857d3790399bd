#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The whole-second count-down that sends the hero back once a task is done: shown with a number of seconds,
// it counts down on scaled time with a pulse of the number at each new second and raises TimerExpired once
// at zero. Both return panels are this one count-down.
class ReturnCountdownPanel : public BaseUI {
public:
    /// Raised once when the count reaches zero.
    Event<> TimerExpired;
    /// The seconds left (found by name "txtTimer" when the template leaves it unset).
    Ref<Text> txtTimer;
    /// Time left; 0 when not counting.
    float currentTime = 0;
    /// The whole number last shown.
    int currentTimeDisplay = 0;

    /// Shows the panel and counts down from seconds (a running count starts over).
    void Activate(float seconds);
    /// Ends the count and hides the panel without raising TimerExpired.
    void StopTimer();

    void Awake() override;
    void Update() override;

private:
    void Step();
    Routine ScaleTimer();
};

}  // namespace kvl
