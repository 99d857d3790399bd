#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/KVCameraController.h"
#include "characters/AllyController.h"
#include "characters/CharactersManager.h"
#include "characters/EnemyController.h"
#include "characters/GuardsManager.h"
#include "characters/HeroController.h"
#include "core/ZTConsts.h"
#include "engine/extras/FloatingTextPopup.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Light.h"
#include "engine/ui/UIWindowManager.h"
#include "hud/AutoReturnToBasePanel.h"
#include "hud/AutoReturnToRealWorldPanel.h"
#include "hud/DamageHudCanvas.h"
#include "hud/FacebookRewardPanel.h"
#include "hud/GameActionsPanel.h"
#include "hud/GameActiveTaskInfoPanel.h"
#include "hud/GameCharacterInfoPanel.h"
#include "hud/GameEnemyInfoPanel.h"
#include "hud/GameEnvironmentSelectionWindow.h"
#include "hud/GameInventoryWindow.h"
#include "hud/GameLevelUpPanel.h"
#include "hud/GameLocationPanel.h"
#include "hud/GameOverPanel.h"
#include "hud/GamePauseWindow.h"
#include "hud/GameQuestCompleted.h"
#include "hud/HudWayfinderElement.h"
#include "hud/KVLNavigationCanvas.h"
#include "hud/KVLNavigationSystem.h"
#include "hud/VideoRewardPanel.h"
#include "hud/WorldMapWindow.h"
#include "minigames/VehicleChaseQuestEngine.h"
#include "minigames/VehicleEscapeQuestEngine.h"
#include "rules/CombatHandlerResult.h"
#include "rules/GameLocationInfo.h"
#include "rules/Hero.h"
#include "rules/LocationCharsInfo.h"
#include "scenes/audio/MusicController.h"
#include "scenes/audio/SoundsController.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "services/SettingsDialog.h"
#include "vehicles/GroundMaterialManager.h"
#include "vehicles/HeroBoatController.h"
#include "vehicles/HeroHorseController.h"
#include "vehicles/HeroVehicleController.h"
#include "vehicles/TrafficSystem.h"
#include "world/GameTeleport.h"
#include "world/PoolManager.h"

namespace kvl {

class AudioClip;
class Camera;
class CharBaseController;
class GameCardSpell;
class GameObject;
class ProjectilePhysicsController;

// The in-game scene of one location: its services, HUD and camera, the hero's entry, the frame loop gated by
// the game status, pausing and the back key. Locations tune it only through the scene constants and the
// handlers below.
class GameScene : public BaseUIScene {
public:
    enum class GameStatuses : int { Normal = 0, GameOver = 1, Transition = 2 };

    // A death reported by a character; the references read as null once the character is destroyed.
    struct CharacterDeath {
        Ref<CharBaseController> character;
        Ref<CharBaseController> attacker;
        bool isSpell, isVehicle;
    };

    // One quest of the developers' record mode.
    struct RecordModeQuest {
        std::string QuestId;
        int ActNum = 0;
        int TaskNum = 0;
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

    // A call of one of the projectile and spell entry points, as it came in; the references read as null once
    // their objects are destroyed.
    struct EntryCall {
        enum Kinds { RangedAttack, RangedAttackAoE, HitSpellEffects, HitRangerEffects, OnRemoveSpellEffects };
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
    virtual void HandleHeroesManagementClosed() {}
    /// The shop shell has closed and unloaded; the location takes control back.
    virtual void HandleShopClosed() {}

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

    // ---- handlers a location may replace ----
    virtual void ActiveTaskPanel_TimerExpired() {}
    virtual void ZTestStart() {}
    virtual void ActivateCurrentTaskObjects() {}
    virtual void InitQualitySettings();
    virtual void HeroKilled();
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
    /// Game over, once.
    void ShowGameOver();
    /// Whether a leave for the location may go on. A leave asked during the scene's first frame for its own
    /// location would load this very scene again, whose first frame asks again: it is refused (logged once).
    bool CanLeaveFor(const std::string& locationId);

