/*
 * Shows the game's settings, applies a few of them at once and stores the rest when the window
 * closes. Awake finds and binds the controls, and Start loads the context and lets InitGUI copy
 * the settings into them. Once hidden, the window reads the controls back, saves, applies the
 * quality and only then raises SettingsDialogClosed. On the title it also has a cloud section,
 * where sign-in leads to a listing of the saved games and, after a confirmation, to a restore.
 * isDialogOpen and isLoadingData keep the value handlers quiet outside real player input.
 */
#include "services/dialogs/SettingsDialog.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "game/scene/GameScene.h"
#include "platform/services/PlayerServices.h"
#include "scenes/audio/MusicManager.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/title/MainMenuScene.h"
#include "services/online/CloudSavesRestore.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SettingsDialog);

// The names here are the object names FindControls looks up, so renaming a part means changing
// both lists and the template.
KVL2_DESCRIBED_FIELDS(SettingsDialog, fields) {
    using W = SettingsDialog;
    fields.Field("chkMusic", &W::chkMusic)
        .Field("chkSfx", &W::chkSfx)
        .Field("chkQualityLow", &W::chkQualityLow)
        .Field("chkQualityMed", &W::chkQualityMed)
        .Field("chkQualityHigh", &W::chkQualityHigh)
        .Field("chkCameraViewDistanceLow", &W::chkCameraViewDistanceLow)
        .Field("chkCameraViewDistanceMedium", &W::chkCameraViewDistanceMedium)
        .Field("chkCameraViewDistanceHigh", &W::chkCameraViewDistanceHigh)
        .Field("chkShadowsOff", &W::chkShadowsOff)
        .Field("chkShadowsLow", &W::chkShadowsLow)
        .Field("chkShadowsHigh", &W::chkShadowsHigh)
        .Field("chkRemoveBlood", &W::chkRemoveBlood)
        .Field("chkCameraControlManual", &W::chkCameraControlManual)
        .Field("chkCameraControlAuto", &W::chkCameraControlAuto)
        .Field("chkCameraCombatZoom", &W::chkCameraCombatZoom)
        .Field("sldCameraSensitivity", &W::sldCameraSensitivity)
        .Field("sldCameraDistance", &W::sldCameraDistance)
        .Field("sldCameraHeight", &W::sldCameraHeight)
        .Field("cboLanguage", &W::cboLanguage)
        .Field("grpLanguage", &W::grpLanguage)
        .Field("btnTabGeneral", &W::btnTabGeneral)
        .Field("btnClose", &W::btnClose)
        .Field("btnCloudSaves", &W::btnCloudSaves)
        .Field("btnSignIn", &W::btnSignIn)
        .Field("lblSignInWait", &W::lblSignInWait)
        .Field("lblSignInWarning", &W::lblSignInWarning)
        .Field("lblPlayerName", &W::lblPlayerName)
        .Field("savedGamesGroup", &W::savedGamesGroup)
        .Field("lblNoSavedGames", &W::lblNoSavedGames)
        .Field("lblSavedGameInfo", &W::lblSavedGameInfo)
        .Field("lblRestoreWarning", &W::lblRestoreWarning)
        .Field("btnRestoreSave", &W::btnRestoreSave)
        .Field("lblRestoreWait", &W::lblRestoreWait);
}

namespace {

// A missing toggle reads as off, so a window that lacks some controls can still be read.
bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); }

void SetOn(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->set_isOn(on);
}

// A stored value the player never moved back is kept as the slider shows it; only a change counts.
bool StoreSlider(const Ref<Slider>& slider, float low, float high, float& member) {
    // Without a slider the stored setting is left alone and no change is reported.
    if (!slider) return false;
    const float value = std::clamp(slider->value(), low, high);
    // With 0.25 stored and the slider at 0.75, the setting becomes 0.75 and the answer is true;
    // asking again without a move gives false.
    const bool changed = value != member;
    member = value;
    return changed;
}

// Turns a status into a word for the log; a value outside the three cases gives "Unknown".
const char* StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

void SettingsDialog::Awake() {
    BaseUIWindow::Awake();
    // Must come first: the two binding steps skip references that are still empty, so controls
    // found later would stay unbound.
    FindControls();
    BindGroups();
    BindControls();
}

void SettingsDialog::Start() {
    UIWindow::Start();
    // InitGUI reads ZTContext::Settings, so the context is prepared before it.
    ZTContext::Initialize();
    InitGUI();
}

