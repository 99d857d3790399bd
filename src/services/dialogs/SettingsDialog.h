#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/services/CloudFileStore.h"
#include "platform/services/GamesService.h"
#include "platform/services/PlayerServices.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The settings window: sound, quality, camera and, on the title only, the language and the cloud backup.
// It edits the context's settings while open, saves them once per closing and then reports the close with
// flags telling an open level what to re-apply.
class SettingsDialog : public BaseUIWindow {
public:
    static constexpr std::size_t LanguageCount = 9;
    static constexpr std::array<std::string_view, LanguageCount> languageCodes = {"en", "it", "fr", "de", "es",
                                                                                  "ru", "ph", "id", "pt"};
    static constexpr std::array<std::string_view, LanguageCount> languageOptions = {
        "English", "Italiano", "Français",         "Deutsche", "Español",
        "Русский", "Filipino", "Bahasa Indonesia", "Português"};
    /// How the backup's date is written, in the current culture.
    static constexpr std::string_view CloudDatePattern = "dd MMM yyyy HH:mm";

    /// Raised once per closing, after the settings were saved: false from the close button, true never.
    Event<bool> SettingsDialogClosed;

    // What the player changed during the last opening (cleared by Show).
    bool IsSfxChanged = false;
    bool IsQualityChanged = false;
    bool IsCameraViewDistanceChanged = false;
    bool IsCameraControlsChanged = false;
    bool IsCameraCombatZoomChanged = false;
    bool IsShadowsChanged = false;
    bool IsBloodChanged = false;

    Ref<Toggle> chkMusic;
    Ref<Toggle> chkSfx;
    Ref<Toggle> chkQualityLow;
    Ref<Toggle> chkQualityMed;
    Ref<Toggle> chkQualityHigh;
    Ref<Toggle> chkCameraViewDistanceLow;
    Ref<Toggle> chkCameraViewDistanceMedium;
    Ref<Toggle> chkCameraViewDistanceHigh;
    Ref<Toggle> chkShadowsOff;
    Ref<Toggle> chkShadowsLow;
    Ref<Toggle> chkShadowsHigh;
    Ref<Toggle> chkRemoveBlood;
    Ref<Toggle> chkCameraControlManual;
    Ref<Toggle> chkCameraControlAuto;
    Ref<Toggle> chkCameraCombatZoom;
    Ref<Slider> sldCameraSensitivity;
    Ref<Slider> sldCameraDistance;
    Ref<Slider> sldCameraHeight;
    Ref<Dropdown> cboLanguage;
    Ref<GameObject> grpLanguage;
    Ref<Toggle> btnTabGeneral;
    Ref<Button> btnClose;

    // ---- the cloud section ----
    Ref<GameObject> btnCloudSaves;
    Ref<Button> btnSignIn;
    Ref<Text> lblSignInWait;
    Ref<Text> lblSignInWarning;
    Ref<Text> lblPlayerName;
    Ref<GameObject> savedGamesGroup;
    Ref<Text> lblNoSavedGames;
    Ref<Text> lblSavedGameInfo;
    Ref<Text> lblRestoreWarning;
    Ref<Button> btnRestoreSave;
    Ref<Text> lblRestoreWait;
    /// The backup the section shows and restores, or none.
    std::optional<CloudFileItem> savedGameFileItem;
    /// The box asking before a restore replaces the local saves, while it is open.
    Ref<ConfirmDialog> restoreConfirmDlg;

    /// Opens the window with every change flag cleared, on the general tab.
    void Show(bool instant = false) override;
    /// Closes the window at once with a result (the event follows inside the call).
    void Close(bool result);
    /// Prepares the window for the title: the language and the cloud section are shown and brought up to date.
    void SetFromMainMenu();
    /// Whether the window was prepared for the title.
    bool FromMainMenu() const { return isFromMainMenu; }
    /// The close button: result false.
    void ButtonCancelClicked();

    /// Loads the controls from the settings without the handlers acting on it.
    void InitGUI();
    void InitDropdownLanguages();
    void ToggleMusicValueChanged();
    void ToggleSfxValueChanged();
    void ToggleQualityGeneralValueChanged();
    void OnLanguageChanged(int index);
    /// Saves and reports the close once the window has hidden.
    void WindowTransitionCompleted(UIWindow& window, VisualState state);
    /// Reads the controls into the settings, writes them and applies the quality.
    void SaveSettings();
    /// Reads the controls into the settings, setting the change flags.
    void LoadUISettings();

    // ---- the cloud section ----
    void InitCloudSaves();
    void ButtonSignInClicked();
    void LoginGamesService();
    void AuthenticationCompleted(SignInStatus status);
    void RequestServerSideAccessCompleted(const std::string& authCode);
    void SignInWithGamesServiceAsync(const std::string& authCode);
    void ShowSignInError();
    void LoadPlayerData();
    /// The first non-empty of the player's name, the user name and the linked Android and Apple games-service
    /// ids, else the player id; as text without markup.
    static std::string PlayerDisplayName(const std::string& playerName, const PlayerInfo& info,
                                         const std::string& playerId);
    /// Lists the store and shows its backup; one listing runs at a time.
    Routine LoadCloudSaves();
    /// Asks first: a restore replaces every local save with the backup.
    void ButtonRestoreSavedGamesClicked();
    /// The text of the backup's date line.
    static std::string SavedGameInfoText(const CloudFileItem& file);
    /// The date as CloudDatePattern writes it in the culture (its own local fields).
    static std::string FormatCloudDate(const DateTime& date, const std::string& culture);
    /// How many store listings the section has started (each shows its result once).
    int CloudListingsStarted() const { return listingsStarted_; }

    void Awake() override;
    void Start() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    bool isFromMainMenu = false;
    bool isDialogOpen = false;
    bool isLoadingData = false;

private:
    void FindControls();
    void BindControls();
    void RestoreConfirmClosed(ConfirmDialog& box, bool yes);
    void RestoreSavedGames();
    void RestoreFinished(bool restored);
    void BindGroups();

    bool result_ = false;
    bool listing_ = false;
    bool restoring_ = false;
    bool signingIn_ = false;
    bool filledBySignIn_ = false;
    int listingsStarted_ = 0;
};

}  // namespace kvl
