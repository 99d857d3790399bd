#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestTaskController.h"
#include "game/quests/QuestTaskDestinationController.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/windows/GameOverPanel.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "minigames/chases/VehicleChaseQuestEngine.h"
#include "minigames/chases/VehicleEscapeQuestEngine.h"
#include "rules/characters/Hero.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/ai/VehicleCheckpoint.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;
using Statuses = GameScene::GameStatuses;

// The three vehicle tasks of the modern open world, each on a straight road of its own built in place: a
// baked strip 20 m wide along +z, the hero's car at z = -10, the other car 30 m ahead, six markers 40 m
// apart from z = 50 (waypoints, or checkpoints with their triggers) and the destination at z = 290.
struct VehicleTask {
    const char* quest;
    const char* taskObject;  // the task controller's object, named as the level names it
    int taskSeq;
    bool checkpoints;
};
constexpr VehicleTask kFollow{"MOD_P02", "T04_FOLLOW_SIGMANDURAS_4", 4, false};
constexpr VehicleTask kEscape{"MOD_P03", "T07_ESCAPE_FROM_SIGMANDURAS_7", 7, true};
constexpr VehicleTask kChase{"MOD_P04", "T09_CHASE_SIGMANDURAS_9", 9, false};

class VehicleChaseEngineTest : public LocationSceneTest {
protected:
    VehicleChaseEngineTest() { Resources::SetAssetsRoot({}); }

    static constexpr float kDestinationZ = 290;
    static constexpr Vector3 kHeroStart{0, 0, -10};

    static GameObject& Child(GameObject& parent, const std::string& name, Vector3 at) {
        GameObject& child = parent.AddChild(name);
        child.transform().set_position(at);
        return child;
    }
    static StaticVehicleController& Placeholder(GameObject& task, const std::string& name, Vector3 at,
                                                ZTConsts::VehicleTypes type) {
        GameObject& object = Child(task, name, at);
        auto& placeholder = object.AddComponent<StaticVehicleController>();
        placeholder.VehicleType = type;
        placeholder.SkipInitialization = true;
        return placeholder;
    }

    // The slot at the task, the road baked, the location's first frame run: the task has begun. With
    // enterTask, the slot is at the task before it instead, which the hero completes by getting into the
    // car, parked then at the hero's start and named outside both tasks.
    GameScene& Begin(const VehicleTask& kind, ZTConsts::VehicleTypes enemyType = ZTConsts::VehicleTypes::ModernSedan01,
                     const char* enterTask = nullptr) {
        PlayQuestFrom(kind.quest, enterTask ? kind.taskSeq - 1 : kind.taskSeq);
        GameObject& ground = GameObject::Create("Road");
        ground.set_isStatic(true);
        ground.set_layer(ZTContext::Layers::EnvGround);
        ground.transform().set_position({0, -0.5f, 140});
        ground.AddComponent<BoxCollider>().set_size({20, 1, 340});
        NavMesh::BuildNavMesh();
        GameScene& scene = BuildQuestLocation("MOD_OPENWORLD", [&](GameObject& root) {
            GameObject& quest = root.AddChild(kind.quest);
            quest.AddComponent<QuestController>();
            GameObject& task = quest.AddChild(kind.taskObject);
            auto& controller = task.AddComponent<QuestTaskController>();
            controller.HeroVehiclePlaceholder = &Placeholder(enterTask ? quest : task, "HeroVehiclePlaceholder",
                                                             kHeroStart, ZTConsts::VehicleTypes::ModernSedan02);
            if (enterTask) {
                controller.HeroVehiclePlaceholder->SkipInitialization = false;
                quest.AddChild(enterTask).AddComponent<QuestTaskController>().CompleteOnEnterVehicles = {
                    controller.HeroVehiclePlaceholder};
            }
            controller.EnemyVehiclePlaceholder = &Placeholder(task, "EnemyVehiclePlaceholder", {0, 0, 30}, enemyType);
            GameObject& line = task.AddChild("WaypointsContainer");
            controller.WaypointsContainer = &line;
            for (int i = 0; i < 6; ++i) {
                GameObject& marker = Child(line, "Marker" + std::to_string(i), {0, 0, 50.0f + 40.0f * i});
                if (!kind.checkpoints) {
                    marker.AddComponent<VehicleWaypoint>();
                    continue;
                }
                auto& box = marker.AddComponent<BoxCollider>();
                box.set_isTrigger(true);
                box.set_size({16, 4, 2});
                box.set_center({0, 1, 0});
                auto& checkpoint = marker.AddComponent<VehicleCheckpoint>();
                checkpoint.Effect = &marker.AddChild("Effect");
            }
            GameObject& destination = Child(task, "Destination", {0, 1, kDestinationZ});
            auto& box = destination.AddComponent<BoxCollider>();
            box.set_isTrigger(true);
            box.set_size({16, 4, 2});
            destination.AddComponent<QuestTaskDestinationController>();
        });
        return scene;
    }

