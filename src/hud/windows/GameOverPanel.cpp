/*
 * Runs the game over window from opening to the player's choice. ShowGameOver fills the texts,
 * decides which choices the current quest allows and opens Win; a press then arrives through a
 * click listener bound in Awake or by name through HandleMessage, and both end in the same
 * handlers. Reload, restart, abandon and exit simply raise their event while the window is open.
 * Revive first compares the player's gems with the price and, when they fall short, leads through
 * a confirm box to the store, whose purchase callback refreshes the counters. Boxes and store
 * belong to the scene found by OwningScene, not to the panel.
 */
#include "hud/windows/GameOverPanel.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "scenes/dialogs/ConfirmDialog.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameOverPanel);

// Pairs each member with a name. The widget names are the same strings that Awake searches for, so
// a rename has to be made in both places.
KVL2_DESCRIBED_FIELDS(GameOverPanel, fields) {
    using P = GameOverPanel;
    fields.Field("Win", &P::Win)
        .Field("txtTitle", &P::txtTitle)
        .Field("txtSubtitle", &P::txtSubtitle)
        .Field("txtReviveGemsCost", &P::txtReviveGemsCost)
        .Field("btnReviveHero", &P::btnReviveHero)
        .Field("btnReloadLastSave", &P::btnReloadLastSave)
        .Field("btnRestartQuest", &P::btnRestartQuest)
        .Field("btnAbandonQuest", &P::btnAbandonQuest)
        .Field("btnExitGame", &P::btnExitGame);
}

namespace {

// The scene the panel's boxes and store open over: the running game scene, else the screen above the panel.
BaseUIScene* OwningScene(const Component& panel) {
    // The running scene wins even when the panel has a scene above it. With neither, the result is
    // null, so each caller tests it before use.
    if (GameScene::Instance) return GameScene::Instance.get();
    return panel.GetComponentInParent<BaseUIScene>(true);
}

}  // namespace

