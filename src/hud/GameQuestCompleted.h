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
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
