#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/slot/SaveSlotInfo.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "devtools/scenegen/SceneGen.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/LocationSceneFixture.h"
#include "game/quests/QuestTaskController.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestStatus.h"
#include "scenes/dialogs/ConfirmDialog.h"

namespace kvl::testing {
namespace {

// A new game's slot playing a quest from one of its tasks, in the location scenes the game ships.
class ShippedScenePlayTest : public LocationSceneTest, public ::testing::WithParamInterface<float> {
protected:
    ShippedScenePlayTest() { Resources::SetAssetsRoot({}); }

    static Vector3 WorldOf(GameScene& scene, const std::string& path) {
        Transform* found = scene.transform().Find(path);
        return found ? found->position() : Vector3(1e6f, 0, 1e6f);
    }

    // Walks the hero with the stick straight at the point, as a player would, until the condition holds.
    bool StepHeroTowards(GameScene& scene, Vector3 point, const std::function<bool()>& done, int maxFrames) {
        const bool reached = engine.RunUntil(
            [&] {
                if (done()) return true;
                HeroController* hero = scene.heroController.get();
                if (!hero) return false;
                Vector3 step = point - hero->transform().position();
                step.y = 0;
                // The hero turns the stick by the camera's yaw: undo it, so that the stick points at the point.
                const float yaw = scene.gameCamera ? scene.gameCamera->Yaw() : 0.0f;
                const float angle = (Mathf::Atan2Deg(step.x, step.z) - yaw) * Mathf::Deg2Rad;
                TouchInput::SetAxis("Horizontal", Mathf::Sin(angle));
                TouchInput::SetAxis("Vertical", Mathf::Cos(angle));
                return false;
            },
            maxFrames);
        TouchInput::SetAxis("Horizontal", 0);
        TouchInput::SetAxis("Vertical", 0);
        return reached;
    }
};

// Guards the shipped cave's first station: the hero must start at its task's placeholder (not at the hub or
// inside the destination), and walking into the destination must complete and record the task and save, at
// the normal speed and at the auto-play speed.
TEST_P(ShippedScenePlayTest, WalkingToTheCaveDestinationCompletesItsTask) {
    PlayQuestFrom("FAN_P03", 2);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    Time::set_timeScale(GetParam());
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "FAN_P03_02_CaveOrc");
    ASSERT_TRUE(scene->heroController);
    ASSERT_TRUE(scene->activeTaskController);
    EXPECT_EQ(scene->activeTaskController->TaskSeq, 2);
    const Vector3 start = scene->heroController->transform().position();
    EXPECT_LT((start - Vector3(-15, start.y, 0)).magnitude(), 0.5f);
    EXPECT_EQ(ActiveTaskSeq(), 2);  // not completed on arrival

    const Vector3 destination = WorldOf(*scene, "QUESTS/FAN_P03/T02_EXPLORE_THE_CAVE_2/Dest_0");
    ASSERT_TRUE(StepHeroTowards(
        *scene, destination, [&] { return scene->dialogueTaskController || ActiveTaskSeq() != 2; }, 600));
    ASSERT_TRUE(engine.RunUntil([&] { return !scene->dialogueTaskController; }, 6000));
    EXPECT_EQ(ActiveTaskSeq(), 3);
    ASSERT_TRUE(scene->activeTaskController);
    EXPECT_EQ(scene->activeTaskController->TaskSeq, 3);
    // What the slot file holds, read back: the game goes on at the next task.
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == ZTContext::Slot->SlotId) entry = saved;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SaveType, ZTConsts::SlotSaveTypes::TaskCompleted);
    ZTContext::LoadSavedSlot(entry);
    ASSERT_TRUE(ZTContext::Slot->ActiveTask);
    EXPECT_EQ(ZTContext::Slot->ActiveTask->TaskSeq, 3);
}

// Guards the shipped hand-over from the cave: its exit must ask, leave on yes, and the base must place the hero
// at its entrance from the cave (not at its hub) and complete the go-to-location task on arrival.
TEST_P(ShippedScenePlayTest, TheCaveExitLeadsToTheBaseEntrance) {
    PlayQuestFrom("FAN_P03", 4);
    GameScene* cave = TravelToSlotLocation();
    ASSERT_NE(cave, nullptr);
    Time::set_timeScale(GetParam());
    ASSERT_TRUE(cave->heroController);
    const Vector3 exit = WorldOf(*cave, "LOCATIONS/UWORLD_BASE/Exit");
    ASSERT_TRUE(StepHeroTowards(
        *cave, exit, [&] { return bool(cave->locationConfirmDlg); }, 900));
    cave->locationConfirmDlg->ButtonConfirmClicked();
    const std::int64_t left = cave->GetInstanceID();
    ASSERT_TRUE(engine.RunUntil(
        [left] {
            return GameScene::Instance && GameScene::Instance->GetInstanceID() != left &&
                   GameScene::Instance->started();
        },
        600));
    GameScene* base = GameScene::Instance.get();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "02_UnderworldBase");
    ASSERT_TRUE(base->heroController);
    const Vector3 entrance = WorldOf(*base, "LOCATIONS/FAN_CAVE01");
    const Vector3 hero = base->heroController->transform().position();
    // The entrance's placeholder stands 12 m inside the exit arc.
    EXPECT_NEAR((Vector3(hero.x, 0, hero.z) - Vector3(entrance.x, 0, entrance.z)).magnitude(), 12, 0.5f);
    // The arrival completes the go-to-location task; the next task, played in the base, becomes active.
    ASSERT_TRUE(engine.RunUntil([] { return ActiveTaskSeq() == 5; }, 300));
    ASSERT_TRUE(base->activeTaskController);
    EXPECT_EQ(base->activeTaskController->TaskSeq, 5);
}

