#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "camera/controller/KVCameraController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/CharactersManager.h"
#include "characters/population/GuardsManager.h"
#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/windows/UIWindowManager.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestTaskController.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/alerts/AutoReturnToBasePanel.h"
#include "hud/alerts/AutoReturnToRealWorldPanel.h"
#include "hud/alerts/DamageHudCanvas.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/KVLNavigationCanvas.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "hud/navigation/WorldMapWindow.h"
#include "hud/panels/FacebookRewardPanel.h"
#include "hud/panels/GameActiveTaskInfoPanel.h"
#include "hud/panels/GameCharacterInfoPanel.h"
#include "hud/panels/GameEnemyInfoPanel.h"
#include "hud/panels/GameLevelUpPanel.h"
#include "hud/panels/GameLocationPanel.h"
#include "hud/panels/VideoRewardPanel.h"
#include "hud/windows/GameEnvironmentSelectionWindow.h"
#include "hud/windows/GameInventoryWindow.h"
#include "hud/windows/GameOverPanel.h"
#include "hud/windows/GamePauseWindow.h"
#include "hud/windows/GameQuestCompleted.h"
#include "minigames/chases/VehicleChaseQuestEngine.h"
#include "minigames/chases/VehicleEscapeQuestEngine.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "rules/characters/Hero.h"
#include "rules/combat/CombatHandlerResult.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/locations/LocationCharsInfo.h"
#include "scenes/audio/MusicController.h"
#include "scenes/audio/SoundsController.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "services/dialogs/SettingsDialog.h"
#include "vehicles/boats/HeroBoatController.h"
#include "vehicles/body/GroundMaterialManager.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/traffic/TrafficSystem.h"
#include "world/level/PoolManager.h"
#include "world/places/GameLocation.h"
#include "world/places/GameMercenaryBoard.h"
#include "world/places/GameTeleport.h"
#include "world/places/SaveCheckpoint.h"

namespace kvl {

class AudioClip;
class BreakableObject;
class Camera;
class Cutscene;
struct CutsceneEventArgs;
class DialoguesEngine;
class QuestDialogueAnswer;
class CharBaseController;
class DestroyableObject;
class GameFocusOnObject;
class PickableObject;
class SoulDropController;
class GameCardSpell;
class GameCardItem;
class GameEnvironmentInfo;
class GameObject;
class ProjectilePhysicsController;
class BaseVehicleController;
class BoatVisualController;
class BoatDockController;
class CharPlaceholder;
class GameCardSpellEffect;
class GameCardSpellParticle;
class TrapController;
class NpcMerchantController;
class NpcRescuableController;
class AutoModeHeroController;

// The in-game scene of one location: its services, HUD and camera, the hero's entry, the frame loop gated by
// the game status, pausing and the back key. Locations tune it only through the scene constants and the
// handlers below.
class GameScene : public BaseUIScene {
public:
    enum class GameStatuses : int { Normal = 0, GameOver = 1, Transition = 2 };

    // One quest of the developers' record mode.
    struct RecordModeQuest {
        std::string QuestId;
        int ActNum = 0;
        int TaskNum = 0;
        RecordModeQuest() = default;
        RecordModeQuest(int actNum, std::string questId, int taskNum)
            : QuestId(std::move(questId)), ActNum(actNum), TaskNum(taskNum) {}
    };

    // What the auto-play bot is doing.
    enum class AutoModesStatuses : int {
        None = 0,
        GameOver = 1,
        Wait = 2,
        Idle = 3,
        TaskTrigger = 4,
        TaskActivate = 5,
        TaskPickables = 6,
        TaskDestroyables = 7,
        TaskRescuables = 8,
        TaskLocation = 9,
        TaskClearArea = 10,
        TaskTeleport = 11,
        Attacking = 12,
        Fallback = 13,
        GoingToBreakables = 14,
        GoingToSideQuest = 15,
        GoingToSideLocation = 16,
    };

    /// The scene of the current location, or null outside one (also once the scene is gone).
    static inline Ref<GameScene> Instance;

    GameStatuses GameStatus = GameStatuses::Normal;
    ZTConsts::GameControlModes ControlsMode = ZTConsts::GameControlModes::Character;
    Ref<GameCharacterInfoPanel> heroInfoPanel;
    Ref<GameEnemyInfoPanel> enemyInfoPanel;
    Ref<KVCameraController> gameCamera;
    std::shared_ptr<Hero> hero;
    Ref<HeroController> heroController;
    Ref<HeroVehicleController> heroVehicle;
    Ref<HeroBoatController> heroBoat;
    Ref<HeroHorseController> heroHorseController;
    std::vector<Ref<AllyController>> allyControllers;
    bool IsInputEnabled = false;
    std::shared_ptr<LevelCharacter> currentEnemy;
    Ref<EnemyController> currentEnemyController;
    Ref<TrafficSystem> Traffic;
    Ref<CharactersManager> CharsManager;
    Ref<GuardsManager> GuardsManager;
    Ref<GroundMaterialManager> groundMaterialManager;
    Ref<GameTeleport> gameTeleport;
    Ref<GameMercenaryBoard> gameMercenaryBoard;
    std::vector<Ref<SaveCheckpoint>> saveCheckpoints;  // ids by their order in the scene
    std::vector<Ref<GameLocation>> locations;
    Ref<GameLocation> envPortalLocation;
    Ref<VehicleChaseQuestEngine> chaseQuestEngine;
    Ref<VehicleEscapeQuestEngine> escapeQuestEngine;
    std::unique_ptr<SoundsController> sounds;
    Ref<MusicController> music;
    Ref<PoolManager> Pool;
    Ref<Light> staticGlobalLight;
    float cameraOriginalFarClipPane = 0;
    Ref<KVLNavigationCanvas> hudWayfinderCanvas;
    Ref<KVLNavigationSystem> hudWayfinder;
    std::vector<Ref<HudWayfinderElement>> tasksHudElements;
    Ref<UIWindowManager> windowManager;
    Ref<DamageHudCanvas> damageHudCanvas;
    Ref<GameActiveTaskInfoPanel> activeTaskPanel;
    Ref<GameInventoryWindow> inventoryDlg;
    Ref<GameActionsPanel> actionsPanel;
    Ref<GameLocationPanel> locationPanel;
    Ref<GameLevelUpPanel> levelUpPanel;
    Ref<GamePauseWindow> pauseDlg;
    Ref<SettingsDialog> settingsDlg;
    Ref<GameOverPanel> gameOverPanel;
    Ref<GameQuestCompleted> questCompletedPanel;
    Ref<GameObject> pickupContainer;
    Ref<VideoRewardPanel> videoRewardPanel;
    Ref<FacebookRewardPanel> facebookRewardPanel;
    Ref<AutoReturnToBasePanel> autoReturnToBasePanel;
    Ref<AutoReturnToRealWorldPanel> autoReturnToRealWorldPanel;
    Ref<GameEnvironmentSelectionWindow> envSelectionDlg;
    Ref<WorldMapWindow> worldMapWin;
    Ref<GameObject> healthBarCanvas;
    Ref<ConfirmDialog> confirmExitDlg;
    Ref<ConfirmDialog> confirmAbandonDlg;
    Ref<ConfirmDialog> confirmAbandonActDlg;
    Ref<FloatingTextPopup> characterTexts;
    Ref<FloatingTextPopup> spellEffectTexts;
    Ref<FloatingTextPopup> toastTexts;
    std::string enteringLocationId;
    std::string enteringExitId;
    bool isPauseDisabled = false;
    Ref<ConfirmDialog> teleportConfirmDlg;
    Ref<ConfirmDialog> locationConfirmDlg;
    Ref<ConfirmDialog> videoRewardConfirmDlg;
    Ref<ConfirmDialog> facebookRewardConfirmDlg;
    std::vector<std::shared_ptr<const AudioClip>> DefaultMusicClips;  // scene data
    std::string SceneMinimapProfile;                                  // scene data; empty: no minimap
    float SceneMinimapScale = 0;
    float SceneMinimapScaleBoat = 0;
    float SceneMinimapScaleVehicle = 0;
    bool isRewardAssigned = false;
    float fallbackSinceLastTime = 0;  // the auto-play bot's clock
    std::vector<RecordModeQuest> recordQuests{RecordModeQuest{}};

