/*
 * Runs the common life of a screen: set-up in Awake and Start, then a per-frame check that first
 * starts a waiting navigation and afterwards handles the back key. Navigation pushes the current
 * scene name on the context's stack and hands the change to the fader; going back pops a name, and
 * a refused or failed change undoes its stack step. isInTransition links these paths, blocking
 * further navigation and the back key while a faded change is under way. Errors from most actions
 * end in HandleException, which logs them and can open an alert, while help and notice errors are
 * only logged.
 */
#include "scenes/framework/BaseUIScene.h"
#include "scenes/framework/UIBasics.h"

#include "core/context/ZTContext.h"
#include "core/device/HelpMessages.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/scene/GameScene.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/locations/LevelHelper.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/audio/MusicManager.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/GameHelpManager.h"
#include "scenes/dialogs/GameSaveNotificationPanel.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BaseUIScene);

float BaseUIScene::GetHighRatioScaler(const std::string&) const { return 0.9f; }

void BaseUIScene::ButtonBackClicked() { NavigateBack(); }

void BaseUIScene::PlaySfx(const std::string& name) { UIBasics::PlaySfx(sfx, name); }

void BaseUIScene::Awake() {
    // The time scale is global, so a pause left by the previous scene would otherwise carry over
    // into this one.
    Time::set_timeScale(1);
    auto& source = gameObject().AddComponent<AudioSource>();
    source.set_volume(1);
    source.loop = false;
    source.playOnAwake = false;
    source.spatialBlend = 0;
    // PlaySfx plays through this source, so it has to exist before the screen's first sound.
    sfx = &source;
    ZTContext::Initialize();
    InitAds();
}

void BaseUIScene::Start() {
    CheckScreenRatio();
    InitMusicManager();
    UIHelper::InitSceneUI();
    CheckInterstitials();
}

