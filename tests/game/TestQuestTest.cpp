#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/LocationSceneFixture.h"
#include "hud/alerts/AutoReturnToRealWorldPanel.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {
namespace {

using testing::ActiveTaskSeq;

class TestQuestTest : public testing::LocationSceneTest {
protected:
    // A location whose test-quest fields the setter fills before it wakes, run to its first frame.
    GameScene& BuildWithTestQuest(const std::function<void(GameScene&)>& set) {
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        root.AddChild("Hero");
        auto& scene = root.AddComponent<LocationGameScene>();
        scene.SceneLocationIdValue = "SCI_BASE";
        set(scene);
        root.SetActive(true);
        engine.RunFrames(2);
        return scene;
    }

    static std::string ActiveQuestId() { return ZTContext::ActiveQuest() ? ZTContext::ActiveQuest()->QuestId : ""; }
    static int LastTaskSeq(const std::string& questId) {
        return QuestsHelper::GetQuestInfo(questId)->Tasks.back()->TaskSeq;
    }
};

// Guards the jump to a scene's test quest: what switches it off, how the stop is chosen, and that no stop
// makes it run past the quest's end.
TEST_F(TestQuestTest, TheStopIsTheNumberOrTheCodeAndNeverPastTheQuestsEnd) {
    struct Case {
        const char* name;
        std::function<void(GameScene&)> set;
        std::string quest;
        int task;
        const char* logged = nullptr;
    };
    const auto on = [](std::string quest, int number, std::string code = {}) {
        return [=](GameScene& s) {
            s.EnableTestQuest = true;
            s.TestQuestId = quest;
            s.TestTaskNumber = number;
            s.TestTaskCode = code;
        };
    };
    const std::vector<Case> cases = {
        {"off", [](GameScene& s) { s.TestQuestId = "FAN_P06", s.TestTaskNumber = 5; }, "UND_P01", 0},
        {"no quest id", [](GameScene& s) { s.EnableTestQuest = true, s.TestTaskNumber = 5; }, "UND_P01", 0},
        {"a number", on("FAN_P06", 5), "FAN_P06", 5},
        {"a code over the number", on("FAN_P06", 2, "T08_SPEAK_WITH_THE_GUARDS"), "FAN_P06", 8},
        {"an unknown code", on("FAN_P06", 5, "T99_NOWHERE"), "FAN_P06", 0, "T99_NOWHERE"},
        {"a number beyond the quest", on("FAN_P06", 999), "FAN_P06", LastTaskSeq("FAN_P06")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZTContext::BeginPrimaryQuest("UND_P01");
        lines_.clear();
        GameScene& scene = BuildWithTestQuest(c.set);
        EXPECT_EQ(ActiveQuestId(), c.quest);
        EXPECT_EQ(ActiveTaskSeq(), c.task);
        if (c.logged) {
            EXPECT_EQ(Logged(std::string("no task of quest FAN_P06 has the code ") + c.logged), 1);
        }
        Destroy(scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the described form: a scene's description turns the test quest on and records the answer before the
// quest begins.
TEST_F(TestQuestTest, ADescribedSceneRecordsTheAnswerAndJumps) {
    GameScene& scene = BuildWithTestQuest([](GameScene& s) {
        const nlohmann::json fields = {
            {"EnableTestQuest", true},        {"TestQuestId", "FAN_P06"},       {"TestTaskNumber", 3},
            {"TestAnswerQuestId", "FAN_P05"}, {"TestAnswerStoredCode", "REAP"}, {"SceneLocationId", "SCI_BASE"}};
        DescribedFields<LocationGameScene>::Table().ApplyAll(static_cast<LocationGameScene&>(s), fields, s);
    });
    EXPECT_EQ(ActiveQuestId(), "FAN_P06");
    EXPECT_EQ(ActiveTaskSeq(), 3);
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("FAN_P05", "REAP"));
    EXPECT_FALSE(ZTContext::CheckQuestAnswer("FAN_P05", "SPARE"));
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
}

// Guards the side quest on top: begun past its opening task with the alternate world set up (its return
// timer there), and a running alternate world keeping a second test quest out.
TEST_F(TestQuestTest, ASideQuestOnTopGetsItsAlternateWorldAndKeepsTheNextTestQuestOut) {
    GameScene& scene = BuildWithTestQuest([](GameScene& s) {
        s.EnableTestQuest = true;
        s.TestQuestId = "FAN_P06";
        s.TestTaskNumber = 9;
        s.TestSideQuest = true;
        s.TestSideQuestId = "FAN_A10";
    });
    EXPECT_EQ(ActiveQuestId(), "FAN_A10");
    EXPECT_EQ(ActiveTaskSeq(), 1);
    ASSERT_TRUE(ZTContext::CurrentPrimaryQuest());
    EXPECT_EQ(ZTContext::CurrentPrimaryQuest()->QuestId, "FAN_P06");
    EXPECT_EQ(ZTContext::Slot->ActiveTask->TaskSeq, 1);
    EXPECT_TRUE(ZTContext::IsPlayingAlternateWorldQuest());
    EXPECT_TRUE(scene.autoReturnToRealWorldPanel);

    Destroy(scene.gameObject());
    engine.RunFrames(1);
    BuildWithTestQuest([](GameScene& s) {
        s.EnableTestQuest = true;
        s.TestQuestId = "FAN_P06";
        s.TestTaskNumber = 4;
    });
    EXPECT_EQ(ActiveQuestId(), "FAN_A10");
    EXPECT_EQ(ActiveTaskSeq(), 1);
}

// Guards the completion on start: the reached task is completed a quarter of a second after the start, not
// before.
TEST_F(TestQuestTest, TheReachedTaskCompletesAQuarterSecondAfterTheStart) {
    BuildWithTestQuest([](GameScene& s) {
        s.EnableTestQuest = true;
        s.TestQuestId = "FAN_P06";
        s.TestTaskNumber = 5;
        s.TestCompleteTaskOnStart = true;
    });
    engine.RunFor(0.15f);
    EXPECT_EQ(ActiveTaskSeq(), 5);
    engine.RunUntil([] { return ActiveTaskSeq() != 5; }, 30);
    EXPECT_EQ(ActiveTaskSeq(), 6);
    EXPECT_GE(Time::time(), 0.25f);
    EXPECT_LT(Time::time(), 0.4f);
}

}  // namespace
}  // namespace kvl