void SettingsDialog::FindControls() {
    GameObject& root = gameObject();
    using S = SceneObjectExtensions;
    S::FindOnce(chkMusic, root, "chkMusic");
    S::FindOnce(chkSfx, root, "chkSfx");
    S::FindOnce(chkQualityLow, root, "chkQualityLow");
    S::FindOnce(chkQualityMed, root, "chkQualityMed");
    S::FindOnce(chkQualityHigh, root, "chkQualityHigh");
    S::FindOnce(chkCameraViewDistanceLow, root, "chkCameraViewDistanceLow");
    S::FindOnce(chkCameraViewDistanceMedium, root, "chkCameraViewDistanceMedium");
    S::FindOnce(chkCameraViewDistanceHigh, root, "chkCameraViewDistanceHigh");
    S::FindOnce(chkShadowsOff, root, "chkShadowsOff");
    S::FindOnce(chkShadowsLow, root, "chkShadowsLow");
    S::FindOnce(chkShadowsHigh, root, "chkShadowsHigh");
    S::FindOnce(chkRemoveBlood, root, "chkRemoveBlood");
    S::FindOnce(chkCameraControlManual, root, "chkCameraControlManual");
    S::FindOnce(chkCameraControlAuto, root, "chkCameraControlAuto");
    S::FindOnce(chkCameraCombatZoom, root, "chkCameraCombatZoom");
    S::FindOnce(sldCameraSensitivity, root, "sldCameraSensitivity");
    S::FindOnce(sldCameraDistance, root, "sldCameraDistance");
    S::FindOnce(sldCameraHeight, root, "sldCameraHeight");
    S::FindOnce(cboLanguage, root, "cboLanguage");
    S::FindOnce(grpLanguage, root, "grpLanguage");
    S::FindOnce(btnTabGeneral, root, "btnTabGeneral");
    S::FindOnce(btnClose, root, "btnClose");
    S::FindOnce(btnCloudSaves, root, "btnCloudSaves");
    S::FindOnce(btnSignIn, root, "btnSignIn");
    S::FindOnce(lblSignInWait, root, "lblSignInWait");
    S::FindOnce(lblSignInWarning, root, "lblSignInWarning");
    S::FindOnce(lblPlayerName, root, "lblPlayerName");
    S::FindOnce(savedGamesGroup, root, "savedGamesGroup");
    S::FindOnce(lblNoSavedGames, root, "lblNoSavedGames");
    S::FindOnce(lblSavedGameInfo, root, "lblSavedGameInfo");
    S::FindOnce(lblRestoreWarning, root, "lblRestoreWarning");
    S::FindOnce(btnRestoreSave, root, "btnRestoreSave");
    S::FindOnce(lblRestoreWait, root, "lblRestoreWait");
}

// Each group's toggles sit below the object holding its ToggleGroup; the window joins them itself, so a copy of
// the window never points at the original's groups.
void SettingsDialog::BindGroups() {
    const Ref<Toggle>* grouped[] = {&chkQualityLow,
                                    &chkQualityMed,
                                    &chkQualityHigh,
                                    &chkCameraViewDistanceLow,
                                    &chkCameraViewDistanceMedium,
                                    &chkCameraViewDistanceHigh,
                                    &chkShadowsOff,
                                    &chkShadowsLow,
                                    &chkShadowsHigh,
                                    &chkCameraControlManual,
                                    &chkCameraControlAuto};
    for (const Ref<Toggle>* toggle : grouped) {
        if (!*toggle) continue;
        Transform* parent = (*toggle)->transform().parent();
        ToggleGroup* group = parent ? parent->gameObject().GetComponent<ToggleGroup>() : nullptr;
        // A toggle whose parent holds no ToggleGroup keeps whatever group it has, and one that
        // already has the right group is not set again.
        if (group && (*toggle)->group() != group) (*toggle)->set_group(group);
    }
}