    // ---- the auto-play bot (GameSceneAutoMode.cpp, GameSceneAutoDecisions.cpp); normal play never starts it ----
    Ref<AutoModeHeroController> amController;
    AutoModesStatuses amStatus = AutoModesStatuses::None;
    AutoModesStatuses amStatusPrev = AutoModesStatuses::None;
    Vector3 fallbackPosition;
    float fallbackTime = 0;
    int currentTaskId = 0;
    std::vector<Ref<PickableObject>> amPickables;
    bool amPickablesAreDestroyed = false;
    int currentPickablesIndex = 0;
    int currentPickablesCount = 0;
    std::vector<Ref<DestroyableObject>> amDestroyables;
    int currentDestroyablesIndex = 0;
    int currentDestroyablesCount = 0;
    std::vector<Ref<NpcRescuableController>> amRescuables;
    int currentReascuablesIndex = 0;
    Ref<GameObject> amTriggerTarget;
    Ref<GameObject> amQuestTarget;
    Ref<GameObject> amMoveTarget;
    Ref<GameLocation> amLocationTarget;
    Ref<BreakableObject> amBreakableTarget;
    float autoHpCheckTime = 0;
    float autoEquipCheckTime = 0;
    float autoUnstuckTime = 0;
    float autoUnstuckPerformTime = 0;
    float autoUnstuckBackupSpeed = 0;

    /// Starts the bot in this location: the navigation-agent controller in place of the touch one, state Idle.
    Routine StartAutoMode();
    /// The touch controller replaced by the bot's (step 5 and 6 of the start), and what referred to it moved on.
    void InstallAutoModeController();
    void AutoCheckUpdate();
    void AutoCheckUnstuck();
    void AutoModeUnstuckHero();
    void AutoCheckHeroDeath();
    void AutoModeHandleQuestCompleted();
    void AutoCheckBuyEquip();
    void AutoCheckAllies();
    void RecordModeUpdate();
    /// The record mode's step for a key press already seen.
    void RecordModeAdvance();
    // The decisions.
    bool AutoMoveToNextQuestTask();
    GameObject* AutoFindAliveEnemy(const std::vector<Ref<CharsRegionSpawner>>& regions);
    void AutoMoveToNextPickable();
    void AutoMoveToNextDestroyable();
    void AutoMoveToNextRescuable();
    bool AutoCheckForSideQuests();
    bool AutoCheckForSideLocations() { return false; }
    void AutoCheckForBrekables();
    void AutoCheckForPickables();
    void AutoCheckForEnemies(bool noFallback);
    void AutoCheckForFallbackComplete();
    void AutoCloseDialogs() {}

    // A call of one of the projectile and spell entry points, as it came in; the references read as null once
    // their objects are destroyed.
    struct EntryCall {
        enum Kinds {
            RangedAttack,
            RangedAttackAoE,
            HitSpellEffects,
            HitRangerEffects,
            OnRemoveSpellEffects,
            CastSpellEffects
        };
        Kinds kind;
        Ref<CharBaseController> attacker;
        Ref<Transform> target;
        Ref<Behaviour> projectile;  // the projectile controller
        std::shared_ptr<GameCardSpell> spell;
        bool hasExplosion = false;
        float range = 0;
        Vector3 position;
        float explosionScale = 0;
    };

    GameScene();

    // ---- screen base ----
    bool SceneMusicIsManaged() const override { return true; }
    float GetHighRatioScaler(const std::string& canvasName) const override;
    void ButtonBackClicked() override;
    void PlaySfx(const std::string& name) override;

    // ---- hand-back from the hero-management and shop shells ----
    /// The hero-management shell has closed and unloaded; the location takes control back.
    virtual void HandleHeroesManagementClosed();
    /// The shop shell has closed and unloaded; the location takes control back, saved at the shop.
    virtual void HandleShopClosed();

    // ---- scene constants ----
    virtual ZTConsts::Environments SceneEnvironment() const { return ZTConsts::Environments::None; }
    virtual std::string SceneLocationId() const { return {}; }
    virtual std::string SceneSfxHeroSteps() const { return "steps-hero-std"; }
    virtual bool SceneHasVehicles() const { return false; }
    virtual bool SceneHasBoats() const { return false; }
    virtual bool SceneHasHorses() const { return false; }
    virtual bool SceneHasFog() const { return true; }
    virtual bool SceneHasBloom() const { return true; }
    virtual bool SceneHasSSAO() const { return false; }
    virtual float BloomThreshold() const { return 0.6f; }
    virtual float BloomIntensity() const { return 0.4f; }
    virtual float BloomBlurSize() const { return 0; }
    virtual float HeroAgentStepOffset() const { return 0.4f; }
    virtual float HeroAgentSlopeLimit() const { return 40; }
    virtual float EnemiesLightIntensity() const { return 0; }
    virtual bool IsActionsDisabledInScene() const { return false; }
    virtual bool IsBaseLocation() const { return false; }
    virtual bool IsNonRepeatableLocation() const { return false; }
    virtual float AdditionalMaxCameraFarClipDistance() const { return 0; }
    virtual float BoatAdditionalMaxCameraFarClipDistance() const { return 20; }
    virtual float VehicleAdditionalMaxCameraFarClipDistance() const { return 20; }
    virtual float ChractersScaleFactor() const { return 1; }

    // ---- the developers' test quest (GameSceneTestQuest.cpp): set in a scene's description, else off ----
    bool EnableTestQuest = false;
    /// The primary quest to begin.
    std::string TestQuestId;
    /// The task sequence number to stop at.
    int TestTaskNumber = 0;
    /// The task code to stop at; when set it replaces TestTaskNumber.
    std::string TestTaskCode;
    bool TestSideQuest = false;
    /// The side quest begun on top of the primary one.
    std::string TestSideQuestId;
    /// Completes the reached task 0.25 s after the start.
    bool TestCompleteTaskOnStart = false;
    /// A quest answer recorded first, when both are set.
    std::string TestAnswerQuestId;
    std::string TestAnswerStoredCode;

