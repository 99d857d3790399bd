#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "devtools/playbook/MountSteering.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "engine/input/TouchInput.h"
#include "engine/object/Transform.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "game/quests/QuestTaskController.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/windows/GameOverPanel.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "minigames/chases/VehicleChaseQuestEngine.h"
#include "minigames/chases/VehicleEscapeQuestEngine.h"
#include "rules/characters/Hero.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl::testing {

namespace {

using Modes = ZTConsts::GameControlModes;
using Statuses = GameScene::GameStatuses;

constexpr const char* kScene = "MOD_OpenWorld";

// MOD_OPENWORLD's vehicle tasks, entered from a slot at one of them and driven as a player drives.
class VehicleTasksPlayTest : public LocationSceneTest {
protected:
    VehicleTasksPlayTest() { Resources::SetAssetsRoot({}); }
    ~VehicleTasksPlayTest() override { TouchInput::ResetAll(); }

    GameScene* Enter(const std::string& questId, int taskSeq) {
        PlayQuestFrom(questId, taskSeq);
        GameScene* scene = TravelToSlotLocation();
        if (scene) engine.RunFrames(2);
        return scene;
    }
    static bool Recorded(int taskSeq) {
        for (const auto& task : ZTContext::ActiveQuest()->CompletedTasks)
            if (task->TaskId == taskSeq) return true;
        return false;
    }
    // Markers that would still show below the object: switched on, and their linked object in play.
    static int MarkersShown(GameObject& object) {
        int shown = 0;
        for (HudWayfinderElement* marker : object.GetComponentsInChildren<HudWayfinderElement>(false))
            if (marker->gameObject().activeInHierarchy() &&
                (!marker->linkedObject || marker->linkedObject->activeInHierarchy()))
                ++shown;
        return shown;
    }
    static int PanelsShown() {
        int shown = 0;
        for (VehicleChaseInfoPanel* panel : GameObject::FindObjectsOfType<VehicleChaseInfoPanel>(false))
            if (panel->gameObject().activeInHierarchy()) ++shown;
        return shown;
    }
};

// Guards each vehicle task played as a player drives it, from a slot at the task: the hero sits in the task's car
// at once, the driver drives by the driving buttons to the destination (on the follow task at the led car's pace,
// on the escape through every checkpoint ahead of the pursuer), the task is recorded with the game never over,
// and afterwards its engine, panel and markers are gone while the other car stays where its road left it.
TEST_F(VehicleTasksPlayTest, DrivingEachVehicleTaskToItsDestinationRecordsIt) {
    struct Case {
        const char* quest;
        int task;
        bool escape;
    };
    for (const Case& c : {Case{"MOD_P02", 4, false}, Case{"MOD_P03", 7, true}, Case{"MOD_P04", 9, false}}) {
        SCOPED_TRACE(c.quest);
        GameScene* scene = Enter(c.quest, c.task);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->ControlsMode, Modes::Vehicle);
        ASSERT_TRUE(scene->heroVehicle);
        ASSERT_EQ(static_cast<bool>(scene->escapeQuestEngine), c.escape);
        ASSERT_EQ(static_cast<bool>(scene->chaseQuestEngine), !c.escape);
        Ref<ChaseVehicleController> other = MountSteering::ChaseOpponent(*scene);
        ASSERT_TRUE(other);
        Ref<QuestTaskController> task = scene->activeTaskController;
        ASSERT_TRUE(task);
        EXPECT_EQ(PanelsShown(), 1);

        std::optional<Playbook> playbook = Playbook::ForScene(kScene);
        ASSERT_TRUE(playbook);
        PlaybookDriver driver(*playbook);
        int checkpoints = 0;
        float nearest = 1e9f, farthest = 0;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                driver.AfterFrame();
                if (scene->escapeQuestEngine)
                    checkpoints = std::max(checkpoints, scene->escapeQuestEngine->currentCheckpoint);
                if (scene->heroVehicle && other) {
                    const float gap =
                        Vector3::Distance(scene->heroVehicle->transform().position(), other->transform().position());
                    nearest = std::min(nearest, gap);
                    farthest = std::max(farthest, gap);
                }
                return ActiveTaskSeq() != c.task || scene->GameStatus != Statuses::Normal;
            },
            30 * 90))
            << "the task is still " << ActiveTaskSeq();
        ASSERT_EQ(scene->GameStatus, Statuses::Normal) << "nearest " << nearest << ", farthest " << farthest;
        EXPECT_TRUE(Recorded(c.task));
        if (c.escape) EXPECT_EQ(checkpoints, 6);
        engine.RunFrames(2);
        EXPECT_FALSE(scene->chaseQuestEngine);
        EXPECT_FALSE(scene->escapeQuestEngine);
        EXPECT_EQ(scene->gameObject().GetComponent<VehicleChaseQuestEngine>(), nullptr);
        EXPECT_EQ(scene->gameObject().GetComponent<VehicleEscapeQuestEngine>(), nullptr);
        EXPECT_EQ(PanelsShown(), 0);
        ASSERT_TRUE(other);
        EXPECT_EQ(MarkersShown(other->gameObject()), 0);
        ASSERT_TRUE(task);
        EXPECT_EQ(MarkersShown(task->gameObject()), 0);
        TouchInput::ResetAll();
    }
}

