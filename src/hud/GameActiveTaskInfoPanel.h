#pragma once

#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

class QuestTaskStatus;

// The HUD panel of the active task with its countdown. Until the HUD lands it is a stand-in that keeps what it is told.
class GameActiveTaskInfoPanel : public Behaviour {
public:
    /// Raised when the active task's time limit runs out.
    Event<> TimerExpired;

    /// Shows the slot's active task (its objective, counter and time limit).
    void LoadActiveTask();
    /// Redraws the task's counter, with its effect unless skipped.
    void UpdateCount(bool skipEffect);

    /// The task shown by the last LoadActiveTask; null when there was none.
    std::shared_ptr<QuestTaskStatus> Task;
    /// How often LoadActiveTask and UpdateCount ran.
    int Loads = 0;
    int CountUpdates = 0;

    // ---- the task timer ----
    /// Shows or hides the small label beside the task timer, with its text.
    void SetTimerInfoEnabled(bool enabled, const std::string& text) {
        TimerInfoEnabled = enabled;
        TimerInfoText = text;
    }
    /// Restarts the countdown at the active task's time limit.
    void ResetTimer() { ++TimerResets; }
    /// Stops the countdown and clears the timer texts.
    void HideTimer() { TimerHidden = true; }
    bool TimerInfoEnabled = false;
    std::string TimerInfoText;
    int TimerResets = 0;
    bool TimerHidden = false;
};

}  // namespace kvl