    static bool Recorded(int taskSeq) {
        for (const auto& task : ZTContext::ActiveQuest()->CompletedTasks)
            if (task->TaskId == taskSeq) return true;
        return false;
    }
    static VehicleCheckpoint& Checkpoint(VehicleEscapeQuestEngine& engine, int index) {
        return *engine.Checkpoints.at(static_cast<std::size_t>(index));
    }
    static bool MarkedCheckpoint(VehicleEscapeQuestEngine& engine, int index) {
        HudWayfinderElement* marker = engine.targetMinimapIcon.get();
        return marker && marker->transform().IsChildOf(Checkpoint(engine, index).transform());
    }

    // Both cars held where a case puts them, so that only the check moves anything.
    static void Hold(GameScene& scene, ChaseVehicleController& enemy) {
        enemy.SetPaused(true);
        if (NavMeshAgent* agent = enemy.agent.get()) agent->set_enabled(false);
        if (Rigidbody* body = scene.heroVehicle->rb.get()) body->set_isKinematic(true);
    }
    static void PlaceApart(GameScene& scene, ChaseVehicleController& enemy, float distance) {
        enemy.transform().set_position(scene.HeroTransform()->position() + Vector3(0, 0, distance));
    }
    // One check on the timer: it comes due in the next after-update step.
    template <typename Engine>
    void CheckOnce(Engine& taskEngine) {
        taskEngine.distanceUpdateTimer = 0.001f;
        engine.RunFrames(1);
    }
    // The hero's car driven into a trigger and on, as a pass at speed does.
    void DriveThrough(GameScene& scene, Vector3 at) {
        scene.heroVehicle->transform().set_position(at);
        engine.RunFrames(3);
    }
};

// Guards the set-up of each task entered on foot: the hero sits in the task's car without a fade and cannot
// leave it, the other car is made at its placeholder and under it, the line is numbered in order, and the
// panel shows the task's read-out (the bar for the two chases, the distance alone for the escape).
class VehicleTaskSetUpTest : public VehicleChaseEngineTest, public ::testing::WithParamInterface<VehicleTask> {};

