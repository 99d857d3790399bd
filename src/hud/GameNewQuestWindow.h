#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/ui/UIWindow.h"

namespace kvl {

class QuestInfo;
class QuestTaskInfo;

// The offer of a side quest at the end of its dialogue, with accept and decline. Until the HUD lands it is a
// stand-in that keeps what it is told; its close reports like a window that has finished hiding.
class GameNewQuestWindow : public Behaviour {
public:
    /// The window finished a transition (Hidden once it has closed).
    Event<GameNewQuestWindow&, UIWindow::VisualState> TransitionCompleted;
    /// Whether the player took the quest.
    bool IsAccepted = false;
    std::shared_ptr<QuestInfo> Quest;
    std::shared_ptr<QuestTaskInfo> Task;

    /// Opens the window on the offered quest; nothing is accepted yet.
    void Show(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task);
    /// The accept button: takes the quest and closes.
    void ButtonAcceptClicked() { Close(true); }
    /// The decline button: closes without the quest.
    void ButtonDeclineClicked() { Close(false); }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    void Close(bool accepted);
    bool isOpen_ = false;
};

}  // namespace kvl