// Gathers the widgets first and binds the buttons afterwards, because bind reads the button
// references that the searches fill.
void GameOverPanel::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    // A window assigned beforehand is kept; the search runs only when Win is still empty.
    if (!Win) Win = root.GetComponentInChildren<BaseUIWindow>(true);
    SceneObjectExtensions::FindOnce(txtTitle, root, "txtTitle");
    SceneObjectExtensions::FindOnce(txtSubtitle, root, "txtSubtitle");
    SceneObjectExtensions::FindOnce(txtReviveGemsCost, root, "txtReviveGemsCost");
    SceneObjectExtensions::FindOnce(btnReviveHero, root, "btnReviveHero");
    SceneObjectExtensions::FindOnce(btnReloadLastSave, root, "btnReloadLastSave");
    SceneObjectExtensions::FindOnce(btnRestartQuest, root, "btnRestartQuest");
    SceneObjectExtensions::FindOnce(btnAbandonQuest, root, "btnAbandonQuest");
    SceneObjectExtensions::FindOnce(btnExitGame, root, "btnExitGame");
    // The listeners hold this reference instead of a bare this and test it at each click, so a
    // click that outlives the panel does nothing.
    Ref<GameOverPanel> self(this);
    const auto bind = [&](Button* button, void (GameOverPanel::*handler)()) {
        AddButtonOnClickListener(button, [self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(btnReviveHero.get(), &GameOverPanel::ButtonReviveHeroClicked);
    bind(btnReloadLastSave.get(), &GameOverPanel::ButtonReloadLastSaveClicked);
    bind(btnRestartQuest.get(), &GameOverPanel::ButtonRestartQuestClicked);
    bind(btnAbandonQuest.get(), &GameOverPanel::ButtonAbandonQuestClicked);
    bind(btnExitGame.get(), &GameOverPanel::ButtonExitGameClicked);
    // The marketplace button has no member of its own; it is looked up here just to be bound.
    bind(SceneObjectExtensions::FindByName<Button>(&root, "btnMarketplace", true),
         &GameOverPanel::ButtonMarketplaceClicked);
}

// Lets a handler be called by its name. The comparison is exact and true means handled; a name
// outside the table goes on to BaseUI.
bool GameOverPanel::HandleMessage(std::string_view message, const std::any& argument) {
    using Handler = void (GameOverPanel::*)();
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {"ButtonReviveHeroClicked", &GameOverPanel::ButtonReviveHeroClicked},
        {"ButtonReloadLastSaveClicked", &GameOverPanel::ButtonReloadLastSaveClicked},
        {"ButtonRestartQuestClicked", &GameOverPanel::ButtonRestartQuestClicked},
        {"ButtonAbandonQuestClicked", &GameOverPanel::ButtonAbandonQuestClicked},
        {"ButtonExitGameClicked", &GameOverPanel::ButtonExitGameClicked},
        {"ButtonMarketplaceClicked", &GameOverPanel::ButtonMarketplaceClicked},
    };
    for (const auto& [name, handler] : handlers)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    return BaseUI::HandleMessage(message, argument);
}

// Sets up a fresh showing. Everything is filled before Show at the end, so the window opens with
// its texts and buttons already right.
void GameOverPanel::ShowGameOver(const std::string& gameOverMessage, bool allowReviveHero) {
    Message = gameOverMessage;
    AllowHeroRevive = allowReviveHero;
    ++Shows;
    // Re-arms the revive button, which the previous showing may have left blocked.
    reviveRaised_ = false;

    playerGoldKelvarsPanel = gameObject().GetComponentInChildren<PlayerGoldKelvarsPanel>(true);
    // The counters are brought up to date without any pulse, as nothing has been bought yet.
    UpdateCurrentGold(false, false, false);

    SetTextAndActive(txtTitle.get(), ZRes::GetString("gameOverTitle"));
    // An empty cause is replaced by the default text on screen, while Message keeps the empty
    // string it was given.
    SetTextAndActive(txtSubtitle.get(), gameOverMessage.empty() ? ZRes::GetString("gameOverDefault") : gameOverMessage);
    SetText(txtReviveGemsCost.get(), ZTHelper::FormatValue(ZTContext::GetReviveGemsCost()));

    // The side quest test comes first and ignores allowReviveHero. For example, a side quest
    // outside a fight gives revive and abandon; a main quest with allowReviveHero false gives
    // restart alone; a tutorial that is no side quest leaves all three off, with reload still
    // offered.
    bool revive = false, restart = false, abandon = false;
    if (ZTContext::IsPlayingSideQuest()) {
        // A side quest offers the revive whatever the cause, except in a fight.
        revive = !ZTContext::IsPlayingFightQuest();
        abandon = true;
    } else if (!ZTContext::IsTutorial()) {
        revive = allowReviveHero;
        restart = true;
    }
    // Has to follow the branches above, since it overrides what they chose: on NIGHTMARE the
    // revive is withdrawn in every kind of quest. Without a slot there is no difficulty to check.
    if (ZTContext::Slot && ZTContext::Slot->GameDifficulty == ZTConsts::GameDifficulties::NIGHTMARE) revive = false;
    SetActive(btnReviveHero.get(), revive);
    SetActive(btnReloadLastSave.get(), true);
    SetActive(btnRestartQuest.get(), restart);
    SetActive(btnAbandonQuest.get(), abandon);
    Show();
}

// Activates the panel's object and then the window's before asking the window to open. Without Win
// just the panel's object becomes active.
void GameOverPanel::Show() {
    gameObject().SetActive(true);
    if (Win) {
        Win->gameObject().SetActive(true);
        Win->Show();
    }
}

// Hides Win and leaves the panel's own object active.
void GameOverPanel::Hide() {
    if (Win) Win->Hide();
}

void GameOverPanel::UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems) {
    if (playerGoldKelvarsPanel) playerGoldKelvarsPanel->UpdateCurrentGold(animateGold, animateKelvars, animateGems);
}

