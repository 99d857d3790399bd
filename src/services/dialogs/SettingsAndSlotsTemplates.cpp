// The templates of the settings window, the title's slot list and its small dialogs: each has the names and
// components its window looks up, and nothing more. The windows start hidden and open on Show.

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/widgets/UiParts.h"
#include "services/dialogs/HelpDialog.h"
#include "services/dialogs/MainReviewDialog.h"
#include "services/dialogs/ReplayDifficultyDialog.h"
#include "services/dialogs/SavedSlotsListPanel.h"
#include "services/dialogs/SettingsDialog.h"
#include "services/dialogs/TutorialConfirmDialog.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

Button& ButtonPart(GameObject& parent, const char* name) {
    GameObject& object = Part(parent, name);
    object.AddComponent<Image>();
    Label(object, "Text");
    return object.AddComponent<Button>();
}

void Buttons(GameObject& parent, std::initializer_list<const char*> names) {
    for (const char* name : names) ButtonPart(parent, name);
}

Toggle& TogglePart(GameObject& parent, const char* name) {
    GameObject& object = Part(parent, name);
    object.AddComponent<Image>();
    Label(object, "Label");
    return object.AddComponent<Toggle>();
}

// A set of mutually exclusive toggles below the object holding their group.
void Group(GameObject& parent, const char* name, std::initializer_list<const char*> toggles) {
    GameObject& group = Part(parent, name);
    group.AddComponent<ToggleGroup>();
    for (const char* toggle : toggles) TogglePart(group, toggle);
}

void SliderPart(GameObject& parent, const char* name, float low, float high) {
    auto& slider = Part(parent, name).AddComponent<Slider>();
    slider.set_minValue(low);
    slider.set_maxValue(high);
}

void SettingsWindow(GameObject& root) {
    Stretched(root);
    ButtonPart(root, "btnClose");
    GameObject& tabs = Part(root, "Tabs");
    tabs.AddComponent<ToggleGroup>();
    TogglePart(tabs, "btnTabGeneral");
    TogglePart(tabs, "btnTabCamera");
    TogglePart(tabs, "btnCloudSaves");

    GameObject& general = Part(root, "PanelGeneral");
    TogglePart(general, "chkMusic");
    TogglePart(general, "chkSfx");
    Group(general, "grpQuality", {"chkQualityLow", "chkQualityMed", "chkQualityHigh"});
    Group(general, "grpViewDistance",
          {"chkCameraViewDistanceLow", "chkCameraViewDistanceMedium", "chkCameraViewDistanceHigh"});
    Group(general, "grpShadows", {"chkShadowsOff", "chkShadowsLow", "chkShadowsHigh"});
    TogglePart(general, "chkRemoveBlood");
    GameObject& language = Part(general, "grpLanguage");
    Part(language, "cboLanguage").AddComponent<Dropdown>();

    GameObject& camera = Part(root, "PanelCamera");
    Group(camera, "grpCameraControls", {"chkCameraControlAuto", "chkCameraControlManual"});
    TogglePart(camera, "chkCameraCombatZoom");
    SliderPart(camera, "sldCameraSensitivity", -1, 1);
    SliderPart(camera, "sldCameraDistance", -1, 1);
    SliderPart(camera, "sldCameraHeight", 0, 1);

    // The wait text of a restore stands beside the backup group, which hides while the restore runs.
    GameObject& cloud = Part(root, "PanelCloud");
    ButtonPart(cloud, "btnSignIn");
    Label(cloud, "lblSignInWait");
    Label(cloud, "lblSignInWarning");
    Label(cloud, "lblPlayerName");
    Label(cloud, "lblRestoreWait");
    GameObject& saved = Part(cloud, "savedGamesGroup");
    Label(saved, "lblNoSavedGames");
    Label(saved, "lblSavedGameInfo");
    Label(saved, "lblRestoreWarning");
    ButtonPart(saved, "btnRestoreSave");

    root.AddComponent<SettingsDialog>().startingState = UIWindow::VisualState::Hidden;
}

// The window on a canvas of its own, in its safe area, as a scene that has none places it.
void CanvasedSettingsWindow(GameObject& root) {
    Canvased(root);
    GameObject& safeArea = Part(root, "SafeArea");
    Stretched(safeArea);
    SettingsWindow(Part(safeArea, "SettingsDialog"));
}

template <class W>
void DialogWindow(GameObject& root, std::initializer_list<const char*> buttons,
                  std::initializer_list<const char*> labels = {}) {
    Stretched(root);
    Buttons(root, buttons);
    for (const char* name : labels) Label(root, name);
    root.AddComponent<W>().startingState = UIWindow::VisualState::Hidden;
}

}  // namespace

KVL2_TEMPLATE("GameScene/UI/SettingsDialog", [](GameObject& root) { SettingsWindow(root); });
KVL2_TEMPLATE("GameScene/UI/CanvasSettings", [](GameObject& root) { CanvasedSettingsWindow(root); });
KVL2_TEMPLATE("GameScene/UI/CanvasSettingsDlg", [](GameObject& root) { CanvasedSettingsWindow(root); });

// One slot of the title's list: the entry's button, its texts and the frame shown while it is selected.
KVL2_TEMPLATE("MainMenu/UI/SavedSlotsListItem", [](GameObject& root) {
    root.UseTransform<RectTransform>();
    root.AddComponent<Image>();
    root.AddComponent<Button>();
    Part(root, "imgHolderSelected").AddComponent<Image>();
    for (const char* name : {"txtHeroName", "txtHeroLevel", "txtSaveTime", "txtDifficulty"}) Label(root, name);
    root.AddComponent<SavedSlotsListItem>();
});

// The list: its grid, and the entry it copies, switched off inside it.
KVL2_TEMPLATE("MainMenu/UI/SavedSlotsListPanel", [](GameObject& root) {
    Stretched(root);
    Part(root, "GridItems");
    GameObject* entry = Resources::Load("MainMenu/UI/SavedSlotsListItem");
    if (entry) {
        std::unique_ptr<GameObject> copy = entry->CloneDetached();
        copy->set_name("ItemIconPrefab");
        copy->SetActive(false);
        GameObject::AttachToParent(std::move(copy), root);
    }
    root.AddComponent<SavedSlotsListPanel>();
});

KVL2_TEMPLATE("MainMenu/UI/MainReviewDialog", [](GameObject& root) {
    DialogWindow<MainReviewDialog>(root, {"btnYes", "btnNo", "btnLater"});
});
KVL2_TEMPLATE("MainMenu/UI/TutorialConfirmDialog", [](GameObject& root) {
    DialogWindow<TutorialConfirmDialog>(root, {"btnYes", "btnNo", "btnCancel"});
});
KVL2_TEMPLATE("MainMenu/UI/ReplayDifficultyDialog", [](GameObject& root) {
    DialogWindow<ReplayDifficultyDialog>(root, {"btnNormal", "btnHardcore", "btnNightmare", "btnClose"},
                                         {"txtDifficultyNormal", "txtDifficultyHardcore", "txtDifficultyNightmare"});
});
KVL2_TEMPLATE("MainMenu/UI/HelpDialog", [](GameObject& root) { DialogWindow<HelpDialog>(root, {"btnClose"}); });

}  // namespace kvl
