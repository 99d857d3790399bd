/*
 * Builds what the in-game scene needs at start and sets its view distance, fog and post effects.
 * InitSceneObjects runs the stages in a fixed order: the level's own switches first, then camera,
 * managers, navigation, HUD, rewards, lights and locations. Most stages look for an object already
 * placed in the level and create it from a prefab only when there is none, so a level can bring
 * its own version. The results are kept in scene members that can stay null, which is why later
 * code tests them. InitCamera relies on the far clip distance that InitCameraObject recorded, so
 * the camera stage must come before any quality setup.
 */
#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"
#include "engine/render/postfx/AmbientOcclusion.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/windows/UIWindowManager.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "scenes/framework/GameUIHelper.h"
#include "services/online/AnalyticsHelper.h"
#include "services/store/GamePurchasedItems.h"
#include "world/level/LevelDressing.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

namespace {

constexpr const char* kUI = "GameScene/UI";

// The first component of the kind under the object, inactive ones included unless asked otherwise.
template <typename T>
T* LookUp(GameObject& root, bool activeOnly = false) {
    // The engine call takes an include-inactive flag, hence the negation. Null means the level has
    // none, and the caller decides whether to create one.
    return root.GetComponentInChildren<T>(!activeOnly);
}

// The first component of the kind in any loaded scene, inactive ones included.
template <typename T>
T* FindInLoadedScenes() {
    // When several exist, the first one the search returns is used.
    auto found = GameObject::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

// The base-location rewards are offered during a primary quest past the first two of the underworld.
bool IsRewardQuestRunning(bool isBaseLocation) {
    // A true result also proves that the slot, its active quest and the quest info exist, and the
    // reward methods rely on that when they read ZTContext::Slot->ActiveQuest without testing it.
    // A primary quest with the id UND_P02 gives false, one with UND_P03 would give true.
    const auto& slot = ZTContext::Slot;
    if (!isBaseLocation || !slot || !slot->ActiveQuest || !slot->ActiveQuest->Info) return false;
    const auto& quest = slot->ActiveQuest;
    return quest->Info->QuestType == ZTConsts::QuestTypes::Primary && quest->QuestId != "UND_P01" &&
           quest->QuestId != "UND_P02";
}

}  // namespace

// The order of the stages matters: later ones search the hierarchy that earlier ones have
// switched, filled or cleared. Step names the stage about to run, so keep each call ahead of the
// work it stands for.
void GameScene::InitSceneObjects() {
    // The time scale is global, so a value left by a paused game would otherwise stay in force
    // here.
    Time::set_timeScale(1);
    IsInputEnabled = true;
    allyControllers.clear();
    Step("CharactersManager");
    CharsManager = &gameObject().AddComponent<CharactersManager>();
    if (GameObject* designer = FindDescendantIgnoringCase(gameObject(), "GAME_DESIGNER", false))
        designer->SetActive(false);
    // Searched in all loaded scenes, not just under this object, so a manager living elsewhere is
    // reused instead of getting a rival.
    windowManager = FindInLoadedScenes<UIWindowManager>();
    if (!windowManager) windowManager = &gameObject().AddComponent<UIWindowManager>();
    // The level's own switches run before anything looks the level up.
    for (EnableChildrenOnAwake* helper : gameObject().GetComponentsInChildren<EnableChildrenOnAwake>(false))
        helper->EnableObjects();
    for (DisableChildrenOnAwake* helper : gameObject().GetComponentsInChildren<DisableChildrenOnAwake>(false))
        helper->DisableObjects();
    // Recorded here rather than inside: the check runs again after every task activation.
    Step("CheckActiveObjectsDependingOnQuest");
    CheckActiveObjectsDependingOnQuest();
    InitCameraObject();
    InitFloatingTexts();
    // There is no prefab to fall back on: a level without active traffic leaves this null, and
    // NotifyVehicleDestroyed tests for it.
    Traffic = LookUp<TrafficSystem>(gameObject(), true);
    Step("GroundMaterialManager");
    groundMaterialManager = LookUp<GroundMaterialManager>(gameObject(), true);
    if (!groundMaterialManager)
        groundMaterialManager = LevelPrefabs::CreateInstance<kvl::GroundMaterialManager>(
            "GameScene", "GroundMaterialManager", &transform());
    Step("GuardsManager");
    GuardsManager = LookUp<kvl::GuardsManager>(gameObject(), true);
    if (!GuardsManager)
        GuardsManager = LevelPrefabs::CreateInstance<kvl::GuardsManager>("GameScene", "GUARDS", &transform());
    if (GuardsManager) GuardsManager->Initialize(SceneLocationInfo());
    InitNavigationCanvas();
    InitNavigationSystem();
    Step("Sounds");
    sounds = std::make_unique<SoundsController>(gameObject());
    Step("Music");
    // The music object is a sibling of the scene object, not a child, so switching the scene
    // object off does not switch the music off with it.
    GameObject& musicObject = GameObject::Create("GameMusic", transform().parent());
    music = &musicObject.AddComponent<MusicController>();
    music->InitVolume(SceneMusicVolume());
    Step("Pool");
    GameObject& poolObject = gameObject().AddChild("PoolManager");
    Pool = &poolObject.AddComponent<PoolManager>();
    Pool->InitalizePool(IsActionsDisabledInScene());
    InitHudPanels();
    BindUiHandlers();
    InitRewardVideo();
    InitRewardFacebook();
    InitLights();
    InitLocations();
    InitAlternateWorldQuest();
    // Scenes without actions have no use for spell effects and are spared the loading.
    if (!IsActionsDisabledInScene()) {
        Step("PreLoadSpellsEffects");
        LevelPrefabs::PreLoadSpellsEffects();
    }
}

void GameScene::CheckActiveObjectsDependingOnQuest() {
    for (SetActiveDependingOnQuest* helper : gameObject().GetComponentsInChildren<SetActiveDependingOnQuest>(false)) {
        helper->CheckActivation();
        LogHelper::LogDebug("**** USING SetActiveDependingOnQuest **** SCENE: " +
                            SceneManager::GetActiveScene().name());
    }
}

// Finds or creates the game camera and makes it the one active camera of the scene. On failure it
// returns with gameCamera null, and the rest of the scene works without it.
void GameScene::InitCameraObject() {
    Step("Camera");
    gameCamera = LookUp<KVCameraController>(gameObject(), true);
    if (!gameCamera) gameCamera = LevelPrefabs::CreateInstance<KVCameraController>("GameScene", "CAMERA", &transform());
    if (!gameCamera) {
        Debug::LogError("The game camera could not be created.");
        return;
    }
    gameCamera->gameObject().SetActive(true);
    gameCamera->Initialize();
    // This sweep also hits the game camera's own Camera, since it lies under the same object. The
    // lines after it switch that one on again, so they must stay behind the loop.
    for (Camera* camera : gameObject().GetComponentsInChildren<Camera>(false)) camera->gameObject().SetActive(false);
    if (Camera* own = gameCamera->GetCamera()) {
        gameCamera->gameObject().SetActive(true);
        own->gameObject().SetActive(true);
        // Recorded before InitCamera changes the value. InitCamera starts from this number each
        // time, so calling it repeatedly does not add the extras up.
        cameraOriginalFarClipPane = own->farClipPlane;
    }
}

void GameScene::InitFloatingTexts() {
    Step("FloatingTexts");
    // Popups left in the level are destroyed before the new ones are made; the other way round the
    // sweep would take the new ones too.
    for (FloatingTextPopup* popup : gameObject().GetComponentsInChildren<FloatingTextPopup>(false))
        Destroy(popup->gameObject());
    characterTexts = LevelPrefabs::CreateInstance<FloatingTextPopup>("GameScene", "CharacterTexts", &transform());
    spellEffectTexts = LevelPrefabs::CreateInstance<FloatingTextPopup>("GameScene", "SpellEffectTexts", &transform());
    toastTexts = LevelPrefabs::CreateInstance<FloatingTextPopup>("GameScene", "ToastTexts", &transform());
    // GameUIHelper gets plain pointers to this scene's popups, so code without access to the scene
    // can show texts. They are replaced whenever a scene runs this stage.
    GameUIHelper::CharacterTexts = characterTexts.get();
    GameUIHelper::SpellEffectTexts = spellEffectTexts.get();
    GameUIHelper::ToastTexts = toastTexts.get();
}

void GameScene::InitNavigationCanvas() {
    Step("NavigationCanvas");
    hudWayfinderCanvas = LookUp<KVLNavigationCanvas>(gameObject(), true);
    if (!hudWayfinderCanvas) {
        // The component may sit on a child, even an inactive one, of the created object, so it is
        // searched for there. If creation fails, the canvas and the shared Instance are both null.
        GameObject* made = LevelPrefabs::CreateInstance("GameScene/Minimap/NavigationCanvas", &transform());
        hudWayfinderCanvas = made ? made->GetComponentInChildren<KVLNavigationCanvas>(true) : nullptr;
    }
    KVLNavigationCanvas::Instance = hudWayfinderCanvas.get();
}

void GameScene::InitNavigationSystem() {
    Step("NavigationSystem");
    // The game can run without a minimap, so a failure here, including the one thrown below, is
    // logged and does not stop the remaining stages. A system that was only partly set up is
    // disabled.
    try {
        hudWayfinder = LookUp<KVLNavigationSystem>(gameObject(), true);
        if (!hudWayfinder) {
            GameObject* made = LevelPrefabs::CreateInstance("GameScene/Minimap/HudWayfinder", &transform());
            hudWayfinder = made ? made->GetComponentInChildren<KVLNavigationSystem>(true) : nullptr;
        }
        if (!hudWayfinder) throw std::runtime_error("no HUD navigation system");
        hudWayfinder->minimapProfile = SceneMapProfile();
        // A scene with no map profile keeps the navigation system but shows no minimap.
        hudWayfinder->useMinimap = hudWayfinder->minimapProfile != nullptr;
        hudWayfinder->minimapScale = SceneMinimapScale;
        KVLNavigationSystem::Instance = hudWayfinder.get();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
        if (hudWayfinder) hudWayfinder->set_enabled(false);
    }
}

// Gathers the HUD panels and windows and subscribes the scene to their events. A lookup here
// normally includes inactive objects, because the panels may be placed in the level switched off.
void GameScene::InitHudPanels() {
    Step("HudPanels");
    GameObject& root = gameObject();
    Transform* self = &transform();
    enemyInfoPanel = LookUp<GameEnemyInfoPanel>(root);
    if (!enemyInfoPanel)
        enemyInfoPanel = LevelPrefabs::CreateUIInstance<GameEnemyInfoPanel>(kUI, self, 12, "CanvasEnemyInfo", true);
    // Allies use the same panel class, so the first match might belong to one of them; the loop
    // takes the first that does not.
    for (GameCharacterInfoPanel* panel : root.GetComponentsInChildren<GameCharacterInfoPanel>(true))
        if (!panel->IsAlly) {
            heroInfoPanel = panel;
            break;
        }
    if (!heroInfoPanel)
        heroInfoPanel = LevelPrefabs::CreateUIInstance<GameCharacterInfoPanel>(kUI, "GameHeroInfoPanel", self, 10,
                                                                               "CanvasHeroInfo", true);
    // The teleport and the mercenary board are parts of the level itself. When a level lacks them,
    // none is created and the members stay null.
    gameTeleport = LookUp<GameTeleport>(root);
    if (gameTeleport)
        gameTeleport->TeleportEntered += [this](GameTeleport& teleport) { GameTeleport_TeleportEntered(teleport); };
    gameMercenaryBoard = LookUp<GameMercenaryBoard>(root);
    if (gameMercenaryBoard)
        gameMercenaryBoard->MercenaryBoardEntered +=
            [this](GameMercenaryBoard& board) { GameMercenaryBoard_MercenaryBoardEntered(board); };
    // Ids by the order in the scene: saved slots store them.
    saveCheckpoints.clear();
    for (SaveCheckpoint* checkpoint : root.GetComponentsInChildren<SaveCheckpoint>(true)) {
        // The id is the count before this checkpoint is added, so the first gets 0 and the second
        // 1. Adding, removing or reordering checkpoints in a level shifts the ids that follow, and
        // slots saved earlier would then point to different ones.
        checkpoint->CheckpointId = static_cast<int>(saveCheckpoints.size());
        checkpoint->CheckpointActivated +=
            [this](SaveCheckpoint& activated) { SaveCheckpoint_CheckpointActivated(activated); };
        // Runs once the id and the handler are in place, but before the checkpoint joins
        // saveCheckpoints.
        checkpoint->ActivateCheckpoint();
        saveCheckpoints.emplace_back(checkpoint);
    }
    activeTaskPanel = LookUp<GameActiveTaskInfoPanel>(root);
    if (!activeTaskPanel)
        activeTaskPanel =
            LevelPrefabs::CreateUIInstance<GameActiveTaskInfoPanel>(kUI, self, 15, "CanvasActiveTask", true);
    if (activeTaskPanel) {
        activeTaskPanel->gameObject().SetActive(false);
        activeTaskPanel->TimerExpired += [this] { ActiveTaskPanel_TimerExpired(); };
    }
    actionsPanel = LookUp<GameActionsPanel>(root, true);
    if (!actionsPanel) {
        // The controls bring their own event system: any other would take the touches first.
        for (EventSystem* events : GameObject::FindObjectsOfType<EventSystem>(true)) Destroy(events->gameObject());
        actionsPanel = LevelPrefabs::CreateInstance<GameActionsPanel>("GameScene", "CONTROLS", self);
    }
    if (actionsPanel) actionsPanel->PauseClicked += [this] { ActionsPanel_PauseClicked(); };
    locationPanel = LookUp<GameLocationPanel>(root);
    if (!locationPanel)
        locationPanel = LevelPrefabs::CreateUIInstance<GameLocationPanel>(kUI, self, 500, "CanvasLocation", true);
    if (locationPanel) locationPanel->gameObject().SetActive(false);
    levelUpPanel = LookUp<GameLevelUpPanel>(root);
    if (!levelUpPanel) levelUpPanel = LevelPrefabs::CreateInstance<GameLevelUpPanel>(kUI, "Canvas_LevelUp", self);
    if (levelUpPanel) levelUpPanel->gameObject().SetActive(false);
    // This panel exists only for mercenary and act 5 quests, so other code has to expect it to be
    // null.
    if (ZTContext::IsPlayingMercenaryQuest() || ZTContext::IsPlayingAct5Quest()) {
        autoReturnToBasePanel = LookUp<AutoReturnToBasePanel>(root);
        if (!autoReturnToBasePanel)
            autoReturnToBasePanel =
                LevelPrefabs::CreateUIInstance<AutoReturnToBasePanel>(kUI, self, 510, "CanvasAutoReturnToBase", true);
        if (autoReturnToBasePanel) autoReturnToBasePanel->gameObject().SetActive(false);
    }
    // CreateCanvas hands back the transform of the safe area, and its object becomes the parent
    // for pickup messages. If it fails, pickupContainer is left unset.
    if (Transform* safeArea = LevelPrefabs::CreateCanvas(kUI, "CanvasPickup", self, 50)) {
        pickupContainer = &safeArea->gameObject();
        pickupContainer->SetActive(true);
    }
    damageHudCanvas = LookUp<DamageHudCanvas>(root, true);
    if (!damageHudCanvas)
        damageHudCanvas = LevelPrefabs::CreateInstance<DamageHudCanvas>(kUI, "Canvas_DamageHUD", self);
    gameOverPanel = LookUp<GameOverPanel>(root);
    if (!gameOverPanel) gameOverPanel = LevelPrefabs::CreateInstance<GameOverPanel>(kUI, "Canvas_GameOver", self);
    if (gameOverPanel) gameOverPanel->gameObject().SetActive(true);
    questCompletedPanel = LookUp<GameQuestCompleted>(root);
    if (!questCompletedPanel)
        questCompletedPanel = LevelPrefabs::CreateInstance<GameQuestCompleted>(kUI, "Canvas_QuestCompleted", self);
    if (questCompletedPanel) {
        questCompletedPanel->gameObject().SetActive(true);
        // The handler holds a Ref and tests it, since the window may close after the scene is
        // gone.
        questCompletedPanel->WindowClosed += [scene = Ref<GameScene>(this)](auto result) {
            if (scene) scene->QuestCompletedPanel_WindowClosed(std::move(result));
        };
    }
    inventoryDlg = LookUp<GameInventoryWindow>(root);
    if (!inventoryDlg)
        inventoryDlg = LevelPrefabs::CreateUIInstance<GameInventoryWindow>(kUI, self, 700, "CanvasInventory", false);
    pauseDlg = LookUp<GamePauseWindow>(root);
    if (!pauseDlg) pauseDlg = LevelPrefabs::CreateUIInstance<GamePauseWindow>(kUI, self, 999, "CanvasPause", false);
    settingsDlg = LookUp<SettingsDialog>(root);
    if (!settingsDlg)
        settingsDlg = LevelPrefabs::CreateUIInstance<SettingsDialog>(kUI, self, 800, "CanvasSettings", false);
    healthBarCanvas = LevelPrefabs::CreateInstance(kUI, "Canvas_HealthBar", self);
    // Only an active map window already in the level is used, and none is created otherwise.
    worldMapWin = LookUp<WorldMapWindow>(root, true);
    if (worldMapWin)
        worldMapWin->WorldMapWindowClosed += [scene = Ref<GameScene>(this)](WorldMapWindow& window) {
            if (scene) scene->WorldMapWin_WorldMapWindowClosed(window);
        };
}

// Offers the video reward at most once: an existing panel, an unsuitable quest or a reward already
// taken for this quest each end the method early. The offer is an extra, so an exception is only
// logged and the scene goes on loading.
void GameScene::InitRewardVideo() {
    try {
        if (videoRewardPanel || !IsRewardQuestRunning(IsBaseLocation())) return;
        if (ZTContext::Slot->HasVideoReward(ZTContext::Slot->ActiveQuest->QuestId)) return;
        Step("VideoRewardPanel");
        videoRewardPanel = LookUp<VideoRewardPanel>(gameObject());
        if (!videoRewardPanel)
            videoRewardPanel =
                LevelPrefabs::CreateUIInstance<VideoRewardPanel>(kUI, &transform(), 20, "VideoRewardPanel", false);
        if (videoRewardPanel)
            videoRewardPanel->ButtonVideoRewardClicked += [self = Ref<GameScene>(this)] {
                if (self) self->VideoRewardPanel_ButtonVideoRewardClicked();
            };
        // A new offer starts with nothing granted yet.
        isRewardAssigned = false;
        AnalyticsHelper::LogVideoRewardOffered("rewarded_video_ingame", true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error loading video reward panel: ") + e.what());
    }
}

// Follows the same path as InitRewardVideo, but its second test is global rather than per quest.
// When PurchasedItems is null the like counts as not given, and the panel is offered.
void GameScene::InitRewardFacebook() {
    try {
        if (facebookRewardPanel || !IsRewardQuestRunning(IsBaseLocation())) return;
        if (ZTContext::PurchasedItems && ZTContext::PurchasedItems->HasLikedFacebook) return;
        Step("FacebookRewardPanel");
        facebookRewardPanel = LookUp<FacebookRewardPanel>(gameObject());
        if (!facebookRewardPanel)
            facebookRewardPanel = LevelPrefabs::CreateUIInstance<FacebookRewardPanel>(kUI, &transform(), 20,
                                                                                      "FacebookRewardPanel", false);
        if (facebookRewardPanel)
            facebookRewardPanel->ButtonFacebookRewardClicked += [self = Ref<GameScene>(this)] {
                if (self) self->FacebookRewardPanel_ButtonFacebookRewardClicked();
            };
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error loading FB reward panel: ") + e.what());
    }
}

// Creates the realtime lights under a holder of their own, so they can be found together in the
// hierarchy.
void GameScene::InitLights() {
    Step("Lights");
    GameObject& holder = gameObject().AddChild("LIGHTS_REALTIME");
    Light* last = nullptr;
    for (const char* name :
         {"BREAKABLE_LIGHT", "CHARS_LIGHT", "ENEMIES_LIGHT", "PICKABLE_LIGHT", "STATIC_GLOBAL_LIGHT"}) {
        Light* light = LevelPrefabs::CreateInstance<Light>("GameScene/Lights", name, &holder.transform());
        // An intensity of 0 means the scene has no wish of its own, and the prefab's value stays.
        if (light && std::string_view(name) == "ENEMIES_LIGHT" && EnemiesLightIntensity() > 0)
            light->intensity = EnemiesLightIntensity();
        // After the loop this holds the light made in the last round, so STATIC_GLOBAL_LIGHT must
        // remain the last name in the list. If that one cannot be created, staticGlobalLight is
        // null.
        last = light;
    }
    staticGlobalLight = last;
}

// Registers every location of the level and connects those the player may use. Disabled ones are
// switched off but stay in the locations list, so being listed does not mean being open.
void GameScene::InitLocations() {
    locations.clear();
    for (GameLocation* location : gameObject().GetComponentsInChildren<GameLocation>(true)) {
        locations.emplace_back(location);
        const std::string id = location->LocationId();
        // The portal is tested first and so is connected without asking IsLocationEnabled. It has
        // its own handler, because it leads to a choice of environment rather than to one fixed
        // place.
        if (id == "ENV_PORTAL") {
            envPortalLocation = location;
            location->OnActivated +=
                [this](const std::string& locationId, const std::string& exitId,
                       GameLocation::GameLocationActions action) { EnvPortal_OnActivated(locationId, exitId, action); };
        } else if (ZTContext::IsLocationEnabled(id)) {
            location->OnActivated +=
                [this](const std::string& locationId, const std::string& exitId,
                       GameLocation::GameLocationActions action) { Location_OnActivated(locationId, exitId, action); };
        } else {
            location->gameObject().SetActive(false);
        }
    }
    // The selection window is only needed where there is a portal.
    if (!envPortalLocation) return;
    envSelectionDlg = LookUp<GameEnvironmentSelectionWindow>(gameObject());
    if (!envSelectionDlg)
        envSelectionDlg = LevelPrefabs::CreateInstance<GameEnvironmentSelectionWindow>(
            kUI, "GameEnvironmentSelectionCanvas", &transform());
    if (envSelectionDlg)
        envSelectionDlg->EnvironmentSelectionWindowClosed += [this](GameEnvironmentSelectionWindow& window) {
            EnvSelectionDlg_EnvironmentSelectionWindowClosed(window);
        };
}

// ---- camera and fog ----

void GameScene::InitQualitySettings() {
    try {
        // Fog has to be decided before InitCamera, which sets the fog end distance only if fog is
        // on.
        RenderSettings::set_fog(ZTContext::IsFogEnabled() && SceneHasFog());
        if (gameCamera) InitCamera(gameCamera->GetCamera());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init quality: ") + e.what());
    }
}

// Derives the far clip distance from the recorded original, the extra for the current mode and the
// quality setting, then sets up bloom and ambient occlusion. It can be called again after a change
// of settings or mode.
void GameScene::InitCamera(Camera* camera) {
    try {
        if (!camera) return;
        if (camera->farClipPlane > 100) camera->farClipPlane = 100;
        float extra = AdditionalMaxCameraFarClipDistance();
        // The vehicle or boat value replaces the scene's extra instead of adding to it.
        if (ControlsMode == ZTConsts::GameControlModes::Vehicle) extra = VehicleAdditionalMaxCameraFarClipDistance();
        if (ControlsMode == ZTConsts::GameControlModes::Boat) extra = BoatAdditionalMaxCameraFarClipDistance();
        // With an original of 80 and no extra, view distance 0 gives 60, 1 gives 70 and 2 gives
        // 80. An original of 50 at setting 0 comes to 30 and is raised to 40, while 95 with an
        // extra of 10 comes to 105 and becomes 110. Missing settings count as 2, so nothing is
        // taken off.
        float distance = extra + cameraOriginalFarClipPane;
        const int viewDistance = ZTContext::Settings ? ZTContext::Settings->QualityCameraViewDistance : 2;
        if (viewDistance == 0) distance -= 20;
        if (viewDistance == 1) distance -= 10;
        // Past 100 the far clip jumps to 110, as the levels were tuned with.
        if (distance < 40) distance = 40;
        if (distance > 100) distance = 110;
        camera->farClipPlane = distance;
        // Fog closes 3 units before the far clip, so objects vanish in the fog and are not seen
        // being cut off. A distance of 60 ends the fog at 57.
        if (RenderSettings::fog()) RenderSettings::set_fogEndDistance(distance - 3);
        Bloom* bloom = camera->GetComponent<Bloom>();
        // The component is added the first time bloom is wanted and afterwards only switched. Even
        // with the setting on, SceneHasBloom can keep it off for a scene, and a blur size of 0
        // leaves the component's own.
        if (ZTContext::IsBloomEnabled()) {
            if (!bloom) bloom = &camera->gameObject().AddComponent<Bloom>();
            bloom->set_enabled(SceneHasBloom());
            bloom->threshold = BloomThreshold();
            bloom->intensity = BloomIntensity();
            if (BloomBlurSize() > 0) bloom->blurSize = BloomBlurSize();
        } else if (bloom) {
            bloom->set_enabled(false);
        }
        // Ambient occlusion is adjusted only on a camera that already carries it; unlike bloom it
        // is not added here.
        if (auto* occlusion = camera->GetComponent<AmbientOcclusion>())
            occlusion->set_enabled(SceneHasSSAO() && ZTContext::IsSSAOEnabled());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init camera: ") + e.what());
    }
}

void GameScene::PauseFog() { RenderSettings::set_fog(false); }

// Works the answer out again instead of restoring a remembered state, so a fog setting changed
// during the pause takes effect at once.
void GameScene::ResumeFog() { RenderSettings::set_fog(ZTContext::IsFogEnabled() && SceneHasFog()); }

}  // namespace kvl
