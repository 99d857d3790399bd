#pragma once

#include <string>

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
    /// Opens the window with the message, offering the hero's revive when allowed.
    void Show(const std::string& message, bool allowHeroRevive) {
        Message = message;
        AllowHeroRevive = allowHeroRevive;
        ++Shows;
        Show();
    }

    /// Closes the window.
    void Hide() { isOpen_ = false; }
    /// The gold, kelvars and gems the panel counts up to.
    void UpdateCurrentGold(int gold, int kelvars, int gems) {
        Gold = gold;
        Kelvars = kelvars;
        Gems = gems;
    }
    int Gold = -1, Kelvars = -1, Gems = -1;

    std::string Message;  // the message last shown
    bool AllowHeroRevive = false;
    int Shows = 0;
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
