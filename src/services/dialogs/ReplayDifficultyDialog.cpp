/*
 * Lets the player pick one of three difficulties or close without a choice. Show opens the window,
 * clears the last choice and fills in the difficulty names. Each button, reached by a click or by
 * a named message, passes its number to Choose, which keeps it and starts the hiding. The event
 * goes out with that number only after the window has reached Hidden.
 */
#include "services/dialogs/ReplayDifficultyDialog.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "services/dialogs/SmallDialogBindings.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ReplayDifficultyDialog);

KVL2_DESCRIBED_FIELDS(ReplayDifficultyDialog, fields) {
    using W = ReplayDifficultyDialog;
    fields.Field("txtDifficultyNormal", &W::txtDifficultyNormal)
        .Field("txtDifficultyHardcore", &W::txtDifficultyHardcore)
        .Field("txtDifficultyNightmare", &W::txtDifficultyNightmare)
        .Field("btnNormal", &W::btnNormal)
        .Field("btnHardcore", &W::btnHardcore)
        .Field("btnNightmare", &W::btnNightmare);
}

void ReplayDifficultyDialog::Awake() {
    BaseUIWindow::Awake();
    using W = ReplayDifficultyDialog;
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(txtDifficultyNormal, root, "txtDifficultyNormal");
    SceneObjectExtensions::FindOnce(txtDifficultyHardcore, root, "txtDifficultyHardcore");
    SceneObjectExtensions::FindOnce(txtDifficultyNightmare, root, "txtDifficultyNightmare");
    // The close button has no field in the class; this local reference only serves the binding
    // below.
    Ref<Button> close;
    small_dialogs::Bind(*this, {{&btnNormal, "btnNormal", &W::ButtonNormalClicked},
                                {&btnHardcore, "btnHardcore", &W::ButtonHardcoreClicked},
                                {&btnNightmare, "btnNightmare", &W::ButtonNightmareClicked},
                                {&close, "btnClose", &W::ButtonCloseClicked}});
}

bool ReplayDifficultyDialog::HandleMessage(std::string_view message, const std::any& argument) {
    using W = ReplayDifficultyDialog;
    if (small_dialogs::Dispatch(*this, message,
                                {{"ButtonNormalClicked", &W::ButtonNormalClicked},
                                 {"ButtonHardcoreClicked", &W::ButtonHardcoreClicked},
                                 {"ButtonNightmareClicked", &W::ButtonNightmareClicked},
                                 {"ButtonCloseClicked", &W::ButtonCloseClicked}}))
        return true;
    return BaseUIWindow::HandleMessage(message, argument);
}

void ReplayDifficultyDialog::Show(bool instant) {
    BaseUIWindow::Show(instant);
    InitGUI();
}

void ReplayDifficultyDialog::InitGUI() {
    // Cleared outside the try, so a text that fails to load cannot leave the previous choice
    // standing.
    DialogResult = None;
    try {
        SetText(txtDifficultyNormal.get(), ZRes::GetString("gamedifficultynormal"));
        SetText(txtDifficultyHardcore.get(), ZRes::GetString("gamedifficultyhardcore"));
        SetText(txtDifficultyNightmare.get(), ZRes::GetString("gamedifficultynightmare"));
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void ReplayDifficultyDialog::Choose(int result) {
    // A press while the window is not open changes nothing, so a choice already made is not
    // replaced during the report.
    if (!IsOpen()) return;
    // Pressing hardcore stores 2 here, and the event later carries 2; the close button stores 0,
    // so closing is reported too.
    DialogResult = result;
    Hide();
}

void ReplayDifficultyDialog::WindowTransitionCompleted(UIWindow&, VisualState state) {
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    ReplayDifficultyDialogClosed.Invoke(DialogResult);
}

}  // namespace kvl
