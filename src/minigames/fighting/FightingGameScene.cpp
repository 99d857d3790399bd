/*
 * Runs one fight from set-up to exit. Awake finds or creates the camera, sounds, fighters, panels
 * and windows and ties their events to the scene; Start prepares the fighters and the music, and
 * the end of the count-down lets them act. A death reported to NotifyCharacterDeath leads through
 * FightCompleted either to the game-over window or to the completed task and back to the game
 * scene. GameStatus makes a fight end only once. A pause stops the global time scale, so the way
 * out of a window has to start it again.
 */
#include "minigames/fighting/FightingGameScene.h"

#include <exception>
#include <stdexcept>

#include "camera/modes/SimpleCameraController.h"
#include "characters/npc/CharPlaceholder.h"
#include "core/context/ZTContext.h"
#include "core/device/GameStats.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "hud/windows/GameOverPanel.h"
#include "minigames/fighting/FightingEnemyController.h"
#include "minigames/fighting/FightingGameActionsPanel.h"
#include "minigames/fighting/FightingGameCharacterInfoPanel.h"
#include "minigames/fighting/FightingGameIntroCanvas.h"
#include "minigames/fighting/FightingHeroController.h"
#include "minigames/fighting/FightingStatsHelper.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestStatus.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "services/dialogs/SettingsDialog.h"
#include "services/online/AnalyticsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_DESCRIBED_FIELDS(FightingGameScene, fields) {
    fields.Field("DefaultMusicClips", &FightingGameScene::DefaultMusicClips)
        .Field("WeaponPrefab", &FightingGameScene::WeaponPrefab)
        .Field("ShieldPrefab", &FightingGameScene::ShieldPrefab)
        .Field("WeaponSizeLength", &FightingGameScene::WeaponSizeLength)
        .Field("HeroAnimator", &FightingGameScene::HeroAnimator)
        .Field("EnableTestQuest", &FightingGameScene::EnableTestQuest)
        .Field("TestQuestId", &FightingGameScene::TestQuestId)
        .Field("TestTaskNumber", &FightingGameScene::TestTaskNumber);
}

