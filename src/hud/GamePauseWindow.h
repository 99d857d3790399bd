#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The pause window. Until the HUD lands it is a stand-in that keeps what it is told.
class GamePauseWindow : public Behaviour {
public:
    enum class GamePausedDialogResults : int {
        None = 0,
        ExitGame = 1,
        AbandonQuest = 2,
        Settings = 3,
        RestartQuest = 4
    };

    Event<GamePauseWindow&, GamePausedDialogResults> GamePauseWindowClosed;
    GamePausedDialogResults DialogResult = GamePausedDialogResults::None;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// The player leaves the window with a choice: GamePauseWindowClosed with it.
    void Close(GamePausedDialogResults result) {
        if (!isOpen_) return;
        isOpen_ = false;
        DialogResult = result;
        GamePauseWindowClosed(*this, result);
    }
    /// Whether the window serves a base location (no quest to abandon or restart there).
    void SetBaseLocation(bool isBase) { IsBaseLocation = isBase; }
    bool IsBaseLocation = false;
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