void SettingsDialog::BindControls() {
    Ref<SettingsDialog> self(this);
    // Wraps a handler without parameters as a listener that takes the toggle's new value. The
    // value is dropped because the handlers read the toggles themselves.
    auto onToggle = [self](void (SettingsDialog::*handler)()) {
        return [self, handler](bool) {
            if (self) (self.get()->*handler)();
        };
    };
    if (chkMusic) chkMusic->onValueChanged.AddListener(onToggle(&SettingsDialog::ToggleMusicValueChanged));
    if (chkSfx) chkSfx->onValueChanged.AddListener(onToggle(&SettingsDialog::ToggleSfxValueChanged));
    // The three quality toggles share one handler, which works out for itself which of them is on.
    // Shadows, view distance, blood and camera controls have no listener here; LoadUISettings
    // reads them when the window closes.
    for (const Ref<Toggle>* quality : {&chkQualityLow, &chkQualityMed, &chkQualityHigh})
        if (*quality)
            (*quality)->onValueChanged.AddListener(onToggle(&SettingsDialog::ToggleQualityGeneralValueChanged));
    if (btnClose) {
        // Earlier listeners are removed, so a press on the close button leads to
        // ButtonCancelClicked alone.
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener([self] {
            if (self) self->ButtonCancelClicked();
        });
    }
    if (btnSignIn)
        btnSignIn->onClick.AddListener([self] {
            if (self) self->ButtonSignInClicked();
        });
    if (btnRestoreSave)
        btnRestoreSave->onClick.AddListener([self] {
            if (self) self->ButtonRestoreSavedGamesClicked();
        });
    // The end of hiding is noticed here, whichever call started it; saving and the closed event
    // both hang on this subscription.
    onTransitionComplete += [self](UIWindow& window, VisualState state) {
        if (self) self->WindowTransitionCompleted(window, state);
    };
}

bool SettingsDialog::HandleMessage(std::string_view message, const std::any& argument) {
    // Both names lead to the same cancel, as does the close button.
    if (message == "ButtonCloseClicked" || message == "ButtonCancelClicked") {
        ButtonCancelClicked();
        return true;
    }
    if (message == "ButtonSignInClicked") {
        ButtonSignInClicked();
        return true;
    }
    if (message == "ButtonRestoreSavedGamesClicked") {
        ButtonRestoreSavedGamesClicked();
        return true;
    }
    return BaseUIWindow::HandleMessage(message, argument);
}

// ---- opening and closing ----

void SettingsDialog::Show(bool instant) {
    BaseUIWindow::Show(instant);
    // These flags describe one opening, so they start false each time; LoadUISettings works out
    // all but the sound flag at the close.
    IsSfxChanged = IsQualityChanged = IsCameraViewDistanceChanged = IsCameraControlsChanged = false;
    IsCameraCombatZoomChanged = IsShadowsChanged = IsBloodChanged = false;
    result_ = false;
    // From here on the value handlers react, Close works, and the next Hidden state counts as the
    // end of this opening.
    isDialogOpen = true;
    try {
        if (btnTabGeneral) btnTabGeneral->set_isOn(true);
    } catch (const std::exception&) {
        // the tab only picks what shows first
    }
}

void SettingsDialog::Close(bool result) {
    if (!isDialogOpen) return;
    // Set before Hide, because WindowTransitionCompleted passes result_ on when the hiding ends.
    result_ = result;
    Hide(true);
}

// Cancel affects only the reported result. The controls are still saved, since SaveSettings runs
// at the end of every opening.
void SettingsDialog::ButtonCancelClicked() {
    result_ = false;
    Hide();
}

void SettingsDialog::SetFromMainMenu() {
    // The flag outlasts this call: when InitGUI runs later, from Start or after a restore, it
    // tests the flag and leaves the language and cloud parts visible.
    isFromMainMenu = true;
    SetActive(grpLanguage.get(), true);
    SetActive(btnCloudSaves.get(), true);
    InitCloudSaves();
}

void SettingsDialog::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // Other states are ignored, and so is a Hidden state with no opening behind it, such as a
    // repeated one.
    if (state != VisualState::Hidden || !isDialogOpen) return;
    // Cleared before the saving and the event, so one opening is saved and reported once even if a
    // listener causes another transition.
    isDialogOpen = false;
    // Saving comes before the event, so listeners find the new settings and the change flags
    // already in place.
    SaveSettings();
    SettingsDialogClosed.Invoke(result_);
}

// ---- the controls and the settings ----