namespace {

constexpr const char* kUI = "GameScene/UI";
constexpr const char* kFighting = "GameScene/Fighting";

// Runs one step of the exit procedure; a failing step must not keep the others from running.
template <typename F>
void Ignoring(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The quest id for the stats helpers; no active quest gives an empty one.
std::string ActiveQuestId() {
    auto quest = ZTContext::ActiveQuest();
    return quest ? quest->QuestId : std::string();
}

template <typename T>
T* FindUnder(GameObject& root) {
    return root.GetComponentInChildren<T>(true);
}

}  // namespace

// ---- creation ----

void FightingGameScene::Awake() {
    BaseUIScene::Awake();
    Instance = this;
    // A developer's fight scene may jump the slot to its fight before the fighters are made from the task.
    LoadTestQuest();
    InitSceneObjects();
    // Only from here on can a death end the fight, as NotifyCharacterDeath ignores any other
    // status.
    GameStatus = GameStatuses::Normal;
}

void FightingGameScene::LoadTestQuest() {
    if (!EnableTestQuest || TestQuestId.empty()) return;
    try {
        // Starts the quest and completes its tasks up to the given number. A std::exception is
        // logged and the set-up goes on.
        ZTContext::BeginPrimaryQuest(TestQuestId);
        ZTContext::CompleteActiveTasksUntil(TestTaskNumber);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error loading the test quest", this);
    }
}

// The hero, the panels and the windows are searched for under the scene's root first and created
// from a template only if absent, so a scene can bring its own. What can be neither found nor
// created stays null, which is why the later code tests before use.
void FightingGameScene::InitSceneObjects() {
    GameObject& root = gameObject();
    Transform* self = &transform();
    // 1. Time runs.
    Time::set_timeScale(1);
    // 2. The camera.
    mainCamera = Camera::main();
    if (!mainCamera) mainCamera = FindUnder<Camera>(root);
    if (mainCamera) {
        cameraController = mainCamera->gameObject().GetComponent<SimpleCameraController>();
        if (!cameraController) cameraController = &mainCamera->gameObject().AddComponent<SimpleCameraController>();
    }
    // 3. Sounds and music.
    sounds = std::make_unique<SoundsController>(root);
    // The music object is placed beside the scene object, under the same parent, and not below it.
    GameObject& musicObject = GameObject::Create("GameMusic", transform().parent());
    music = &musicObject.AddComponent<MusicController>();
    music->InitVolume(SceneMusicVolume());
    // 4. Placeholders are not drawn.
    Ignoring([&] {
        for (CharPlaceholder* placeholder : root.GetComponentsInChildren<CharPlaceholder>(true))
            CharPlaceholder::HideMarker(placeholder->Placeholder);
    });
    // 5. The hero's fighter at its spot.
    CharPlaceholder* heroPlaceholder = SceneObjectExtensions::FindByName<CharPlaceholder>(&root, "Hero", true);
    heroController = FindUnder<FightingHeroController>(root);
    if (heroController) {
        if (heroPlaceholder) Destroy(heroPlaceholder->gameObject());
    } else {
        // The placeholder's position and rotation are copied before it is destroyed. Without a
        // placeholder the fighter is created at the origin with no turn, and an error is logged.
        Vector3 position = Vector3::zero;
        Quaternion rotation = Quaternion::identity;
        if (heroPlaceholder) {
            position = heroPlaceholder->transform().position();
            rotation = heroPlaceholder->transform().rotation();
            // Frees the name "Hero" for the fighter created below, as the destroyed object may
            // linger until the end of the frame.
            heroPlaceholder->gameObject().set_name("HeroPlaceholder");
            Destroy(heroPlaceholder->gameObject());
        } else {
            Debug::LogError("HeroPlaceholder is MISSING!");
        }
        heroController =
            LevelPrefabs::CreateInstance<FightingHeroController>("Fighting", "HeroFight", self, position, rotation);
        if (heroController)
            heroController->gameObject().set_name("Hero");
        else
            Debug::LogError("The hero fighter template \"Fighting/HeroFight\" is missing.");
    }
    // 6. The opponent placed in the scene.
    enemyController = FindUnder<FightingEnemyController>(root);
    // A missing opponent does not stop the set-up; Start and Update test for it.
    if (!enemyController) Debug::LogError("Enemy Controller is MISSING!");
    // 7. Each fights the other.
    if (heroController) heroController->TargetController = enemyController.get();
    // A missing hero gives the opponent a null target, and DecisionStep then returns without
    // deciding.
    if (enemyController) enemyController->TargetController = heroController.get();
    // 8. The health bars.
    for (FightingGameCharacterInfoPanel* panel : root.GetComponentsInChildren<FightingGameCharacterInfoPanel>(true)) {
        // The first panel found for each side is used and any further one ignored.
        if (!panel->IsEnemy && !heroInfoPanel) heroInfoPanel = panel;
        if (panel->IsEnemy && !enemyInfoPanel) enemyInfoPanel = panel;
    }
    if (!heroInfoPanel)
        heroInfoPanel = LevelPrefabs::CreateUIInstance<FightingGameCharacterInfoPanel>(
            kFighting, "GameFightingHeroInfoPanel", self, 10, "CanvasHeroInfo", true);
    if (!enemyInfoPanel)
        enemyInfoPanel = LevelPrefabs::CreateUIInstance<FightingGameCharacterInfoPanel>(
            kFighting, "GameFightingEnemyInfoPanel", self, 10, "CanvasEnemyInfo", true);
    // The handlers below capture this Ref and test it, so an event that comes after the scene is
    // gone does nothing; a captured plain pointer would dangle.
    Ref<FightingGameScene> scene(this);
    // 9. The controls.
    actionsPanel = FindUnder<FightingGameActionsPanel>(root);
    if (!actionsPanel)
        actionsPanel = LevelPrefabs::CreateInstance<FightingGameActionsPanel>("GameScene", "FIGHT_CONTROLS", self);
    if (actionsPanel)
        actionsPanel->PauseClicked += [scene] {
            if (scene) scene->ActionsPanel_PauseClicked();
        };
    // 10. The count-down.
    fightingCanvasIntro = FindUnder<FightingGameIntroCanvas>(root);
    if (!fightingCanvasIntro)
        fightingCanvasIntro =
            LevelPrefabs::CreateInstance<FightingGameIntroCanvas>(kFighting, "FightingCanvasIntro", self);
    if (fightingCanvasIntro) {
        fightingCanvasIntro->gameObject().SetActive(true);
        fightingCanvasIntro->CountdownCompleted += [scene] {
            if (scene) scene->FightingCanvasIntro_CountdownCompleted();
        };
    }
    // 11. The game-over window, closed.
    gameOverPanel = FindUnder<GameOverPanel>(root);
    if (!gameOverPanel) gameOverPanel = LevelPrefabs::CreateInstance<GameOverPanel>(kUI, "Canvas_GameOver", self);
    if (gameOverPanel) {
        gameOverPanel->gameObject().SetActive(true);
        gameOverPanel->ExitGameClicked += [scene] {
            if (scene) scene->GameOverPanel_ExitGameClicked();
        };
        gameOverPanel->ReloadLastSaveClicked += [scene] {
            if (scene) scene->GameOverPanel_ReloadLastSaveClicked();
        };
        gameOverPanel->AbandonQuestClicked += [scene] {
            if (scene) scene->GameOverPanel_AbandonQuestClicked();
        };
    }
    // 12. The pause window.
    pauseDlg = FindUnder<GamePauseWindow>(root);
    if (!pauseDlg) pauseDlg = LevelPrefabs::CreateUIInstance<GamePauseWindow>(kUI, self, 999, "CanvasPauseDlg", false);
    if (pauseDlg)
        pauseDlg->GamePauseWindowClosed += [scene](GamePauseWindow& window, PauseResults result) {
            if (scene) scene->PauseDlg_GamePauseWindowClosed(window, result);
        };
    // 13. The settings window.
    settingsDlg = FindUnder<SettingsDialog>(root);
    if (!settingsDlg)
        settingsDlg = LevelPrefabs::CreateUIInstance<SettingsDialog>(kUI, self, 800, "CanvasSettingsDlg", false);
    if (settingsDlg)
        settingsDlg->SettingsDialogClosed += [scene](bool result) {
            if (scene) scene->SettingsDlg_SettingsDialogClosed(result);
        };
}

void FightingGameScene::Start() {
    BaseUIScene::Start();
    InitHero();
    // Without an opponent there is no fight to set up; the hero, pause and exit still work.
    if (enemyController) InitEnemy();
    if (ZTContext::RequestShowProgressSaved) DisplayGameSavedNotification();
    PlayBackgroundMusic();
}

void FightingGameScene::InitHero() {
    hero = ZTContext::Hero();
    if (!heroController || !hero) return;
    std::shared_ptr<const RuntimeAnimatorController> animator;
    // If the scene names no animator, the pointer stays null and is passed on like that.
    if (!HeroAnimator.empty()) animator = Resources::Load<AnimatorController>(HeroAnimator);
    heroController->InitHero(hero, animator);
    heroController->InitWeapon(WeaponPrefab, WeaponSizeLength, ShieldPrefab);
    // Comes after the weapon and before InitForNewGame, so the figures set for the active quest
    // are in place when the fighter is made ready. InitEnemy keeps the same order.
    FightingStatsHelper::InitHero(ActiveQuestId(), *heroController);
    heroController->InitForNewGame();
    // Only x is replaced, relative to the parent; height and depth stay as they were placed.
    Vector3 at = heroController->transform().localPosition();
    at.x = kHeroStartX;
    heroController->transform().set_localPosition(at);
    // The panel's Update does nothing before this, so the bar is first drawn with the finished
    // figures.
    if (heroInfoPanel) heroInfoPanel->character = heroController.get();
}

// Start calls this only when there is an opponent, so the pointer is used without a test.
void FightingGameScene::InitEnemy() {
    enemyController->InitEnemy();
    enemyController->InitWeapon(WeaponPrefab, WeaponSizeLength, ShieldPrefab);
    FightingStatsHelper::InitEnemy(ActiveQuestId(), *enemyController);
    enemyController->InitForNewGame();
    Vector3 at = enemyController->transform().localPosition();
    at.x = kEnemyStartX;
    enemyController->transform().set_localPosition(at);
    if (enemyInfoPanel) enemyInfoPanel->character = enemyController.get();
}

void FightingGameScene::PlayBackgroundMusic() {
    try {
        std::vector<std::shared_ptr<const AudioClip>> clips;
        // A path that gives no clip is left out and the others still play; if none is left, a log
        // line is written and the fight goes on without music.
        for (const std::string& path : DefaultMusicClips)
            if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(std::move(clip));
        if (clips.empty()) {
            LogHelper::LogDebug("ATTENTION! DefaultMusicClips is empty for the scene.");
            return;
        }
        if (music) music->PlayBackgroundMusic(clips);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("=== Error set current music: ") + e.what());
    }
}