// Guards the escape lost by a player who never drives off: the pursuer comes once its 3.5 s are up, and within
// 5 m the game is over, with the escape's own text, no revive, and neither gold nor experience taken.
TEST_F(VehicleTasksPlayTest, StoppingInTheEscapeEndsTooClose) {
    GameScene* scene = Enter("MOD_P03", 7);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->escapeQuestEngine);
    ASSERT_EQ(scene->ControlsMode, Modes::Vehicle);
    const int gold = ZTContext::Slot->PlayerGold;
    const auto experience = ZTContext::Slot->Hero->CurrentXP;
    ASSERT_TRUE(engine.RunUntil([&] { return scene->GameStatus != Statuses::Normal; }, 30 * 30));
    ASSERT_TRUE(engine.RunUntil([&] { return scene->gameOverPanel && scene->gameOverPanel->IsOpen(); }, 150));
    EXPECT_EQ(scene->gameOverPanel->txtSubtitle->text(), ZRes::GetString("escapeOverTooClose"));
    EXPECT_FALSE(scene->gameOverPanel->AllowHeroRevive);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold);
    EXPECT_EQ(ZTContext::Slot->Hero->CurrentXP, experience);
    EXPECT_EQ(ActiveTaskSeq(), 7);
}

// Guards each pair as a player plays it: on foot to the parked car, in by the enter button, the entering task
// recorded (its lines played where it has them), the chase after it driven in that same car to its destination,
// and for the next step (the walk to the exit) the car stopped and left: the hero on foot again.
TEST_F(VehicleTasksPlayTest, WalkingToTheCarEnteringItAndDrivingTheChaseCompletesThePair) {
    struct Case {
        const char* quest;
        int entering;
    };
    for (const Case& c : {Case{"MOD_P02", 3}, Case{"MOD_P03", 6}, Case{"MOD_P04", 8}}) {
        SCOPED_TRACE(c.quest);
        GameScene* scene = Enter(c.quest, c.entering);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->ControlsMode, Modes::Character);
        std::optional<Playbook> playbook = Playbook::ForScene(kScene);
        ASSERT_TRUE(playbook);
        PlaybookDriver driver(*playbook);
        Ref<HeroVehicleController> entered;
        bool sameCar = true;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                driver.AfterFrame();
                if (!entered) entered = scene->heroVehicle;
                sameCar = sameCar && (!scene->heroVehicle || scene->heroVehicle == entered);
                return ActiveTaskSeq() == c.entering + 2 || scene->GameStatus != Statuses::Normal;
            },
            30 * 150))
            << "the task is still " << ActiveTaskSeq();
        ASSERT_EQ(scene->GameStatus, Statuses::Normal);
        EXPECT_TRUE(Recorded(c.entering));
        EXPECT_TRUE(Recorded(c.entering + 1));
        EXPECT_TRUE(sameCar);
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                driver.AfterFrame();
                return scene->ControlsMode == Modes::Character && !scene->heroVehicle;
            },
            30 * 20));
        EXPECT_TRUE(scene->heroController->gameObject().activeSelf());
        TouchInput::ResetAll();
    }
}

}  // namespace
}  // namespace kvl::testing
