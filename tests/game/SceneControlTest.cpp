#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/GuardsManager.h"
#include "core/context/ZTContext.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/WaterLevel.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/runtime/Time.h"
#include "game/LocationSceneFixture.h"
#include "game/quests/QuestTaskController.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/alerts/AlertCanvas.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Ally.h"
#include "support/BoatRig.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/boats/HeroBoatController.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/level/LevelPlaceholders.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;

// A base: hired allies stay at home.
class BaseLocationScene : public LocationGameScene {
public:
    bool IsBaseLocation() const override { return true; }
};

// A location on its first frame, with a parked vehicle, a moored boat and a fighting-ready enemy below it.
class SceneControlTest : public LocationSceneTest {
protected:
    ~SceneControlTest() override {
        Time::set_timeScale(1);
        TouchInput::ResetAll();
    }

    GameScene& Play(const std::string& locationId = "FAN_CITY01") {
        LocationGameScene& location = BuildLocation(locationId);
        engine.RunFrames(2);
        return location;
    }

    // A car of the level's traffic template parked at the place, with its occupants seated.
    TrafficVehicleController& ParkVehicle(GameScene& scene, Vector3 at, int occupants = 0) {
        // A slab of its own to stand on, clear of the water and the dock.
        GameObject& ground = scene.gameObject().AddChild("ParkingGround");
        ground.set_isStatic(true);
        ground.transform().set_position(at + Vector3(0, -0.5f, 0));
        ground.AddComponent<BoxCollider>().set_size({6, 1, 6});
        auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan01);
        if (occupants > 0)
            record->Driver = std::make_shared<VehicleDriver>(ZTConsts::CharacterTypes::FantasyGoblin, occupants);
        TrafficVehicleController* car = TrafficVehicleController::Generate(record, scene.transform());
        car->transform().set_position(at);
        car->SetAsStaticVehicle();
        if (occupants > 0) car->GenerateDriver(false);
        return *car;
    }

    // A floating boat moored at the dock (a dock is placed with its zone) on the scene's water.
    BoatVisualController& MoorBoat(GameScene& scene, Vector3 at, BoatDockController* dock) {
        scene.gameObject().AddChild("Water").AddComponent<WaterLevel>();
        auto& boat = BuildBoat(scene.transform(), "Boat", at);
        boat.Initialize();
        if (dock) dock->UpdateDockedBoat(&boat);
        return boat;
    }

    EnemyController& AddEnemy(GameScene& scene, Vector3 at) {
        GameObject& object = GameObject::Create("Enemy", &scene.transform());
        object.set_layer(ZTContext::Layers::Enemy);
        object.transform().set_position(at);
        object.AddComponent<NavMeshAgent>();
        auto record = std::make_shared<FightChar>();
        record->BaseHPMax = 100;
        record->HPCurrent = 100;
        auto& enemy = EnemyController::Generate(object, record, nullptr);
        scene.AddCharacter(enemy);
        enemy.Activate();
        return enemy;
    }

    // Presses the enter and exit control for one frame.
    void PressEnterExit() {
        TouchInput::Press("EnterExitVehicle");
        engine.RunFrames(1);
        TouchInput::Release("EnterExitVehicle");
    }

    // Steps until the mode is reached, at most 30 frames; whether it was.
    bool ReachMode(GameScene& scene, Modes mode) {
        return engine.RunUntil([&] { return scene.ControlsMode == mode && scene.IsInputEnabled; }, 30);
    }
};

