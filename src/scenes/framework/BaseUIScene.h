#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/audio/AudioSource.h"
#include "engine/ui/canvas/RectTransform.h"
#include "scenes/dialogs/ConfirmDialog.h"

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class AudioClip;
class AudioSource;
class ConfirmDialog;
class GameHelpManager;
class GameLocationInfo;
class IAPDialog;
class RectTransform;
class Transform;

// The root component of every screen: creation and first-frame steps, the back key, navigation over the
// context's stack of scene names behind a fade, confirm/alert/error boxes, the menu music and the help
// entry points.
class BaseUIScene : public BaseUI {
public:
    /// Size classes callers give confirm boxes; every box is 600 by 400.
    enum class ConfirmDialogSizes : int { Small = 0, Medium = 1, Large = 2 };

    /// True from the start of a faded change; navigation and the back key are ignored meanwhile.
    bool isInTransition = false;
    /// The confirm box the screen keeps; it blocks the back key while open.
    Ref<ConfirmDialog> baseConfirmDlg;
    /// The alert box shown, if any.
    Ref<ConfirmDialog> baseAlertDlg;
    /// The store dialog currently open, if any.
    Ref<IAPDialog> iapDlg;
    /// The confirm and alert box templates, loaded on first use and kept.
    Ref<GameObject> winConfirmPrefab;
    Ref<GameObject> winAlertPrefab;
    /// The store dialog's template, loaded on first use.
    Ref<GameObject> iapDialogPrefab;
    /// The screen's own sound-effect source.
    Ref<AudioSource> sfx;
    /// The screen's music (may be empty).
    std::shared_ptr<const AudioClip> SceneMusic;