// Common gate of the four plain choices: nothing happens without a subscriber or once the window
// is no longer open, so a late press cannot raise a choice.
void GameOverPanel::Raise(Event<>& choice) {
    if (choice.empty() || !IsOpen()) return;
    choice.Invoke();
}

void GameOverPanel::ButtonReloadLastSaveClicked() { Raise(ReloadLastSaveClicked); }
void GameOverPanel::ButtonRestartQuestClicked() { Raise(RestartQuestClicked); }
void GameOverPanel::ButtonAbandonQuestClicked() { Raise(AbandonQuestClicked); }
void GameOverPanel::ButtonExitGameClicked() { Raise(ExitGameClicked); }

// Either raises the revive or offers the store. The early return covers no subscriber, a closed
// window and a revive already raised in this showing.
void GameOverPanel::ButtonReviveHeroClicked() {
    try {
        if (ReviveHeroClicked.empty() || !IsOpen() || reviveRaised_) return;
        // Having exactly the price is enough: at a price of 5, 5 gems go through and 4 open the
        // box.
        if (ZTContext::PlayerGems() < ZTContext::GetReviveGemsCost()) {
            BaseUIScene* scene = OwningScene(*this);
            // One confirm box at a time: while the scene still has one, another press is ignored.
            if (!scene || scene->baseConfirmDlg) return;
            ConfirmDialog* box =
                scene->CreateConfirmDialog(ZRes::GetString("stdDialogTitle"), ZRes::GetString("shopnotenoughgems"),
                                           BaseUIScene::ConfirmDialogSizes::Medium, true);
            Ref<GameOverPanel> self(this);
            box->ConfirmDialogClosed += [self](ConfirmDialog& dialog, bool result) {
                if (self) self->ConfirmIapDlg_ConfirmDialogClosed(dialog, result);
            };
            box->Show();
            // Leaves before reviveRaised_ is set, so the player can press revive again after
            // buying gems.
            return;
        }
        // The subscriber charges the gems: a second press while the window hides must not charge again.
        reviveRaised_ = true;
        ReviveHeroClicked.Invoke();
        // A subscriber that did not revive (and so left the window open) lets the player try again.
        if (IsOpen()) reviveRaised_ = false;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Opens the scene's store and passes a callback for a completed purchase. Both the marketplace
// button and a yes in the confirm box come here.
void GameOverPanel::OpenStore() {
    BaseUIScene* scene = OwningScene(*this);
    if (!scene) return;
    try {
        Ref<GameOverPanel> self(this);
        scene->OpenIAPDialog([self] {
            if (self) self->MarketplaceDlg_OnMarketplaceItemPurchased();
        });
    } catch (const std::exception& e) {
        scene->HandleException(e, "", true);
    }
}

// On yes the store is opened first and the box destroyed after it. Destroying it on either answer
// also clears the way for the next box, which the revive button refuses while one exists.
void GameOverPanel::ConfirmIapDlg_ConfirmDialogClosed(ConfirmDialog&, bool result) {
    if (result) OpenStore();
    if (BaseUIScene* scene = OwningScene(*this)) scene->DestroyConfirmDialog();
}

void GameOverPanel::ButtonMarketplaceClicked() { OpenStore(); }

void GameOverPanel::MarketplaceDlg_OnMarketplaceItemPurchased() {
    // Fetched outside the try so that the catch can still hand the error to the scene.
    BaseUIScene* scene = OwningScene(*this);
    try {
        if (scene) scene->ShowIAPTransactionCompletedMessage();
        // Runs with or without a scene, this time asking all three counters to pulse.
        UpdateCurrentGold(true, true, true);
    } catch (const std::exception& e) {
        if (scene) scene->HandleException(e);
    }
}

}  // namespace kvl