// Guards against a vehicle entered or left without the fade, the hero left visible at the wheel, the camera
// or the action panel still steering the hero, the minimap kept at the walking scale, and a fade that only
// completes at normal speed.
TEST_F(SceneControlTest, AVehicleIsEnteredAndLeftThroughTheFade) {
    for (float timeScale : {1.0f, 12.0f}) {
        SCOPED_TRACE(timeScale);
        GameScene& scene = Play();
        Time::set_timeScale(timeScale);
        TrafficVehicleController& parked = ParkVehicle(scene, {5, 0, 5}, 1);
        ASSERT_EQ(parked.DriverCharacters.size(), 1u);
        parked.DriverCharacters[0]->CharBehaviour = ZTConsts::CharacterBehaviours::Neutral;
        scene.UpdateCurrentTargetVehicle(&parked);
        ASSERT_TRUE(scene.actionsPanel->charBtnEnterVehicle->gameObject().activeSelf());
        ASSERT_TRUE(scene.hudWayfinder);
        scene.SceneMinimapScale = 0.25f;
        scene.SceneMinimapScaleVehicle = 0.5f;

        PressEnterExit();
        EXPECT_FALSE(scene.IsInputEnabled);  // from the press until black
        EXPECT_EQ(scene.ControlsMode, Modes::Character);
        ASSERT_TRUE(ReachMode(scene, Modes::Vehicle));
        ASSERT_NE(scene.heroVehicle, nullptr);
        EXPECT_LT(Vector3::Distance(scene.heroVehicle->transform().position(), Vector3(5, 0, 5)), 0.1f);
        EXPECT_FALSE(parked.gameObject().activeSelf());
        EXPECT_FALSE(scene.heroController->gameObject().activeSelf());
        EXPECT_EQ(scene.gameCamera->ControlsMode, Modes::Vehicle);
        EXPECT_EQ(scene.actionsPanel->Mode, Modes::Vehicle);
        EXPECT_EQ(scene.hudWayfinder->minimapScale, 0.5f);  // the map zooms out for the road
        EXPECT_TRUE(scene.heroVehicle->CharactersToWake.empty());
        engine.RunFor(1);
        // The occupant thrown out woke to fight whoever took the vehicle.
        Transform* owner = scene.transform().Find("Driver0");
        ASSERT_TRUE(owner);
        EXPECT_EQ(owner->gameObject().GetComponent<EnemyController>()->Enemy()->CharBehaviour,
                  ZTConsts::CharacterBehaviours::Aggressive);

        PressEnterExit();
        ASSERT_TRUE(ReachMode(scene, Modes::Character));
        EXPECT_EQ(scene.heroVehicle, nullptr);
        EXPECT_TRUE(parked.gameObject().activeSelf());
        EXPECT_TRUE(scene.heroController->gameObject().activeSelf());
        EXPECT_EQ(scene.gameCamera->ControlsMode, Modes::Character);
        EXPECT_EQ(scene.actionsPanel->Mode, Modes::Character);
        EXPECT_EQ(scene.hudWayfinder->minimapScale, 0.25f);
        Destroy(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards against a failed entering leaving the hero hidden or the scene in vehicle mode: a car whose physics kind
// has no template is not taken, and the hero stays on foot beside it, in control.
TEST_F(SceneControlTest, AVehicleThatCannotBeTakenLeavesTheHeroOnFoot) {
    GameScene& scene = Play();
    TrafficVehicleController& car = ParkVehicle(scene, {-8, 0, 0});
    car.Vehicle->ControllerPrefab = static_cast<ZTConsts::VehicleControllerPrefabs>(42);
    scene.UpdateCurrentTargetVehicle(&car);
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Character));
    engine.RunFrames(5);
    EXPECT_EQ(scene.ControlsMode, Modes::Character);
    EXPECT_EQ(scene.heroVehicle, nullptr);
    EXPECT_FALSE(scene.transform().Find("HeroVehicle"));
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_FALSE(car.IsUsedByPlayer);
    EXPECT_TRUE(scene.heroController->gameObject().activeSelf());
    EXPECT_TRUE(scene.IsInputEnabled);
    EXPECT_EQ(scene.actionsPanel->Mode, Modes::Character);
}

// Guards against the enter press acting while the input is off (during a change, dialogue or cutscene), the
// boat winning over a vehicle next to the hero, and a boat taken from its dock still counted as moored.
TEST_F(SceneControlTest, TheEnterPressFollowsTheInputAndPrefersTheVehicle) {
    GameScene& scene = Play();
    TrafficVehicleController& car = ParkVehicle(scene, {-8, 0, 0});
    BoatDockController& dock = BuildDock(scene.transform(), "Dock", {0, 0, 0});
    dock.Initialize();
    BoatVisualController& boat = MoorBoat(scene, {0, 0, 9}, &dock);

    scene.UpdateCurrentTargetVehicle(&car);
    scene.UpdateCurrentTargetBoat(&boat);
    scene.IsInputEnabled = false;
    PressEnterExit();
    engine.RunFrames(10);
    EXPECT_EQ(scene.ControlsMode, Modes::Character);
    EXPECT_EQ(scene.heroVehicle, nullptr);

    scene.IsInputEnabled = true;
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Vehicle));
    EXPECT_EQ(scene.heroBoat, nullptr);
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Character));

    scene.UpdateCurrentTargetVehicle(nullptr);
    scene.EnterBoatManually(boat);
    ASSERT_TRUE(ReachMode(scene, Modes::Boat));
    EXPECT_EQ(dock.DockedBoat.get(), nullptr);
    EXPECT_TRUE(dock.IsDockEnabled);
    EXPECT_TRUE(dock.minimapIcon && dock.minimapIcon->enabled());  // docks show on the minimap while sailing
    // Without a dock in reach the hero cannot go ashore.
    PressEnterExit();
    engine.RunFrames(10);
    EXPECT_EQ(scene.ControlsMode, Modes::Boat);
    // Astern into the dock's zone, which offers the way ashore.
    TouchInput::Press("BoatBack");
    ASSERT_TRUE(engine.RunUntil([&] { return scene.currentBoatDock.get() == &dock; }, 300));
    TouchInput::Release("BoatBack");
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Character));
    EXPECT_EQ(dock.DockedBoat.get(), &boat);
    EXPECT_TRUE(boat.gameObject().activeSelf());
    EXPECT_FALSE(dock.minimapIcon->enabled());
}

