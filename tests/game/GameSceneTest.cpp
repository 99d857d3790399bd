#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/DialoguesEngine.h"
#include "hud/alerts/AlertCanvas.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl::testing {
namespace {

// The location that asks, on its very first frame, to leave for the slot's location, as the scripted
// hand-overs do; the guard decides whether it may.
class LeavingLocationScene : public LocationGameScene {
public:
    static inline int Starts = 0;
    void Start() override {
        LocationGameScene::Start();
        ++Starts;
        if (CanLeaveFor(ZTContext::Slot->LocationId)) {
            GameStatus = GameStatuses::Transition;
            NavigateToGameScene(false, true);
        }
    }
};
KVL2_REGISTER_COMPONENT(LeavingLocationScene);
KVL2_DESCRIBED_FIELDS(LeavingLocationScene, fields) { fields.Inherit<LocationGameScene>(); }

GameObject* Child(GameScene& scene, const std::string& name) {
    for (const auto& child : scene.gameObject().children())
        if (child->name() == name) return child.get();
    return nullptr;
}

using LocationPlayTest = LocationSceneTest;

// Guards against a location that loads but builds its parts in the wrong order, misses the hero's marker, or
// puts the HUD canvases in the wrong drawing order.
TEST_F(LocationPlayTest, ASlotsLocationLoadsThroughTheLoadingSceneAndStartsInOrder) {
    ZTContext::Slot->LocationId = "FAN_CITY01";
    ZTContext::RequestShowProgressSaved = false;
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FAN_CITY1");
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_EQ(ZTContext::CurrentEnvironment, ZTConsts::Environments::Fantasy);

    const std::vector<std::string> expected = {
        "CharactersManager", "CheckActiveObjectsDependingOnQuest", "Camera", "FloatingTexts", "GroundMaterialManager",
        "GuardsManager", "NavigationCanvas", "NavigationSystem", "Sounds", "Music", "Pool", "HudPanels", "Lights",
        "PreLoadSpellsEffects",
        // the first frame
        "BaseFirstFrame", "PlayBackgroundMusic", "InitQuestObjects", "InitHero", "InitAllies", "InitEnemies",
        "InitBoats", "InitCharactersSize", "PrepareCutscenesAndDialogues", "InitFocusObjects", "InitUI",
        "InitQualitySettings", "CheckSpecialQuestsComplete", "InitMercenaryBoard", "RestoreSavedStatus",
        "CheckAutoCompleteQuests"};
    EXPECT_EQ(scene->StartupSteps(), expected);

    // The hero stands at the marker, with the location's step and slope, watched by the camera and the HUD.
    ASSERT_TRUE(scene->heroController);
    EXPECT_EQ(scene->heroController->Char, ZTContext::Slot->Hero);
    EXPECT_EQ(scene->heroController->transform().position(), Vector3(3, 0, 5));
    auto* capsule = scene->heroController->GetComponent<CharacterController>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->stepOffset(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->slopeLimit(), 50.0f);
    EXPECT_EQ(scene->HeroTransform(), &scene->heroController->transform());
    EXPECT_EQ(scene->gameCamera->FollowedCharacter(), scene->heroController.get());
    ASSERT_TRUE(scene->damageHudCanvas->IndicatorManager);
    EXPECT_EQ(scene->damageHudCanvas->IndicatorManager->localPlayer, &scene->heroController->transform());
    EXPECT_EQ(scene->hudWayfinder->PlayerController, &scene->heroController->transform());
    EXPECT_EQ(scene->heroInfoPanel->Char, ZTContext::Slot->Hero);
    EXPECT_EQ(scene->gameCamera->Initializations(), 1);
    ASSERT_TRUE(scene->GuardsManager->alertCanvas);
    EXPECT_EQ(scene->GuardsManager->alertCanvas->Initializations(), 1);
    EXPECT_EQ(scene->GuardsManager->SceneLocationInfo, scene->SceneLocationInfo());
    ASSERT_TRUE(scene->Pool->Container);  // the pool was filled, hit effects included
    EXPECT_FALSE(scene->Pool->soulDrops.empty());
    EXPECT_FALSE(scene->Pool->hitEffects.empty());
    auto* spawns = scene->gameObject().GetComponentInChildren<CharsRegionSpawner>();
    EXPECT_EQ(spawns->IsGenerateCompleted, scene->SceneLocationInfo() != nullptr);
    EXPECT_EQ(spawns->CharsInfo, scene->SceneLocationInfo());
    EXPECT_EQ(scene->actionsPanel->UpdatesAsked, 1);
    ASSERT_TRUE(scene->music);
    EXPECT_EQ(scene->music->gameObject().scene(), scene->gameObject().scene());
    EXPECT_EQ(scene->music->gameObject().name(), "GameMusic");
    EXPECT_FALSE(scene->enemyInfoPanel->gameObject().activeInHierarchy());
    // The slot has an active task, which the task panel shows once the task objects are activated.
    EXPECT_TRUE(scene->activeTaskPanel->gameObject().activeInHierarchy());

    struct Overlay {
        const char* name;
        int sortOrder;
        bool raycaster;
    };
    for (const Overlay& overlay : {Overlay{"CanvasHeroInfo", 10, false}, Overlay{"CanvasEnemyInfo", 12, false},
                                   Overlay{"CanvasActiveTask", 15, false}, Overlay{"CanvasPickup", 50, true},
                                   Overlay{"CanvasLocation", 500, false}, Overlay{"CanvasInventory", 700, true},
                                   Overlay{"CanvasSettings", 800, true}, Overlay{"CanvasPause", 999, true}}) {
        SCOPED_TRACE(overlay.name);
        GameObject* canvas = Child(*scene, overlay.name);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder(), overlay.sortOrder);
        EXPECT_EQ(canvas->GetComponent<GraphicRaycaster>()->enabled(), overlay.raycaster);
        EXPECT_NE(canvas->transform().Find("SafeArea"), nullptr);
    }
    EXPECT_EQ(scene->pickupContainer->name(), "SafeArea");

