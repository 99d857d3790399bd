#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/widgets/PlayerGoldKelvarsPanel.h"

namespace kvl {

class ConfirmDialog;

// The window of a game over: the cause, the counters, the revive price and the choices the quest allows.
// It only offers and reports; the scene that owns it carries the choice out.
class GameOverPanel : public BaseUI {
public:
    Event<> ReviveHeroClicked;
    Event<> ReloadLastSaveClicked;
    Event<> RestartQuestClicked;
    Event<> AbandonQuestClicked;
    Event<> ExitGameClicked;

    Ref<PlayerGoldKelvarsPanel> playerGoldKelvarsPanel;  // found at each showing; may be missing
    Ref<BaseUIWindow> Win;
    Ref<Text> txtTitle;
    Ref<Text> txtSubtitle;
    Ref<Text> txtReviveGemsCost;
    Ref<Button> btnReviveHero;
    Ref<Button> btnReloadLastSave;
    Ref<Button> btnRestartQuest;
    Ref<Button> btnAbandonQuest;
    Ref<Button> btnExitGame;

    /// The cause and revive permission of the last showing, and how many showings there were.
    std::string Message;
    bool AllowHeroRevive = false;
    int Shows = 0;

    /// Fills the texts and the choices the quest allows, then opens the window.
    void ShowGameOver(const std::string& gameOverMessage, bool allowReviveHero);
    /// The scene's entry: the same as ShowGameOver.
    void Show(const std::string& message, bool allowHeroRevive) { ShowGameOver(message, allowHeroRevive); }
    /// Opens the window as it stands.
    void Show();
    /// Starts the window's hide transition.
    void Hide();
    /// Whether the window exists and is open.
    bool IsOpen() const { return Win && Win->IsOpen(); }
    /// Refreshes the counters when there are any, pulsing those asked to.
    void UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems);

    void ButtonReviveHeroClicked();
    void ButtonReloadLastSaveClicked();
    void ButtonRestartQuestClicked();
    void ButtonAbandonQuestClicked();
    void ButtonExitGameClicked();
    void ButtonMarketplaceClicked();
    /// The not-enough-gems box closed: the store on yes; the box goes in every case.
    void ConfirmIapDlg_ConfirmDialogClosed(ConfirmDialog& dialog, bool result);
    /// A purchase went through in the store opened from here.
    void MarketplaceDlg_OnMarketplaceItemPurchased();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Raise(Event<>& choice);
    void OpenStore();
    bool reviveRaised_ = false;  // one revive per showing, however often the button is pressed
};

}  // namespace kvl