// ---- each frame ----

void FightingGameScene::Update() {
    BaseUIScene::Update();
    // The camera follows the midpoint of the fighters along x: with them at -1 and 3 it stands at
    // 1. Height and depth are kept, so it moves sideways without zooming. With either fighter
    // missing it stays put.
    if (!mainCamera || !heroController || !enemyController) return;
    Vector3 at = mainCamera->transform().position();
    at.x = (heroController->transform().position().x + enemyController->transform().position().x) / 2;
    mainCamera->transform().set_position(at);
}

bool FightingGameScene::IsAnyWindowOpen() const {
    // A generic lambda, because the windows are of different types; a null one counts as closed.
    auto open = [](const auto& window) { return window && window->IsOpen(); };
    return open(pauseDlg) || open(settingsDlg) || open(confirmExitDlg) || open(confirmAbandonDlg);
}

bool FightingGameScene::IgnoresBackKey() const { return gameOverPanel && gameOverPanel->IsOpen(); }

void FightingGameScene::ButtonBackClicked() {
    // An open window, the game-over window included, keeps the back key from opening the pause
    // window over it.
    if (IgnoresBackKey() || IsAnyWindowOpen()) return;
    // GameOver is also the status after a win, so the back key does not pause while the end of the
    // bout plays out.
    if (GameStatus != GameStatuses::GameOver) ActionsPanel_PauseClicked();
}

