#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The pause window: resume, settings, exit (save-and-exit in a base location), and abandon or restart the
// quest. It reports the choice once it has finished hiding; the scene acts on it.
class GamePauseWindow : public BaseUIWindow {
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
    Ref<Button> btnExitGame;
    Ref<Button> btnAbandonQuest;
    Ref<Button> btnRestartQuest;
    Ref<Button> btnSettings;
    Ref<Button> btnResume;
    Ref<Text> txtButtonExitGame;

    /// Opens the window, then sets up its buttons for the quest being played.
    void Show(bool instant = false) override;
    /// Abandon for a side quest, restart for any other.
    void InitGUI();
    /// The exit label: save-and-exit in a base location.
    void SetBaseLocation(bool isBaseLocation);

    void ButtonCloseClicked() { Choose(GamePausedDialogResults::None); }
    void ButtonSettingsClicked() { Choose(GamePausedDialogResults::Settings); }
    void ButtonExitGameClicked() { Choose(GamePausedDialogResults::ExitGame); }
    void ButtonAbandonQuestClicked() { Choose(GamePausedDialogResults::AbandonQuest); }
    void ButtonRestartQuestClicked() { Choose(GamePausedDialogResults::RestartQuest); }
    /// The choice made at once, without the transition (for callers that must act in the same frame).
    void Close(GamePausedDialogResults result);
    /// Reports the stored choice when the window has hidden, once per showing.
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Choose(GamePausedDialogResults result, bool instant = false);
};

}  // namespace kvl