    // A scene-data far clip of 100 with no extra stays 100 at the default view distance; fog ends 3 before.
    Camera* camera = scene->gameCamera->GetCamera();
    EXPECT_FLOAT_EQ(camera->farClipPlane, 100.0f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 97.0f);
    EXPECT_EQ(Logged("HeroPlaceholder is MISSING!"), 0);
}

// Guards against a hero who keeps regenerating while the game is over, and a characters manager that runs
// while a dialogue has taken the player's input.
TEST_F(LocationPlayTest, TheFrameStepFollowsTheStatusAndTheInput) {
    ZTContext::Slot->LocationId = "FAN_CITY01";
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    auto spell = std::make_shared<GameCardSpell>();
    spell->CurrentCooldown = 5;
    scene->hero->Spells.push_back(spell);

    scene->IsInputEnabled = false;
    // The characters manager's check timer moves only while it runs.
    const float managed = scene->CharsManager->checkTimer;
    engine.RunFor(1);
    EXPECT_LT(spell->CurrentCooldown, 4.1f);
    EXPECT_FLOAT_EQ(scene->CharsManager->checkTimer, managed);

    scene->IsInputEnabled = true;
    engine.RunFrames(3);
    const float running = scene->CharsManager->checkTimer;
    EXPECT_NE(running, managed);

    scene->ShowGameOver();
    const float cooldown = spell->CurrentCooldown;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(spell->CurrentCooldown, cooldown);
    EXPECT_FLOAT_EQ(scene->CharsManager->checkTimer, running);
}

