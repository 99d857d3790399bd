// What the HUD windows and the level's exits ask of the scene: potions and the inventory, the map, travel to
// other locations and eras, the pause window with its settings, abandon, restart and exit, game over and the
// revive, the scene's exit procedure, and its sound, music and time.

#include <exception>
#include <stdexcept>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneConfirmBoxes.h"
#include "rules/cards/GameCardItem.h"
#include "rules/items/ItemHandler.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/locations/SaveGameStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/framework/CoroutineBehavior.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/PickableObject.h"

namespace kvl {

namespace {

using Sizes = BaseUIScene::ConfirmDialogSizes;
using PauseResults = GamePauseWindow::GamePausedDialogResults;

// Runs one step of the exit procedure; a failing step must not keep the others from running.
template <typename F>
void Ignoring(F&& step) {
    // The step runs at once inside the caller's scope, so a lambda may capture locals by
    // reference. Only exceptions derived from std::exception are swallowed, and nothing is logged;
    // anything else still reaches the caller.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Every handler holds a Ref to the scene and tests it before the call, so an event raised after
// the scene is gone does nothing. A panel or window the scene does not have is skipped, which
// leaves its events without a handler from here.
void GameScene::BindUiHandlers() {
    Ref<GameScene> self(this);
    if (actionsPanel) {
        actionsPanel->QuickHpPotionClicked += [self] {
            if (self) self->ActionsPanel_QuickHpPotionClicked();
        };
        actionsPanel->QuickMpPotionClicked += [self] {
            if (self) self->ActionsPanel_QuickMpPotionClicked();
        };
        actionsPanel->OpenInventoryClicked += [self] {
            if (self) self->ActionsPanel_OpenInventoryClicked();
        };
        actionsPanel->WorldMapClicked += [self] {
            if (self) self->ActionsPanel_WorldMapClicked();
        };
        actionsPanel->HeroManagementClicked += [self] {
            if (self) self->ActionsPanel_HeroManagementClicked();
        };
    }
    if (pauseDlg)
        pauseDlg->GamePauseWindowClosed += [self](GamePauseWindow& window, PauseResults result) {
            if (self) self->PauseDlg_GamePauseWindowClosed(window, result);
        };
    if (settingsDlg)
        settingsDlg->SettingsDialogClosed += [self](bool changed) {
            if (self) self->SettingsDlg_SettingsDialogClosed(changed);
        };
    if (inventoryDlg)
        inventoryDlg->GameInventoryWindowClosed += [self](GameInventoryWindow&) {
            if (self) self->InventoryWin_GameInventoryWindowClosed();
        };
    if (gameOverPanel) {
        gameOverPanel->ReviveHeroClicked += [self] {
            if (self) self->GameOverPanel_ReviveHeroClicked();
        };
        gameOverPanel->ReloadLastSaveClicked += [self] {
            if (self) self->GameOverPanel_ReloadLastSaveClicked();
        };
        gameOverPanel->RestartQuestClicked += [self] {
            if (self) self->GameOverPanel_RestartQuestClicked();
        };
        gameOverPanel->AbandonQuestClicked += [self] {
            if (self) self->GameOverPanel_AbandonQuestClicked();
        };
        gameOverPanel->ExitGameClicked += [self] {
            if (self) self->GameOverPanel_ExitGameClicked();
        };
    }
}

// ---- the action panel and the inventory ----

void GameScene::ActionsPanel_QuickHpPotionClicked() {
    // Without a slot there is no stock to choose from, and without a hero nobody to choose for.
    // The flag passed to GetPotionToUse is the only difference between the two quick buttons: true
    // here, false for the other. A null potion ends the click with no message.
    if (!ZTContext::Slot || !hero) return;
    if (auto potion = ZTContext::Slot->GetPotionToUse(*hero, true)) UseInventoryItem(potion);
}

void GameScene::ActionsPanel_QuickMpPotionClicked() {
    if (!ZTContext::Slot || !hero) return;
    if (auto potion = ZTContext::Slot->GetPotionToUse(*hero, false)) UseInventoryItem(potion);
}

// Effects come first and payment second: the item is taken from the slot only when the handler
// reports something other than NotUsed, so an item that had no effect stays with the player. A
// null item or a null slot does nothing.
bool GameScene::UseInventoryItem(const std::shared_ptr<GameCardItem>& item) {
    if (!item || !ZTContext::Slot) return false;
    if (ItemHandler::HandleItemEffects(heroController.get(), *item) == ItemHandler::ItemHandlerResults::NotUsed)
        return false;
    ZTContext::Slot->UseConsumableItem(item, false);
    // The item's name is completed with a folder: a SfxName of "gulp" plays "Items/gulp". An empty
    // name plays nothing, as the bare folder would name no sound.
    if (!item->SfxName.empty()) PlaySfx("Items/" + item->SfxName);
    ZTContext::LogConsumableUsed();
    // Sent after the slot has been charged, so that listeners which read the slot again find the
    // item already used.
    gameObject().BroadcastMessage("HeroInventoryUpdated");
    return false;
}

void GameScene::ActionsPanel_OpenInventoryClicked() {
    if (!inventoryDlg) return;
    // The items are loaded before the window shows, so it opens on the current stock. The second
    // argument of SetGamePaused is false here and again in the closing handler, while the pause
    // window uses true for both; keep each pair alike.
    inventoryDlg->LoadItems();
    inventoryDlg->Show();
    SetGamePaused(true, false);
}

void GameScene::InventoryWin_GameInventoryWindowClosed() { SetGamePaused(false, false); }

// ---- travel ----

void GameScene::LeaveForGameScene() {
    // The common last step of every journey. The destination must already be set, since nothing
    // here chooses it. ExitGame gets false twice: it stops the music and the routines but neither
    // goes back nor asks for an interstitial, and the next line does the navigating. ExitGame
    // handles its own standard exceptions, so one of those does not prevent the navigation.
    GameStatus = GameStatuses::Transition;
    ExitGame(false, false);
    NavigateToGameScene(false, false);
}

// Walking out of the portal only shows its name on the location panel; any other action opens the
// choice of worlds and takes the controls away while the player chooses.
void GameScene::HandleEnvPortalActivated(GameLocation::GameLocationActions action) {
    if (!IsGamePlaying()) return;
    if (action == GameLocation::GameLocationActions::Exiting) {
        if (locationPanel) locationPanel->ShowLocationOnEntering(ZRes::GetString("locationTimePortal"));
        return;
    }
    if (envSelectionDlg) envSelectionDlg->Show();
    EnableUserIteraction(false, true, true);
}

// Returns true once the journey has begun and false when it could not. The failed checks throw, so
// that they share the catch block below with failures of the calls. Both checks come before the
// first write, so a refused journey leaves the slot's location as it was.
bool GameScene::TravelToEnvironment(const GameEnvironmentInfo& environment) {
    try {
        if (!ZTContext::Slot) throw std::runtime_error("no save slot to travel with");
        const std::string entry = QuestsHelper::GetEnterLocationByEnv(environment);
        // A world without an entry location would load a scene of no name and strand the hero there.
        if (entry.empty()) throw std::invalid_argument("the world has no location to enter");
        ZTContext::Slot->LocationId = entry;
        ZTContext::MovingFromLocationId = SceneLocationId();
        LeaveForGameScene();
        return true;
    } catch (const std::exception& e) {
        // The portal took the controls away; a journey that never began hands them back.
        GameStatus = GameStatuses::Normal;
        EnableUserIteraction(true, true, true);
        HandleException(e);
        return false;
    }
}

// Asks before leaving through an exit. Walking out only shows the name; on a side quest the
// abandon question may come instead; otherwise the target is stored and a box opens, whose answer
// arrives in LocationConfirmDlg_ConfirmDialogClosed.
void GameScene::HandleLocationActivated(const std::string& locationId, const std::string& exitId,
                                        GameLocation::GameLocationActions action) {
    if (!IsGamePlaying()) return;
    std::string id = locationId;
    // Replaced before anything else uses the id, so the name shown, the comparison with the task's
    // location and the stored target all agree. With Modern enabled, "UWORLD_BASE" becomes
    // "UWORLD_BASE2"; every other id passes unchanged.
    if (id == "UWORLD_BASE" && QuestsHelper::IsEnvironmentEnabled(ZTConsts::Environments::Modern)) id = "UWORLD_BASE2";
    const std::string name = QuestsHelper::GetLocationNameById(id);
    if (action == GameLocation::GameLocationActions::Exiting) {
        if (locationPanel) locationPanel->ShowLocationOnEntering(name);
        return;
    }
    // Leaving the side quest's ground gives the quest up, unless the task completes where the hero goes.
    const bool completesThere = activeTaskController && activeTaskController->CompleteOnLocationEnter == id;
    if (ZTContext::IsPlayingSideQuest() && !completesThere) {
        ShowAbandonQuestDialog();
        return;
    }
    if (locationConfirmDlg) return;  // the exit fires at every entry: one question at a time
    // The answer comes in a later call, so the target waits in the scene's fields. They are
    // written after the check for an open box, so another exit cannot change the target of a
    // question already on screen.
    enteringLocationId = id;
    enteringExitId = exitId;
    // When the box cannot open, the method returns before the controls are taken: no answer would
    // ever come to give them back.
    if (!OpenConfirmBox(*this, locationConfirmDlg, ZRes::GetString("gameConfirmLocation") + " \n" + name + " ?",
                        Sizes::Small, &GameScene::LocationConfirmDlg_ConfirmDialogClosed))
        return;
    EnableUserIteraction(false, true, true);
}

void GameScene::LocationConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    // This has to come before the journey. On yes, ExitGame takes the controls away again, and
    // that later call must be the one that counts.
    EnableUserIteraction(true, true, true);
    try {
        if (yes) {
            // The slot is changed only on yes, and before LeaveForGameScene, which relies on the
            // destination being set. The location and the exit being left are recorded beside it.
            ZTContext::Slot->LocationId = enteringLocationId;
            ZTContext::MovingFromLocationId = SceneLocationId();
            ZTContext::MovingFromExitId = enteringExitId;
            LeaveForGameScene();
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    // Placed after the try block, so the box is closed after a no, a yes and a journey that failed
    // alike.
    CloseConfirmBox(*this, locationConfirmDlg, box);
}

void GameScene::HandleTeleportEntered(GameTeleport& teleport) {
    // A teleport with no location id leads nowhere and asks nothing. An open box also ends the
    // call, so one question is asked at a time.
    if (teleport.LocationId.empty() || teleportConfirmDlg) return;
    if (!OpenConfirmBox(*this, teleportConfirmDlg,
                        ZRes::GetString("gameTravelConfirm") + " " + teleport.LocationName + " ?", Sizes::Small,
                        &GameScene::TeleportConfirmDlg_ConfirmDialogClosed))
        return;
    // The teleport's own text is hidden only once the box is really open; a no brings it back in
    // the closing handler.
    teleport.SetTextVisible(false);
    EnableUserIteraction(false, true, true);
}

// The teleport is read from gameTeleport as it stands when the answer arrives, not from the
// argument of HandleTeleportEntered. If it is null by then, either answer just returns the
// controls and closes the box.
void GameScene::TeleportConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    EnableUserIteraction(true, true, true);
    try {
        if (yes && gameTeleport) {
            ZTContext::UseTeleport(*gameTeleport);
            LeaveForGameScene();
        } else if (gameTeleport) {
            gameTeleport->SetTextVisible(true);
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    CloseConfirmBox(*this, teleportConfirmDlg, box);
}

Routine GameScene::ReloadGameSceneDelayed(float delay) {
    co_await WaitForSeconds{delay};
    ReloadGameScene(false);
}

void GameScene::SaveGameCustomPosition() {
    if (!ZTContext::Slot) return;
    // A new status replaces the slot's former one whole. Without a hero controller the position
    // fields keep the values they were constructed with.
    auto status = std::make_shared<SaveGameStatus>();
    if (heroController) {
        const Vector3 position = heroController->transform().position();
        status->HeroPosX = position.x;
        status->HeroPosY = position.y;
        status->HeroPosZ = position.z;
    }
    // The slot must hold both the status and this scene's location before SaveCurrentSlot is
    // called, or the save would miss them.
    ZTContext::Slot->SavedGameStatus = status;
    ZTContext::Slot->LocationId = SceneLocationId();
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::CustomPosition, false, 0);
    DisplayGameSavedNotification();
}

// ---- the pause window ----

void GameScene::ActionsPanel_PauseClicked() {
    // Opens the pause window. The game is paused first, and the catch block lifts the pause with
    // the same second argument, because a window that failed to open could never report its
    // closing.
    if (isPauseDisabled || !pauseDlg) return;
    try {
        SetGamePaused(true, true);
        pauseDlg->gameObject().SetActive(true);
        // Clears the choice left from the previous opening, so the window does not start with an
        // old result.
        pauseDlg->DialogResult = PauseResults::None;
        pauseDlg->Show();
        pauseDlg->SetBaseLocation(IsBaseLocation());
    } catch (const std::exception& e) {
        HandleException(e);
        SetGamePaused(false, true);
    }
}

// A case that returns leaves the game paused and hands the duty of resuming to the window or box
// it opened. Any other result, and any standard exception, reaches the last line and resumes. For
// example, Settings without a settings window throws in ShowSettings, is handled here, and the
// game goes on.
void GameScene::PauseDlg_GamePauseWindowClosed(GamePauseWindow&, PauseResults result) {
    try {
        switch (result) {
            case PauseResults::ExitGame:
                ShowConfirmExitDialog();
                return;
            case PauseResults::AbandonQuest:
                ShowAbandonQuestDialog();
                return;
            case PauseResults::Settings:
                ShowSettings();
                return;
            case PauseResults::RestartQuest:
                ShowRestartQuestDialog();
                return;
            default:
                break;
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    SetGamePaused(false, true);
}

void GameScene::ShowSettings() {
    // Thrown rather than returned: a quiet return would leave the game paused with no window to
    // close.
    if (!settingsDlg) throw std::runtime_error("the scene has no settings window");
    settingsDlg->gameObject().SetActive(true);
    settingsDlg->Show();
}

void GameScene::SettingsDlg_SettingsDialogClosed(bool changed) {
    try {
        // The window's result is never true; its change flags tell what the player changed.
        const bool qualityChanged =
            settingsDlg && (settingsDlg->IsQualityChanged || settingsDlg->IsCameraViewDistanceChanged ||
                            settingsDlg->IsShadowsChanged);
        // Either source is enough: if only the shadows changed, changed is false but
        // qualityChanged is true, and the settings are applied again.
        if (changed || qualityChanged) InitQualitySettings();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    SetGamePaused(false, true);
}

void GameScene::ShowAbandonQuestDialog() {
    // The abandon box and both restart boxes share this one field, so none of them can open over
    // another.
    if (confirmAbandonDlg) return;
    if (!OpenConfirmBox(*this, confirmAbandonDlg, ZRes::GetString("gameAbandonQuestConfirm"), Sizes::Medium,
                        &GameScene::ConfirmAbandonDlg_ConfirmDialogClosed)) {
        // No box means no answer, and the answer's handler is what normally resumes the game, so
        // it is resumed here.
        SetGamePaused(false, true);
        return;
    }
}

void GameScene::ConfirmAbandonDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    if (yes) AbandonQuest(false);
    SetGamePaused(false, true);
    CloseConfirmBox(*this, confirmAbandonDlg, box);
}

// Only a side quest can be abandoned; otherwise the call does nothing. The pause window's route
// passes false for restoreHero and the game over panel's passes true. The quest is dropped before
// the scene is left, so a failure there keeps the player where they are.
void GameScene::AbandonQuest(bool restoreHero) {
    try {
        if (!ZTContext::IsPlayingSideQuest()) return;
        ZTContext::AbandonSideQuest(restoreHero);
        LeaveForGameScene();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::ShowRestartQuestDialog() {
    if (confirmAbandonDlg) return;
    if (!OpenConfirmBox(*this, confirmAbandonDlg, ZRes::GetString("gameRestartQuestConfirm"), Sizes::Medium,
                        &GameScene::ConfirmRestartQuestDlg_ConfirmDialogClosed)) {
        SetGamePaused(false, true);
        return;
    }
}

void GameScene::ConfirmRestartQuestDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    // Both answers resume the game and close the box; only yes restarts the quest first.
    if (yes) RestartPrimaryQuest();
    SetGamePaused(false, true);
    CloseConfirmBox(*this, confirmAbandonDlg, box);
}

void GameScene::RestartPrimaryQuest() {
    try {
        ZTContext::RestartPrimaryQuest();
        // Requested only after the restart has gone through without throwing, and before leaving.
        ZTContext::RequestRestartQuestVideo = true;
        LeaveForGameScene();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::ShowConfirmExitDialog() {
    // At a base location there is nothing to confirm: the hero's position is saved and the game
    // exits at once. Elsewhere the player is asked first, and this method saves nothing.
    if (IsBaseLocation()) {
        SaveGameCustomPosition();
        ExitGame(true, true);
        return;
    }
    if (confirmExitDlg) return;
    if (!OpenConfirmBox(*this, confirmExitDlg, ZRes::GetString("gameExitConfirm"), Sizes::Small,
                        &GameScene::ConfirmExitDlg_ConfirmDialogClosed)) {
        SetGamePaused(false, true);
        return;
    }
}

void GameScene::ConfirmExitDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    // On yes the pause is not lifted, so play does not resume while the exit is under way.
    if (yes)
        ExitGame(true, true);
    else
        SetGamePaused(false, true);
    CloseConfirmBox(*this, confirmExitDlg, box);
}

// ---- the exit procedure ----

void GameScene::ExitGame(bool navigateBack, bool showInterstitial) {
    // The order matters. Routines and tweens are stopped before NavigateBackWhenClear starts, or
    // that routine would be stopped along with the rest. With navigateBack false, this method goes
    // nowhere itself; LeaveForGameScene uses it so and then navigates on its own.
    try {
        Ignoring([&] { StopGameMusic(); });
        EnableUserIteraction(false, true, false);
        StopRoutinesAndTweens();
        if (showInterstitial) ZTContext::RequestStandardInterstitial = true;
        if (navigateBack) StartRoutine(NavigateBackWhenClear());
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// ---- game over ----

void GameScene::GameOverPanel_ReviveHeroClicked() {
    // The cost is read once, so that a refund returns exactly what was taken. A player with gems
    // equal to the cost can still revive; one gem fewer and the click does nothing.
    const int cost = ZTContext::GetReviveGemsCost();
    if (ZTContext::PlayerGems() < cost) return;
    bool charged = false;
    try {
        ZTContext::AddPlayerGems(-cost, true);
        // Set only after the charge has returned, so a charge that throws is not refunded.
        charged = true;
        if (hero) {
            hero->Status = ZTConsts::CharStatuses::Normal;
            hero->IncreaseCurrentHealthPoints(hero->GetMaxHealthPoints());
        }
        if (heroController) heroController->SetCombatMode(false, true);
        EnableUserIteraction(true, true, true);
        if (actionsPanel) actionsPanel->UpdateUI();
        // This marks the revive as done, and the catch block tests it. With a cost of 5, a failure
        // in SetCombatMode gives the 5 gems back, while a failure in PlayBackgroundMusic does not,
        // as the hero is already up. It depends on the status being other than Normal while the
        // panel is open.
        GameStatus = GameStatuses::Normal;
        SetGamePaused(false, true);
        if (gameOverPanel) {
            gameOverPanel->UpdateCurrentGold(false, false, false);
            gameOverPanel->Hide();
        }
        PlayBackgroundMusic();
        ZTContext::LogHeroRevive();
    } catch (const std::exception& e) {
        // The gems bought a revive that did not happen: they go back, saved, and the panel stays.
        if (charged && GameStatus != GameStatuses::Normal) {
            // A refund that fails is swallowed, so the exception that stopped the revive still
            // reaches HandleException.
            Ignoring([&] { ZTContext::AddPlayerGems(cost, true); });
        }
        HandleException(e);
    }
}

void GameScene::GameOverPanel_ReloadLastSaveClicked() {
    try {
        // The save is reloaded before leaving; if that throws, the scene is not left.
        ZTContext::ReloadLastSaveOnGameOver();
        LeaveForGameScene();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::GameOverPanel_RestartQuestClicked() { ShowGameOverRestartQuestDialog(); }

void GameScene::ShowGameOverRestartQuestDialog() {
    if (confirmAbandonDlg) return;
    // Unlike the restart question from the pause window, neither a failed box nor a no resumes the
    // game here: the hero is still down and the game over panel still has to be answered.
    if (!OpenConfirmBox(*this, confirmAbandonDlg, ZRes::GetString("gameRestartQuestConfirm"), Sizes::Medium,
                        &GameScene::GameOverConfirmRestartQuestDlg_ConfirmDialogClosed))
        return;
}

void GameScene::GameOverConfirmRestartQuestDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    if (yes) RestartPrimaryQuest();
    CloseConfirmBox(*this, confirmAbandonDlg, box);
}

void GameScene::GameOverPanel_AbandonQuestClicked() { AbandonQuest(true); }

void GameScene::GameOverPanel_ExitGameClicked() { ExitGame(true, true); }

// ---- timers ----

void GameScene::AutoCompleteTask() { CompleteCurrentTask(false, ZTConsts::QuestTaskCompletionTypes::Automatic); }

void GameScene::AutoReturnToRealWorldPanel_TimerExpired() {
    try {
        // The timer can run out when the game is not being played, for instance during a
        // transition; it is then ignored, so that a second departure does not start.
        if (!IsGamePlaying()) return;
        LeaveForGameScene();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameScene::AutoReturnToBasePanel_TimerExpired() {
    try {
        if (!IsGamePlaying()) return;
        ExitGame(false, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// ---- sound, music and time ----

Routine GameScene::PlaySfxDelayed(std::string name, float delay) {
    // The name is taken by value because the routine goes on after the caller has returned, when a
    // referenced string could be gone.
    co_await WaitForSeconds{delay};
    PlaySfx(name);
}

Routine GameScene::PlayMusicDelayed(std::vector<std::shared_ptr<const AudioClip>> clips, bool skipFadeIn,
                                    bool skipFadeOutBg, float delay) {
    // The list is held by value, so its shared pointers keep the clips alive through the delay.
    co_await WaitForSeconds{delay};
    PlayMusic(clips, skipFadeIn, skipFadeOutBg);
}

void GameScene::StopGameMusic() {
    // Failures are logged here and go no further, so trouble with the music does not interrupt the
    // caller, such as the exit procedure. A scene without music does nothing.
    try {
        if (music) music->Stop();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameScene::PauseGameMusic() {
    try {
        if (music) music->Pause();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameScene::ResumeGameMusic() {
    try {
        if (music) music->Resume();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// ---- focus ----

Routine GameScene::FocusOnObjectTimed(Ref<GameObject> object) {
    // The object is read from the Ref when the routine runs. After 4.5 seconds the focus is ended
    // by a call that takes no object, so it is not tied to the one given here.
    FocusOnObject(object.get());
    co_await WaitForSeconds{4.5f};
    StopFocusOnObject();
}

}  // namespace kvl
