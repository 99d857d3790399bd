#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/slot/SaveSlotInfo.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "platform/services/RemoteConfigService.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "screens/stages/HeroDisplayEnv.h"
#include "services/dialogs/HelpDialog.h"
#include "services/dialogs/MainReviewDialog.h"
#include "services/dialogs/SavedSlotsListPanel.h"
#include "services/dialogs/SettingsDialog.h"

namespace kvl {

// The screen the engine loads first: the saved slots with a preview of the selected hero, continue, delete,
// new adventure, settings, about, rate and quit; on its first frame it starts the online services.
class MainMenuScene : public BaseUIScene {
public:
    /// The version label.
    static constexpr std::string_view VersionText = "V 1.0.14";
    /// The remote value holding the newest app version number.
    static constexpr std::string_view RemoteVersionKey = "KVL2_VERSION_ANDROID";
    /// Only versions from this number on are announced.
    static constexpr int AnnouncedVersionThreshold = 10015;
    /// How much of the black cover goes per physics step.
    static constexpr float FadeStep = 0.04f;

    Ref<Image> fadeOutImg;
    Ref<Button> btnContinueAdventure;
    Ref<Button> btnDeleteSlot;
    Ref<Button> btnQuitApp;
    Ref<GameObject> PanelNoSlots;
    Ref<GameObject> PanelWithSlots1;
    Ref<GameObject> PanelWithSlots2;
    Ref<Text> txtHeroName;
    Ref<Text> txtPlayTime;
    Ref<Text> txtVersion;
    Ref<SettingsDialog> settingsDlg;
    Ref<HelpDialog> helpDlg;
    Ref<MainReviewDialog> reviewDlg;
    Ref<ConfirmDialog> exitDlg;
    Ref<ConfirmDialog> newVersionDlg;
    Ref<ConfirmDialog> deleteSlotDlg;
    Ref<HeroDisplayEnv> displayEnvNoSlots;
    Ref<HeroDisplayEnv> displayEnvWithSlots;
    Ref<SavedSlotsListPanel> savedSlotsList;

    /// The selected list entry, or none.
    std::shared_ptr<SaveSlotInfo> selectedSlot;
    /// Whether the black cover has gone.
    bool fadeCompleted = false;
    /// The start-up steps of the first frame, in the order they ran.
    std::vector<std::string> StartupSteps;

    float GetHighRatioScaler(const std::string& canvasName) const override;
    void ButtonBackClicked() override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    /// The auto-play bot on the title screen: continues the selected adventure, else begins a new one.
    Routine StartAutoMode();

    // ---- buttons ----
    void ContinueAdventureButtonClicked();
    void NewAdventureButtonClicked();
    void DeleteSlotButtonClicked();
    void SettingsButtonClicked();
    void InfoButtonClicked();
    void RateButtonClicked();
    void AchievementsButtonClicked();
    void HelpButtonClicked() {}
    void QuitButtonClicked();

    /// Asks whether to quit.
    void ShowExitConfirmDialog();
    /// The settings window has restored the save folder from the cloud.
    void CloudGamesRestored();
    /// A remote configuration has arrived.
    void ApplyRemoteConfig(const RemoteConfigService::ConfigResponse& response);
    /// The list selected an entry (none, index -1, when it has nothing to select).
    void SavedSlotsList_OnItemSelected(const std::shared_ptr<SaveSlotInfo>& item, int index);
    /// The review window has closed.
    void ReviewDlg_MainReviewDialogClosed();

private:
    void BeginNewAdventure();
    void InitUI();
    void InitSlots();
    static void InitAnalytics();
    void InitRemoteConfig();
    static void InitializeOnlineServicesAsync();
    static void LoginGamesService();
    static void FetchRemoteConfig();
    Routine CheckPromptReview();
    void ExitDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result);
    void DeleteSlotDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result);
    void NewVersionDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result);

    EventToken remoteConfigToken_;
    EventToken reviewToken_;
    EventToken slotsToken_;
};

}  // namespace kvl
