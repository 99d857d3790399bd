#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/GuardsManager.h"
#include "core/ZTContext.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/LocationSceneFixture.h"
#include "hud/panels/AlertCanvas.h"
#include "rules/Ally.h"
#include "rules/CombatTestSupport.h"
#include "vehicles/BaseVehicleController.h"
#include "vehicles/BoatDockController.h"
#include "vehicles/BoatVisualController.h"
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

    BaseVehicleController& ParkVehicle(GameScene& scene, Vector3 at) {
        GameObject& object = GameObject::Create("ParkedCar", &scene.transform());
        object.transform().set_position(at);
        auto& vehicle = object.AddComponent<BaseVehicleController>();
        vehicle.Vehicle = std::make_shared<Vehicle>();
        return vehicle;
    }

    BoatVisualController& MoorBoat(GameScene& scene, Vector3 at, BoatDockController* dock) {
        GameObject& object = GameObject::Create("Boat", &scene.transform());
        object.transform().set_position(at);
        auto& boat = object.AddComponent<BoatVisualController>();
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
        BaseVehicleController& parked = ParkVehicle(scene, {5, 0, 5});
        EnemyController& owner = AddEnemy(scene, {8, 0, 8});
        owner.Enemy()->CharBehaviour = ZTConsts::CharacterBehaviours::Neutral;
        parked.CharactersToWake.emplace_back(&owner);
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
        EXPECT_EQ(scene.heroVehicle->transform().position(), Vector3(5, 0, 5));
        EXPECT_FALSE(parked.gameObject().activeSelf());
        EXPECT_FALSE(scene.heroController->gameObject().activeSelf());
        EXPECT_EQ(scene.gameCamera->ControlsMode, Modes::Vehicle);
        EXPECT_EQ(scene.actionsPanel->Mode, Modes::Vehicle);
        EXPECT_EQ(scene.hudWayfinder->minimapScale, 0.5f);  // the map zooms out for the road
        EXPECT_TRUE(scene.heroVehicle->CharactersToWake.empty());
        engine.RunFor(1);
        // The owner woke to fight whoever took the vehicle.
        EXPECT_EQ(owner.Enemy()->CharBehaviour, ZTConsts::CharacterBehaviours::Aggressive);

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

// Guards against the enter press acting while the input is off (during a change, dialogue or cutscene), the
// boat winning over a vehicle next to the hero, and a boat taken from its dock still counted as moored.
TEST_F(SceneControlTest, TheEnterPressFollowsTheInputAndPrefersTheVehicle) {
    GameScene& scene = Play();
    BaseVehicleController& car = ParkVehicle(scene, {3, 0, 0});
    GameObject& pier = GameObject::Create("Dock", &scene.transform());
    auto& dock = pier.AddComponent<BoatDockController>();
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
    EXPECT_EQ(dock.DockedBoat(), nullptr);
    EXPECT_EQ(boat.Dock, nullptr);
    EXPECT_TRUE(dock.MinimapIconShown);  // docks show on the minimap while sailing
    // Without a dock in reach the hero cannot go ashore.
    PressEnterExit();
    engine.RunFrames(10);
    EXPECT_EQ(scene.ControlsMode, Modes::Boat);
    scene.currentBoatDock = &dock;
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Character));
    EXPECT_EQ(dock.DockedBoat(), &boat);
    EXPECT_TRUE(boat.gameObject().activeSelf());
    EXPECT_FALSE(dock.MinimapIconShown);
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

}  // namespace
}  // namespace kvl::testing