    // ---- creation, services, HUD and camera ----
    void InitSceneObjects();
    void InitRewardVideo();
    void InitRewardFacebook();
    void CheckActiveObjectsDependingOnQuest();
    void InitNavigationCanvas();
    void InitNavigationSystem();
    /// Far clip, fog distance, bloom and ambient occlusion of one camera.
    void InitCamera(Camera* camera);
    /// Bloom regions set their own threshold and intensity, or restore the scene's.
    void OverrideBloom(bool restore, float threshold, float intensity);
    void PauseFog();
    void ResumeFog();

    // ---- reports ----
    /// The character joins this scene: its deaths are reported here, and hits on it show their feedback in
    /// this scene. Joining twice changes nothing.
    void AddCharacter(CharBaseController& character);
    /// A target with an active returned-melee-damage effect sends its share of the damage back to the
    /// attacker as fixed damage.
    void ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage);
    /// Stuns the target for the seconds.
    void StunTarget(CharBaseController* caster, CharBaseController* target, float stunLength);
    /// A character died of a hit.
    void NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                              bool isVehicle);

    /// A projectile hit the target object; none unless the target is a character. Recorded until the scene's
    /// mediation lands.
    virtual std::optional<CombatHandlerResult> HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                                  ProjectilePhysicsController& projectile,
                                                                  bool hasExplosion);
    /// A projectile's splash within the range, the direct target excluded. Recorded.
    virtual void HandleRangedAttackAoE(CharBaseController* attacker, GameObject* directTarget,
                                       ProjectilePhysicsController& projectile, bool hasExplosion, float range);
    /// The spell's on-hit effects at the position, with the explosion standing in for unnamed entries. Recorded.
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
    /// The entry-point calls recorded so far (the most recent ones).
    const std::vector<EntryCall>& EntryCalls() const { return entryCalls_; }

    /// The deaths reported so far, until the scene's death handling lands.
    const std::vector<CharacterDeath>& Deaths() const { return deaths_; }
    /// The creation and first-frame steps in the order they ran.
    const std::vector<std::string>& StartupSteps() const { return startupSteps_; }

private:
    // The first object below the root (the root excluded) with the name, compared without case.
    static GameObject* FindDescendantIgnoringCase(GameObject& root, std::string_view name, bool activeOnly);
    void Step(std::string name) { startupSteps_.push_back(std::move(name)); }
    // Creation.
    void InitCameraObject();
    void InitFloatingTexts();
    void InitHudPanels();
    void InitLights();
    // The first frame.
    void PlayBackgroundMusic();
    void InitQuestObjects() {}
    void InitHero();
    void InitAllies() {}
    void InitEnemies();
    void InitBoats();
    void InitCharactersSize();
    void PrepareCutscenesAndDialogues();
    void InitFocusObjects() {}
    void InitUI();
    void CheckSpecialQuestsComplete() {}
    void InitMercenaryBoard() {}
    void RestoreSavedStatus();
    void InitNavigationMarkers();
    void SetCharactersPosition();
    void CheckAutoCompleteQuests(float delay) { (void)delay; }
    void InitAlternateWorldQuest() {}
    // Each frame.
    void UpdateVehicleEnterExit() {}
    bool IsBackKeyBlocked() const;

    std::shared_ptr<LocationCharsInfo> sceneLocationInfo_;
    std::shared_ptr<kvl::GameLocationInfo> gameLocationInfo_;
    bool sceneLocationInfoMissing_ = false;
    bool gameLocationInfoMissing_ = false;
    int firstFrame_ = -1;
    bool firstFrameDone_ = false;
    bool selfLeaveRefused_ = false;
    std::vector<CharacterDeath> deaths_;
    std::vector<EntryCall> entryCalls_;
    std::vector<std::string> startupSteps_;
};

}  // namespace kvl