// Guards against interaction switched off leaving the camera, the touch controls, the wanted-level stars or the
// enemies running, and switched on again without giving them back.
TEST_F(SceneControlTest, InteractionOffAndOnReachesCameraPanelStarsAndEnemies) {
    GameScene& scene = Play();
    EnemyController& enemy = AddEnemy(scene, {0, 0, 10});
    ASSERT_TRUE(scene.GuardsManager && scene.GuardsManager->alertCanvas);
    AlertCanvas& stars = *scene.GuardsManager->alertCanvas;
    scene.GuardsManager->CurrentLevel = 2;
    stars.UpdateCurrentLevel(2, true);

    struct Case {
        bool input, camera, extras;
    };
    for (const Case& c : {Case{false, true, false}, Case{false, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.input) + std::to_string(c.camera) + std::to_string(c.extras));
        scene.EnableUserIteraction(c.input, c.camera, c.extras);
        EXPECT_EQ(scene.IsInputEnabled, c.input);
        EXPECT_EQ(scene.gameCamera->gameObject().activeSelf(), c.camera);
        EXPECT_EQ(scene.gameCamera->IsInputDisabled, !c.input);
        EXPECT_EQ(scene.actionsPanel->rigCanvas->gameObject().activeSelf(), c.input);
        EXPECT_EQ(scene.heroController->enabled(), c.input);
        EXPECT_EQ(enemy.IsPaused, !c.input);
        EXPECT_EQ(stars.Shown, c.input);
        EXPECT_EQ(stars.Level, 2);
        EXPECT_EQ(scene.heroInfoPanel->gameObject().activeSelf(), c.extras);
    }
}

// Guards against hired allies that never enter the scene, stand in it before a fight, ignore an enemy waking,
// or stay in the fight once interaction is switched off.
TEST_F(SceneControlTest, HiredAlliesWaitHiddenAndJoinWhenEnemiesWake) {
    auto ally = std::make_shared<Ally>();
    ally->Type = ZTConsts::CharacterTypes{};
    ally->BaseHPMax = 100;
    ally->HPCurrent = 100;
    ZTContext::Slot->Allies = {ally};
    GameScene& scene = Play();
    ASSERT_EQ(scene.allyControllers.size(), 1u);
    AllyController& controller = *scene.allyControllers[0];
    EXPECT_EQ(controller.gameObject().name(), "Ally_" + EnumName(ally->Type));
    EXPECT_EQ(controller.gameObject().layer(), ZTContext::Layers::Ally);
    EXPECT_FALSE(controller.gameObject().activeSelf());

    EnemyController& enemy = AddEnemy(scene, {0, 0, 12});
    enemy.SetAIStatus(EnemyController::AIStatuses::Pursue);
    scene.EnemyActivated(enemy);
    EXPECT_TRUE(ally->IsActiveInGame);
    EXPECT_TRUE(controller.gameObject().activeSelf());
    const Vector3 behindLeft = scene.heroController->transform().TransformPoint(Vector3(-1.5f, 0, -1.5f));
    EXPECT_LT(Vector3::Distance(controller.transform().position(), behindLeft), 0.01f);
    EXPECT_TRUE(scene.gameCamera->IsCombat);

    scene.EnableUserIteraction(false);
    EXPECT_FALSE(ally->IsActiveInGame);
    scene.EnableUserIteraction(true);
    EXPECT_FALSE(ally->IsActiveInGame);  // waiting until enemies wake again
}