TEST_P(VehicleTaskSetUpTest, TheTaskSeatsTheHeroAndMakesItsCarAndLine) {
    {
        const VehicleTask* kind = &GetParam();
        GameScene& scene = Begin(*kind);
        ASSERT_TRUE(scene.activeTaskController);
        EXPECT_EQ(scene.ControlsMode, Modes::Vehicle);
        ASSERT_TRUE(scene.heroVehicle);
        EXPECT_FALSE(scene.heroController->gameObject().activeSelf());
        EXPECT_FALSE(scene.actionsPanel->vehicleBtnExitVehicle->gameObject().activeSelf());
        EXPECT_LT(Vector3::Distance(scene.heroVehicle->transform().position(), kHeroStart), 1.0f);
        StaticVehicleController& enemyPlaceholder = *scene.activeTaskController->EnemyVehiclePlaceholder;
        if (kind->checkpoints) {
            ASSERT_TRUE(scene.escapeQuestEngine);
            EXPECT_FALSE(scene.chaseQuestEngine);
            VehicleEscapeQuestEngine& escape = *scene.escapeQuestEngine;
            ASSERT_TRUE(escape.enemyVehicleController);
            EXPECT_EQ(escape.enemyVehicleController->transform().parent(), &enemyPlaceholder.transform());
            EXPECT_TRUE(escape.enemyVehicleController->pursue);
            ASSERT_EQ(escape.Checkpoints.size(), 6u);
            for (int i = 0; i < 6; ++i) EXPECT_EQ(Checkpoint(escape, i).CheckpointNum, i);
            EXPECT_TRUE(Checkpoint(escape, 0).Effect->activeSelf());
            EXPECT_FALSE(Checkpoint(escape, 1).Effect->activeSelf());
            EXPECT_TRUE(MarkedCheckpoint(escape, 0));
            ASSERT_TRUE(escape.enemyMinimapIcon);
            EXPECT_EQ(escape.enemyMinimapIcon->MarkerType, ZTConsts::HudMarkerTypes::enemy);
            ASSERT_TRUE(escape.infoPanel);
            EXPECT_FALSE(escape.infoPanel->barBg->gameObject().activeSelf());
            return;
        }
        ASSERT_TRUE(scene.chaseQuestEngine);
        EXPECT_FALSE(scene.escapeQuestEngine);
        VehicleChaseQuestEngine& chase = *scene.chaseQuestEngine;
        EXPECT_EQ(chase.isFollowTask, kind->taskSeq == kFollow.taskSeq);
        EXPECT_FLOAT_EQ(chase.farDistanceGameOver, kind->taskSeq == kFollow.taskSeq ? 60.0f : 90.0f);
        EXPECT_FLOAT_EQ(chase.farDistanceWarning, kind->taskSeq == kFollow.taskSeq ? 50.0f : 70.0f);
        ASSERT_TRUE(chase.enemyVehicleController);
        EXPECT_EQ(chase.enemyVehicleController->transform().parent(), &enemyPlaceholder.transform());
        EXPECT_TRUE(chase.enemyVehicleController->moveToWaypoints);
        ASSERT_EQ(chase.Waypoints.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(chase.Waypoints[static_cast<std::size_t>(i)]->WaypointNum, i);
        ASSERT_TRUE(chase.infoPanel);
        EXPECT_TRUE(chase.infoPanel->barBg->gameObject().activeSelf());
        // The car is the task's goal on the HUD.
        EXPECT_NE(chase.enemyVehicleController->GetComponentInChildren<HudWayfinderElement>(true), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(VehicleTasks, VehicleTaskSetUpTest, ::testing::Values(kFollow, kChase, kEscape),
                         [](const auto& info) {
                             const std::string name = info.param.taskObject;
                             return name.substr(4, name.rfind('_') - 4);
                         });

// ---- the limits ----

// One distance checked on the timer: the warning it shows (none when empty) or the game over it ends in.
struct LimitCase {
    float distance;
    const char* warning;
    const char* gameOver;
};
struct LimitRun {
    const char* name;
    VehicleTask kind;
    std::vector<LimitCase> cases;  // a game over, if any, comes last
};

class VehicleTaskLimitsTest : public VehicleChaseEngineTest, public ::testing::WithParamInterface<LimitRun> {};

// Guards each task's limits, each distance checked once on the timer: the warning shown or hidden with its
// text, the bar of the two chases filled from 15 to the far game-over distance, the timer restarted at 0.3 s;
// at the limit the panel goes, the game is over with the task's text and without a revive, no further check
// runs, and on the hardest difficulty the hero keeps every coin and every point of experience.
TEST_P(VehicleTaskLimitsTest, EachDistanceAppliesItsLimitOnTheTimer) {
    const LimitRun& run = GetParam();
    ZTContext::Slot->GameDifficulty = static_cast<int>(ZTConsts::GameDifficulties::HARDCORE);
    ZTContext::Slot->PlayerGold = 1000;
    Hero& hero = *ZTContext::Slot->Hero;
    hero.CurrentXP = hero.StartLevelRequiredXP + 500;
    const std::int64_t xp = hero.CurrentXP;
    GameScene& scene = Begin(run.kind);
    VehicleChaseQuestEngine* chase = scene.chaseQuestEngine.get();
    VehicleEscapeQuestEngine* escape = scene.escapeQuestEngine.get();
    ASSERT_TRUE(chase || escape);
    ChaseVehicleController* enemy = chase ? chase->enemyVehicleController.get() : escape->enemyVehicleController.get();
    VehicleChaseInfoPanel* panel = chase ? chase->infoPanel.get() : escape->infoPanel.get();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(panel, nullptr);
    Hold(scene, *enemy);
    auto checkOnce = [&] { chase ? CheckOnce(*chase) : CheckOnce(*escape); };
    auto measured = [&] { return chase ? chase->currentDistance : escape->currentDistance; };
    for (const LimitCase& c : run.cases) {
        SCOPED_TRACE(c.distance);
        PlaceApart(scene, *enemy, c.distance);
        checkOnce();
        EXPECT_NEAR(measured(), c.distance, 1e-3f);
        if (c.gameOver) {
            EXPECT_EQ(scene.GameStatus, Statuses::GameOver);
            EXPECT_FALSE(panel->gameObject().activeSelf());
            PlaceApart(scene, *enemy, 30);
            engine.RunFrames(30);
            EXPECT_NEAR(measured(), c.distance, 1e-3f) << "no check after the game over";
            ASSERT_TRUE(engine.RunUntil([&] { return scene.gameOverPanel && scene.gameOverPanel->IsOpen(); }, 200));
            EXPECT_FALSE(scene.gameOverPanel->AllowHeroRevive);
            EXPECT_EQ(scene.gameOverPanel->txtSubtitle->text(), ZRes::GetString(c.gameOver));
            EXPECT_EQ(ZTContext::Slot->PlayerGold, 1000);
            EXPECT_EQ(hero.CurrentXP, xp);
            return;
        }
        EXPECT_EQ(scene.GameStatus, Statuses::Normal);
        EXPECT_EQ(panel->txtWarning->gameObject().activeSelf(), *c.warning != '\0');
        EXPECT_EQ(panel->txtWarning->text(), *c.warning ? ZRes::GetString(c.warning) : std::string());
        EXPECT_NE(panel->txtDistance->text().find(": " + std::to_string(static_cast<int>(c.distance + 0.5f))),
                  std::string::npos);
        if (chase) {
            const float fill = std::clamp((c.distance - 15) / (chase->farDistanceGameOver - 15), 0.0f, 1.0f);
            EXPECT_NEAR(panel->barFill->fillAmount(), fill, 1e-4f);
            EXPECT_NEAR(chase->distanceUpdateTimer, VehicleChaseQuestEngine::DISTANCE_UPDATE_TIME, 1e-4f);
        } else {
            EXPECT_NEAR(escape->distanceUpdateTimer, VehicleEscapeQuestEngine::DISTANCE_UPDATE_TIME, 1e-4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    VehicleTasks, VehicleTaskLimitsTest,
    ::testing::Values(
        LimitRun{"FollowTooClose",
                 kFollow,
                 {{26, "", nullptr},
                  {25, "chaseWarningTooClose", nullptr},
                  {15.5f, "chaseWarningTooClose", nullptr},
                  {15, "", "chaseOverTooClose"}}},
        LimitRun{"FollowTooFar",
                 kFollow,
                 {{49, "", nullptr}, {50, "chaseWarningTooFar", nullptr}, {60, "", "chaseOverTooFar"}}},
        LimitRun{
            "Chase",
            kChase,
            {{1, "", nullptr}, {69, "", nullptr}, {70, "chaseWarningTooFar", nullptr}, {90, "", "chaseOverTooFar"}}},
        LimitRun{"Escape",
                 kEscape,
                 {{21, "", nullptr}, {20, "escapeWarningTooClose", nullptr}, {5, "", "escapeOverTooClose"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the timer's period: a change of distance shows only at the next check, 0.3 s after the last.
TEST_F(VehicleChaseEngineTest, TheDistanceIsCheckedEveryThreeTenthsOfASecond) {
    GameScene& scene = Begin(kFollow);
    VehicleChaseQuestEngine& chase = *scene.chaseQuestEngine;
    ChaseVehicleController& enemy = *chase.enemyVehicleController;
    Hold(scene, enemy);
    PlaceApart(scene, enemy, 50);
    CheckOnce(chase);
    ASSERT_TRUE(chase.infoPanel->txtWarning->gameObject().activeSelf());
    PlaceApart(scene, enemy, 35);
    engine.RunFor(0.25f);
    EXPECT_TRUE(chase.infoPanel->txtWarning->gameObject().activeSelf());
    EXPECT_NEAR(chase.currentDistance, 50, 1e-3f);
    engine.RunFor(0.1f);
    EXPECT_FALSE(chase.infoPanel->txtWarning->gameObject().activeSelf());
    EXPECT_NEAR(chase.currentDistance, 35, 1e-3f);
}

// Guards the pursuer's start: it stands for the first 3.5 s of the escape, then drives after the hero's car.
TEST_F(VehicleChaseEngineTest, ThePursuerStartsThreeAndAHalfSecondsAfterTheTask) {
    GameScene& scene = Begin(kEscape);
    ChaseVehicleController& pursuer = *scene.escapeQuestEngine->enemyVehicleController;
    if (Rigidbody* body = scene.heroVehicle->rb.get()) body->set_isKinematic(true);
    const Vector3 start = pursuer.transform().position();
    engine.RunFor(3.3f);
    EXPECT_LT(Vector3::Distance(start, pursuer.transform().position()), 0.05f);
    engine.RunFor(1.2f);
    EXPECT_GT(Vector3::Distance(start, pursuer.transform().position()), 0.5f);
    EXPECT_LT(pursuer.transform().position().z, start.z) << "towards the hero's car";
}

// Guards a task set up again in the frame its engine ended (the task's objects activated once more): the new
// engine takes a panel of its own, not the old one on its way out, and the hero stays in the same car.
TEST_F(VehicleChaseEngineTest, ATaskSetUpAgainInTheSameFrameKeepsAPanel) {
    GameScene& scene = Begin(kFollow);
    Ref<HeroVehicleController> car = scene.heroVehicle.get();
    Ref<VehicleChaseInfoPanel> old = scene.chaseQuestEngine->infoPanel.get();
    scene.CheckChaseVehicleTaskActivated();
    ASSERT_TRUE(scene.chaseQuestEngine);
    engine.RunFrames(2);
    EXPECT_FALSE(old);
    ASSERT_TRUE(scene.chaseQuestEngine);
    EXPECT_TRUE(scene.chaseQuestEngine->infoPanel);
    EXPECT_EQ(scene.heroVehicle.get(), car.get());
    EXPECT_FALSE(scene.actionsPanel->vehicleBtnExitVehicle->gameObject().activeSelf());
}

// Guards the task as it comes in play: the hero gets into the parked car through the player's fade, which
// completes the task before; the vehicle task then starts in that car (not a second one) and hides the exit.
TEST_F(VehicleChaseEngineTest, GettingIntoTheCarStartsTheFollowInIt) {
    GameScene& scene = Begin(kFollow, ZTConsts::VehicleTypes::ModernSedan01, "T03_ENTER_THE_VEHICLE_3");
    ASSERT_EQ(ActiveTaskSeq(), 3);
    EXPECT_FALSE(scene.chaseQuestEngine);
    EXPECT_EQ(scene.ControlsMode, Modes::Character);
    StaticVehicleController& parked = *scene.activeTaskController->CompleteOnEnterVehicles.at(0);
    ASSERT_TRUE(parked.Controller);
    scene.UpdateCurrentTargetVehicle(parked.Controller.get());
    scene.UpdateControlsModeFadeIn();
    ASSERT_TRUE(engine.RunUntil([&] { return ActiveTaskSeq() == kFollow.taskSeq && scene.IsInputEnabled; }, 90));
    engine.RunFrames(2);
    EXPECT_EQ(scene.ControlsMode, Modes::Vehicle);
    ASSERT_TRUE(scene.heroVehicle);
    EXPECT_EQ(scene.gameObject().GetComponentsInChildren<HeroVehicleController>(true).size(), 1u);
    ASSERT_TRUE(scene.chaseQuestEngine);
    EXPECT_TRUE(scene.chaseQuestEngine->enemyVehicleController);
    EXPECT_FALSE(scene.actionsPanel->vehicleBtnExitVehicle->gameObject().activeSelf());
}

// ---- the checkpoints ----

// Guards the escape's line as the hero's car drives through it: each checkpoint passed goes and the one after
// it becomes the target with its effect and marker; the third entered before the second puts the target on
// the fourth; the second, still standing, entered then moves the target back to the third; past the last
// checkpoint nothing is the target.
TEST_F(VehicleChaseEngineTest, TheTargetIsAlwaysTheCheckpointAfterTheOneEnteredLast) {
    GameScene& scene = Begin(kEscape);
    VehicleEscapeQuestEngine& escape = *scene.escapeQuestEngine;
    ChaseVehicleController& pursuer = *escape.enemyVehicleController;
    Hold(scene, pursuer);
    pursuer.transform().set_position(kHeroStart + Vector3(0, 0, -15));
    struct Case {
        int entered, target;  // target -1: past the last
    };
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{1, 2}, Case{5, -1}}) {
        SCOPED_TRACE(c.entered);
        VehicleCheckpoint& entered = Checkpoint(escape, c.entered);
        DriveThrough(scene, entered.transform().position());
        EXPECT_TRUE(entered.isTriggered);
        EXPECT_FALSE(entered.gameObject().activeSelf());
        EXPECT_EQ(escape.currentCheckpoint, c.target < 0 ? 6 : c.target);
        if (c.target < 0) {
            EXPECT_FALSE(escape.targetMinimapIcon);
            continue;
        }
        EXPECT_TRUE(MarkedCheckpoint(escape, c.target));
        EXPECT_TRUE(Checkpoint(escape, c.target).Effect->activeSelf());
        int markers = 0;
        for (const auto& checkpoint : escape.Checkpoints)
            markers += checkpoint->GetComponentInChildren<HudWayfinderElement>(true) != nullptr;
        EXPECT_EQ(markers, 1) << "the marker of the checkpoint passed goes";
    }
    EXPECT_EQ(scene.GameStatus, Statuses::Normal);
}

// ---- the end of the task ----

class VehicleTaskEndTest : public VehicleChaseEngineTest, public ::testing::WithParamInterface<VehicleTask> {};

// Guards the task's end at its destination: the task is recorded, the engine, its panel and its markers go,
// the hero may leave the car again, and the other car stays; once the escape is over its checkpoints reach
// nothing (a checkpoint entered then stays untriggered, with no handler left on it).
TEST_P(VehicleTaskEndTest, TheDestinationCompletesTheTaskAndTheEngineGoes) {
    const VehicleTask& kind = GetParam();
    GameScene& scene = Begin(kind);
    ChaseVehicleController* enemy = scene.chaseQuestEngine ? scene.chaseQuestEngine->enemyVehicleController.get()
                                                           : scene.escapeQuestEngine->enemyVehicleController.get();
    ASSERT_NE(enemy, nullptr);
    Hold(scene, *enemy);
    Ref<ChaseVehicleController> car = enemy;
    Ref<Behaviour> taskEngine = scene.chaseQuestEngine ? static_cast<Behaviour*>(scene.chaseQuestEngine.get())
                                                       : static_cast<Behaviour*>(scene.escapeQuestEngine.get());
    Ref<VehicleChaseInfoPanel> panel =
        scene.chaseQuestEngine ? scene.chaseQuestEngine->infoPanel.get() : scene.escapeQuestEngine->infoPanel.get();
    std::vector<Ref<VehicleCheckpoint>> line;
    std::vector<Ref<HudWayfinderElement>> markers;
    if (scene.escapeQuestEngine) {
        line = scene.escapeQuestEngine->Checkpoints;
        markers = {scene.escapeQuestEngine->targetMinimapIcon, scene.escapeQuestEngine->enemyMinimapIcon};
    } else {
        markers = {enemy->GetComponentInChildren<HudWayfinderElement>(true)};
    }
    ASSERT_TRUE(panel);
    // Both cars near the destination, 30 apart, within every task's limits.
    enemy->transform().set_position({0, 0, kDestinationZ - 30});
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            DriveThrough(scene, {0, 0, kDestinationZ});
            return ActiveTaskSeq() != kind.taskSeq;
        },
        60));
    EXPECT_TRUE(Recorded(kind.taskSeq));
    engine.RunFrames(2);
    EXPECT_EQ(scene.GameStatus, Statuses::Normal);
    EXPECT_FALSE(scene.chaseQuestEngine);
    EXPECT_FALSE(scene.escapeQuestEngine);
    EXPECT_FALSE(taskEngine);
    EXPECT_FALSE(panel);
    for (const auto& marker : markers) EXPECT_FALSE(marker);
    EXPECT_TRUE(car) << "the other car stays";
    EXPECT_TRUE(scene.actionsPanel->vehicleBtnExitVehicle->gameObject().activeSelf());
    for (const auto& checkpoint : line) {
        ASSERT_TRUE(checkpoint);
        EXPECT_TRUE(checkpoint->TriggerEntered.empty());
    }
    if (!line.empty()) {
        DriveThrough(scene, line[3]->transform().position());
        EXPECT_FALSE(line[3]->isTriggered);
    }
}

// Guards the escape's engine removed without its task ending (the scene going): its checkpoints keep no
// handler on it, and one entered afterwards reaches nothing.
TEST_F(VehicleChaseEngineTest, AnEscapeEngineGoneLeavesItsCheckpointsWithoutHandlers) {
    GameScene& scene = Begin(kEscape);
    Hold(scene, *scene.escapeQuestEngine->enemyVehicleController);
    const std::vector<Ref<VehicleCheckpoint>> line = scene.escapeQuestEngine->Checkpoints;
    Destroy(scene.escapeQuestEngine.get());
    engine.RunFrames(1);
    ASSERT_FALSE(scene.escapeQuestEngine);
    for (const auto& checkpoint : line) EXPECT_TRUE(checkpoint->TriggerEntered.empty());
    DriveThrough(scene, line[0]->transform().position());
    EXPECT_FALSE(line[0]->isTriggered);
    EXPECT_TRUE(line[0]->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(VehicleTasks, VehicleTaskEndTest, ::testing::Values(kFollow, kChase, kEscape),
                         [](const auto& info) {
                             const std::string name = info.param.taskObject;
                             return name.substr(4, name.rfind('_') - 4);
                         });

// Guards a task whose other car cannot be made: it is said once, no check runs (so nothing fails the task),
// the panel stays at its start, and the destination still completes the task.
TEST_F(VehicleChaseEngineTest, ATaskWithoutItsOtherCarIsLoggedOnceAndStillCompletes) {
    GameScene& scene = Begin(kFollow, static_cast<ZTConsts::VehicleTypes>(9999));
    VehicleChaseQuestEngine& chase = *scene.chaseQuestEngine;
    EXPECT_FALSE(chase.enemyVehicleController);
    EXPECT_EQ(scene.activeTaskController->EnemyVehiclePlaceholder->GetComponentInChildren<ChaseVehicleController>(true),
              nullptr);
    engine.RunFor(3);
    EXPECT_EQ(Logged("the distance is not checked"), 1);
    EXPECT_EQ(scene.GameStatus, Statuses::Normal);
    EXPECT_FLOAT_EQ(chase.currentDistance, 0);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            DriveThrough(scene, {0, 0, kDestinationZ});
            return ActiveTaskSeq() != kFollow.taskSeq;
        },
        60));
    EXPECT_TRUE(Recorded(kFollow.taskSeq));
}

}  // namespace
}  // namespace kvl::testing