    /// Jumps the slot to the scene's test quest; nothing when it is off, has no quest id or an alternate-world
    /// quest is played.
    void LoadTestQuest();
    /// Waits 1 s and does nothing else.
    Routine ZTestStart();
    /// Hides the test bench's object and the frame-rate display for 5 s.
    Routine DisableTestControllerTimed(Ref<GameObject> bench);

    // ---- handlers a location may replace ----
    virtual void InitQualitySettings();
    virtual void SetGameTimePaused(bool paused);
    virtual void ActionsPanel_PauseClicked();

    float GetHeroAgentStepOffset() const { return HeroAgentStepOffset(); }
    float GetHeroAgentSlopeLimit() const { return HeroAgentSlopeLimit(); }

    // ---- life cycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    /// The after-update step: the hero's state to the camera, then the task markers; before the camera.
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- queries ----
    /// Whether the game runs (status Normal).
    bool IsGamePlaying() const { return GameStatus == GameStatuses::Normal; }
    /// What cameras and managers follow: the boat, the vehicle, else the hero on foot or on horseback.
    Transform* HeroTransform() const;
    /// The location's population for the active quest; null (logged once) when it has none.
    std::shared_ptr<LocationCharsInfo> SceneLocationInfo();
    /// The location's record; null (logged once) when there is none.
    std::shared_ptr<kvl::GameLocationInfo> GameLocationInfo();

    // ---- operations of other parts ----
    /// Pauses or resumes the game: time, the hero's vehicles and, when asked, the music.
    void SetGamePaused(bool paused, bool pauseMusic);
    /// Places every task marker still there for this frame.
    void UpdateHudWayfinderElements();
    /// Whether a leave for the location may go on. A leave asked during the scene's first frame for its own
    /// location would load this very scene again, whose first frame asks again: it is refused (logged once).
    bool CanLeaveFor(const std::string& locationId);

    // ---- world map ----
    /// The location's map profile (the scene data's SceneMinimapProfile), or null when it has none.
    std::shared_ptr<const HWFMapProfile> SceneMapProfile() const;
    /// The action panel's world-map press: pauses the game (the music plays on) and opens the map of the location
    /// on what the hero controls; when the map cannot open, the game resumes at once.
    virtual void ActionsPanel_WorldMapClicked();
    /// The world map has closed: the game resumes.
    virtual void WorldMapWin_WorldMapWindowClosed(WorldMapWindow& window);

    // ---- quests and the task flow ----
    using Answer = std::shared_ptr<QuestDialogueAnswer>;
    /// The end of a task's dialogue: (quest, task, given answer, is quest activator, is accepted).
    using DialogueCompletedHandler =
        std::function<void(std::shared_ptr<QuestInfo>, std::shared_ptr<QuestTaskInfo>, Answer, bool, bool)>;
    std::vector<Ref<QuestController>> questControllers;
    Ref<QuestController> activeQuestController;
    Ref<QuestTaskController> activeTaskController;
    Ref<QuestTaskController> activatorTaskController;
    Ref<QuestTaskController> dialogueTaskController;
    DialogueCompletedHandler dialogueCompletedDelegate;
    bool dialogueIsQuestActivator = false;
    Ref<DialoguesEngine> currentDialogue;
    std::string currentCutsceneName;
    Ref<Cutscene> currentCutscene;
    Ref<QuestTaskController> cutsceneTaskController;

    // Set-up and activation.
    /// Binds the level's quest objects to the definitions: on the first frame.
    void InitQuestObjects();
    /// Shows the objects, markers, boss panel and chase engines of the slot's active task.
    virtual void ActivateCurrentTaskObjects();
    /// The markers of the active situation, made anew.
    void InitNavigationTasksMarkers();
    /// The markers of the scene's location exits, but those of the listed locations (already marked as
    /// task goals).
    void InitLocationMarkers(const std::vector<std::string>& markedLocationIds);
    void CheckBossTaskActivated();
    void CheckChaseVehicleTaskActivated();
    /// Hides the quests that have become completed in the slot.
    void UpdateCompletedQuests();
    /// On creation, during an alternate-world quest: the return timer, and the level's usual objects off.
    void InitAlternateWorldQuest();
    /// On the first frame, during a mercenary, act-5 or alternate-world quest: its final task completes.
    void CheckSpecialQuestsComplete();
    /// The last location exit of the scene leading to the location, or null.
    GameLocation* GetLocationById(const std::string& locationId);
    /// Shows or hides every location exit of the scene leading to the location.
    void SetLocationEnabled(const std::string& locationId, bool enabled);

    // The completion road.
    /// Completes the active task: through its controller, or recorded directly without one.
    virtual void CompleteCurrentTask(bool isCompletedOnStart, ZTConsts::QuestTaskCompletionTypes completionType);
    /// A task controller reports its completion: its cutscene, its dialogue, or the record at once.
    virtual void QuestTask_TaskCompleted(QuestTaskController& controller,
                                         ZTConsts::QuestTaskCompletionTypes completionType, bool isQuestActivator,
                                         bool isCompletedOnStart);
    /// Blocks the input and fades to the task's dialogue, whose end calls the handler.
    bool StartCharsDialogue(QuestTaskController& controller, DialogueCompletedHandler completionHandler,
                            bool isQuestActivator, bool activatePlayerCamera, bool skipFadeIn);
    /// Whether the dialogue's answer completes the task, and then the record.
    void TaskCompletedDialogue_DialogueCompleted(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task,
                                                 Answer givenAnswer, bool isQuestActivator, bool isAccepted);
    /// Records the active task (or begins the offered side quest) and moves on to the next task.
    virtual void TaskCompleted(bool isQuestActivator, Answer givenAnswer);
    /// The finished task's collected objects stay in the level when its object is hidden.
    void DestroyPickablesDelayed();
    /// A quest ended: the quest-completed window after 0.1 s, and the completed quests hidden.
    virtual void HandleQuestCompleted(std::shared_ptr<ZTConsts::TaskCompletedResult> result);
    /// The player closed the quest-completed window.
    virtual void QuestCompletedPanel_WindowClosed(std::shared_ptr<ZTConsts::TaskCompletedResult> result);
    /// A location may take the moment after a primary quest over; false by default.
    virtual bool PrimaryQuestCompleted(bool isLevelUp) {
        (void)isLevelUp;
        return false;
    }
    /// The level-up effect, panel and sound.
    void HandleLevelUp();
    /// The level-up help on the hero-management button, while it is due.
    void CheckGameHighlightHelp(float delay);
    /// Completes a task that completes by itself here (on start, or on arrival), at once or after the delay.
    void CheckAutoCompleteQuests(float delay);
    /// The automatic completion after the delay, with the controls held meanwhile.
    Routine CompleteCurrentTaskDelayed(float delay, bool isCompletedOnQuestStart);