// Guards against a quest group whose markers never turn into allies, turn into hired allies, or keep their
// markers; and against the quest allies' container outliving its removal.
TEST_F(SceneControlTest, AQuestGroupBringsItsAlliesIn) {
    GameScene& scene = Play();
    GameObject& group = GameObject::Create("QUEST_ALLIES", &scene.transform());
    group.SetActive(false);
    GameObject& mark = GameObject::Create("Guide", &group.transform());
    auto& marker = mark.AddComponent<AllyQuestCharacter>();
    marker.IsInvulnerable = true;
    GameObject& spot = GameObject::Create("Spot");
    spot.transform().set_position({4, 0, 4});

    EXPECT_EQ(scene.ActivateQuestAllies(group, &spot.transform()), nullptr);
    engine.RunFrames(1);
    EXPECT_TRUE(group.activeSelf());
    EXPECT_EQ(group.transform().position(), Vector3(4, 0, 4));
    auto* ally = mark.GetComponent<AllyController>();
    ASSERT_NE(ally, nullptr);
    EXPECT_TRUE(ally->IsAllyQuest());
    EXPECT_TRUE(ally->Ally()->IsPassiveInvulnerable);
    EXPECT_EQ(mark.GetComponent<AllyQuestCharacter>(), nullptr);
    EXPECT_TRUE(scene.allyControllers.empty());

    scene.RemoveQuestAllies();
    engine.RunFrames(1);
    EXPECT_EQ(scene.transform().Find("QUEST_ALLIES"), nullptr);
}

// Guards against quest allies that never join when their task activates: the task's group of two comes in
// where it stands, each marker turned into a quest ally.
TEST_F(SceneControlTest, ActivatingATaskBringsItsQuestAlliesIn) {
    GameScene& scene = Play();
    GameObject& group = GameObject::Create("QUEST_ALLIES", &scene.transform());
    group.SetActive(false);
    group.transform().set_position({3, 0, 3});
    std::vector<GameObject*> marks;
    for (const char* name : {"Guide", "Scout"}) {
        GameObject& mark = GameObject::Create(name, &group.transform());
        mark.AddComponent<AllyQuestCharacter>();
        marks.push_back(&mark);
    }
    auto& task = GameObject::Create("Task_1", &scene.transform()).AddComponent<QuestTaskController>();
    task.QuestAlliesToActivate = &group;

    task.ActivateTask();
    engine.RunFrames(1);
    EXPECT_TRUE(group.activeSelf());
    EXPECT_EQ(group.transform().position(), Vector3(3, 0, 3));
    for (GameObject* mark : marks) {
        SCOPED_TRACE(mark->name());
        auto* ally = mark->GetComponent<AllyController>();
        ASSERT_NE(ally, nullptr);
        EXPECT_TRUE(ally->IsAllyQuest());
        EXPECT_EQ(mark->GetComponent<AllyQuestCharacter>(), nullptr);
    }
}

// Guards against hired allies entering a base location.
TEST_F(SceneControlTest, NoHiredAllyEntersABase) {
    ZTContext::Slot->Allies = {std::make_shared<Ally>()};
    GameObject& root = GameObject::Create("Base");
    root.SetActive(false);
    auto& base = root.AddComponent<BaseLocationScene>();
    base.SceneLocationIdValue = "FAN_CITY01";
    root.SetActive(true);
    engine.RunFrames(2);
    EXPECT_TRUE(base.allyControllers.empty());
}