void SettingsDialog::InitGUI() {
    IsQualityChanged = IsCameraViewDistanceChanged = IsCameraControlsChanged = false;
    IsCameraCombatZoomChanged = IsShadowsChanged = IsBloodChanged = false;
    // While this is set the value handlers return at once, so filling the controls is not taken
    // for player input: the music does not restart and the quality choice does not overwrite the
    // stored shadows.
    isLoadingData = true;
    try {
        const auto& settings = ZTContext::Settings;
        // Ends in the catch below, which logs it and leaves the controls as they are.
        if (!settings) throw std::runtime_error("no settings are loaded");
        SetOn(chkMusic, settings->IsMusicOn);
        SetOn(chkSfx, settings->IsSoundOn);
        // Each set of three toggles stands for the stored numbers 0, 1 and 2; LoadUISettings turns
        // them back by the same order, so the two must change together.
        SetOn(chkQualityLow, settings->QualityGeneral == 0);
        SetOn(chkQualityMed, settings->QualityGeneral == 1);
        SetOn(chkQualityHigh, settings->QualityGeneral == 2);
        SetOn(chkCameraViewDistanceLow, settings->QualityCameraViewDistance == 0);
        SetOn(chkCameraViewDistanceMedium, settings->QualityCameraViewDistance == 1);
        SetOn(chkCameraViewDistanceHigh, settings->QualityCameraViewDistance == 2);
        SetOn(chkShadowsOff, settings->QualityShadows == 0);
        SetOn(chkShadowsLow, settings->QualityShadows == 1);
        SetOn(chkShadowsHigh, settings->QualityShadows == 2);
        SetOn(chkRemoveBlood, settings->IsBloodDisabled);
        // Mode 0 is automatic and 1 is manual, as LoadUISettings writes it.
        SetOn(chkCameraControlAuto, settings->CameraControlsMode == 0);
        SetOn(chkCameraControlManual, settings->CameraControlsMode == 1);
        // This toggle shows the disabled flag itself: on means the combat zoom is off.
        SetOn(chkCameraCombatZoom, settings->CameraCombatZoomDisabled);
        InitDropdownLanguages();
        // A stored sensitivity of 1.5 is shown as 1.
        if (sldCameraSensitivity) sldCameraSensitivity->set_value(std::clamp(settings->CameraSensitivity, -1.0f, 1.0f));
        if (sldCameraDistance) sldCameraDistance->set_value(std::clamp(settings->CameraDistance, -1.0f, 1.0f));
        if (sldCameraHeight) sldCameraHeight->set_value(std::clamp(settings->CameraHeight, 0.0f, 1.0f));
        // A title that prepared the window before its first frame keeps its sections.
        if (!isFromMainMenu) {
            SetActive(btnCloudSaves.get(), false);
            SetActive(grpLanguage.get(), false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    // Reset after the catch, so a failed load does not leave the handlers mute.
    isLoadingData = false;
}

void SettingsDialog::InitDropdownLanguages() {
    if (!cboLanguage) return;
    // InitGUI can run more than once, for example after a restore. Without this, each run would
    // add another language listener, and refilling the options could reach the old one.
    cboLanguage->onValueChanged.RemoveAllListeners();
    cboLanguage->ClearOptions();
    std::vector<std::string> labels(languageOptions.begin(), languageOptions.end());
    cboLanguage->AddOptions(labels);
    const std::string stored = ZTContext::Settings ? ZTContext::Settings->AppLanguage : std::string();
    // The position of the code in languageCodes is used as the option's position, so languageCodes
    // and languageOptions must keep the same order.
    const auto found = std::find(languageCodes.begin(), languageCodes.end(), stored);
    // An unknown or empty stored language shows option 0, but the setting itself is not changed
    // here.
    const int index = found == languageCodes.end() ? 0 : static_cast<int>(found - languageCodes.begin());
    // Set without a notification, as this only shows the stored language; the listener is added
    // after it for the player's own choices.
    cboLanguage->SetValueWithoutNotify(index);
    cboLanguage->RefreshShownValue();
    Ref<SettingsDialog> self(this);
    cboLanguage->onValueChanged.AddListener([self](int chosen) {
        if (self) self->OnLanguageChanged(chosen);
    });
}

void SettingsDialog::ToggleMusicValueChanged() {
    if (!isDialogOpen || isLoadingData) return;
    try {
        // Only the setting in memory changes here; it is written out by SaveSettings when the
        // window closes.
        ZTContext::Settings->IsMusicOn = IsOn(chkMusic);
        if (GameScene::Instance) return;  // a location plays its own music
        MusicManager* music = MusicManager::Instance();
        // Without a music manager the choice is still kept in the settings.
        if (!music) return;
        if (ZTContext::Settings->IsMusicOn)
            music->PlaySceneMusic();
        else
            music->StopMusic();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SettingsDialog::ToggleSfxValueChanged() {
    if (!isDialogOpen || isLoadingData) return;
    try {
        ZTContext::Settings->IsSoundOn = IsOn(chkSfx);
        UIHelper::InitSceneSfx();
        IsSfxChanged = true;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SettingsDialog::ToggleQualityGeneralValueChanged() {
    if (!isDialogOpen || isLoadingData) return;
    try {
        // The general quality works as a preset: high selects high shadows and a far view, medium
        // the middle step of both, and low no shadows and the near view. Only toggles move here;
        // the numbers are stored at the close. Nothing leads back, so the player can change
        // shadows afterwards and keep the general quality.
        if (IsOn(chkQualityHigh)) {
            SetOn(chkShadowsHigh, true);
            SetOn(chkCameraViewDistanceHigh, true);
        } else if (IsOn(chkQualityMed)) {
            SetOn(chkShadowsLow, true);
            SetOn(chkCameraViewDistanceMedium, true);
        } else if (IsOn(chkQualityLow)) {
            SetOn(chkShadowsOff, true);
            SetOn(chkCameraViewDistanceLow, true);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SettingsDialog::OnLanguageChanged(int index) {
    if (!isDialogOpen || isLoadingData) return;
    try {
        // Refuses an index without a language code, which would read past the end of
        // languageCodes.
        if (index < 0 || index >= static_cast<int>(LanguageCount)) return;
        const std::string code(languageCodes[static_cast<std::size_t>(index)]);
        // Copied before the culture is overwritten below, as the comparison needs the old value.
        const std::string previous = ZTContext::CurrentCulture;
        ZTContext::Settings->AppLanguage = code;
        ZTContext::CurrentCulture = code;
        // Choosing the language already in use stores it but skips the reload. An empty previous
        // culture does not count as the same, so the first choice loads its texts.
        if (!previous.empty() && previous == code) return;
        // The new culture is already in CurrentCulture here, so the notification and the scene's
        // reload both find it.
        ZTContext::CultureChanged();
        UIHelper::LoadCurrentSceneLanguageResources();
        LogHelper::LogDebug("Culture changed to: " + code);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SettingsDialog::SaveSettings() {
    try {
        // Runs first because Save must write the new values; it also throws when no settings are
        // loaded, which keeps the next line from using an empty pointer.
        LoadUISettings();
        ZTContext::Settings->Save();
        ZTContext::ApplyQualitySettings();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The reverse of InitGUI: reads the controls into the settings and marks what differs. It changes
// memory only; SaveSettings does the writing.
void SettingsDialog::LoadUISettings() {
    const auto& settings = ZTContext::Settings;
    if (!settings) throw std::runtime_error("no settings are loaded");
    // The middle toggle is not asked: with low on the result is 0, with high on it is 2, and with
    // neither it is 1. If both were on, the first would win.
    auto pick = [](bool first, int firstValue, bool second, int secondValue, int otherwise) {
        return first ? firstValue : second ? secondValue : otherwise;
    };
    const int quality = pick(IsOn(chkQualityLow), 0, IsOn(chkQualityHigh), 2, 1);
    // Compared before the assignment, since afterwards nothing would differ.
    if (quality != settings->QualityGeneral) {
        settings->QualityGeneral = quality;
        IsQualityChanged = true;
    }
    const int viewDistance = pick(IsOn(chkCameraViewDistanceLow), 0, IsOn(chkCameraViewDistanceHigh), 2, 1);
    if (viewDistance != settings->QualityCameraViewDistance) {
        settings->QualityCameraViewDistance = viewDistance;
        IsCameraViewDistanceChanged = true;
    }
    const int shadows = pick(IsOn(chkShadowsOff), 0, IsOn(chkShadowsHigh), 2, 1);
    if (shadows != settings->QualityShadows) {
        settings->QualityShadows = shadows;
        IsShadowsChanged = true;
    }
    const bool blood = IsOn(chkRemoveBlood);
    // Assigned outright, so an unchanged toggle clears the flag; the three quality flags above are
    // only ever raised here and rely on Show or InitGUI to clear them.
    IsBloodChanged = blood != settings->IsBloodDisabled;
    settings->IsBloodDisabled = blood;
    const int controls = IsOn(chkCameraControlManual) ? 1 : 0;
    IsCameraControlsChanged = controls != settings->CameraControlsMode;
    settings->CameraControlsMode = controls;
    const bool zoom = IsOn(chkCameraCombatZoom);
    IsCameraCombatZoomChanged = zoom != settings->CameraCombatZoomDisabled;
    settings->CameraCombatZoomDisabled = zoom;
    // The three sliders share the camera flag with the control mode. Each is stored on its own
    // line before the flag is tested; folded into one short-circuiting condition, a slider after
    // the first change would never be stored.
    const bool sensitivity = StoreSlider(sldCameraSensitivity, -1.0f, 1.0f, settings->CameraSensitivity);
    if (!IsCameraControlsChanged) IsCameraControlsChanged = sensitivity;
    const bool distance = StoreSlider(sldCameraDistance, -0.5f, 1.0f, settings->CameraDistance);
    if (!IsCameraControlsChanged) IsCameraControlsChanged = distance;
    const bool height = StoreSlider(sldCameraHeight, 0.0f, 1.0f, settings->CameraHeight);
    if (!IsCameraControlsChanged) IsCameraControlsChanged = height;
}

// ---- the cloud section ----

void SettingsDialog::InitCloudSaves() {
    try {
        // Starts from a state with both wait texts and the saved games hidden, then shows either
        // the player's data or the sign-in button.
        SetActive(lblSignInWait.get(), false);
        SetActive(lblRestoreWait.get(), false);
        SetActive(savedGamesGroup.get(), false);
        if (PlayerServices::IsSignedIn()) {
            LoadPlayerData();
            return;
        }
        SetActive(lblPlayerName.get(), false);
        SetActive(btnSignIn.get(), true);
        SetText(lblSignInWarning.get(), ZRes::GetString("authSignInWarning"));
        SetActive(lblSignInWarning.get(), true);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SettingsDialog::ButtonSignInClicked() {
    // Ignores presses while a sign-in is under way; both its success and ShowSignInError clear the
    // flag.
    if (signingIn_) return;
    try {
        SetActive(btnSignIn.get(), false);
        SetActive(lblSignInWait.get(), true);
        GamesService::Activate();
        LoginGamesService();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
        ShowSignInError();
    }
}

void SettingsDialog::LoginGamesService() {
    try {
        // Set before the request, so an answer that arrives inside the call can still clear it.
        signingIn_ = true;
        filledBySignIn_ = false;
        Ref<SettingsDialog> self(this);
        GamesService::Authenticate([self](SignInStatus status) {
            if (self) self->AuthenticationCompleted(status);
        });
        // A session kept from earlier shows at once; the games service's answer then fills nothing twice.
        if (PlayerServices::IsSignedIn()) {
            // Remembers that the section was filled from a kept session. A later success then
            // skips the second fill, and a later failure leaves the player's data on screen.
            filledBySignIn_ = true;
            InitCloudSaves();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
        ShowSignInError();
    }
}

void SettingsDialog::AuthenticationCompleted(SignInStatus status) {
    try {
        // Every status but success ends the attempt, a cancel by the player included, and brings
        // the sign-in button back.
        if (status != SignInStatus::Success) {
            LogHelper::LogDebug(std::string("Games service sign-in ended: ") + StatusName(status));
            ShowSignInError();
            return;
        }
        Ref<SettingsDialog> self(this);
        // Second step of the sign-in: the games service account is exchanged for a code, which the
        // player service takes in the third.
        GamesService::RequestServerSideAccess(true, [self](const std::string& authCode) {
            if (self) self->RequestServerSideAccessCompleted(authCode);
        });
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
        ShowSignInError();
    }
}

void SettingsDialog::RequestServerSideAccessCompleted(const std::string& authCode) {
    // The code is a credential: it goes to the sign-in and nowhere else, not even an error line.
    SignInWithGamesServiceAsync(authCode);
}

void SettingsDialog::SignInWithGamesServiceAsync(const std::string& authCode) {
    try {
        Ref<SettingsDialog> self(this);
        PlayerServices::SignInWithGamesServiceAsync(authCode, [self](std::exception_ptr failure) {
            if (!self) return;
            // An empty pointer means success.
            if (failure) {
                try {
                    // An exception_ptr gives no access to its message; it has to be thrown and
                    // caught again to be logged.
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
                }
                self->ShowSignInError();
                return;
            }
            // The attempt ends only here or in ShowSignInError, so the button stays blocked
            // through all three steps.
            self->signingIn_ = false;
            if (!self->filledBySignIn_) self->InitCloudSaves();
            self->filledBySignIn_ = false;
        });
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Sign-in error: ") + e.what());
        ShowSignInError();
    }
}

void SettingsDialog::ShowSignInError() {
    // Cleared ahead of the early return, so a new attempt is possible in both cases.
    signingIn_ = false;
    // A session that was already there and is shown stays shown when the fresh sign-in fails.
    if (filledBySignIn_ && PlayerServices::IsSignedIn()) {
        filledBySignIn_ = false;
        return;
    }
    SetActive(btnSignIn.get(), true);
    SetActive(lblSignInWait.get(), false);
    SetText(lblSignInWarning.get(), ZRes::GetString("authSignInFailed"));
    SetActive(lblSignInWarning.get(), true);
}

void SettingsDialog::LoadPlayerData() {
    SetActive(lblSignInWait.get(), false);
    SetActive(btnSignIn.get(), false);
    SetActive(lblSignInWarning.get(), false);
    // The player's id is the fallback: if looking up a better name throws, the section still shows
    // this and goes on to list the saves.
    std::string name = Text::StripRichText(PlayerServices::PlayerId());
    try {
        name = PlayerDisplayName(PlayerServices::PlayerName(), PlayerServices::GetPlayerInfo(),
                                 PlayerServices::PlayerId());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("ERROR: ") + e.what());
    }
    SetText(lblPlayerName.get(), ZRes::GetString("authPlayerName") + ": " + name);
    SetActive(lblPlayerName.get(), true);
    // The listing waits for the cloud store, so it runs as a routine and the name is shown
    // meanwhile.
    StartRoutine(LoadCloudSaves());
}

// A name chosen on another service is shown as its characters, never as markup.
std::string SettingsDialog::PlayerDisplayName(const std::string& playerName, const PlayerInfo& info,
                                              const std::string& playerId) {
    // The first non-empty value wins, in this order: player name, user name, "android-games"
    // identity, "apple-games" identity, player id. The kinds form the outer loop, so with an Apple
    // identity "A1" listed before an Android identity "B2" the result is still "B2".
    std::string chosen = playerName;
    if (chosen.empty()) chosen = info.Username;
    for (const char* kind : {"android-games", "apple-games"})
        for (const LinkedIdentity& identity : info.Identities)
            if (chosen.empty() && identity.typeId == kind) chosen = identity.userId;
    return Text::StripRichText(chosen.empty() ? playerId : chosen);
}

Routine SettingsDialog::LoadCloudSaves() {
    // One listing at a time: a second start ends here and leaves the running one to fill the
    // section.
    if (listing_) co_return;
    listing_ = true;
    ++listingsStarted_;
    // The group is shown with everything in it hidden, and it stays that way if the listing fails;
    // only a finished listing switches parts on.
    SetActive(savedGamesGroup.get(), true);
    SetActive(lblNoSavedGames.get(), false);
    SetActive(lblSavedGameInfo.get(), false);
    SetActive(lblRestoreWarning.get(), false);
    SetActive(btnRestoreSave.get(), false);
    SetActive(lblRestoreWait.get(), false);
    std::shared_ptr<CloudFileStore> store = ZTContext::CloudStore;
    std::shared_ptr<CloudListOperation> listing = store ? store->ListAllAsync() : nullptr;
    // The condition holds its own shared pointer, so the operation stays alive while the routine
    // waits.
    if (listing) co_await WaitUntil{[listing] { return listing->IsDone(); }};
    // Cleared ahead of the error checks, so a failed listing can be tried again.
    listing_ = false;
    if (!listing) {
        Debug::LogError("Error loading cloud saves: no cloud file store");
        co_return;
    }
    if (listing->Error()) {
        Debug::LogError("Error loading cloud saves: " + listing->Error()->Message);
        co_return;
    }
    try {
        // With no usable file this becomes empty too, which makes the restore button's handler do
        // nothing.
        savedGameFileItem = CloudSavesRestore::ChooseSavedGame(listing->Files);
        if (!savedGameFileItem) {
            SetActive(lblNoSavedGames.get(), true);
            co_return;
        }
        SetText(lblSavedGameInfo.get(), SavedGameInfoText(*savedGameFileItem));
        SetActive(lblSavedGameInfo.get(), true);
        SetActive(lblRestoreWarning.get(), true);
        SetActive(btnRestoreSave.get(), true);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

std::string SettingsDialog::SavedGameInfoText(const CloudFileItem& file) {
    std::string text = ZRes::GetString("cloudSaveGameInfo");
    // The time of the last change is preferred to the creation time; with neither, the text stands
    // without a date.
    const std::optional<DateTime>& when = file.Modified ? file.Modified : file.Created;
    if (when) text += ": " + FormatCloudDate(*when, ZTContext::CurrentCulture);
    return text;
}

// The date's own local fields, written as if they were UTC, so the machine's zone changes nothing.
std::string SettingsDialog::FormatCloudDate(const DateTime& date, const std::string& culture) {
    // An empty culture falls back to English month and day names.
    const icu::Locale locale(culture.empty() ? "en" : culture.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(std::string(CloudDatePattern)), locale, status);
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
    if (U_SUCCESS(status)) {
        // Moves the switch from the Julian calendar to the earliest date, so ICU counts by
        // Gregorian rules throughout; by default it would use Julian dates before October 1582.
        calendar->setGregorianChange(U_DATE_MIN, status);
        // The format takes ownership of the calendar, hence the release.
        format.adoptCalendar(calendar.release());
        const std::int64_t localTicks = date.ticks - DateTime::UnixEpochTicks;
        std::int64_t milliseconds = localTicks / DateTime::TicksPerMillisecond;
        // Division rounds towards zero, but a time before 1970 has to round down: one tick before
        // the epoch divides to 0 and is corrected to -1.
        if (localTicks % DateTime::TicksPerMillisecond < 0) --milliseconds;
        icu::UnicodeString text;
        format.format(static_cast<UDate>(milliseconds), text);
        return Utf8(text);
    }
    // Used when ICU cannot set up the format or calendar: day, month, year, hour and minute as
    // plain numbers, such as "05/03/2021 14:07".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d", date.day(), date.month(), date.year(), date.hour(),
                  date.minute());
    return buffer;
}

void SettingsDialog::ButtonRestoreSavedGamesClicked() {
    // Refuses a second press while a restore runs or its question is still open.
    if (restoring_ || restoreConfirmDlg) return;
    try {
        if (!savedGameFileItem) return;
        auto* owner = gameObject().GetComponentInParent<BaseUIScene>();
        if (!owner) throw std::runtime_error("the settings window has no screen to ask from");
        // Every local save, gems included, is replaced: the player says yes first.
        ConfirmDialog* box =
            owner->CreateConfirmDialog("", lblRestoreWarning ? lblRestoreWarning->text() : std::string(),
                                       BaseUIScene::ConfirmDialogSizes::Medium, false, true);
        if (!box) throw std::runtime_error("the restore cannot be confirmed");
        // Remembered before the box opens, so the check at the top already holds while the
        // question is on screen.
        restoreConfirmDlg = box;
        Ref<SettingsDialog> self(this);
        box->ConfirmDialogClosed += [self](ConfirmDialog& closed, bool yes) {
            if (self) self->RestoreConfirmClosed(closed, yes);
        };
        box->Show();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error restoring save files", this);
    }
}

void SettingsDialog::RestoreConfirmClosed(ConfirmDialog& box, bool yes) {
    // Forgotten on either answer, so that after a no the player can press restore again.
    restoreConfirmDlg = nullptr;
    if (auto* owner = gameObject().GetComponentInParent<BaseUIScene>()) owner->DestroyDialog(&box);
    if (yes) RestoreSavedGames();
}

void SettingsDialog::RestoreSavedGames() {
    // Raised before the routine starts, since RestoreFinished is what lowers it.
    restoring_ = true;
    // Hides the restore button along with its group; the wait text lies outside the group in the
    // template and stays visible.
    SetActive(savedGamesGroup.get(), false);
    SetActive(lblRestoreWait.get(), true);
    Ref<SettingsDialog> self(this);
    StartRoutine(CloudSavesRestore::RestoreSavedGames(ZTContext::CloudStore, [self](bool restored) {
        if (self) self->RestoreFinished(restored);
    }));
}

void SettingsDialog::RestoreFinished(bool restored) {
    restoring_ = false;
    try {
        if (restored) {
            // The restored settings are the ones shown from now on: the close saves the controls, and stale
            // controls would write the old settings over the backup's.
            InitGUI();
            // Only a window below the title screen has one to tell; elsewhere this step is
            // skipped.
            if (auto* title = gameObject().GetComponentInParent<MainMenuScene>()) title->CloudGamesRestored();
            Hide();
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error restoring save files", this);
    }
    // Reached after success, failure or an exception, so the wait text does not stay up and the
    // group returns.
    SetActive(savedGamesGroup.get(), true);
    SetActive(lblRestoreWait.get(), false);
}

}  // namespace kvl