    /// Whether the screen runs its own music (the menu music player is then stopped).
    virtual bool SceneMusicIsManaged() const { return false; }
    /// Volume of the screen's music.
    virtual float SceneMusicVolume() const { return 0.45f; }
    /// Width/height match of a canvas on screens of ratio 18:9 and wider.
    virtual float GetHighRatioScaler(const std::string& canvasName) const;
    /// The back key's action: back to the previous screen.
    virtual void ButtonBackClicked();
    /// Called by the store dialog after a purchase has been credited.
    virtual void MarketplaceDlg_OnMarketplaceItemPurchased() {}
    /// Plays "Sounds/Sfx/" + name on the screen's source when sound is on.
    virtual void PlaySfx(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- navigation ----
    /// Goes to a scene, behind the fade unless skipped, remembering this one when keep is set. Asked while
    /// another fade still runs, the change waits for it and then happens (a later request replaces a waiting
    /// one); it dies with this screen when that fade leaves it.
    void NavigateTo(const std::string& sceneName, bool keepCurrentScene, bool skipFade = false);
    /// Back to the scene on top of the stack; nothing with an empty stack.
    void NavigateBack();
    /// Back to a given scene behind the fade.
    void NavigateBack(const std::string& sceneName);
    /// Through the loading screen to the current slot's location.
    /// Highest graphics quality, for recording the bot's play.
    static void PrepareRecordMode();
    void NavigateToGameScene(bool keepCurrentScene, bool skipFade = false);
    /// The slot's location when it has a loadable scene; otherwise (logged) the location of the active task,
    /// else the base, which the slot then keeps in memory; null when none of them can be loaded.
    static std::shared_ptr<GameLocationInfo> GetLoadableGameScene();
    /// Removes the first occurrence of the name from the stack.
    void RemoveScenesFromStack(const std::string& sceneName);
    /// The active scene's name.
    std::string GetSceneName() const;

    // ---- dialog boxes ----
    /// A confirm box at the top level, not yet shown; kept (blocking the back key) when keep is set.
    ConfirmDialog* CreateConfirmDialog(const std::string& title, const std::string& body, ConfirmDialogSizes size,
                                       bool keep = false, bool yesNo = false);
    /// An alert box at the top level, not yet shown; it destroys itself when closed.
    ConfirmDialog* CreateAlertDialog(const std::string& title, const std::string& body, float width = 650,
                                     float height = 400);
    /// Creates an alert and shows it with its opening sound.
    void ShowAlertDialog(const std::string& title, const std::string& body, float width, float height);
    /// Creates an alert and shows it, with the opening sound only when asked.
    void ShowAlertDialog(const std::string& title, const std::string& body, float width, float height, bool playSound);
    /// Destroys a box: its whole canvas when that is a window canvas, else its own object.
    void DestroyDialog(Component* component);
    /// Destroys the kept confirm box.
    void DestroyConfirmDialog();
    /// Logs the exception as fatal and, unless logOnly, shows the standard error box.
    void HandleException(const std::exception& exception, const std::string& message = "", bool logOnly = false);
    /// The alert telling a purchase has completed.
    void ShowIAPTransactionCompletedMessage();

    // ---- store ----
    /// The store button's action: the store with this screen's purchase handler; errors go to the error box.
    void ButtonStoreClicked();
    /// Opens the store with this screen's MarketplaceDlg_OnMarketplaceItemPurchased as purchase handler.
    IAPDialog* OpenIAPDialog();
    /// Opens the store dialog under this screen; onPurchased runs after a pack has been credited. While a
    /// dialog is open, that one is returned and nothing else changes. Null after an error (shown).
    IAPDialog* OpenIAPDialog(std::function<void()> onPurchased);
    /// The store dialog has closed: it is destroyed and forgotten.
    void IapDlg_WindowClosed(IAPDialog& dialog);

    // ---- menu music ----
    void MusicStop();
    void MusicPause();
    void MusicResume();
    void MusicFadeOut(float seconds = 3);

    // ---- objects ----
    static void Activate(const std::vector<GameObject*>& objects);
    static void Deactivate(const std::vector<GameObject*>& objects);
    static void SetActive(bool active, const std::vector<GameObject*>& objects);
    using BaseUI::SetActive;

    // ---- notices and help ----
    /// Shows the progress-saved notice on its own canvas.
    void DisplayGameSavedNotification();
    /// The same after a delay (the request is cleared at once).
    Routine DisplayGameSavedNotificationDelayed(float seconds);
    /// Shows a help sequence once per code group (the first code decides).
    void CheckGameHelp(float delaySeconds, const std::vector<std::string>& helpCodes);
    /// Shows a help sequence without checking or recording the codes.
    void ShowGameHelp(const std::vector<std::string>& helpCodes);
    /// Highlights one element with an explanatory text after a delay.
    void ShowHighlightHelp(Ref<RectTransform> target, const std::string& text, bool dismissOnClick,
                           std::function<void()> dismissAction, float delay, bool pauseGame);
    /// The same for any transform (only a rect transform is highlighted), without pausing.
    void ShowHighlightHelp(Transform* target, const std::string& text, bool dismissOnClick,
                           std::function<void()> dismissAction, float delay);
    /// Destroys the help overlay under the screen, if any.
    void HideHelp();

protected:
    /// Whether the back key is left to other screens this frame, not even marked as handled.
    virtual bool IgnoresBackKey() const { return false; }
    /// Stops every timed routine under the screen's object (its own included), forgets every pausable one and
    /// stops the screen's tweens; each step ignores its own errors, so that leaving never stops half-way.
    void StopRoutinesAndTweens();
    /// Navigates back once no fade runs (a navigation asked during a fade would be refused).
    Routine NavigateBackWhenClear();

private:
    struct PendingNavigation {
        std::string sceneName;
        bool keepCurrentScene = false;
    };
    void StartPendingNavigation();
    std::optional<PendingNavigation> pendingNavigation_;
    void CheckScreenRatio();
    void InitMusicManager();
    void CheckInterstitials();
    void AlertDialog_ConfirmDialogClosed(ConfirmDialog& box, bool result);
    ConfirmDialog* InstantiateBox(Ref<GameObject>& prefab, const char* templatePath, const std::string& title,
                                  const std::string& body, float width, float height);
    GameHelpManager* FindOrCreateHelpManager();
    Routine ShowHelpPanel(float delay, std::vector<std::string> codes);
    Routine ShowHighlightRoutine(Ref<RectTransform> target, std::string text, bool dismissOnClick,
                                 std::function<void()> dismissAction, float delay, bool pauseGame);
};

}  // namespace kvl

// The store dialog keeps its screen and the screen its dialog: each header completes the other's type.
#include "services/store/IAPDialog.h"
