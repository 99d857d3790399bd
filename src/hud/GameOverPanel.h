#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The game-over panel with revive, reload, restart, abandon and exit. Until the HUD lands it is a stand-in that keeps
// what it is told.
class GameOverPanel : public Behaviour {
public:
    Event<> ExitGameClicked;
    Event<> ReloadLastSaveClicked;
    Event<> AbandonQuestClicked;
    Event<> RestartQuestClicked;
    Event<> ReviveHeroClicked;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
