#pragma once

#include <memory>

#include "core/TaskCompletedResult.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The window of a completed quest and its rewards. Until the HUD lands it is a stand-in that keeps what it is told.
class GameQuestCompleted : public Behaviour {
public:
    Event<std::shared_ptr<ZTConsts::TaskCompletedResult>> WindowClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Opens the window on the quest's result.
    void ShowQuestCompleted(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
        Result = std::move(result);
        ++Shows;
        Show();
    }
    /// The player closes the window: WindowClosed with the result shown.
    void Close() {
        if (!isOpen_) return;
        isOpen_ = false;
        WindowClosed(Result);
    }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

    /// The result last shown, and how often a result was shown.
    std::shared_ptr<ZTConsts::TaskCompletedResult> Result;
    int Shows = 0;

private:
    bool isOpen_ = false;
};

}  // namespace kvl
