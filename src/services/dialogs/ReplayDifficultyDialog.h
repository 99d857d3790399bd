#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The choice of a difficulty to play again on; reported with the choice once the window has hidden.
class ReplayDifficultyDialog : public BaseUIWindow {
public:
    enum ReplayDifficultyDialogResults : int { None = 0, Normal = 1, Hardcore = 2, Nightmare = 3 };

    int DialogResult = None;
    /// Raised once the window has hidden, with the choice.
    Event<int> ReplayDifficultyDialogClosed;
    Ref<Text> txtDifficultyNormal;
    Ref<Text> txtDifficultyHardcore;
    Ref<Text> txtDifficultyNightmare;
    Ref<Button> btnNormal;
    Ref<Button> btnHardcore;
    Ref<Button> btnNightmare;

    /// Opens the window with no choice and the three difficulty names.
    void Show(bool instant = false) override;
    void InitGUI();
    void ButtonNormalClicked() { Choose(Normal); }
    void ButtonHardcoreClicked() { Choose(Hardcore); }
    void ButtonNightmareClicked() { Choose(Nightmare); }
    void ButtonCloseClicked() { Choose(None); }
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Choose(int result);
};

}  // namespace kvl