// Guards against a camera that never learns how the hero moves and fights, task markers left behind, and
// broadcasts that never reach the panels.
TEST_F(LocationPlayTest, AfterEachFrameTheCameraAndMarkersFollowTheHero) {
    ZTContext::Slot->LocationId = "FAN_CITY01";
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    auto& marker = scene->gameObject().AddChild("TaskMarker").AddComponent<HudWayfinderElement>();
    GameObject& taskObject = scene->gameObject().AddChild("TaskObject");
    marker.linkedObject = &taskObject;
    taskObject.SetActive(false);
    scene->tasksHudElements.push_back(&marker);
    auto& enemy = scene->gameObject().AddChild("Enemy").AddComponent<EnemyController>();
    HeroController& hero = *scene->heroController;
    hero.currSpeed = 3.5f;
    hero.canMove = false;  // the hero's own step would recompute its speed from the (empty) stick
    hero.canAction = false;
    hero.IsAttackingMelee = true;
    hero.IsCombatMode = true;
    hero.SetCurrentTarget(&enemy);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(scene->gameCamera->HeroSpeed, 3.5f);
    EXPECT_TRUE(scene->gameCamera->IsAttackingMelee());
    EXPECT_TRUE(scene->gameCamera->IsAiming());
    EXPECT_EQ(scene->gameCamera->AimTarget(), &enemy);
    EXPECT_FALSE(marker.enabled());  // the marker followed its task object out
    EXPECT_LT(scene->ExecutionOrder(), scene->gameCamera->ExecutionOrder());

    scene->BroadcastMessage("HeroInventoryUpdated");
    scene->BroadcastMessage("HeroLevelUpdated");
    scene->heroInfoPanel->firstUpdateCompleted = true;
    scene->BroadcastMessage("CharsInfoUpdated");
    EXPECT_EQ(scene->actionsPanel->InventoryUpdates, 1);
    EXPECT_EQ(scene->actionsPanel->LevelUpdates, 1);
    EXPECT_FALSE(scene->heroInfoPanel->firstUpdateCompleted);  // the next frame redraws everything

    auto& car = scene->gameObject().AddChild("Car").AddComponent<HeroVehicleController>();
    scene->heroVehicle = &car;
    scene->SetGamePaused(true, true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(car.IsPaused);
    scene->SetGamePaused(false, true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(car.IsPaused);
}

// Guards against a slot saved with a dead hero opening on a playable game.
TEST_F(LocationPlayTest, ADeadHeroInTheSlotOpensOnGameOverAfterPlacement) {
    ZTContext::Slot->LocationId = "FAN_CITY01";
    ZTContext::Slot->Hero->Status = ZTConsts::CharStatuses::Dead;
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::GameOver);
    engine.RunFor(2.1f);  // the panel opens once the death has played out
    EXPECT_TRUE(scene->gameOverPanel->IsOpen());
    EXPECT_EQ(scene->heroController->transform().position(), Vector3(3, 0, 5));
}

// Guards against a location that leaves for itself on its first frame and so reloads itself forever.
TEST_F(LocationPlayTest, AFirstFrameLeaveForTheSceneItselfLoadsOnceAndStops) {
    LeavingLocationScene::Starts = 0;
    ZTContext::Slot->LocationId = "SAM_CITY";
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    engine.RunFrames(120);
    EXPECT_EQ(LeavingLocationScene::Starts, 1);
    EXPECT_EQ(GameScene::Instance.get(), scene);
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_EQ(Logged("for that same location is refused"), 1);
    // A leave for another location, or for this one once the first frame is over, goes on.
    EXPECT_TRUE(scene->CanLeaveFor("FAN_CITY01"));
    EXPECT_TRUE(scene->CanLeaveFor("SAM_CITY"));
}

// Guards against a slot whose location names no record (or no loadable scene) never reaching a location.
TEST_F(LocationPlayTest, ASlotWithAnUnknownLocationArrivesWhereTheStoryGoesOn) {
    ZTContext::Slot->LocationId = "NOWHERE";
    const std::string taskLocation = ZTContext::Slot->ActiveTask->Info->TaskLocationId;
    ASSERT_EQ(taskLocation, "UWORLD_START");
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneLocationId(), "UWORLD_START");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "01_UnderworldStart");
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_START");
    EXPECT_EQ(Logged("The slot's location 'NOWHERE' has no loadable scene"), 1);
}

// Guards against the loading screen stranding the player when the scene it was given cannot load.
TEST_F(LocationPlayTest, TheLoadingSceneFallsBackWhenItsSceneCannotLoad) {
    ZTContext::Slot->LocationId = "FAN_CITY01";
    ZTContext::TmpGameScene = "NO_SUCH_SCENE";
    SceneManager::LoadScene("LoadingGameScene", LoadSceneMode::Single);
    engine.RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 300);
    ASSERT_TRUE(GameScene::Instance);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FAN_CITY1");
}

// Guards against missing location records being looked up (and logged) on every use.
TEST_F(LocationPlayTest, AMissingLocationRecordIsLookedUpAndLoggedOnce) {
    LocationGameScene& scene = BuildLocation("XXX");
    EXPECT_EQ(scene.SceneLocationInfo(), nullptr);
    EXPECT_EQ(scene.SceneLocationInfo(), nullptr);
    EXPECT_EQ(scene.GameLocationInfo(), nullptr);
    EXPECT_EQ(scene.GameLocationInfo(), nullptr);
    EXPECT_EQ(Logged("ATTENTION! Location chars info not found for Location ID: XXX"), 1);
    EXPECT_EQ(Logged("ATTENTION! Location INFO not found for Location ID: XXX"), 1);
}