    // Counters, kills, vehicles.
    /// One more for the active task's counter; the full count completes it.
    void IncreaseTaskQuantity(int itemCounterId);
    /// After every enemy death: the boss or area task, and the location's last enemy.
    void CheckKillTaskCompleted(EnemyController& killedEnemy);
    /// Whether any of the groups holds a living enemy or still spawns or refills one.
    bool HasEnemiesAlive(const std::vector<Ref<CharsRegionSpawner>>& enemyGroups);
    /// Whether any enemy below the scene lives or a group below it still spawns.
    bool HasEnemiesAlive();
    bool HasEnemiesAlive(GameObject& container);
    /// After the hero entered a vehicle or a boat.
    void CheckVehicleEnterTasks();
    void CheckBoatEnterTasks();

    // Timers, special quests, reload and game over.
    void CheckTeleportTaskCompleted();
    void CheckMercenaryAutoReturnToBase();
    void CheckAct5AutoReturnToBase();
    /// Leaves for the slot's location through the loading scene.
    void ReloadGameScene(bool skipFadeIn);
    /// Game over with the message, once.
    void ShowGameOver(const std::string& message = "", bool allowHeroRevive = true);
    /// The active task's time ran out: game over.
    virtual void ActiveTaskPanel_TimerExpired();

    // Dialogues and cutscenes of tasks.
    void DialogueFader_FadeInCompleted();
    void DialogueFader_FadeOutCompleted();
    void Dialogue_DialogueCompleted(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task,
                                    Answer givenAnswer, bool isQuestActivator, bool isAccepted);
    /// Plays the task's cutscene behind a fade; throws when the level has no cutscene of that name.
    virtual void StartCutscene(QuestTaskController& controller, bool skipFadeIn);
    void CutsceneFader_FadeInCompleted();
    virtual void PlayCutScene(Cutscene& cutscene);
    virtual void Cs_CutsceneFinished(Cutscene& sender, const CutsceneEventArgs& args);

    // The least of the scene's music, exit and input handling the task flow needs.
    void PlayMusic(const std::vector<std::shared_ptr<const AudioClip>>& clips, bool skipFadeIn, bool skipFadeOutBg);
    void StopForegroundMusic();
    /// The music of a quest or task that becomes active: its own clips, else, when asked, none at once.
    void PlayActivationMusic(const std::vector<std::shared_ptr<const AudioClip>>& clips, bool returnToBgMusicImmediate);
    /// The definition of the slot's active task; null without one.
    static std::shared_ptr<QuestTaskInfo> ActiveTaskInfo();
    /// Leaves the game: music stopped, interaction off, every routine and tween of the scene stopped.
    void ExitGame(bool navigateBack, bool showInterstitial);
    /// The player's input, the game camera and the HUD extras on or off.
    void EnableUserIteraction(bool input, bool gameCamera, bool extras);
    virtual void AutoReturnToRealWorldPanel_TimerExpired();
    virtual void AutoReturnToBasePanel_TimerExpired();

    // ---- dialogue and cutscene staging ----
    /// A rescued character that leaves once the running cutscene has ended.
    Ref<NpcRescuableController> dialogueNpcRescuable;
    /// Focus hooks of a location's focus areas; nothing here.
    virtual void FocusOnObject(GameObject* object) { (void)object; }
    virtual void StopFocusOnObject() {}
    /// Focuses on the object for 4.5 s.
    Routine FocusOnObjectTimed(Ref<GameObject> object);
    /// Every T on the active objects below the scene: its object destroyed, or hidden.
    template <typename T>
    void DisableObjectsOfType(bool destroy);
    /// Every T below the parent, inactive ones included: its object shown.
    template <typename T>
    void EnableObjectsOfType(Transform& parent);

    // ---- UI handlers ----
    // The action panel and the inventory.
    void ActionsPanel_QuickHpPotionClicked();
    void ActionsPanel_QuickMpPotionClicked();
    void ActionsPanel_OpenInventoryClicked();
    void InventoryWin_GameInventoryWindowClosed();
    /// Uses one unit of the consumable on the hero; false always, so the inventory window stays open.
    bool UseInventoryItem(const std::shared_ptr<GameCardItem>& item);
    /// Lays one unit of the consumable on the ground beside the hero as a pickable and takes it from the slot.
    void DropInventoryItem(const std::shared_ptr<GameCardItem>& item);
    // Travel.
    /// The era window's travel: the environment's entry location, through the loading scene. A failure
    /// gives the player the controls back before its error box; the answer is whether the journey began.
    bool TravelToEnvironment(const GameEnvironmentInfo& environment);
    /// What a location exit, the era portal and the teleport ask of the scene once they reported.
    void HandleLocationActivated(const std::string& locationId, const std::string& exitId,
                                 GameLocation::GameLocationActions action);
    void HandleEnvPortalActivated(GameLocation::GameLocationActions action);
    void HandleTeleportEntered(GameTeleport& teleport);
    void LocationConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    void TeleportConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    /// The common road out to another location: Transition, the scene stopped, the loading scene.
    void LeaveForGameScene();
    Routine ReloadGameSceneDelayed(float delay);
    /// Saves the hero's position in this location (leaving a base, after a reward).
    void SaveGameCustomPosition();
    /// Where the hero enters: the exit he came through, the slot's save type, else the active task's marker.
    void SetCharactersPosition();
    // The pause window.
    void PauseDlg_GamePauseWindowClosed(GamePauseWindow& window, GamePauseWindow::GamePausedDialogResults result);
    void ShowSettings();
    void SettingsDlg_SettingsDialogClosed(bool changed);
    void ShowAbandonQuestDialog();
    void ConfirmAbandonDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    /// Abandons the side quest being played and leaves for the game scene; nothing otherwise.
    void AbandonQuest(bool restoreHero);
    void ShowRestartQuestDialog();
    void ConfirmRestartQuestDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    void RestartPrimaryQuest();
    /// At a base, saves and leaves at once; elsewhere asks first.
    void ShowConfirmExitDialog();
    void ConfirmExitDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    // Game over.
    /// Revives the hero for gems, when the player has enough.
    void GameOverPanel_ReviveHeroClicked();
    void GameOverPanel_ReloadLastSaveClicked();
    void GameOverPanel_RestartQuestClicked();
    void ShowGameOverRestartQuestDialog();
    void GameOverConfirmRestartQuestDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    void GameOverPanel_AbandonQuestClicked();
    void GameOverPanel_ExitGameClicked();
    void AutoCompleteTask();
    // Rewards.
    void FacebookRewardPanel_ButtonFacebookRewardClicked();
    void FacebookRewardConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    void VideoRewardPanel_ButtonVideoRewardClicked();
    void VideoRewardConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes);
    void HandleRewardVideoResult(ZTConsts::AdsShowResult result);
    /// The social-network page the reward opens (a setting).
    static inline std::string FacebookPageUrl = "https://www.facebook.com/";
    // Sound, music and time.
    Routine PlaySfxDelayed(std::string name, float delay);
    Routine PlayMusicDelayed(std::vector<std::shared_ptr<const AudioClip>> clips, bool skipFadeIn, bool skipFadeOutBg,
                             float delay);
    void StopGameMusic();
    void PauseGameMusic();
    void ResumeGameMusic();
    // Menu screens on top of the location.
    AmbientMode bkAmbientMode = AmbientMode::Skybox;
    Color bkAmbientColor1, bkAmbientColor2, bkAmbientColor3;
    /// Fades to the hero-management screen, loaded on top of the hidden location.
    void ActionsPanel_HeroManagementClicked();
    void HmFader_FadeInCompleted();
    /// A fade to black (or at once without a fader) that calls the handler at black.
    void FadeToMenuScreen(float fadeIn, float fadeOut, void (GameScene::*atBlack)());
    /// The location hidden with its light kept aside, the screen loaded on top (a failure shows it again).
    void LoadMenuScreen(const char* sceneName);
    void ActivateWindowManager(bool active);
    /// Keeps the level's ambient light and turns it black while a menu screen is on top.
    void BackupAndRemoveAmbientLight();
    void RestoreAmbientLight();
    /// The hero, the action panel and the camera take the hero record again.
    void ReloadCurrentHero();
    /// The hero's weapon changed: the action panel's weapon buttons follow.
    void ReloadCurrentHeroWeapon();
    /// Navigates back once the persistent fader has cleared (a fade still running refuses a navigation).
    /// Binds the scene's handlers to the HUD windows it has made or found.
    void BindUiHandlers();
    /// The pages opened in the device's browser so far (headless nothing opens).
    std::vector<std::string> OpenedUrls;

