/*
 * Takes the player's choice in the pause window and reports it after the window has hidden. Each
 * button handler passes its result to Choose, which stores it in DialogResult and starts the hide;
 * the transition listener added in Awake then raises GamePauseWindowClosed with the stored value.
 * Button clicks and named messages reach the same handlers, and Close takes the same path with an
 * instant hide.
 */
#include "hud/windows/GamePauseWindow.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GamePauseWindow);

// These names match the ones Awake searches for; keep both lists in step.
KVL2_DESCRIBED_FIELDS(GamePauseWindow, fields) {
    using W = GamePauseWindow;
    fields.Field("btnExitGame", &W::btnExitGame)
        .Field("btnAbandonQuest", &W::btnAbandonQuest)
        .Field("btnRestartQuest", &W::btnRestartQuest)
        .Field("btnSettings", &W::btnSettings)
        .Field("btnResume", &W::btnResume)
        .Field("txtButtonExitGame", &W::txtButtonExitGame);
}

namespace {

using Handler = void (GamePauseWindow::*)();
// Maps message names to handlers. The resume button shares ButtonCloseClicked, so resuming is
// reported as None.
constexpr std::pair<std::string_view, Handler> kHandlers[] = {
    {"ButtonCloseClicked", &GamePauseWindow::ButtonCloseClicked},
    {"ButtonSettingsClicked", &GamePauseWindow::ButtonSettingsClicked},
    {"ButtonExitGameClicked", &GamePauseWindow::ButtonExitGameClicked},
    {"ButtonAbandonQuestClicked", &GamePauseWindow::ButtonAbandonQuestClicked},
    {"ButtonRestartQuestClicked", &GamePauseWindow::ButtonRestartQuestClicked},
};

}  // namespace

void GamePauseWindow::Awake() {
    BaseUIWindow::Awake();
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(btnExitGame, root, "btnExitGame");
    SceneObjectExtensions::FindOnce(btnAbandonQuest, root, "btnAbandonQuest");
    SceneObjectExtensions::FindOnce(btnRestartQuest, root, "btnRestartQuest");
    SceneObjectExtensions::FindOnce(btnSettings, root, "btnSettings");
    SceneObjectExtensions::FindOnce(btnResume, root, "btnResume");
    SceneObjectExtensions::FindOnce(txtButtonExitGame, root, "txtButtonExitGame");
    // Shared by all the listeners below, which test it before calling so that a late event does
    // nothing once the window is gone.
    Ref<GamePauseWindow> self(this);
    const std::pair<Ref<Button>*, Handler> bindings[] = {
        {&btnResume, &GamePauseWindow::ButtonCloseClicked},
        {&btnSettings, &GamePauseWindow::ButtonSettingsClicked},
        {&btnExitGame, &GamePauseWindow::ButtonExitGameClicked},
        {&btnAbandonQuest, &GamePauseWindow::ButtonAbandonQuestClicked},
        {&btnRestartQuest, &GamePauseWindow::ButtonRestartQuestClicked},
    };
    // A button that was not found is skipped. Listeners are cleared before the new one is added,
    // so a click runs one handler and not an earlier one as well.
    for (const auto& [button, handler] : bindings)
        if (*button) {
            (*button)->onClick.RemoveAllListeners();
            (*button)->onClick.AddListener([self, call = handler] {
                if (self) (self.get()->*call)();
            });
        }
    // The report depends on this subscription: Choose only stores the result and hides.
    onTransitionComplete += [self](UIWindow& window, VisualState state) {
        if (self) self->WindowTransitionCompleted(window, state);
    };
}

bool GamePauseWindow::HandleMessage(std::string_view message, const std::any& argument) {
    for (const auto& [name, handler] : kHandlers)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    return BaseUIWindow::HandleMessage(message, argument);
}

// InitGUI runs at every showing, because the kind of quest may have changed since the last one.
void GamePauseWindow::Show(bool instant) {
    BaseUIWindow::Show(instant);
    InitGUI();
}

// Exactly one of abandon and restart is active: abandon in a side quest, restart otherwise. An
// exception is logged and the window stays open.
void GamePauseWindow::InitGUI() {
    try {
        const bool sideQuest = ZTContext::IsPlayingSideQuest();
        SetActive(btnAbandonQuest.get(), sideQuest);
        SetActive(btnRestartQuest.get(), !sideQuest);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// Show does not touch this label, so it keeps its text until the next call.
void GamePauseWindow::SetBaseLocation(bool isBaseLocation) {
    try {
        SetText(txtButtonExitGame.get(), ZRes::GetString(isBaseLocation ? "gameSaveExit" : "gameExitGame"));
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GamePauseWindow::Choose(GamePausedDialogResults result, bool instant) {
    // A second press while the window hides changes nothing: the first choice is the one reported.
    if (!IsOpen()) return;
    // Stored before Hide, since an instant hide can reach the Hidden report before Hide returns.
    DialogResult = result;
    Hide(instant);
}

void GamePauseWindow::Close(GamePausedDialogResults result) { Choose(result, true); }

void GamePauseWindow::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // The state is tested first, so TakeCloseReport is not called for transitions other than
    // Hidden.
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    if (!GamePauseWindowClosed.empty()) GamePauseWindowClosed.Invoke(*this, DialogResult);
}

}  // namespace kvl