void BaseUIScene::CheckScreenRatio() {
    try {
        if (!ZTContext::IsScreen18_9()) return;
        // Only canvases leaning towards width matching are changed: with the default scaler a
        // value of 0 becomes 0.9, while 0.5 or 1 stays. Inactive children are included, so panels
        // opened later are already adjusted.
        for (CanvasScaler* scaler : gameObject().GetComponentsInChildren<CanvasScaler>(true))
            if (scaler->matchWidthOrHeight < 0.5f) scaler->matchWidthOrHeight = GetHighRatioScaler(scaler->name());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void BaseUIScene::InitMusicManager() {
    try {
        if (SceneMusicIsManaged()) {
            MusicStop();
            return;
        }
        // A screen without a clip leaves the menu music as it is, so a track already playing runs
        // on across the change of screen.
        if (!SceneMusic) return;
        if (MusicManager* music = MusicManager::Instance())
            music->PlayMusic(SceneMusic, SceneMusicVolume());
        else
            Debug::LogError("Music manager is NULL?!");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

void BaseUIScene::CheckInterstitials() {
    try {
        if (ZTContext::RequestStandardInterstitial) AdShowNonRewarded("video", 0);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, false, this);
    }
    // Cleared outside the try block, so one request leads to at most one attempt, even when
    // showing the ad throws.
    ZTContext::RequestStandardInterstitial = false;
}

void BaseUIScene::Update() {
    // Runs before the dialog checks, so an open box cannot hold back a waiting navigation. If it
    // starts a faded change, the isInTransition test below already sees it and the back key is
    // ignored in the same frame.
    StartPendingNavigation();
    if (baseConfirmDlg && baseConfirmDlg->IsOpen()) return;
    if (baseAlertDlg && baseAlertDlg->IsOpen()) return;
    if (iapDlg && iapDlg->IsOpen()) return;
    if (isInTransition) return;
    // With a shell loaded over a location, two screens run: the back key acts once.
    if (Input::GetKeyUp(KeyCode::Escape) && !IgnoresBackKey() && !ZTContext::IsEscKeyConsumed()) {
        // Marked as consumed before the action runs, so another screen updated later in the frame
        // finds the key taken.
        ZTContext::ConsumeEscKey();
        ButtonBackClicked();
    }
}

// ---- navigation ----

void BaseUIScene::NavigateTo(const std::string& sceneName, bool keepCurrentScene, bool skipFade) {
    // During this screen's own faded change a request is dropped; only a fade that this screen did
    // not start through navigation makes it wait.
    if (isInTransition) return;
    if (!skipFade && SceneFaderHelper::IsFading()) {
        // Dropping it would strand the player on a screen whose work is already saved (a new hero that never
        // reaches its intro): the change waits for the screen to clear.
        pendingNavigation_ = PendingNavigation{sceneName, keepCurrentScene};
        return;
    }
    // A request that goes ahead replaces one still waiting; otherwise the older one would start
    // later and override it.
    pendingNavigation_.reset();
    bool pushed = false;
    try {
        if (skipFade) {
            if (keepCurrentScene) {
                // The name is read from the active scene, so it must be pushed before the load can
                // change which scene that is.
                ZTContext::ScenesStack.Push(GetSceneName());
                pushed = true;
            }
            Time::set_timeScale(1);
            // A refused load is turned into an exception so that it shares the clean-up below: the
            // pushed name is removed and the error box appears. This path never sets
            // isInTransition.
            if (!SceneManager::LoadScene(sceneName, LoadSceneMode::Single))
                throw std::invalid_argument("Scene '" + sceneName + "' can't be loaded");
            return;
        }
        isInTransition = true;
        if (keepCurrentScene) {
            ZTContext::ScenesStack.Push(GetSceneName());
            pushed = true;
        }
        Time::set_timeScale(1);
        if (!SceneFaderHelper::Instance().LoadLevel(sceneName, false)) {
            // A fade still runs: the request is dropped as if never made.
            isInTransition = false;
            if (pushed) ZTContext::ScenesStack.Pop();
        }
    } catch (const std::exception& e) {
        // A failed load must not leave this screen's name on the stack, or Back would come here twice.
        isInTransition = false;
        // Pops only what this call pushed; without the flag, a failure with keepCurrentScene off
        // would remove an older screen's name.
        if (pushed) ZTContext::ScenesStack.Pop();
        HandleException(e);
    }
}

void BaseUIScene::StartPendingNavigation() {
    if (!pendingNavigation_ || isInTransition || SceneFaderHelper::IsFading()) return;
    // Moved into a local because NavigateTo takes the name by reference and resets
    // pendingNavigation_ itself, which would destroy the string while it is still in use.
    const PendingNavigation pending = std::move(*pendingNavigation_);
    pendingNavigation_.reset();
    NavigateTo(pending.sceneName, pending.keepCurrentScene, false);
}

void BaseUIScene::StopRoutinesAndTweens() {
    // Each step gets its own try block, so an exception from one, such as stopping the routines,
    // does not keep the next ones from running.
    auto ignoring = [](auto&& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    ignoring([&] {
        for (Behaviour* behaviour : gameObject().GetComponentsInChildren<Behaviour>(true)) behaviour->StopAllRoutines();
    });
    ignoring([&] {
        for (CoroutineBehavior* pausable : gameObject().GetComponentsInChildren<CoroutineBehavior>(true))
            pausable->Clear();
    });
    // Only this scene's tweens: the persistent fader of the scene change runs on and clears the screen.
    ignoring([&] {
        if (Scene* scene = gameObject().scene()) Tween::KillScene(*scene);
    });
}

Routine BaseUIScene::NavigateBackWhenClear() {
    while (SceneFaderHelper::IsFading()) co_await NextFrame{};
    NavigateBack();
}

void BaseUIScene::NavigateBack() {
    // Tested before the pop, so a call made during a transition leaves the stack untouched.
    if (isInTransition || ZTContext::ScenesStack.empty()) return;
    try {
        NavigateBack(ZTContext::ScenesStack.Pop());
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void BaseUIScene::NavigateBack(const std::string& sceneName) {
    if (isInTransition) return;
    try {
        isInTransition = true;
        Time::set_timeScale(1);
        // The fader refuses while another fade runs. The name then goes back on the stack: with
        // Menu and Map stacked, Back pops Map, and a refusal restores Menu and Map so that a later
        // Back still leads to Map.
        if (!SceneFaderHelper::Instance().LoadLevel(sceneName, true)) {
            ZTContext::ScenesStack.Push(sceneName);
            isInTransition = false;
        }
    } catch (const std::exception& e) {
        isInTransition = false;
        // An exception restores the name in the same way as a refusal, and the cleared flag lets
        // the player try again.
        ZTContext::ScenesStack.Push(sceneName);
        HandleException(e);
    }
}

namespace {

// Null for an empty id, for an id no location has, and for a location whose scene is not
// registered, so callers need a single test.
std::shared_ptr<GameLocationInfo> LoadableLocation(const std::string& locationId) {
    if (locationId.empty()) return nullptr;
    auto location = QuestsHelper::GetLocationById(locationId);
    return location && SceneRegistry::Contains(location->SceneName) ? location : nullptr;
}

}  // namespace

// A slot pointing at no location, or at one whose scene is gone, would otherwise never load a location again:
// the hero arrives where the story goes on, and the player's progress stays as it was.
std::shared_ptr<GameLocationInfo> BaseUIScene::GetLoadableGameScene() {
    // Tries three places in order: the slot's own location, the active task's location, then the
    // base. A slot whose location has lost its scene, with no active task, therefore ends at
    // UWORLD_BASE.
    const auto& slot = ZTContext::Slot;
    if (!slot) return nullptr;
    if (auto location = LoadableLocation(slot->LocationId)) return location;
    // A missing task or task info gives an empty id, which LoadableLocation turns into null, so
    // the search moves on to the base.
    const std::string taskLocation =
        slot->ActiveTask && slot->ActiveTask->Info ? slot->ActiveTask->Info->TaskLocationId : std::string();
    auto fallback = LoadableLocation(taskLocation);
    if (!fallback) fallback = LoadableLocation("UWORLD_BASE");
    Debug::LogError("The slot's location '" + slot->LocationId + "' has no loadable scene; the hero arrives at '" +
                    (fallback ? fallback->Id : std::string("nowhere")) + "'.");
    // The slot is corrected so that its location matches the scene about to load, and the next
    // call succeeds at the first test without logging again.
    if (fallback) slot->LocationId = fallback->Id;
    return fallback;
}

void BaseUIScene::NavigateToGameScene(bool keepCurrentScene, bool skipFade) {
    try {
        auto location = GetLoadableGameScene();
        if (!location) throw std::runtime_error("no current location to load");
        // NavigateTo passes on only a scene name, here that of the loading screen, so the real
        // destination and its environment travel in the context and must be set before the call.
        ZTContext::TmpGameScene = location->SceneName;
        ZTContext::TmpGameEnv = location->Environment;
    } catch (const std::exception& e) {
        HandleException(e);
        return;
    }
    NavigateTo("LoadingGameScene", keepCurrentScene, skipFade);
}

void BaseUIScene::RemoveScenesFromStack(const std::string& sceneName) {
    try {
        auto& stack = ZTContext::ScenesStack;
        // Searches from the bottom of the stack and removes a single entry: A, B, A becomes B, A
        // when A is removed. A name that is not there changes nothing.
        if (auto it = std::find(stack.begin(), stack.end(), sceneName); it != stack.end()) stack.erase(it);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Err:") + e.what());
    }
}

std::string BaseUIScene::GetSceneName() const { return SceneManager::GetActiveScene().name(); }

// ---- dialog boxes ----

ConfirmDialog* BaseUIScene::InstantiateBox(Ref<GameObject>& prefab, const char* templatePath, const std::string& title,
                                           const std::string& body, float width, float height) {
    // The prefab parameter refers to the caller's member, so a template loaded here stays cached
    // for the next box of that kind.
    if (!prefab) prefab = Resources::Load(templatePath);
    if (!prefab) throw std::runtime_error(std::string("no dialog template ") + templatePath);
    GameObject& copy = Instantiate(*prefab);
    auto* box = copy.GetComponentInChildren<ConfirmDialog>(true);
    if (!box) throw std::runtime_error(std::string("no confirm dialog in ") + templatePath);
    // Size and position are set only when the box sits on a rect transform; otherwise the
    // template's own layout remains.
    if (auto* rect = dynamic_cast<RectTransform*>(&box->transform())) {
        rect->set_localScale(Vector3::one);
        rect->set_localPosition(Vector3::zero);
        rect->set_sizeDelta({width, height});
    }
    box->SetTitle(title.empty() ? ZRes::GetString("stdDialogTitle") : title);
    box->SetBody(body);
    return box;
}

ConfirmDialog* BaseUIScene::CreateConfirmDialog(const std::string& title, const std::string& body, ConfirmDialogSizes,
                                                bool keep, bool yesNo) {
    ConfirmDialog* box = InstantiateBox(winConfirmPrefab, "UI/CanvasWindowConfirmAlt", title, body, 600, 400);
    // Only a kept box is known to Update and DestroyConfirmDialog. Without keep, the caller's
    // returned pointer is the only handle this class gives out, and the open box does not block
    // the back key.
    if (keep) baseConfirmDlg = box;
    box->SetYesNo(yesNo);
    return box;
}

ConfirmDialog* BaseUIScene::CreateAlertDialog(const std::string& title, const std::string& body, float width,
                                              float height) {
    ConfirmDialog* box = InstantiateBox(winAlertPrefab, "UI/CanvasWindowAlertAlt", title, body, width, height);
    baseAlertDlg = box;
    // Attached before the box is returned, so it is in place however the caller shows the box, and
    // closing destroys the box and clears baseAlertDlg.
    box->ConfirmDialogClosed +=
        [this](ConfirmDialog& closed, bool result) { AlertDialog_ConfirmDialogClosed(closed, result); };
    return box;
}

void BaseUIScene::ShowAlertDialog(const std::string& title, const std::string& body, float width, float height) {
    CreateAlertDialog(title, body, width, height)->Show(false);
}

void BaseUIScene::ShowAlertDialog(const std::string& title, const std::string& body, float width, float height,
                                  bool playSound) {
    CreateAlertDialog(title, body, width, height)->Show(false, playSound);
}

void BaseUIScene::AlertDialog_ConfirmDialogClosed(ConfirmDialog& box, bool) {
    DestroyDialog(&box);
    baseAlertDlg = nullptr;
}

void BaseUIScene::DestroyDialog(Component* component) {
    if (!component) return;
    try {
        component->gameObject().SetActive(false);
        Canvas* canvas = component->GetComponentInParent<Canvas>(true);
        const std::string name = canvas ? canvas->name() : std::string();
        // Tests for a name prefix, so a suffix on a copy does no harm. A canvas called
        // CanvasWindowAlertAlt goes as a whole, leaving no empty window behind, while a box inside
        // a screen's ordinary canvas takes only its own object away and the rest of that screen
        // stays.
        if (canvas && (name.rfind("CanvasWindow", 0) == 0 || name.rfind("Canvas_Window", 0) == 0))
            Destroy(canvas->gameObject());
        else
            Destroy(component->gameObject());
    } catch (const std::exception&) {
    }
}

void BaseUIScene::DestroyConfirmDialog() {
    if (!baseConfirmDlg) return;
    DestroyDialog(baseConfirmDlg.get());
    baseConfirmDlg = nullptr;
}

void BaseUIScene::HandleException(const std::exception& exception, const std::string& message, bool logOnly) {
    // Logged before anything else, so the error is recorded even if the alert cannot be built.
    LogHelper::LogException(exception, std::string_view(message), true, this);
    if (logOnly) return;
    // This method is mostly called from catch blocks, so a failure to show the alert, for instance
    // a missing template, is caught and logged instead of leaving the handler as a new exception.
    try {
        ShowAlertDialog(ZRes::GetString("stdErrorTitle"),
                        message.empty() ? ZRes::GetString("stdErrorMessage") : message, 700, 500, false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void BaseUIScene::ShowIAPTransactionCompletedMessage() {
    ShowAlertDialog(ZRes::GetString("stdDialogTitle"), ZRes::GetString("marketplaceIAPComplete"), 600, 450, false);
}

// ---- store ----

void BaseUIScene::ButtonStoreClicked() {
    try {
        OpenIAPDialog();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

IAPDialog* BaseUIScene::OpenIAPDialog() {
    // The handler can run long after this call, so it holds a Ref and tests it before calling the
    // screen, as does the WindowClosed handler of the other overload.
    Ref<BaseUIScene> self(this);
    return OpenIAPDialog([self] {
        if (self) self->MarketplaceDlg_OnMarketplaceItemPurchased();
    });
}

IAPDialog* BaseUIScene::OpenIAPDialog(std::function<void()> onPurchased) {
    // A second dialog would take the store from the first and leave two windows over the screen.
    if (iapDlg) return iapDlg.get();
    try {
        // Loaded once and kept; a failed load leaves the Ref empty, so the next opening tries
        // again.
        if (!iapDialogPrefab) iapDialogPrefab = Resources::Load("GameScene/UI/Canvas_WindowIAPConsumables");
        if (!iapDialogPrefab) throw std::runtime_error("no store dialog template");
        GameObject& copy = Instantiate(*iapDialogPrefab, &transform());
        // Named as in the template, so that its buttons' listeners find it under the screen.
        copy.set_name(iapDialogPrefab->name());
        IAPDialog* dialog = copy.GetComponentInChildren<IAPDialog>(true);
        if (!dialog) throw std::runtime_error("no store dialog in its template");
        iapDlg = dialog;
        Ref<BaseUIScene> self(this);
        dialog->WindowClosed += [self](IAPDialog& closed) {
            if (self) self->IapDlg_WindowClosed(closed);
        };
        // Both handlers are attached before Initialize and Show, so no event raised from there on
        // is missed. An empty callback is not added, since calling an empty std::function throws.
        if (onPurchased) dialog->OnMarketplaceItemPurchased += std::move(onPurchased);
        dialog->Initialize(this);
        dialog->Show();
        return iapDlg.get();
    } catch (const std::exception& e) {
        HandleException(e);
        return nullptr;
    }
}

void BaseUIScene::IapDlg_WindowClosed(IAPDialog&) {
    try {
        DestroyDialog(iapDlg.get());
    } catch (const std::exception&) {
    }
    // Forgetting the dialog lets OpenIAPDialog build a new one next time instead of returning this
    // one.
    iapDlg = nullptr;
}

// ---- menu music ----

void BaseUIScene::MusicStop() {
    // Like the other music calls here, this does nothing when there is no music manager.
    if (MusicManager* music = MusicManager::Instance()) music->StopMusic();
}

void BaseUIScene::MusicPause() {
    if (MusicManager* music = MusicManager::Instance()) music->PauseMusic();
}

void BaseUIScene::MusicResume() {
    if (MusicManager* music = MusicManager::Instance()) music->ResumeMusic();
}

void BaseUIScene::MusicFadeOut(float seconds) {
    if (MusicManager* music = MusicManager::Instance()) music->FadeOutMusic(seconds);
}

// ---- objects ----

void BaseUIScene::Activate(const std::vector<GameObject*>& objects) { SetActive(true, objects); }

void BaseUIScene::Deactivate(const std::vector<GameObject*>& objects) { SetActive(false, objects); }

void BaseUIScene::SetActive(bool active, const std::vector<GameObject*>& objects) {
    // Null entries are skipped, so a list may contain optional objects that a screen does not
    // have.
    for (GameObject* object : objects)
        if (object) object->SetActive(active);
}

// ---- notices and help ----

void BaseUIScene::DisplayGameSavedNotification() {
    // Cleared before the work starts, so a missing template or an error does not leave the request
    // standing.
    ZTContext::RequestShowProgressSaved = false;
    try {
        GameObject* prefab = Resources::Load("GameScene/UI/GameSaveNotificationPanel");
        if (!prefab) return;
        GameObject& canvasObject = GameObject::Create("CanvasSaveNotification", &transform());
        canvasObject.UseTransform<RectTransform>();
        auto& canvas = canvasObject.AddComponent<Canvas>();
        canvas.renderMode = RenderMode::ScreenSpaceOverlay;
        // A separate overlay canvas with order 500 draws above overlay canvases of lower order.
        canvas.set_sortingOrder(500);
        // With its raycaster disabled the canvas takes no clicks, so the controls underneath stay
        // usable while the notice shows.
        canvasObject.AddComponent<GraphicRaycaster>().set_enabled(false);
        GameObject& panel = Instantiate(*prefab, &canvasObject.transform(), false);
        if (auto* notice = panel.GetComponent<GameSaveNotificationPanel>()) notice->ShowAndDestroy();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

Routine BaseUIScene::DisplayGameSavedNotificationDelayed(float seconds) {
    // Cleared before the wait, so the flag does not ask for a second notice while this one is
    // pending.
    ZTContext::RequestShowProgressSaved = false;
    co_await WaitForSeconds{seconds};
    DisplayGameSavedNotification();
}

void BaseUIScene::CheckGameHelp(float delaySeconds, const std::vector<std::string>& helpCodes) {
    try {
        if (helpCodes.empty() || !ZTContext::HelpMsgs) return;
        auto& shown = ZTContext::HelpMsgs->DisplayedMessagesCodes;
        // Only the first code is looked up. For the codes a and b, an earlier display of b alone
        // does not stop the sequence, but an earlier display of a does.
        if (std::find(shown.begin(), shown.end(), helpCodes.front()) != shown.end()) return;
        StartRoutine(ShowHelpPanel(delaySeconds > 0 ? delaySeconds : 0.1f, helpCodes));
        // All codes are recorded as soon as the routine starts, not when the panel appears, so a
        // second call during the delay finds them and shows nothing.
        shown.insert(shown.end(), helpCodes.begin(), helpCodes.end());
        ZTContext::HelpMsgs->Save();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error showing help: ") + e.what());
    }
}

void BaseUIScene::ShowGameHelp(const std::vector<std::string>& helpCodes) {
    StartRoutine(ShowHelpPanel(0.1f, helpCodes));
}

GameHelpManager* BaseUIScene::FindOrCreateHelpManager() {
    // The search includes inactive objects, so a hidden overlay is reused instead of a second one
    // being created. This is also why callers activate the object before showing anything on it.
    if (auto* manager = GetComponentInChildren<GameHelpManager>(true)) return manager;
    GameObject* prefab = Resources::Load("GameScene/GameHelpManager");
    if (!prefab) throw std::runtime_error("no help overlay template");
    return Instantiate(*prefab, &transform(), false).GetComponent<GameHelpManager>();
}

// The codes are taken by value because the routine resumes after its caller has returned; a
// reference could then point to a destroyed list.
Routine BaseUIScene::ShowHelpPanel(float delay, std::vector<std::string> codes) {
    co_await WaitForSeconds{delay};
    try {
        GameHelpManager* manager = FindOrCreateHelpManager();
        if (!manager) throw std::runtime_error("no help overlay");
        manager->gameObject().SetActive(true);
        manager->Show(codes);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error showing help: ") + e.what());
    }
}

void BaseUIScene::ShowHighlightHelp(Ref<RectTransform> target, const std::string& text, bool dismissOnClick,
                                    std::function<void()> dismissAction, float delay, bool pauseGame) {
    try {
        StartRoutine(ShowHighlightRoutine(target, text, dismissOnClick, std::move(dismissAction), delay, pauseGame));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error showing help: ") + e.what());
    }
}

void BaseUIScene::ShowHighlightHelp(Transform* target, const std::string& text, bool dismissOnClick,
                                    std::function<void()> dismissAction, float delay) {
    // The cast gives null for a null target and for any transform that is not a rect transform;
    // the routine still runs and passes that null on to ShowHighlightUI.
    Ref<RectTransform> rect = dynamic_cast<RectTransform*>(target);
    ShowHighlightHelp(rect, text, dismissOnClick, std::move(dismissAction), delay, false);
}

Routine BaseUIScene::ShowHighlightRoutine(Ref<RectTransform> target, std::string text, bool dismissOnClick,
                                          std::function<void()> dismissAction, float delay, bool pauseGame) {
    co_await WaitForSeconds{delay};
    try {
        // Pausing comes after the wait, so the game keeps running through the delay. On screens
        // without a GameScene instance the request to pause has no effect.
        if (pauseGame && GameScene::Instance) GameScene::Instance->SetGamePaused(true, true);
        GameHelpManager* manager = FindOrCreateHelpManager();
        if (!manager) throw std::runtime_error("no help overlay");
        manager->gameObject().SetActive(true);
        manager->ShowHighlightUI(target.get(), text, dismissOnClick, std::move(dismissAction));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error showing help: ") + e.what());
    }
}

void BaseUIScene::HideHelp() {
    try {
        // Looks for an existing overlay instead of calling FindOrCreateHelpManager, which would
        // build one just to remove it.
        if (auto* manager = GetComponentInChildren<GameHelpManager>(true)) manager->Destroy();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error hiding help: ") + e.what());
    }
}

}  // namespace kvl