    // ---- creation, services, HUD and camera ----
    void InitSceneObjects();
    void InitRewardVideo();
    void InitRewardFacebook();
    void CheckActiveObjectsDependingOnQuest();
    void InitNavigationCanvas();
    void InitNavigationSystem();
    /// Far clip, fog distance, bloom and ambient occlusion of one camera.
    void InitCamera(Camera* camera);
    void PauseFog();
    void ResumeFog();

    // ---- enemies and allies ----
    /// An enemy woke: the hero's hired allies join the fight.
    void EnemyActivated(EnemyController& enemy);
    /// Whether some active, living enemy below the scene (no ally) is in a fighting status.
    bool HasEnemiesActive() const;
    /// Every hired, living ally out of the game comes in behind the hero.
    void ActivateAllies();
    /// The ally comes in at its place behind the hero (index 0 on the left, any other on the right).
    void ActivateAlly(AllyController& ally, int index);
    /// The ally leaves the game, hiding itself on its next step; nothing at a base location.
    void DeactivateAlly(AllyController& ally);

    // ---- reports ----
    /// The character joins this scene: its deaths are reported here, and hits on it show their feedback in
    /// this scene. Joining twice changes nothing.
    void AddCharacter(CharBaseController& character);
    /// A target with an active returned-melee-damage effect sends its share of the damage back to the
    /// attacker as fixed damage.
    void ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage);
    /// Stuns the target for the seconds; a new stun carries its effect object on the target.
    void StunTarget(CharBaseController* caster, CharBaseController* target, float stunLength);

    /// A melee blow (or its splash share, when splashDamage is above 0) of the attacker on the target,
    /// resolved through the combat rules, the target woken; none without both characters or outside Normal.
    virtual std::optional<CombatHandlerResult> HandleMeleeAttack(CharBaseController* attacker,
                                                                 CharBaseController* target, int splashDamage);
    /// A projectile hit the target object: a character takes the hit, else a breakable breaks or a vehicle is
    /// damaged; none unless the target is a character. Every call is also recorded (EntryCalls).
    virtual std::optional<CombatHandlerResult> HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                                  ProjectilePhysicsController& projectile,
                                                                  bool hasExplosion);
    /// A projectile's splash within the range, the direct target (and its vehicle) excluded, falling off over
    /// the ground plane from 1 unit on. Recorded.
    virtual void HandleRangedAttackAoE(CharBaseController* attacker, GameObject* directTarget,
                                       ProjectilePhysicsController& projectile, bool hasExplosion, float range);
    /// The spell's on-hit effects at the position; this hit's copies of the particles that stand for the
    /// explosion show its template and scale, and play its sound unless muted. Recorded.
    virtual void ApplyHitSpellEffects(CharBaseController* caster, GameObject* target,
                                      const std::shared_ptr<GameCardSpell>& spell, Vector3 hitPosition,
                                      GameObject* explosionPrefab,
                                      const std::shared_ptr<const AudioClip>& explosionAudio, float explosionScale);
    /// A ranger ability's on-hit effects on the target. Recorded.
    virtual void ApplyHitRangerEffects(CharBaseController* caster, GameObject* target,
                                       const std::shared_ptr<GameCardSpell>& rangerSpell, Vector3 hitPosition);
    /// The spell's on-removed effects at the position, without target. Recorded.
    virtual void ApplyOnRemoveSpellEffects(CharBaseController* caster, const std::shared_ptr<GameCardSpell>& spell,
                                           Vector3 position);

    // ---- what the hero's attacks, casts and targeting report ----
    /// A cast started: its on-cast effects are applied after the effect delay while the caster still plays and
    /// is not stunned. Recorded (range is the cast length, explosionScale the effect delay).
    virtual void ApplyCastSpellEffects(CharBaseController* caster, GameObject* target,
                                       const std::shared_ptr<GameCardSpell>& spell, float animationLength,
                                       float effectDelay);
    /// A melee, projectile or spell hit on a vehicle, through the combat rules; nothing outside Normal or on a
    /// destroyed vehicle.
    virtual void HandleVehicleAttacked(CharBaseController* attacker, BaseVehicleController& vehicle, bool isRanged,
                                       ProjectilePhysicsController* projectile, bool isSpell, Vector3 hitPosition,
                                       bool hasExplosion, float factor);
    /// The hero's target changed (null: none).
    virtual void UpdateCurrentTarget(GameObject* target) { (void)target; }
    /// The enterable vehicle or boat next to the hero changed (null: none).
    virtual void UpdateCurrentTargetVehicle(BaseVehicleController* vehicle);
    virtual void UpdateCurrentTargetBoat(BoatVisualController* boat);

    // ---- what the level objects report ----
    // A report of a level object that the scene's mediation completes later, as it came in; the sender reads
    // as null once its object is destroyed.
    struct LevelObjectCall {
        std::string handler;
        Ref<Component> sender;
        std::string locationId, exitId;
        GameLocation::GameLocationActions action = GameLocation::GameLocationActions::Exit;
        Ref<CharBaseController> character;
    };
    // A drop the scene was asked for at a break, recorded until the loot placement lands.
    struct PickableDropRequest {
        Vector3 position;
        float radius = 0;
        ZTConsts::DropItemsSource source = ZTConsts::DropItemsSource::Breakable;
        ZTConsts::BreakableTypes breakableType = ZTConsts::BreakableTypes::Breakable;
        ZTConsts::ItemCardTypes fixedItemType = ZTConsts::ItemCardTypes::None;
    };
    /// The hero touched a pickup (recorded): its content credited, then it leaves the level.
    virtual void PickablePicked(PickableObject& pickable, HeroController& hero);
    /// A destroyable took its last hit (recorded): a quest object counts toward the active task.
    virtual void DestroyableDestroyed(DestroyableObject& destroyable);
    /// The hero entered an active checkpoint: the slot is saved there and the checkpoint goes dark.
    virtual void SaveCheckpoint_CheckpointActivated(SaveCheckpoint& checkpoint);
    /// The hero entered an active teleport. Recorded.
    virtual void GameTeleport_TeleportEntered(GameTeleport& teleport);
    /// The hero reached the mercenary board; nothing follows.
    virtual void GameMercenaryBoard_MercenaryBoardEntered(GameMercenaryBoard& board);
    /// The hero walks towards or into a location exit. Recorded.
    virtual void Location_OnActivated(const std::string& locationId, const std::string& exitId,
                                      GameLocation::GameLocationActions action);
    /// The era window closed without a journey: the player takes the controls back.
    virtual void EnvSelectionDlg_EnvironmentSelectionWindowClosed(GameEnvironmentSelectionWindow& window);
    /// The hero walks towards or into the portal between eras. Recorded.
    virtual void EnvPortal_OnActivated(const std::string& locationId, const std::string& exitId,
                                       GameLocation::GameLocationActions action);
    /// The hero reached a focus area; nothing follows.
    virtual void GameFocusOnObject_OnActivated(GameFocusOnObject& focus);
    /// A trap's damage area caught a character: the combat rules take the hit (only while Normal).
    virtual void HandleTrapDamage(TrapController* trap, CharBaseController* character);
    /// A hit on a breakable, a chest or a destroyable: one break, then its drops and the opened record (only
    /// while Normal).
    virtual void HandleBreakableAttacked(BreakableObject& breakable);
    /// A soul orb arrived; nothing follows.
    virtual void HandleSoulsPicked(SoulDropController& soulDrop);
    /// Bloom regions set their own threshold and intensity, or restore the scene's.
    void OverrideBloom(bool restore, float threshold, float intensity);
    /// The level objects' reports so far.
    const std::vector<LevelObjectCall>& LevelObjectCalls() const { return levelObjectCalls_; }
    /// The drops asked for so far.
    const std::vector<PickableDropRequest>& DropRequests() const { return dropRequests_; }

    /// The entry-point calls recorded so far (the most recent ones).
    const std::vector<EntryCall>& EntryCalls() const { return entryCalls_; }

    /// The creation and first-frame steps in the order they ran.
    const std::vector<std::string>& StartupSteps() const { return startupSteps_; }

    // ---- what the scripted characters report ----
    // A rescued character that a quest ally is to replace, as it was asked; the character reads as null once
    // it is destroyed.
    struct NpcAllyConversion {
        Ref<NpcRescuableController> npc;
        ZTConsts::CharacterTypes type{};
        ZTConsts::CharacterVariants variant{};
        Vector3 position;
    };
    /// The hero walked up to a merchant (recorded): in character control the slot keeps the shop to open and
    /// forgets the vehicle bought at the last one, and a fade to black opens the shop shell.
    virtual void MerchantActivated(NpcMerchantController& merchant);
    /// The hero rescued the character: one more on the active task's counter. True when that started the
    /// task's closing dialogue or cutscene; the character then runs off without a gesture once it has ended.
    virtual bool RescuableNpcRescued(NpcRescuableController& npc, HeroController& hero);
    /// Hides the quest pickables and the rescuable characters, inactive ones included, that the active task
    /// has already counted, so that a reloaded location does not offer them again.
    void RemovePickablesAlreadyPicked();
    void RemoveRescuablesAlreadyRescued();
    /// The rescued character turns into a quest ally where it stands (the conversion is also recorded), and the
    /// character is destroyed.
    virtual void ConvertNpcToAlly(NpcRescuableController& npc, ZTConsts::CharacterTypes type,
                                  ZTConsts::CharacterVariants variant);
    /// The conversions asked for so far.
    const std::vector<NpcAllyConversion>& AllyConversions() const { return allyConversions_; }

    // ---- allies and control modes ----
    Ref<BaseVehicleController> currentTargetVehicle;  // the enterable vehicle next to the hero
    Ref<BoatVisualController> currentTargetBoat;      // the enterable boat next to the hero
    Ref<BoatDockController> currentBoatDock;          // the dock the hero's boat lies at
    /// The hired allies come into the scene hidden, waiting for a fight; none at a base location.
    void InitAllies();
    void CreateAllies();
    /// Binds the ally record to the placeholder's object and adds it to the scene's allies, hidden.
    void CreateAlly(const std::shared_ptr<Ally>& ally, CharPlaceholder& placeholder);
    void RemoveAllyPlaceholder(CharPlaceholder& placeholder);
    /// Every ally controller destroyed and the party's allies brought in again.
    void ReInitAllies();
    /// The allies join and the camera goes into combat.
    void HandleEnemiesActive();
    /// Every ally in the fight leaves it.
    void DeactivateAllies();
    /// A dead ally came back: it stands up at once and joins a running fight.
    void ReviveAlly(const Ally& ally);
    /// The group is shown (and moved there) and each of its quest-ally markers becomes a quest ally following
    /// the hero, after its route when it has one. Always none.
    GameObject* ActivateQuestAllies(GameObject& group, Transform* position);
    /// Destroys the quest allies' container, when there is one.
    void RemoveQuestAllies();
    void SetHeroAllyIdleCutscene(bool on);
    /// The enter and exit press, each frame, while the input is on.
    void UpdateVehicleEnterExit();
    /// Input off and a 0.1 s fade to black, at which the control mode changes.
    void UpdateControlsModeFadeIn();
    void EnterBoatManually(BoatVisualController& boat);
    /// The control change itself, at black.
    void controlsChangeFader_FadeInCompleted();
    void controlsChangeFader_FadeOutCompleted() {}
    /// Camera, action panel, hero panel and boat icons follow the control mode.
    void UpdateControlsMode();
    void UpdateCameraControlsMode();
    /// The input, camera and extras all on or all off.
    void EnableUserIteraction(bool enabled);
    /// Every active enemy and every ally (with resetStatus, also freed to act, projectiles gone) paused or not.
    void SetEnemiesPaused(bool paused, bool resetStatus);

    // ---- deaths, drops and pickups ----
    /// A character of this scene died (its Died event): routed by kind while the game is Normal; outside
    /// Normal an enemy or ally still dies, with nothing granted.
    void NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                              bool isVehicle);
    /// The hero died: the death animation, game over with a revive offered, the death cry.
    virtual void HeroKilled();
    /// An ally died: it lies dead in the scene until revived.
    virtual void AllyKilled(AllyController& ally);
    /// An enemy died: the kill statistics, its death, experience, the kill counter, its loot, the kill task and
    /// the hero's on-kill spells.
    virtual void EnemyKilled(EnemyController& enemy, CharBaseController* attacker, bool isSpell, bool isVehicle);
    /// The hero's own vehicle was destroyed: game over without a revive.
    virtual void HeroVehicleKilled();
    /// A vehicle ran out of health: the hero's own ends the game, any other goes to the traffic.
    void NotifyVehicleDestroyed(BaseVehicleController& vehicle, CharBaseController* attacker);
    /// The loot of a kill or a break, scattered around the position ahead of the hero's heading.
    void CreatePickableItem(Vector3 position, float colliderRadius, ZTConsts::DropItemsSource source,
                            ZTConsts::BreakableTypes breakableType, const Enemy* enemy,
                            const std::string& specialObjectId, ZTConsts::ItemCardTypes fixedItemType);
    /// One consumable pickup (gold and kelvars among them) placed on the heading; null without a template.
    PickableObject* CreatePickableDropObject(ZTConsts::ItemCardTypes itemType, int gold, int kelvars,
                                             ZTConsts::DropItemsSource source, Vector3 position, float heading,
                                             float colliderRadius, bool isInventoryDrop);
    /// Drops that do nothing in this game.
    void CreatePickableSouls(Vector3, float, ZTConsts::DropItemsSource, CharBaseController*, const std::string&) {}
    /// The spread of the loot of one call: the fixed angles in a random order, then random ones.
    static constexpr float DropSpreadAngles[] = {0, -60, -120, 60, 120};

    // ---- spawns, removals and queries ----
    /// Every completed region's living characters lose all their health, each death taking the normal road.
    void KillAllEnemies(bool onlySpawnedByCode);
    /// Destroys the chosen region spawners with their characters.
    void RemoveAllEnemies(bool includeNotSpawned, bool includeSpawnedByCode, bool onlySpawnedByCode);
    /// Every ally leaves the scene; unless only from the game, the party is dismissed too.
    void RemoveAlly(bool onlyFromGame);
    /// The bosses and minibosses of the completed spawners (every active one below the scene when none given).
    std::vector<EnemyController*> GetAllBosses(const std::vector<CharsRegionSpawner*>* spawners = nullptr);
    /// Whether an enemy fights, or a living enemy stands within 30 units of the hero.
    bool AreEnemiesActiveInRange();

    // ---- operations another part completes (least body here) ----
    /// Opens the merchant's shop after the delay.
    Routine MerchantActivatedDelayed(Ref<NpcMerchantController> merchant, float delay);

    // ---- merchants, the points-reset spot and boat docks ----
    /// At black: the location hidden and its light kept aside, the shop shell loaded on top.
    void ShopFader_FadeInCompleted();
    /// Hides every shown merchant below the scene (while the hero is placed back after the shop).
    std::vector<Ref<NpcMerchantController>> HideActiveMerchants();
    /// Shows the merchants again after the delay (those destroyed meanwhile stay gone).
    Routine ReEnableMerchants(float delay, std::vector<Ref<NpcMerchantController>> merchants);
    /// Where a shop save puts the hero: the slot's merchant's hero marker (the first merchant when the id is
    /// unknown); none without merchants or marker. The vehicle taken out at the shop is handed over first.
    std::optional<std::pair<Vector3, Quaternion>> MerchantHeroPose();
    /// The vehicle the player took out at the shop: its id is taken from the slot and a copy of it parked at
    /// the merchant's vehicle spot.
    void SpawnMerchantVehicle(NpcMerchantController& merchant);
    /// The hero back at the points-reset character's hero marker.
    void SetRespecCharactersPosition();
    /// The hero's boat entered (or left: null) a dock's zone; in boat control the leave button follows.
    void UpdateCurrentBoatDock(BoatDockController* dock);

    // ---- population: characters made for regions, guard waves and scene code ----
    /// A new enemy record of the type at the location's enemy level, then the overload below.
    EnemyController* SpawnCharacter(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant,
                                    ZTConsts::CharacterGrades grade, std::shared_ptr<CharsSpawnProperties> properties,
                                    GameObject& object, float disableDistance, float despawnDistance);
    /// The record's family controller set up on the object with the forced behaviour, joined to this scene and
    /// offered to the characters manager with the two distances.
    EnemyController* SpawnCharacter(std::shared_ptr<Enemy> record, std::shared_ptr<CharsSpawnProperties> properties,
                                    GameObject& object, float disableDistance, float despawnDistance);
    /// A character made and activated under the container, at a point of the circle around the position; a
    /// guard gets the guards' culling distances.
    EnemyController* SpawnCharacterAndActivate(Transform& container, const std::string& name, Vector3 position,
                                               float radius, ZTConsts::CharacterTypes type,
                                               ZTConsts::CharacterVariants variant, ZTConsts::CharacterGrades grade,
                                               ZTConsts::CharacterBehaviours behaviour, bool isGuard);
    /// Whether a living, active, non-allied guard below the scene is fighting.
    bool AreGuardsActiveInRange() const;
    /// Shows (and, when asked, wakes) every region spawned by code that has not spawned yet, of the region type
    /// (any type when empty).
    void SpawnRegionsByType(const std::string& regionType, bool wakeEnemies);

    // ---- hits and spells ----
    /// A hit of the attacker on the target through the combat rules, the target woken and the guards told;
    /// none outside Normal.
    std::optional<CombatHandlerResult> HandleAttack(CharBaseController* attacker, CharBaseController* target,
                                                    bool isRanged, ProjectilePhysicsController* projectile,
                                                    bool hasExplosion, int splashDamage, float areaDamageFactor);
    /// The struck character wakes against the attacker; a bystander struck raises the guards.
    void WakeUpAndAlert(CharBaseController& target, CharBaseController* attacker);
    /// The hero's vehicle ran the character over.
    void HandleAttackByVehicle(EnemyController& target);
    /// The breakable breaks after the delay.
    Routine HandleBreakableAttacked(Ref<CharBaseController> attacker, Ref<BreakableObject> breakable, float delay);
    /// The on-kill effects of the attacker's first spell that has them.
    void ApplyOnEnemyKilledSpellEffects(CharBaseController* attacker);
    /// Finds each effect's targets and lands it on them at its moment in the casting animation; the particles,
    /// when given, are shown in place of each effect's own (one list per effect).
    void ApplySpellEffects(CharBaseController* caster, GameObject* target, const std::shared_ptr<GameCardSpell>& spell,
                           const std::vector<std::shared_ptr<GameCardSpellEffect>>& effects, float animationLength,
                           std::optional<Vector3> hitPosition, bool isOnHit, bool isRanger, bool isOnRemove,
                           bool isOnKill, float castDelay,
                           std::vector<std::vector<GameCardSpellParticle>> particles = {});
    /// The characters the effect reaches, in the order they are struck.
    std::vector<Ref<CharBaseController>> GetSpellTargets(CharBaseController* caster, const GameCardSpellEffect& effect,
                                                         CharBaseController* primaryTarget,
                                                         std::optional<Vector3> hitPosition, bool isHitEffects,
                                                         bool isRangerEffects);
    Routine ApplySpellEffectOnTargets(Ref<CharBaseController> caster, std::shared_ptr<GameCardSpell> spell,
                                      std::shared_ptr<GameCardSpellEffect> effect,
                                      std::vector<Ref<CharBaseController>> targets, float delay, float animationLength,
                                      std::vector<GameCardSpellParticle> particles);
    /// The nearest live character in the bounce's reach not yet struck by the effect, or null.
    CharBaseController* GetBounceTarget(CharBaseController* caster, CharBaseController& lastTarget,
                                        const GameCardSpellEffect& effect);
    /// The caster's earlier summons go; then its creatures, or its timed ally, appear around the target.
    void SummonCreatures(CharBaseController* caster, CharBaseController& target,
                         const std::shared_ptr<GameCardSpell>& spell,
                         const std::shared_ptr<GameCardSpellEffect>& effect);
    AllyController& SpawnEvokedAlly(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant, int level,
                                    GameObject& object);
    Routine CreateSummonEffect(Ref<EnemyController> summon, Ref<CharBaseController> evoker,
                               Ref<CharBaseController> target);
    /// The evoker's playing summons die (or, forced, every one of them is destroyed).
    void RemoveSummons(const std::string& evokerCharId, bool forceDestroy);
    /// An enemy caster appears 2 units beyond the target.
    void TeleportBehindTarget(CharBaseController* caster, CharBaseController& target);
    /// Every dead hired ally comes back with the effect's share of its health.
    void ResurrectAlliesWithHPFactor(CharBaseController* caster, const GameCardSpellEffect& effect);

