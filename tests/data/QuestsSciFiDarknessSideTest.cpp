#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/texts/ZQuestsRes.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "support/StateGuard.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;

// An empty quest text resource in a temporary assets folder: every text then reads as its own key, so a test
// sees which key each field was fetched by, and a field that was never looked up stays empty.
class QuestsSciFiDarknessSideTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    QuestsSciFiDarknessSideTest() { texts_.Write("Lang/AutoGen/zquestsres.txt", ""); }

    static const QuestTaskInfo& TaskOf(const QuestInfo& quest, int seq) {
        static const QuestTaskInfo none;
        if (seq < 0 || seq >= static_cast<int>(quest.Tasks.size())) {
            ADD_FAILURE() << quest.Id << " has no task " << seq;
            return none;
        }
        return *quest.Tasks[seq];
    }

private:
    testing::TextAssetsFolder texts_;
};

struct TaskCase {
    const char* questId;
    int seq;
    const char* code;
    T type;
    const char* location;
    const char* goTo;
    int quantity;
    Item item;
    float timeLimit;
    bool isStart;
    bool isFinal;
    const char* cutscene;
    const char* description;  // "" when the task has none
    int lines;
};

// Guards against a task row with a wrong type, location, further field or description, in particular the ones
// that break a pattern: a cutscene task without lines, a GO_TO_POINT task named like a fight, a travel task
// that is not the quest's last, the counted and timed tasks and the start task without a description.
TEST_F(QuestsSciFiDarknessSideTest, PinnedTasks) {
    const Item none{};
    const TaskCase cases[] = {
        {"SCI_P01", 2, "T02_ZAUTO_ON_START", T::ZAUTO_ON_START, "SCI_BASE", "", 0, none, 0, false, false, "SpaceShow",
         "SCI_P01_2", 0},
        {"SCI_P01", 8, "T08_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SCI_ALIEN_PLANET", "UWORLD_BASE2", 0, none, 0,
         false, true, "", "SCI_P01_8", 0},
        {"SCI_P02", 4, "T04_FIND_THE_HOSTAGES", T::GO_TO_POINT, "SCI_DUNGEON", "", 0, none, 0, false, false, "Pilot",
         "SCI_P02_4", 2},
        {"SCI_P03", 5, "T05_CLEAR_THE_ENEMIES", T::GO_TO_POINT, "SCI_CITY", "", 0, none, 0, false, false, "",
         "SCI_P03_5", 4},
        {"SCI_P03", 8, "T08_DESTROY_THE_MECH", T::KILL_BOSS, "SCI_CITY", "", 0, none, 0, false, false, "CutsceneMarcus",
         "SCI_P03_8", 7},
        {"SCI_P03", 9, "T09_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SCI_CITY", "UWORLD_BASE2", 0, none, 0, false,
         false, "", "SCI_P03_9", 0},
        {"SCI_P03", 10, "T10_MEET_WITH_DEATH", T::TALK_TO, "UWORLD_BASE2", "", 0, none, 0, false, true, "",
         "SCI_P03_10", 8},
        {"DAR_P01", 9, "T09_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "DAR_DUNGEON2", "UWORLD_BASE2", 0, none, 0,
         false, true, "", "DAR_P01_9", 0},
        {"DAR_P02", 6, "T06_DEFEAT_MEPHISTOPHELES", T::KILL_BOSS, "DAR_DUNGEON3", "", 0, none, 0, false, false,
         "BossDeath2", "DAR_P02_6", 5},
        {"DAR_P02", 8, "T08_SPEAK_WITH_DEATH", T::TALK_TO, "UWORLD_BASE2", "", 0, none, 0, false, true, "CutsceneDeath",
         "DAR_P02_8", 9},
        {"FAN_P98", 1, "T01_REACH_THE_CASTLE", T::GO_TO_POINT, "FAN_CITY01END", "", 0, none, 0, false, true,
         "CutsceneEnd", "FAN_P98_1", 8},
        {"FAN_P99", 0, "T00_YOU_ARE_FREE", T::GO_TO_POINT, "UWORLD_BASE2", "", 0, none, 0, false, true, "", "FAN_P99_0",
         0},
        {"FAN_F09", 0, "T00_START", T::ZSTART, "FAN_CITY01", "", 0, none, 0, true, false, "", "", 4},
        {"FAN_F09", 1, "T01_FIGHT", T::ZMANUAL, "FAN_FIGHT01", "", 0, none, 0, false, false, "", "FAN_F09_1", 0},
        {"FAN_A10", 1, "T01_DEFEAT_ALL_THE_DARK_FORCES", T::KILL_ALL, "FAN_CITY02", "", 0, none, 150, false, false, "",
         "FAN_A10_1", 0},
        {"FAN_A11", 1, "T01_FIND_THE_ARTIFACTS_PIECES", T::COLLECT, "FAN_CITY01", "", 4, Item::QuestArtifact, 0, false,
         false, "", "FAN_A11_1", 0},
        {"FAN_A11", 2, "T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "FAN_CITY01", "", 0, none, 0, false, true, "",
         "FAN_A11_2", 0},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE(std::string(c.questId) + " task " + std::to_string(c.seq));
        const auto quest = QuestsHelper::GetQuestInfo(c.questId);
        const QuestTaskInfo& task = TaskOf(*quest, c.seq);
        EXPECT_EQ(task.TaskSeq, c.seq);
        EXPECT_EQ(task.TaskCode, c.code);
        EXPECT_EQ(task.TaskType, c.type);
        EXPECT_EQ(task.TaskLocationId, c.location);
        EXPECT_EQ(task.GoToLocationId, c.goTo);
        EXPECT_EQ(task.ValueQuantity, c.quantity);
        EXPECT_EQ(task.ValueItemType, c.item);
        EXPECT_EQ(task.TimeLimit, c.timeLimit);
        EXPECT_EQ(task.TaskSpecial, ZTConsts::TaskSpecials{});
        EXPECT_EQ(task.IsStartTask, c.isStart);
        EXPECT_FALSE(task.IsEndTask);
        EXPECT_EQ(task.IsFinal, c.isFinal);
        EXPECT_EQ(task.DialogueCutsceneName, c.cutscene);
        EXPECT_EQ(task.TaskDescription, c.description);
        EXPECT_EQ(task.Lines.size(), static_cast<std::size_t>(c.lines));
    }
}

