/*
 * Runs the title screen: it fades in from black, lists the saved slots and starts, continues or
 * deletes an adventure. selectedSlot ties these together, as SavedSlotsList_OnItemSelected sets it
 * and the continue and delete buttons act on it. Start sets up the dialogs and list events first,
 * then the slots, then the online services, whose results arrive later through callbacks.
 * Confirmation boxes are remembered in members while they are open, so that the back key can tell
 * whether one is showing.
 */
#include "scenes/title/MainMenuScene.h"

#include <any>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/GamesService.h"
#include "platform/services/PlayerServices.h"
#include "scenes/framework/UIHelper.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MainMenuScene);

KVL2_DESCRIBED_FIELDS(MainMenuScene, fields) {
    fields.Field("fadeOutImg", &MainMenuScene::fadeOutImg)
        .Field("btnContinueAdventure", &MainMenuScene::btnContinueAdventure)
        .Field("btnDeleteSlot", &MainMenuScene::btnDeleteSlot)
        .Field("btnQuitApp", &MainMenuScene::btnQuitApp)
        .Field("PanelNoSlots", &MainMenuScene::PanelNoSlots)
        .Field("PanelWithSlots1", &MainMenuScene::PanelWithSlots1)
        .Field("PanelWithSlots2", &MainMenuScene::PanelWithSlots2)
        .Field("txtHeroName", &MainMenuScene::txtHeroName)
        .Field("txtPlayTime", &MainMenuScene::txtPlayTime)
        .Field("txtVersion", &MainMenuScene::txtVersion)
        .Field("settingsDlg", &MainMenuScene::settingsDlg)
        .Field("helpDlg", &MainMenuScene::helpDlg)
        .Field("reviewDlg", &MainMenuScene::reviewDlg)
        .Field("displayEnvNoSlots", &MainMenuScene::displayEnvNoSlots)
        .Field("displayEnvWithSlots", &MainMenuScene::displayEnvWithSlots)
        .Field("savedSlotsList", &MainMenuScene::savedSlotsList);
}

namespace {

// A dialog that was never created or assigned counts as closed, so callers need no null test of
// their own.
template <typename Dialog>
bool IsOpen(const Ref<Dialog>& dialog) {
    return dialog && dialog->IsOpen();
}

}  // namespace

// The same factor is returned for every argument.
float MainMenuScene::GetHighRatioScaler(const std::string&) const { return 0.75f; }

// Buttons reach the scene as message names. A name not listed here goes to the base class, whose
// answer is passed on; a listed one counts as handled even if its handler caught an error.
bool MainMenuScene::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "ContinueAdventureButtonClicked")
        ContinueAdventureButtonClicked();
    else if (message == "NewAdventureButtonClicked")
        NewAdventureButtonClicked();
    else if (message == "DeleteSlotButtonClicked")
        DeleteSlotButtonClicked();
    else if (message == "SettingsButtonClicked")
        SettingsButtonClicked();
    else if (message == "InfoButtonClicked")
        InfoButtonClicked();
    else if (message == "RateButtonClicked")
        RateButtonClicked();
    else if (message == "AchievementsButtonClicked")
        AchievementsButtonClicked();
    else if (message == "HelpButtonClicked")
        HelpButtonClicked();
    else if (message == "QuitButtonClicked")
        QuitButtonClicked();
    else
        return BaseUIScene::HandleMessage(message, argument);
    return true;
}

// Covers the screen in opaque black before the first fade step; FixedUpdate then clears it. An
// error here is swallowed, because the fade is only decoration and must not keep the title from
// opening.
void MainMenuScene::Awake() {
    BaseUIScene::Awake();
    fadeCompleted = false;
    try {
        if (fadeOutImg) {
            fadeOutImg->set_color(Color(0, 0, 0, 1));
            fadeOutImg->gameObject().SetActive(true);
        }
    } catch (const std::exception&) {
    }
}