// Guards against a scene without a hero marker failing to start.
TEST_F(LocationPlayTest, WithoutAHeroMarkerTheHeroStartsAtTheOrigin) {
    LocationGameScene& scene = BuildLocation("FAN_CITY01", false);
    engine.RunFrames(2);
    ASSERT_TRUE(scene.heroController);
    EXPECT_EQ(scene.heroController->transform().position(), Vector3::zero);
    EXPECT_EQ(Logged("HeroPlaceholder is MISSING!"), 1);
}

// Guards against cameras, managers and engines following the hero on foot while the hero drives or sails.
TEST_F(LocationPlayTest, HeroTransformFollowsTheControlMode) {
    LocationGameScene& scene = BuildLocation("FAN_CITY01");
    engine.RunFrames(1);
    auto& vehicle = GameObject::Create("Car").AddComponent<HeroVehicleController>();
    auto& boat = GameObject::Create("Boat").AddComponent<HeroBoatController>();
    scene.heroVehicle = &vehicle;
    scene.heroBoat = &boat;
    using Mode = ZTConsts::GameControlModes;
    struct Case {
        Mode mode;
        Transform* expected;
    };
    for (const Case& c :
         {Case{Mode::Character, &scene.heroController->transform()}, Case{Mode::Vehicle, &vehicle.transform()},
          Case{Mode::Boat, &boat.transform()}, Case{Mode::Horse, &scene.heroController->transform()}}) {
        scene.ControlsMode = c.mode;
        EXPECT_EQ(scene.HeroTransform(), c.expected) << static_cast<int>(c.mode);
    }
}

// Guards against the back key opening the pause window over another window, or during game over.
TEST_F(LocationPlayTest, TheBackKeyPausesOnlyWhenNothingElseIsOpen) {
    using Opener = std::function<void(GameScene&)>;
    const std::vector<std::pair<const char*, Opener>> blockers = {
        {"game over panel", [](GameScene& s) { s.gameOverPanel->Show(); }},
        {"quest completed", [](GameScene& s) { s.questCompletedPanel->Show(); }},
        {"inventory", [](GameScene& s) { s.inventoryDlg->Show(); }},
        {"settings", [](GameScene& s) { s.settingsDlg->Show(); }},
        {"world map",
         [](GameScene& s) {
             s.worldMapWin = &s.gameObject().AddChild("Map").AddComponent<WorldMapWindow>();
             s.worldMapWin->Show();
         }},
        {"era selection",
         [](GameScene& s) {
             s.envSelectionDlg = &s.gameObject().AddChild("Eras").AddComponent<GameEnvironmentSelectionWindow>();
             s.envSelectionDlg->Show();
         }},
        {"exit confirm box",
         [](GameScene& s) {
             s.confirmExitDlg = s.CreateConfirmDialog("", "Exit?", BaseUIScene::ConfirmDialogSizes::Small);
             s.confirmExitDlg->Show(true);
         }},
        {"the dialogue's quest window",
         [](GameScene& s) {
             s.currentDialogue = &s.gameObject().AddChild("Dialogue").AddComponent<DialoguesEngine>();
             s.currentDialogue->isWinQuestConfirmVisible = true;
         }},
        {"teleport confirm box",
         [](GameScene& s) {
             s.teleportConfirmDlg = s.CreateConfirmDialog("", "Travel?", BaseUIScene::ConfirmDialogSizes::Small);
             s.teleportConfirmDlg->Show(true);
         }},
    };
    for (const auto& [name, open] : blockers) {
        SCOPED_TRACE(name);
        LocationGameScene& scene = BuildLocation("FAN_CITY01");
        engine.RunFrames(2);
        open(scene);
        engine.RunFrames(1);
        scene.ButtonBackClicked();
        EXPECT_FALSE(scene.pauseDlg->IsOpen());
    }

    LocationGameScene& playing = BuildLocation("FAN_CITY01");
    engine.RunFrames(2);
    playing.ButtonBackClicked();
    EXPECT_TRUE(playing.pauseDlg->IsOpen());

    LocationGameScene& over = BuildLocation("FAN_CITY01");
    engine.RunFrames(2);
    over.GameStatus = GameScene::GameStatuses::GameOver;
    over.ButtonBackClicked();
    EXPECT_FALSE(over.pauseDlg->IsOpen());
}

}  // namespace
}  // namespace kvl::testing