// A harbour: a quay west of x = 2, water east of it; boat A moored at dock 1, dock 2 free 30 m north, dock 3
// holding boat B further east, and boat C adrift, never moored. The hero stands on the quay beside boat A.
class HarbourPlayTest : public SceneControlTest {
protected:
    GameScene& BuildHarbour() {
        return BuildQuestLocation("FAN_VIK_CITY01", [this](GameObject& root) {
            root.transform().Find("Hero")->set_position({1.5f, 0, 0});
            GameObject& quay = root.AddChild("Quay");
            quay.transform().set_position({-9, -0.5f, 10});
            quay.AddComponent<BoxCollider>().set_size({22, 1, 80});
            root.AddChild("Water").AddComponent<WaterLevel>();
            dock1 = &BuildDock(root.transform(), "Dock1", {4.5f, 0, 0});
            dock2 = &BuildDock(root.transform(), "Dock2", {4.5f, 0, 30});
            dock3 = &BuildDock(root.transform(), "Dock3", {30, 0, 0});
            boatA = &BuildBoat(root.transform(), "BoatA", {4.5f, 0, 0});
            boatB = &BuildBoat(root.transform(), "BoatB", {30, 0, 0});
            boatC = &BuildBoat(root.transform(), "BoatC", {30, 0, 30});
            dock1->DockedBoat = boatA;
            dock3->DockedBoat = boatB;
        });
    }

    static bool Floating(BoatVisualController& boat) {
        return !boat.GetComponent<Rigidbody>()->isKinematic() && boat.GetComponent<Buoyancy>()->enabled();
    }
    static bool Shown(const Ref<HudWayfinderElement>& icon) { return icon && icon->enabled(); }
    static bool ZoneOn(BoatDockController& dock) { return dock.GetComponent<BoxCollider>()->enabled(); }

    BoatDockController *dock1 = nullptr, *dock2 = nullptr, *dock3 = nullptr;
    BoatVisualController *boatA = nullptr, *boatB = nullptr, *boatC = nullptr;
};