// ---- the bout ----

void FightingGameScene::FightingCanvasIntro_CountdownCompleted() {
    // The count-down and either fighter may be missing, so each is tested by itself; whoever is
    // there starts to act.
    if (fightingCanvasIntro) fightingCanvasIntro->gameObject().SetActive(false);
    if (heroController) heroController->Activate();
    if (enemyController) enemyController->Activate();
}

// Starts the bout through the same step as the count-down, without waiting for it.
void FightingGameScene::AutoStart() { FightingCanvasIntro_CountdownCompleted(); }

Routine FightingGameScene::AutoModeWin() {
    // Takes the count-down off the screen, waits a second and reports the opponent's death, so the
    // win runs through the same steps as one that was fought for.
    if (fightingCanvasIntro) fightingCanvasIntro->gameObject().SetActive(false);
    co_await WaitForSeconds{1.0f};
    // The opponent may be gone with the scene by now; then there is nothing left to win.
    if (enemyController) NotifyCharacterDeath(*enemyController);
}

void FightingGameScene::NotifyCharacterDeath(FightingBaseController& fighter) {
    // If both fighters fall at nearly the same time, the first report decides: FightCompleted
    // changes the status at once, and the second report ends here.
    if (GameStatus != GameStatuses::Normal) return;
    // A dead hero means game over, a dead opponent a win.
    FightCompleted(fighter.IsHero());
}