// Guards the shipped cave's boss fight: a region whose key the population does not know spawns nobody, one left
// to its default behaviour may never engage, and a boss task without its own completion never ends. The region
// must spawn its boss aggressive on the hero's arrival, the playbook's kill step must bring it down, and the
// task must be recorded with the stored code of the answer the playbook names.
TEST_P(ShippedScenePlayTest, TheCaveBossRegionSpawnsItsBossWhoFallsToTheKillStep) {
    StandInTemplates::InstallFallbacks();
    PlayQuestFrom("FAN_P03", 3);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    Time::set_timeScale(GetParam());
    std::optional<Playbook> playbook = Playbook::ForScene("FAN_P03_02_CaveOrc");
    ASSERT_TRUE(playbook);
    PlaybookDriver driver(*playbook);
    GameObject* regionObject =
        GameObject::Find("/S02FantasyCaveQuest1/QUESTS/FAN_P03/T03_DEFEAT_ZOGAREN_3/Region0_BOSS");
    ASSERT_NE(regionObject, nullptr);
    auto* region = regionObject->GetComponent<CharsRegionSpawner>();
    ASSERT_NE(region, nullptr);
    EnemyController* boss = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            for (const auto& character : region->Characters)
                if (character && character->gameObject().activeInHierarchy()) boss = character.get();
            if (boss) return true;
            driver.AfterFrame();
            return false;
        },
        1200));
    ASSERT_TRUE(boss->Enemy());
    EXPECT_EQ(boss->Enemy()->CharGrade, ZTConsts::CharacterGrades::boss);
    EXPECT_EQ(boss->Enemy()->CharBehaviour, ZTConsts::CharacterBehaviours::Aggressive);
    // The fight itself is the driver's other test: here one blow ends it.
    boss->Char->HPCurrent = 1;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            if (ActiveTaskSeq() == 4) return true;
            driver.AfterFrame();
            return false;
        },
        6000));
    std::shared_ptr<CompletedQuestTaskStatus> recorded;
    for (const auto& task : ZTContext::ActiveQuest()->CompletedTasks)
        if (task && task->TaskId == 3) recorded = task;
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->PlayerAnswerStoredCode, std::optional<std::string>("SPARE"));
}

// Guards against a harbour whose boats and docks stay off the map: in the shipped harbour the boat carries the boat
// marker and each dock the dock marker, as the run's stand-ins serve them.
TEST_P(ShippedScenePlayTest, TheHarboursBoatAndDocksCarryTheirMapMarkers) {
    StandInTemplates::InstallFallbacks();
    int taskSeq = -1;
    for (const LocatedTask& task : SceneGen::TasksAt(SceneGen::AllTasks(), "PIR_OPENWORLD"))
        if (task.Quest->Id == "PIR_P01" && taskSeq < 0) taskSeq = task.Task->TaskSeq;
    ASSERT_GE(taskSeq, 0);
    PlayQuestFrom("PIR_P01", taskSeq);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    Time::set_timeScale(GetParam());
    engine.RunFrames(2);
    struct Case {
        const char* object;
        ZTConsts::HudMarkerTypes type;
        const char* icon;
    };
    for (const Case& c : {Case{"HARBOUR/Boat", ZTConsts::HudMarkerTypes::boat, "boat"},
                          Case{"HARBOUR/Dock1", ZTConsts::HudMarkerTypes::dock, "dock"},
                          Case{"HARBOUR/Dock2", ZTConsts::HudMarkerTypes::dock, "dock"}}) {
        SCOPED_TRACE(c.object);
        Transform* object = scene->transform().Find(c.object);
        ASSERT_NE(object, nullptr);
        auto* marker = object->gameObject().GetComponentInChildren<HudWayfinderElement>(true);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->MarkerType, c.type);
        EXPECT_EQ(marker->minimapIcon, c.icon);
    }
    EXPECT_EQ(Logged("No resource at"), 0);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ShippedScenePlayTest, ::testing::Values(1.0f, 12.0f));

}  // namespace
}  // namespace kvl::testing