// Guards the whole harbour round: boarding that leaves the boat without physics, with two steering components or
// its dock still occupied; markers that ignore the mode; buttons that do not move the boat; a leave button that
// ignores the docks' zones (or an occupied dock's); a boat left off its dock's slot; a dock that stays occupied
// once the boat is taken again; a boat never moored that frees some dock. At time scale 12 as at 1.
TEST_F(HarbourPlayTest, TheHeroBoardsSailsAndMoorsBetweenDocks) {
    for (float timeScale : {1.0f, 12.0f}) {
        SCOPED_TRACE(timeScale);
        GameScene& scene = BuildHarbour();
        Time::set_timeScale(timeScale);
        GameObject& exitButton = scene.actionsPanel->boatBtnExitBoat->gameObject();
        EXPECT_EQ(boatA->CurrentDock.get(), dock1);
        EXPECT_FALSE(dock1->IsDockEnabled);
        EXPECT_FALSE(ZoneOn(*dock1));
        EXPECT_TRUE(ZoneOn(*dock2));
        EXPECT_FALSE(Floating(*boatA));

        // On foot beside boat A the targeting offers it.
        ASSERT_TRUE(engine.RunUntil([&] { return scene.currentTargetBoat.get() == boatA; }, 60));
        PressEnterExit();
        ASSERT_TRUE(ReachMode(scene, Modes::Boat));
        EXPECT_EQ(boatA->gameObject().GetComponents<HeroBoatController>().size(), 1u);
        EXPECT_EQ(scene.heroBoat->boatVisual.get(), boatA);
        EXPECT_TRUE(Floating(*boatA));
        EXPECT_EQ(dock1->DockedBoat.get(), nullptr);
        EXPECT_TRUE(ZoneOn(*dock1));
        EXPECT_EQ(boatA->CurrentDock.get(), dock1);  // boarding leaves the old dock named on the boat
        EXPECT_TRUE(Shown(dock1->minimapIcon) && Shown(dock2->minimapIcon));
        EXPECT_FALSE(Shown(dock3->minimapIcon));  // occupied
        EXPECT_FALSE(Shown(boatA->minimapIcon) || Shown(boatB->minimapIcon) || Shown(boatC->minimapIcon));

        // The forward button takes the boat out of dock 1's zone (leaving it offers no exit) into dock 2's.
        bool leftDock1 = false;
        TouchInput::Press("BoatForward");
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                if (!scene.currentBoatDock && boatA->transform().position().z > 5) leftDock1 = true;
                return leftDock1 && scene.currentBoatDock.get() == dock2;
            },
            900));
        TouchInput::Release("BoatForward");
        EXPECT_TRUE(leftDock1);
        EXPECT_TRUE(exitButton.activeSelf());
        // An occupied dock's zone gives no exit.
        scene.heroBoat->OnTriggerEnter(*dock3->GetComponent<BoxCollider>());
        EXPECT_EQ(scene.currentBoatDock.get(), dock2);

        PressEnterExit();
        ASSERT_TRUE(ReachMode(scene, Modes::Character));
        EXPECT_EQ(boatA->transform().position(), dock2->BoatPosition->position());
        EXPECT_EQ(boatA->transform().rotation(), dock2->BoatPosition->rotation());
        EXPECT_LT(Vector3::Distance(scene.heroController->transform().position(), dock2->HeroPosition->position()),
                  0.1f);
        EXPECT_FALSE(Floating(*boatA));
        engine.RunFrames(1);
        EXPECT_TRUE(boatA->gameObject().GetComponents<HeroBoatController>().empty());
        EXPECT_EQ(dock2->DockedBoat.get(), boatA);
        EXPECT_FALSE(ZoneOn(*dock2));
        EXPECT_FALSE(Shown(dock1->minimapIcon) || Shown(dock2->minimapIcon));
        EXPECT_TRUE(Shown(boatA->minimapIcon) && Shown(boatC->minimapIcon));

        // Boarding at dock 2 frees it; boat C, never moored, frees nothing.
        ASSERT_TRUE(engine.RunUntil([&] { return scene.currentTargetBoat.get() == boatA; }, 60));
        PressEnterExit();
        ASSERT_TRUE(ReachMode(scene, Modes::Boat));
        EXPECT_EQ(dock2->DockedBoat.get(), nullptr);
        ASSERT_TRUE(engine.RunUntil([&] { return scene.currentBoatDock.get() == dock2; }, 30));
        PressEnterExit();
        ASSERT_TRUE(ReachMode(scene, Modes::Character));
        EXPECT_EQ(dock2->DockedBoat.get(), boatA);
        // Away from boat A, so that the targeting offers none while boat C is boarded.
        scene.heroController->transform().set_position({-10, 0, 15});
        ASSERT_TRUE(engine.RunUntil([&] { return !scene.currentTargetBoat; }, 60));
        scene.EnterBoatManually(*boatC);
        ASSERT_TRUE(ReachMode(scene, Modes::Boat));
        EXPECT_EQ(scene.heroBoat->boatVisual.get(), boatC);
        EXPECT_EQ(dock1->DockedBoat.get(), nullptr);
        EXPECT_EQ(dock2->DockedBoat.get(), boatA);
        EXPECT_EQ(dock3->DockedBoat.get(), boatB);
        Time::set_timeScale(1);
        Destroy(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the scripted player's boat step: it walks to the boat, boards it by the enter button, steers by the boat
// buttons to the free dock and goes ashore there, at time scale 12 as at 1.
TEST_F(HarbourPlayTest, ThePlaybookBoardsAndSailsToTheFreeDock) {
    for (float timeScale : {1.0f, 12.0f}) {
        SCOPED_TRACE(timeScale);
        StandInTemplates::InstallFallbacks();  // a hero model that walks
        PlayQuestFrom("FAN_P05", 7);
        GameScene& scene = BuildHarbour();
        scene.heroController->transform().set_position({-6, 0, 4});  // a walk from the boat
        std::string error;
        std::optional<Playbook> playbook = Playbook::Parse(
            nlohmann::json::parse(R"({"playbook": [{"task": "FAN_P05/7", "do": "boat", "target": "Location/BoatA"}]})"),
            error);
        ASSERT_TRUE(playbook) << error;
        PlaybookDriver driver(*playbook);
        Time::set_timeScale(timeScale);
        bool boarded = false;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                boarded = boarded || scene.ControlsMode == Modes::Boat;
                if (boarded && scene.ControlsMode == Modes::Character && scene.IsInputEnabled) return true;
                driver.AfterFrame();
                return false;
            },
            3000))
            << boarded << " step " << (driver.CurrentStep() != nullptr) << " playing " << scene.IsGamePlaying()
            << " boat " << boatA->transform().position().x << "," << boatA->transform().position().z << " hero "
            << scene.heroController->transform().position().x << "," << scene.heroController->transform().position().z
            << " target " << (driver.CurrentTarget() ? driver.CurrentTarget()->name() : "-");
        EXPECT_EQ(dock2->DockedBoat.get(), boatA);
        EXPECT_EQ(dock1->DockedBoat.get(), nullptr);
        Time::set_timeScale(1);
        TouchInput::ResetAll();
        Destroy(&scene.gameObject());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kvl::testing