// Lowers the overlay's alpha by FadeStep on each fixed tick, so the length of the fade follows the
// physics step and not the frame rate. With a step of 0.25, for instance, alpha 1 would reach 0 on
// the fourth tick.
void MainMenuScene::FixedUpdate() {
    if (fadeCompleted) return;
    try {
        if (!fadeOutImg) {
            // With no overlay there is nothing to fade, and marking it complete spares the later
            // ticks the work.
            fadeCompleted = true;
            return;
        }
        Color color = fadeOutImg->color();
        color.a -= FadeStep;
        if (color.a <= 0) {
            fadeCompleted = true;
            // Switched off instead of being left at zero alpha, so the invisible image no longer
            // lies over the menu.
            fadeOutImg->gameObject().SetActive(false);
        } else {
            fadeOutImg->set_color(color);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Fade error: ") + e.what());
        if (fadeOutImg) fadeOutImg->gameObject().SetActive(false);
    }
}

// Each name is added after its step has returned, so the last entry of StartupSteps tells how far
// startup got: a list ending in "InitSlots" means the analytics step had not finished.
void MainMenuScene::Start() {
    BaseUIScene::Start();
    StartupSteps.push_back("base");
    // Comes before InitSlots so that the list's selection event is already subscribed when the
    // first slot is selected.
    InitUI();
    StartupSteps.push_back("InitUI");
    InitSlots();
    StartupSteps.push_back("InitSlots");
    InitAnalytics();
    StartupSteps.push_back("InitAnalytics");
    InitAds();
    StartupSteps.push_back("InitAds");
    InitRemoteConfig();
    StartupSteps.push_back("InitRemoteConfig");
    StartRoutine(CheckPromptReview());
    StartupSteps.push_back("CheckPromptReview");
    ZTHelper::CleanupMemory();
    StartupSteps.push_back("CleanupMemory");
}

// The remote config event belongs to a service and not to this scene, so its subscription has to
// be ended here; the review and slot list subscriptions go with it, all before the base class
// tears down.
void MainMenuScene::OnDestroy() {
    remoteConfigToken_.Unsubscribe();
    reviewToken_.Unsubscribe();
    slotsToken_.Unsubscribe();
    BaseUIScene::OnDestroy();
}

// The review dialog and the version label each have their own try block, so a missing one is
// logged and the rest of the setup continues. The throws serve only to reach that logging.
void MainMenuScene::InitUI() {
    try {
        if (!reviewDlg) throw std::runtime_error("the review dialog is missing");
        reviewToken_ = reviewDlg->MainReviewDialogClosed.Subscribe([this] { ReviewDlg_MainReviewDialogClosed(); });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error:") + e.what());
    }
    try {
        if (!txtVersion) throw std::runtime_error("the version label is missing");
        txtVersion->set_text(std::string(VersionText));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error loading version:") + e.what());
    }
    if (savedSlotsList)
        slotsToken_ =
            savedSlotsList->OnItemSelected.Subscribe([this](const std::shared_ptr<SaveSlotInfo>& item, int index) {
                SavedSlotsList_OnItemSelected(item, index);
            });
    UIHelper::LoadCurrentSceneLanguageResources();
}

// Rebuilds the slot view from storage. It may run more than once per visit, since
// CloudGamesRestored calls it again, so it first clears the selection and both stages and then
// sets both sets of panels either way.
void MainMenuScene::InitSlots() {
    try {
        selectedSlot.reset();
        ZTContext::Slot.reset();  // entering the title always drops the current slot
        if (displayEnvWithSlots) displayEnvWithSlots->SetHero(nullptr, false, false, false, false);
        if (displayEnvNoSlots) displayEnvNoSlots->ClearAll();
        // Must precede the test for saved slots, which reads the list this call reloads.
        ZTContext::ReloadSlots();
        const bool noSlots = ZTContext::Slots->SavedSlotsInfos.empty();
        SetActive(PanelNoSlots.get(), noSlots);
        SetActive(PanelWithSlots1.get(), !noSlots);
        SetActive(PanelWithSlots2.get(), !noSlots);
        if (displayEnvNoSlots) SetActive(&displayEnvNoSlots->gameObject(), noSlots);
        if (displayEnvWithSlots) SetActive(&displayEnvWithSlots->gameObject(), !noSlots);
        if (noSlots) {
            // There is no item to select, so the handler is called directly with null: it empties
            // the hero labels and hides the continue and delete buttons.
            SavedSlotsList_OnItemSelected(nullptr, -1);
            return;
        }
        if (savedSlotsList) {
            savedSlotsList->SetItems(ZTContext::Slots->SavedSlotsInfos);
            savedSlotsList->SelectFirstItem();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Makes the slot the target of the continue and delete buttons and shows its hero. A null item is
// valid and means that nothing is selected; both buttons are hidden then.
void MainMenuScene::SavedSlotsList_OnItemSelected(const std::shared_ptr<SaveSlotInfo>& item, int) {
    try {
        selectedSlot = item;
        if (item) {
            // Called before the slot's hero and play time are read below.
            item->Init();
            if (displayEnvWithSlots) displayEnvWithSlots->SetHero(item->Hero, false, true, false, false);
            // A slot without a hero stays selectable and shows an empty name.
            SetText(txtHeroName.get(), item->Hero ? item->Hero->HeroName : std::string());
            SetText(txtPlayTime.get(), UIHelper::GetPlayTimeString(item->TotalPlayTimeTicks));
        } else {
            if (displayEnvWithSlots) displayEnvWithSlots->SetHero(nullptr, false, false, false, false);
            SetText(txtHeroName.get(), "");
            SetText(txtPlayTime.get(), "");
        }
        SetActive(btnDeleteSlot.get(), item != nullptr);
        SetActive(btnContinueAdventure.get(), item != nullptr);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// The flag is raised only when the dependency check reports Available; otherwise it is left as it
// was and the failure is logged.
void MainMenuScene::InitAnalytics() {
    try {
        // The callback has its own try block because it may run after the outer one has been left.
        // It captures nothing from the scene, so it does not matter whether the title is still
        // open.
        AnalyticsService::CheckDependencies([](AnalyticsService::DependencyStatus status) {
            try {
                if (status == AnalyticsService::DependencyStatus::Available) {
                    ZTContext::IsAnalyticsInitialized = true;
                    return;
                }
                Debug::LogError("Could not resolve all analytics dependencies: Unavailable");
            } catch (const std::exception& e) {
                LogHelper::LogDebug(std::string("Analytics error: ") + e.what());
            }
        });
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Analytics error: ") + e.what());
    }
}

// Subscribes before the services are started, so that a quick response is not missed. The callback
// tests its reference, since the player may have left the title by the time the response arrives.
void MainMenuScene::InitRemoteConfig() {
    try {
        Ref<MainMenuScene> self(this);
        remoteConfigToken_ = RemoteConfigService::FetchCompleted().Subscribe(
            [self](const RemoteConfigService::ConfigResponse& response) {
                if (self) self->ApplyRemoteConfig(response);
            });
        InitializeOnlineServicesAsync();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Online services error: ") + e.what());
    }
}

// A second visit to the title finds the services started or starting: it neither signs in nor fetches again.
void MainMenuScene::InitializeOnlineServicesAsync() {
    if (PlayerServices::IsInitialized() || PlayerServices::IsInitializing()) return;
    // A null failure means success. Otherwise the exception is thrown again just to read its
    // message, and the chain ends: no sign-in and no fetch follow.
    PlayerServices::InitializeAsync(InitializationOptions{"production"}, [](std::exception_ptr failure) {
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                LogHelper::LogDebug(std::string("Online services error: ") + e.what());
            }
            return;
        }
        GamesService::Activate();
        LoginGamesService();
    });
}

// Three requests in a row, each started from the callback of the one before: authenticate, obtain
// a server access code, and sign in with that code. Only when all succeed is the remote config
// fetched. A refused authentication ends the chain silently, while a failed sign-in is logged.
void MainMenuScene::LoginGamesService() {
    GamesService::Authenticate([](SignInStatus status) {
        if (status != SignInStatus::Success) return;
        GamesService::RequestServerSideAccess(true, [](const std::string& code) {
            PlayerServices::SignInWithGamesServiceAsync(code, [](std::exception_ptr failure) {
                if (failure) {
                    try {
                        std::rethrow_exception(failure);
                    } catch (const std::exception& e) {
                        LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
                    }
                    return;
                }
                FetchRemoteConfig();
            });
        });
    });
}

// Returns nothing itself; the response reaches ApplyRemoteConfig through the FetchCompleted
// subscription made in InitRemoteConfig.
void MainMenuScene::FetchRemoteConfig() {
    RemoteConfigService::FetchConfigs(RemoteConfigService::UserAttributes{}, RemoteConfigService::AppAttributes{});
}

// Announces a newer version when the fetched number reaches the threshold and exceeds the one
// stored in the settings. Above the threshold, a stored 12 with a fetched 12 shows nothing, while
// a fetched 13 is stored and announced.
void MainMenuScene::ApplyRemoteConfig(const RemoteConfigService::ConfigResponse& response) {
    try {
        // Responses of another origin are ignored, so only values that really came from the
        // service can trigger the message.
        if (response.requestOrigin != RemoteConfigService::ConfigOrigin::Remote) return;
        // A missing key reads as 0.
        const int versionNumber = RemoteConfigService::GetInt(RemoteVersionKey, 0);
        if (versionNumber < AnnouncedVersionThreshold) return;
        // Without settings there is nowhere to remember the announcement, so none is made.
        if (!ZTContext::Settings || ZTContext::Settings->NewVersionMessageNumber >= versionNumber) return;
        // Stored before the box shows, so that each version is announced once.
        ZTContext::Settings->SetNewVersionMessageShown(versionNumber);
        ConfirmDialog* box =
            CreateConfirmDialog("", ZRes::GetString("mainNewVersionAvailable"), ConfirmDialogSizes::Medium);
        newVersionDlg = box;
        box->ConfirmDialogClosed +=
            [this](ConfirmDialog& closed, bool result) { NewVersionDlg_ConfirmDialogClosed(closed, result); };
        box->Show();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Remote settings error: ") + e.what());
    }
}

// Agreeing opens the store page, through the same handler as the rate button. The box is destroyed
// after the try block, so it also goes away when that step fails, and the pointer is cleared to
// let the back key work again.
void MainMenuScene::NewVersionDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result) {
    try {
        if (result) RateButtonClicked();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("New version dialog error: ") + e.what());
    }
    DestroyDialog(&box);
    newVersionDlg = nullptr;
}

Routine MainMenuScene::CheckPromptReview() {
    // Puts the prompt off until the first frame has ended, by which time the remaining steps of
    // Start have run.
    co_await WaitForEndOfFrame{};
    try {
        if (ZTContext::Settings && ZTContext::Settings->ShouldPromptReview() && reviewDlg) {
            // The dialog's object is activated before Show is called on it.
            reviewDlg->gameObject().SetActive(true);
            reviewDlg->Show();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Review prompt error: ") + e.what());
    }
}

// Turns the dialog's result into a stored answer and an analytics word: 2 stores 1 and logs "yes",
// 1 stores -1 and logs "no", and anything else logs "later" and stores nothing.
void MainMenuScene::ReviewDlg_MainReviewDialogClosed() {
    try {
        const int result = reviewDlg ? reviewDlg->DialogResult : 0;
        std::string answer = "later";
        if (result == 2) {
            // Stored before the store page opens, so the answer is already kept when the player
            // leaves the app.
            ZTContext::Settings->SetReviewAnswer(1);
            RateButtonClicked();
            answer = "yes";
        } else if (result == 1) {
            ZTContext::Settings->SetReviewAnswer(-1);
            answer = "no";
        }
        AnalyticsHelper::LogReviewAnwswered(answer);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Review dialog error: ") + e.what());
    }
}

// While one of these dialogs is open, the press does nothing here; otherwise it asks whether to
// quit. A new dialog on this screen has to join the condition, or the exit question would open
// over it.
void MainMenuScene::ButtonBackClicked() {
    if (IsOpen(exitDlg) || IsOpen(newVersionDlg) || IsOpen(deleteSlotDlg) || IsOpen(settingsDlg) || IsOpen(helpDlg) ||
        IsOpen(reviewDlg))
        return;
    ShowExitConfirmDialog();
}

// ---- buttons ----

void MainMenuScene::ContinueAdventureButtonClicked() {
    try {
        // The title drops the current slot on entry, so the chosen one must be loaded before the
        // game scene opens. If loading throws, the navigation is skipped and the player stays on
        // the title.
        ZTContext::LoadSavedSlot(selectedSlot);
        NavigateToGameScene(true, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::NewAdventureButtonClicked() {
    try {
        BeginNewAdventure();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::BeginNewAdventure() { NavigateTo("HeroCreationScene", true, false); }

// Only asks; the deletion itself happens in DeleteSlotDlg_ConfirmDialogClosed after a positive
// answer. Without a selected slot nothing is shown.
void MainMenuScene::DeleteSlotButtonClicked() {
    try {
        if (!selectedSlot) return;
        ConfirmDialog* box =
            CreateConfirmDialog("", ZRes::GetString("mainDeleteHeroConfirm"), ConfirmDialogSizes::Medium);
        deleteSlotDlg = box;
        box->ConfirmDialogClosed +=
            [this](ConfirmDialog& closed, bool result) { DeleteSlotDlg_ConfirmDialogClosed(closed, result); };
        box->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::DeleteSlotDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result) {
    try {
        if (result && selectedSlot) {
            // The slot is deleted first and the list reloaded after it, so that SetItems below no
            // longer receives the removed entry.
            ZTContext::DeleteGameSlot(selectedSlot->SlotId);
            ZTContext::ReloadSlots();
            if (displayEnvWithSlots) displayEnvWithSlots->SetHero(nullptr, false, false, false, false);
            if (savedSlotsList) {
                savedSlotsList->SetItems(ZTContext::Slots->SavedSlotsInfos);
                // Moves the selection off the deleted slot when others remain.
                savedSlotsList->SelectFirstItem();
            }
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    // Runs for a refusal and after a caught error as well, so the box does not stay on screen.
    DestroyDialog(&box);
    deleteSlotDlg = nullptr;
}

void MainMenuScene::SettingsButtonClicked() {
    try {
        if (!settingsDlg) throw std::runtime_error("the settings dialog is missing");
        // Told where it was opened from before it is shown.
        settingsDlg->SetFromMainMenu();
        settingsDlg->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::InfoButtonClicked() {
    try {
        NavigateTo("AboutScene", true, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Also used by the review dialog and the new version box when the player agrees there.
void MainMenuScene::RateButtonClicked() {
    try {
        Application::OpenURL(ZTContext::GetAppStoreUrl());
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::AchievementsButtonClicked() {
    try {
        ShowAlertDialog("", "NOT AVAILABLE IN ALPHA VERSION", 550, 400);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void MainMenuScene::QuitButtonClicked() {
    try {
        ShowExitConfirmDialog();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Shared by the quit button and the back key. The box is kept in exitDlg, which makes further back
// presses do nothing while it is open.
void MainMenuScene::ShowExitConfirmDialog() {
    ConfirmDialog* box = CreateConfirmDialog("", ZRes::GetString("mainConfirmExit"), ConfirmDialogSizes::Small);
    exitDlg = box;
    box->ConfirmDialogClosed +=
        [this](ConfirmDialog& closed, bool result) { ExitDlg_ConfirmDialogClosed(closed, result); };
    box->Show();
}

void MainMenuScene::ExitDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result) {
    try {
        // A refusal falls through to the cleanup below, which closes the box and returns to the
        // title.
        if (result) Application::Quit();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Quit error: ") + e.what());
    }
    exitDlg = nullptr;
    DestroyDialog(&box);
}

// Reads everything from storage again before the slot view is rebuilt, so the restored games
// appear in the list by the time the message is shown. If either step throws, neither the success
// message nor the analytics event follows.
void MainMenuScene::CloudGamesRestored() {
    try {
        ZTContext::LoadAll();
        InitSlots();
        ShowAlertDialog(ZRes::GetString("stddialogtitle"), ZRes::GetString("cloudRestoreComplete"), 600, 400);
        AnalyticsHelper::LogEvent("cloud_saves_restored");
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

}  // namespace kvl