struct LineCase {
    const char* questId;
    int seq;
    int index;
    const char* charId;
    int cameraId;
    const char* gesture;
    float gestureDelay;
    const char* particles;
    float particlesDelay;
    int particlesPosition;
    const char* key;
};

// Guards against lines shifted, dropped or doubled within a task (the key follows the index), a wrong speaker,
// camera or gesture, a "-" gesture written as text, and the reaping pair losing its delays or particle place.
TEST_F(QuestsSciFiDarknessSideTest, PinnedLines) {
    const LineCase cases[] = {
        {"SCI_P01", 0, 9, "CH03U", 2, "Talk_Normal", 0, "", 0, 0, "SCI_P01_1_9"},
        {"SCI_P01", 6, 4, "CH73", 4, "Talk_MakeUnderstand", 0, "", 0, 0, "SCI_P01_7_4"},
        {"SCI_P02", 4, 1, "CH71", 0, "", 0, "", 0, 0, "SCI_P02_5_1"},
        {"SCI_P02", 5, 3, "CH71", 3, "Talk_Agitated", 0, "", 0, 0, "SCI_P02_6_3"},
        {"SCI_P03", 10, 2, "CH03U", 3, "Talk_Agitated", 0, "", 0, 0, "SCI_P03_11_2"},
        {"SCI_P03", 10, 7, "CH01", 2, "", 0, "", 0, 0, "SCI_P03_11_7"},
        {"DAR_P01", 2, 3, "CH04", 4, "Talk_MakeUnderstand", 0, "", 0, 0, "DAR_P01_3_3"},
        {"DAR_P01", 8, 0, "CH22", 1, "DeadStandUp", 0, "", 0, 0, "DAR_P01_9_0"},
        {"DAR_P01", 8, 3, "CHS0", 2, "Reap01", 2.2f, "ReapSoul", 2.7f, 1, "DAR_P01_9_3"},
        {"DAR_P01", 8, 4, "CH22", 1, "ReapDeath01", 0, "SoulReaped", 0, 0, "DAR_P01_9_4"},
        {"DAR_P01", 8, 5, "CH03", 3, "", 0, "", 0, 0, "DAR_P01_9_5"},
        {"DAR_P02", 5, 2, "CH79", 1, "Talk_Agitated", 0, "", 0, 0, "DAR_P02_6_2"},
        {"DAR_P02", 8, 8, "CH01", 2, "", 0, "", 0, 0, "DAR_P02_9_8"},
        {"FAN_P98", 1, 1, "CHS0", 0, "Bowing", 0, "", 0, 0, "FAN_P98_2_1"},
        {"FAN_F09", 0, 3, "CH39", 0, "Talk_Agitated", 0, "", 0, 0, "FAN_F09_1_3"},
        {"FAN_F09", 2, 2, "CH39", 0, "Talk_MakeUnderstand", 0, "", 0, 0, "FAN_F09_3_2"},
        {"FAN_A10", 0, 4, "CH03", 2, "Talk_MakeUnderstand", 0, "", 0, 0, "FAN_A10_1_4"},
        {"FAN_A11", 0, 3, "CH03", 2, "Talk_MakeUnderstand", 0, "", 0, 0, "FAN_A11_1_3"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.questId) + " task " + std::to_string(c.seq) + " line " + std::to_string(c.index));
        const auto quest = QuestsHelper::GetQuestInfo(c.questId);
        const QuestTaskInfo& task = TaskOf(*quest, c.seq);
        ASSERT_LT(c.index, static_cast<int>(task.Lines.size()));
        const QuestDialogueLine& line = *task.Lines[c.index];
        EXPECT_EQ(line.CharId, c.charId);
        EXPECT_EQ(line.CameraId, c.cameraId);
        EXPECT_EQ(line.CharGesture, c.gesture);
        EXPECT_EQ(line.CharGestureDelay, c.gestureDelay);
        EXPECT_EQ(line.CharParticles, c.particles);
        EXPECT_EQ(line.CharParticlesDelay, c.particlesDelay);
        EXPECT_EQ(line.CharParticlesPosition, c.particlesPosition);
        EXPECT_EQ(line.LineText, c.key);
    }
}