private:
    EventToken allyRevivedToken_;
    Routine ApplyCastSpellEffectsDelayed(Ref<CharBaseController> caster, Ref<GameObject> target,
                                         std::shared_ptr<GameCardSpell> spell, float animationLength, float delay);
    void ApplyImmediateEffect(CharBaseController* caster, CharBaseController& target,
                              const std::shared_ptr<GameCardSpell>& spell,
                              const std::shared_ptr<GameCardSpellEffect>& effect,
                              std::vector<GameCardSpellParticle>& particles, float delay, float animationLength);
    void ApplyLastingEffect(CharBaseController* caster, CharBaseController& target,
                            const std::shared_ptr<GameCardSpell>& spell,
                            const std::shared_ptr<GameCardSpellEffect>& effect);

public:
    // ---- allies and summons at death ----
    /// A playing AI character below the scene was summoned by the evoker.
    bool HasSummons(const std::string& evokerCharId) const;

public:
    // ---- game over, rescues, pedestrians and scripted gestures ----
    /// After 2 s the game pauses with its music and the game-over panel opens with the message.
    Routine ShowGameOverPanel(std::string message, bool allowHeroRevive);
    /// One more rescued on the active task's counter. True when that completed a task that closes with a
    /// cutscene or dialogue, which then started with the character as its rescued one.
    bool IncreaseTaskRescuablesQuantity(NpcRescuableController& npc);
    /// Starts the task's cutscene; a cutscene missing from the level is logged and the task recorded at once
    /// (false).
    bool StartTaskCutsceneOrRecord(QuestTaskController& controller, bool skipFadeIn);
    /// The rescue's closing dialogue ended: the task is recorded and the rescued character runs off.
    void NpcRescuable_DialogueCompleted();
    /// A pedestrian of the location's "PEDESTRIAN" population under the container, wandering without bound;
    /// the traffic keeps it, not the characters manager. None without that population.
    EnemyController* SpawnRandomPedestrian(Transform& container, int index, Vector3 position);
    /// Destroys every active region spawner of the type, with its characters.
    void RemoveEnemiesByRegionType(const std::string& regionType);
    /// The scripted character's talking pose on or off; nothing without a character.
    void SetNpcTalking(CharAnimatedController* character, bool value);
    /// The scripted character waves; nothing without a character.
    void SetNpcWaving(CharAnimatedController* character);

