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
// baked strip 20 m wide along +z, the hero's car at the origin, the other car 30 m ahead, six markers 40 m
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

    // The slot at the task, the road baked, the location's first frame run: the task has begun.
    GameScene& Begin(const VehicleTask& kind, ZTConsts::VehicleTypes enemyType = ZTConsts::VehicleTypes::ModernSedan01) {
        PlayQuestFrom(kind.quest, kind.taskSeq);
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
            controller.HeroVehiclePlaceholder =
                &Placeholder(task, "HeroVehiclePlaceholder", {0, 0, 0}, ZTConsts::VehicleTypes::ModernSedan02);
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
        EXPECT_LT(Vector3::Distance(scene.heroVehicle->transform().position(), Vector3::zero), 1.0f);
        StaticVehicleController& enemyPlaceholder = *scene.activeTaskController->EnemyVehiclePlaceholder;
        if (kind->checkpoints) {
            ASSERT_TRUE(scene.escapeQuestEngine);
            EXPECT_FALSE(scene.chaseQuestEngine);
            VehicleEscapeQuestEngine& escape = *scene.escapeQuestEngine;
            ASSERT_TRUE(escape.enemyVehicleController);
            EXPECT_EQ(escape.enemyVehicleController->transform().parent(), &enemyPlaceholder.transform());
            EXPECT_EQ(escape.enemyVehicleController->pursue != nullptr, true);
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

}  // namespace
}  // namespace kvl::testing