void FightingGameScene::FightCompleted(bool isGameOver) {
    try {
        // Set before everything else, so a death reported during the steps below no longer counts.
        GameStatus = GameStatuses::GameOver;
        Ref<FightingBaseController> heroFighter(heroController.get());
        Ref<FightingBaseController> enemyFighter(enemyController.get());
        Ref<FightingBaseController> loser = isGameOver ? heroFighter : enemyFighter;
        Ref<FightingBaseController> winner = isGameOver ? enemyFighter : heroFighter;
        if (loser) loser->animatorSetTrigger("DeathTrigger");
        if (winner) winner->animatorSetTrigger("WinTrigger");
        DisableUserIteraction();
        if (isGameOver)
            ShowGameOver(ZRes::GetString("gameFightGameOver"));
        else
            HandleGameComplete();
        // Has to come last: both branches above call ExitGame, which stops the scene's routines
        // and would end this one as well.
        StartRoutine(PlayEndSounds(loser, winner));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

Routine FightingGameScene::PlayEndSounds(Ref<FightingBaseController> loser, Ref<FightingBaseController> winner) {
    // The fighters come in as Refs by value, because the routine outlives its caller and either
    // may be gone after the wait.
    if (loser) loser->PlayDeathSfx();
    co_await WaitForSeconds{1};
    if (winner) winner->PlayWinSfx();
}

void FightingGameScene::ShowGameOver(const std::string& message) {
    // Without navigation, ExitGame just silences the music, takes away control and stops the
    // running routines. It therefore has to come before the StartRoutine below, which it would
    // otherwise cancel.
    ExitGame(false, false);
    ZTContext::ResetOnGameOver();
    if (ZTContext::Stats) ZTContext::Stats->StoreHeroDeath();
    AnalyticsHelper::LogGameOver();
    StartRoutine(ShowGameOverPanelDelayed(message));
}

Routine FightingGameScene::ShowGameOverPanelDelayed(std::string message) {
    // The wait comes before the time is stopped, since one counted in game time would not end at a
    // time scale of 0. The message is a copy, as the caller's string may be gone by then.
    co_await WaitForSeconds{kEndDelay};
    SetGameTimePaused(true);
    MusicPauseLogged();
    PlaySfx("Game/GameOver");
    if (gameOverPanel) gameOverPanel->ShowGameOver(message, false);
}

void FightingGameScene::HandleGameComplete() {
    // Must precede the new routine for the same reason as in ShowGameOver: it stops the ones
    // already running.
    ExitGame(false, false);
    StartRoutine(CompleteTaskDelayed());
}

Routine FightingGameScene::CompleteTaskDelayed() {
    co_await WaitForSeconds{kEndDelay};
    try {
        // The location being left and the finished task are recorded before the scene changes. If
        // either step throws a std::exception, the navigation is skipped and HandleException takes
        // over.
        ZTContext::MovingFromLocationId = SceneLocationId();
        ZTContext::ActiveTaskCompleted(nullptr);
        // This stops every routine of the scene, this one included; the rest of this step still runs.
        ExitGame(false, false);
        NavigateToGameScene(false, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// ---- leaving ----

void FightingGameScene::ExitGame(bool doNavigateBack, bool requestInterstitial) {
    try {
        MusicStopLogged();
        DisableUserIteraction();
        // Runs before the routine below is started; in the other order the way back would be
        // stopped with the rest.
        StopRoutinesAndTweens();
        // Only leaves a request in the context; nothing is shown from here.
        if (requestInterstitial) ZTContext::RequestStandardInterstitial = true;
        if (doNavigateBack) StartRoutine(NavigateBackWhenClear());
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void FightingGameScene::DisableUserIteraction() {
    // Repeating the whole method sets the same states again, as happens at the end of a bout:
    // FightCompleted calls it directly and then once more through ExitGame.
    if (actionsPanel) actionsPanel->SetControlsEnabled(false);
    // The casts give the list a single element type, as the two controllers are different classes.
    for (FightingBaseController* fighter : {static_cast<FightingBaseController*>(heroController.get()),
                                            static_cast<FightingBaseController*>(enemyController.get())}) {
        if (!fighter) continue;
        // Movement is ended before the fighter is disabled, because a disabled component no longer
        // gets its Update.
        fighter->StopMoving();
        fighter->set_enabled(false);
    }
    if (heroInfoPanel) heroInfoPanel->gameObject().SetActive(false);
    if (enemyInfoPanel) enemyInfoPanel->gameObject().SetActive(false);
}

void FightingGameScene::AbandonQuest() {
    try {
        // Only a side quest can be given up; in any other quest the call changes nothing and the
        // scene stays.
        if (!ZTContext::IsPlayingSideQuest()) return;
        ZTContext::AbandonSideQuest(false);
        ExitGame(false, false);
        NavigateToGameScene(false, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void FightingGameScene::ReloadGameScene() {
    // Leaves for the game scene without marking the task as completed, unlike CompleteTaskDelayed.
    ExitGame(false, false);
    NavigateToGameScene(false, false);
}

// ---- pause and windows ----

void FightingGameScene::ActionsPanel_PauseClicked() {
    try {
        // Throwing sends a missing window down the same path as one that fails to open: the
        // handler below resumes time and music, so the fight does not stay frozen.
        if (!pauseDlg) throw std::runtime_error("the fight has no pause window");
        SetGameTimePaused(true);
        MusicPauseLogged();
        pauseDlg->gameObject().SetActive(true);
        // Wipes the choice from an earlier pause before the window is shown again.
        pauseDlg->DialogResult = PauseResults::None;
        pauseDlg->Show();
    } catch (const std::exception& e) {
        HandleException(e);
        ResumeGame();
    }
}

void FightingGameScene::PauseDlg_GamePauseWindowClosed(GamePauseWindow&, PauseResults result) {
    try {
        // The three named results hand over to another window and return with the time still
        // stopped; that window's close handler goes on from there. Other results, and a
        // std::exception from a case, reach ResumeGame at the end.
        switch (result) {
            case PauseResults::ExitGame:
                OpenConfirmBox(confirmExitDlg, "gameExitConfirm",
                               &FightingGameScene::ConfirmExitDlg_ConfirmDialogClosed);
                return;
            case PauseResults::Settings:
                ShowSettings();
                return;
            case PauseResults::AbandonQuest:
                OpenConfirmBox(confirmAbandonDlg, "gameFightGiveUp",
                               &FightingGameScene::ConfirmAbandonDlg_ConfirmDialogClosed);
                return;
            default:
                // The fight has no restart: it simply resumes.
                break;
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    ResumeGame();
}

void FightingGameScene::OpenConfirmBox(Ref<ConfirmDialog>& slot, const std::string& textKey,
                                       void (FightingGameScene::*handler)(ConfirmDialog&, bool)) {
    // A filled slot means that box is still in use, so no second one is made. The close handlers
    // empty the slot again.
    if (slot) return;
    ConfirmDialog* box = CreateConfirmDialog("", ZRes::GetString(textKey), ConfirmDialogSizes::Medium, false, true);
    // The throw is caught in PauseDlg_GamePauseWindowClosed, which then resumes the fight.
    if (!box) throw std::runtime_error("the confirm box cannot be created");
    slot = box;
    // The member pointer lets the exit and the give-up question share this code; the box passes
    // itself along so that the handler can destroy it.
    box->ConfirmDialogClosed += [scene = Ref<FightingGameScene>(this), handler](ConfirmDialog& closed, bool yes) {
        if (scene) (scene.get()->*handler)(closed, yes);
    };
    box->Show();
}

void FightingGameScene::ShowSettings() {
    // When called from the pause window's handler, this throw ends in ResumeGame too.
    if (!settingsDlg) throw std::runtime_error("the fight has no settings window");
    settingsDlg->gameObject().SetActive(true);
    settingsDlg->Show();
}

// Whatever the result, the fight goes on at once; the pause window does not come back.
void FightingGameScene::SettingsDlg_SettingsDialogClosed(bool) { ResumeGame(); }

void FightingGameScene::ConfirmExitDlg_ConfirmDialogClosed(ConfirmDialog& dialog, bool result) {
    if (result)
        ExitGame(true, true);
    else
        ResumeGame();
    // The slot is emptied before the box is destroyed, so that OpenConfirmBox can create a new one
    // next time.
    confirmExitDlg = nullptr;
    DestroyDialog(&dialog);
}

void FightingGameScene::ConfirmAbandonDlg_ConfirmDialogClosed(ConfirmDialog& dialog, bool result) {
    if (result) AbandonQuest();
    // AbandonQuest returns without leaving when no side quest is being played, and this call then
    // sets the fight going again.
    ResumeGame();
    confirmAbandonDlg = nullptr;
    DestroyDialog(&dialog);
}

// Leaves in the same way as a confirmed exit from the pause window, with the interstitial
// requested.
void FightingGameScene::GameOverPanel_ExitGameClicked() { ExitGame(true, true); }

void FightingGameScene::GameOverPanel_ReloadLastSaveClicked() {
    try {
        // Takes the same steps as ReloadGameScene, but hands a std::exception to HandleException.
        ExitGame(false, false);
        NavigateToGameScene(false, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void FightingGameScene::GameOverPanel_AbandonQuestClicked() { AbandonQuest(); }

// ---- time, sound and music ----

void FightingGameScene::SetGameTimePaused(bool paused) { Time::set_timeScale(paused ? 0.0f : 1.0f); }

void FightingGameScene::SetGamePaused(bool paused) {
    // Changes the time alone; the music is handled separately below, as it is a controller of its
    // own.
    SetGameTimePaused(paused);
    if (paused)
        MusicPauseLogged();
    else
        MusicResumeLogged();
}

void FightingGameScene::ResumeGame() {
    // Time is started before the music, so the fight runs again even if the music cannot be
    // resumed.
    SetGameTimePaused(false);
    MusicResumeLogged();
}

void FightingGameScene::PlaySfx(const std::string& name) {
    // A failing or missing sound is passed over without a log line, so callers need no check of
    // their own.
    Ignoring([&] {
        if (sounds) sounds->PlaySfx(name);
    });
}

void FightingGameScene::PlaySfxDelayed(const std::string& name, float delay) {
    // The sound is lost if ExitGame runs before the delay is over, since that stops the scene's
    // routines.
    StartRoutine(PlaySfxAfter(name, delay));
}

Routine FightingGameScene::PlaySfxAfter(std::string name, float delay) {
    // The name was taken by value, because the caller's string may be gone when the wait ends.
    co_await WaitForSeconds{delay};
    PlaySfx(name);
}

void FightingGameScene::MusicPauseLogged() {
    // Trouble with the music is logged and kept here, so the caller can still open its window.
    try {
        if (music) music->Pause();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

void FightingGameScene::MusicResumeLogged() {
    try {
        if (music) music->Resume();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

void FightingGameScene::MusicStopLogged() {
    // ExitGame calls this first, and a std::exception let through would skip its remaining steps.
    try {
        if (music) music->Stop();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
}

void FightingGameScene::OnDestroy() {
    // Another fight scene may have become the current one by now, and its entry must stay.
    if (Instance.get() == this) Instance = nullptr;
    // The time scale is global: a fight left while paused, as it is behind the game-over window,
    // would otherwise hand a scale of 0 to the next scene.
    Time::set_timeScale(1);
    ZTHelper::CleanupMemory();
}

}  // namespace kvl