private:
    // The record's family controller set up on the object, joined to this scene.
    EnemyController& GenerateSpawnedCharacter(std::shared_ptr<Enemy> record,
                                              std::shared_ptr<CharsSpawnProperties> properties, GameObject& object);
    void DestroyWithCharacters(CharsRegionSpawner& spawner);
    // A spawner's body under the container, named and placed; none without its template.
    GameObject* NewSpawnedObject(Transform& container, const std::string& name, Vector3 position);

protected:
    /// Lets the rescued character run off, without a gesture, once the closing dialogue or cutscene ended.
    Routine RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController> npc);

private:
    std::vector<NpcAllyConversion> allyConversions_;

private:
    // The first object below the root (the root excluded) with the name, compared without case.
    static GameObject* FindDescendantIgnoringCase(GameObject& root, std::string_view name, bool activeOnly);
    void Step(std::string name) { startupSteps_.push_back(std::move(name)); }
    // Creation.
    void InitCameraObject();
    void InitFloatingTexts();
    void InitHudPanels();
    void InitLights();
    void InitLocations();
    // The first frame.
    void PlayBackgroundMusic();
    void InitHero();
    void InitEnemies();
    void InitBoats();
    void InitCharactersSize();
    void PrepareCutscenesAndDialogues();
    void InitFocusObjects();
    void InitUI();
    void InitMercenaryBoard();
    void RestoreSavedStatus();
    void InitNavigationMarkers();
    // Each frame.
    bool IsBackKeyBlocked() const;

    std::shared_ptr<LocationCharsInfo> sceneLocationInfo_;
    std::shared_ptr<kvl::GameLocationInfo> gameLocationInfo_;
    bool sceneLocationInfoMissing_ = false;
    bool gameLocationInfoMissing_ = false;
    int firstFrame_ = -1;
    bool firstFrameDone_ = false;
    bool selfLeaveRefused_ = false;
    EventToken cutsceneFinishedToken_;
    Routine ShowQuestCompletedDelayed(std::shared_ptr<ZTConsts::TaskCompletedResult> result);
    Routine CheckGameHighlightHelpDelayed(float delay);
    std::vector<EntryCall> entryCalls_;
    std::vector<LevelObjectCall> levelObjectCalls_;
    std::vector<PickableDropRequest> dropRequests_;
    std::vector<std::string> startupSteps_;
};

template <typename T>
void GameScene::DisableObjectsOfType(bool destroy) {
    try {
        std::vector<GameObject*> objects;
        for (T* component : gameObject().GetComponentsInChildren<T>(false)) objects.push_back(&component->gameObject());
        for (GameObject* object : objects) {
            if (destroy)
                Destroy(object);
            else
                object->SetActive(false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error disabling objects: ") + e.what());
    }
}

template <typename T>
void GameScene::EnableObjectsOfType(Transform& parent) {
    try {
        for (T* component : parent.gameObject().GetComponentsInChildren<T>(true))
            component->gameObject().SetActive(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error enabling objects: ") + e.what());
    }
}

}  // namespace kvl