// Guards against a task code that drifts from the constant the location scripts compare it with, and against a
// choice, condition or speaker name leaking into quests that offer none: every line of them is always shown.
TEST_F(QuestsSciFiDarknessSideTest, CodesMatchTheConstantsAndNoLineBranches) {
    const char* const ids[] = {"SCI_P01", "SCI_P02", "SCI_P03", "DAR_P01", "DAR_P02",
                               "FAN_P98", "FAN_P99", "FAN_F09", "FAN_A10", "FAN_A11"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        const auto quest = QuestsHelper::GetQuestInfo(id);
        const ZTConsts::Quests::QuestTaskCodes* codes = nullptr;
        for (const auto& entry : ZTConsts::Quests::AllTasks) {
            if (entry.questId == id) codes = &entry;
        }
        ASSERT_NE(codes, nullptr);
        ASSERT_EQ(quest->Tasks.size(), codes->taskCodes.size());
        for (std::size_t seq = 0; seq < quest->Tasks.size(); ++seq) {
            EXPECT_EQ(quest->Tasks[seq]->TaskCode, codes->taskCodes[seq]);
            for (const auto& line : quest->Tasks[seq]->Lines) {
                EXPECT_TRUE(line->Answers.empty()) << line->LineText;
                EXPECT_TRUE(line->ConditionsQuest.empty()) << line->LineText;
                EXPECT_TRUE(line->ConditionsAnswer.empty()) << line->LineText;
                EXPECT_TRUE(line->CharName.empty()) << line->LineText;
            }
        }
    }
}

}  // namespace
}  // namespace kvl
