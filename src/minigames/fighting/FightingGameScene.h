#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "hud/windows/GamePauseWindow.h"
#include "scenes/audio/MusicController.h"
#include "scenes/audio/SoundsController.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl {

class Camera;
class ConfirmDialog;
class FightingBaseController;
class FightingEnemyController;
class FightingGameActionsPanel;
class FightingGameCharacterInfoPanel;
class FightingGameIntroCanvas;
class FightingHeroController;
class GameOverPanel;
class Hero;
class SettingsDialog;
class SimpleCameraController;

// The screen of a fight quest's fight task: one bout, side on along x, between the hero and a single opponent.
// A win records the task and returns to the game; a loss is a game over. It is a screen of its own, with no
// level, quest objects or location HUD.
class FightingGameScene : public BaseUIScene {
public:
    enum class GameStatuses : int { Normal = 0, GameOver = 1 };
    using PauseResults = GamePauseWindow::GamePausedDialogResults;

    /// The fighters' start at local x -3 and +3.
    static constexpr float kHeroStartX = -3;
    static constexpr float kEnemyStartX = 3;
    /// Seconds between the end of the bout and the game-over window or the task's completion.
    static constexpr float kEndDelay = 3.5f;

    static inline Ref<FightingGameScene> Instance;

    GameStatuses GameStatus = GameStatuses::Normal;
    Ref<FightingHeroController> heroController;
    Ref<FightingEnemyController> enemyController;
    std::shared_ptr<kvl::Hero> hero;
    Ref<FightingGameCharacterInfoPanel> heroInfoPanel;
    Ref<FightingGameCharacterInfoPanel> enemyInfoPanel;
    Ref<FightingGameActionsPanel> actionsPanel;
    Ref<FightingGameIntroCanvas> fightingCanvasIntro;
    Ref<GameOverPanel> gameOverPanel;
    Ref<GamePauseWindow> pauseDlg;
    Ref<SettingsDialog> settingsDlg;
    Ref<ConfirmDialog> confirmExitDlg;
    Ref<ConfirmDialog> confirmAbandonDlg;
    Ref<Camera> mainCamera;
    Ref<SimpleCameraController> cameraController;
    std::unique_ptr<SoundsController> sounds;
    Ref<MusicController> music;
    /// Resource paths of the background playlist.
    std::vector<std::string> DefaultMusicClips;
    /// Template paths of the weapon and shield mounted on both fighters (the shield may be empty).
    std::string WeaponPrefab;
    std::string ShieldPrefab;
    /// The reach of a punch beyond the two bodies.
    float WeaponSizeLength = 0.5f;
    /// Resource path of the hero fighter's state machine.
    std::string HeroAnimator;
    bool EnableTestQuest = false;
    std::string TestQuestId;
    int TestTaskNumber = 0;
    /// Jumps the slot to the scene's test quest (TestQuestId up to TestTaskNumber) when it is on.
    void LoadTestQuest();

    bool SceneMusicIsManaged() const override { return true; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void ButtonBackClicked() override;
    void PlaySfx(const std::string& name) override;
    /// The fight location of the scene.
    virtual std::string SceneLocationId() const = 0;
    /// Time scale 0 when paused, else 1.
    virtual void SetGameTimePaused(bool paused);

    /// A fighter's health has reached zero; only the first notice ends the bout.
    void NotifyCharacterDeath(FightingBaseController& fighter);
    void FightCompleted(bool isGameOver);
    void ShowGameOver(const std::string& message);
    void HandleGameComplete();
    /// Stops everything in the scene before it is left.
    void ExitGame(bool doNavigateBack, bool requestInterstitial);
    /// Hides the controls and the health bars and stops and disables both fighters.
    void DisableUserIteraction();
    void AbandonQuest();
    void ReloadGameScene();
    void ShowSettings();
    void SetGamePaused(bool paused);
    void PlaySfxDelayed(const std::string& name, float delay);
    /// Starts the bout at once, as the end of the count-down does.
    void AutoStart();
    /// The auto-play bot's bout: the intro hidden, a second's wait, then the opponent reported dead, which wins.
    Routine AutoModeWin();

    void ActionsPanel_PauseClicked();
    void FightingCanvasIntro_CountdownCompleted();
    void PauseDlg_GamePauseWindowClosed(GamePauseWindow& window, PauseResults result);
    void SettingsDlg_SettingsDialogClosed(bool result);
    void ConfirmExitDlg_ConfirmDialogClosed(ConfirmDialog& dialog, bool result);
    void ConfirmAbandonDlg_ConfirmDialogClosed(ConfirmDialog& dialog, bool result);
    void GameOverPanel_ExitGameClicked();
    void GameOverPanel_ReloadLastSaveClicked();
    void GameOverPanel_AbandonQuestClicked();

    void OnDestroy() override;

protected:
    bool IgnoresBackKey() const override;

private:
    void InitSceneObjects();
    void InitHero();
    void InitEnemy();
    void PlayBackgroundMusic();
    void ResumeGame();
    void MusicPauseLogged();
    void MusicResumeLogged();
    void MusicStopLogged();
    bool IsAnyWindowOpen() const;
    void OpenConfirmBox(Ref<ConfirmDialog>& slot, const std::string& textKey,
                        void (FightingGameScene::*handler)(ConfirmDialog&, bool));
    Routine PlayEndSounds(Ref<FightingBaseController> loser, Ref<FightingBaseController> winner);
    Routine ShowGameOverPanelDelayed(std::string message);
    Routine CompleteTaskDelayed();
    Routine PlaySfxAfter(std::string name, float delay);
};

}  // namespace kvl
