/*
 * Checks the records that QuestsHelper::GetQuestInfo returns for the nine quests in QuestIds
 * against tables typed into the tests. The fixture writes a small text resource first; a test then
 * fetches a quest by id and walks from its tasks to lines, answers and continuation lines. Pinned
 * rows compare chosen records field by field, while sweeps over QuestIds show that conditions and
 * choices appear nowhere else. Most expected texts are resource keys: a description key carries
 * the zero-based task index, whereas line and answer keys carry that index plus one.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

// The sweeps over conditions and choices loop over this list. A quest with rows in a table but no
// entry here would not be searched for stray conditions or answers.
constexpr std::string_view QuestIds[] = {"FAN_P06", "FAN_P07", "FAN_P08", "SAM_P01", "SAM_F02",
                                         "PIR_P01", "PIR_P02", "PIR_F03", "PIR_A04"};

// A quest text resource in a temporary assets folder that holds only the texts below, so that every other text
// reads as its own key and a record shows which key each text was fetched by. SAM_F02_0 is a decoy: the start
// task of a fight quest has no description and must not look one up. The file ends without a line break,
// which the resource format would keep as part of the last text.
class QuestsFantasy2SamuraiPirateTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    // gtest builds a new fixture object for each test, so the texts are in place before the first
    // Quest call. The adjacent literals join into one string of key=text entries, and the held
    // keys cover different lookups: a title, descriptions, an answer and a continuation line.
    QuestsFantasy2SamuraiPirateTest() {
        texts_.Write("Lang/AutoGen/zquestsres.txt",
                     "PIR_P02_title=The Fort\n"
                     "SAM_F02_0=Not a description\n"
                     "FAN_P08_7=Pull the {0} levers\n"
                     "PIR_P02_9_ANSWER_1=Take his soul\n"
                     "PIR_P02_9_ANSWER_1_3=Your soul is mine.");
    }

    // Callers keep the returned pointer in a local while they use references to tasks and lines,
    // because those references do not own the record.
    static std::shared_ptr<QuestInfo> Quest(std::string_view id) { return QuestsHelper::GetQuestInfo(std::string(id)); }

private:
    testing::TextAssetsFolder texts_;
};

// Guards against a task transcribed with a wrong type, location, count, item, time limit, cutscene, start or
// final flag, or a description looked up where the task has none.
TEST_F(QuestsFantasy2SamuraiPirateTest, PinnedTasksCarryTheirFields) {
    // One expected task. seq is both the position in Tasks and the expected TaskSeq, so a moved or
    // misnumbered task fails. description is the text as the record shows it: the key, the held
    // text where the fixture has one, or empty for a task that looks nothing up.
    struct Case {
        std::string_view quest;
        int seq;
        std::string_view code;
        T type;
        std::string_view location;
        std::string_view goTo;
        int quantity;
        Item item;
        float timeLimit;
        std::string_view cutscene;
        bool isStart;
        bool isFinal;
        std::size_t lines;
        std::string_view description;
    };
    // Value-initialised item for the rows whose quantity is 0. Rows with a quantity name their
    // item, and the DESTROY row pairs a quantity of 2 with Item::None.
    const Item noItem{};
    // A code name does not decide the other fields. PIR_A04 task 0 is called T00_START like the
    // first task of the two fight quests, yet it is a GO_TO_POINT with isStart false and a
    // description, while theirs is a ZSTART with isStart true and none. FAN_P08 task 7 expects {0}
    // still in its text although its quantity is 3, so the record keeps the placeholder unfilled.
    const Case cases[] = {
        {"FAN_P06", 10, "T10_FIND_ELEANOR", T::TALK_TO, "FAN_CITY02", "", 0, noItem, 0, "EleanorEscape", false, false,
         3, "FAN_P06_10"},
        {"FAN_P06", 11, "T11_CHASE_ELEANOR", T::HORSE_CHASE, "FAN_HORSECHASE1", "", 0, noItem, 0, "", false, false, 2,
         "FAN_P06_11"},
        {"FAN_P06", 12, "T12_ENTER_THE_DEAD_FOREST", T::GO_LOCATION, "FAN_HORSECHASE1", "FAN_DARK_FOREST", 0, noItem, 0,
         "", false, false, 0, "FAN_P06_12"},
        {"FAN_P06", 16, "T16_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", false, true, 14,
         "FAN_P06_16"},
        {"FAN_P07", 5, "T05_KILL_THE_MONSTER", T::KILL_BOSS, "FAN_DUNGEON_GRAVEYARD", "", 0, noItem, 0, "", false,
         false, 0, "FAN_P07_5"},
        {"FAN_P07", 8, "T08_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", false, true, 9,
         "FAN_P07_8"},
        {"FAN_P08", 7, "T07_UNLOCK_THE_DOOR", T::COLLECT, "FAN_DWARF_DUNGEON1", "", 3, Item::QuestLever, 0, "", false,
         false, 0, "Pull the {0} levers"},
        {"FAN_P08", 12, "T12_DESTROY_THE_SOURCES_OF_POWER", T::DESTROY, "FAN_DWARF_FORGE1", "", 2, Item::None, 0,
         "BossAppear", false, false, 8, "FAN_P08_12"},
        {"FAN_P08", 13, "T13_KILL_THE_MONSTER", T::KILL_BOSS, "FAN_DWARF_FORGE1", "", 0, noItem, 0, "BossDefeated",
         false, false, 7, "FAN_P08_13"},
        {"FAN_P08", 15, "T15_REPORT_TO_DEATH", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", false, true, 6,
         "FAN_P08_15"},
        {"SAM_P01", 2, "T02_ZAUTO_ON_START", T::ZAUTO_ON_START, "SAM_CITY", "", 0, noItem, 0, "", false, false, 5,
         "SAM_P01_2"},
        {"SAM_P01", 10, "T10_DEFEAT_THE_ENEMIES", T::KILL_BOSS, "SAM_CAVE", "", 0, noItem, 0, "", false, false, 0,
         "SAM_P01_10"},
        {"SAM_P01", 14, "T14_FIND_YASURI", T::GO_LOCATION, "SAM_PATH_TO_TEMPLE", "SAM_TEMPLE", 0, noItem, 0, "", false,
         false, 0, "SAM_P01_14"},
        {"SAM_P01", 16, "T16_FOLLOW_YASURI", T::GO_TO_POINT, "SAM_TEMPLE", "", 0, noItem, 0, "CutsceneBoss", false,
         false, 9, "SAM_P01_16"},
        {"SAM_P01", 17, "T17_DEFEAT_THE_WITCH", T::KILL_ALL, "SAM_TEMPLE", "", 0, noItem, 0, "", false, false, 0,
         "SAM_P01_17"},
        {"SAM_P01", 21, "T21_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", false, true, 3,
         "SAM_P01_21"},
        {"SAM_F02", 0, "T00_START", T::ZSTART, "SAM_CITY", "", 0, noItem, 0, "", true, false, 4, ""},
        {"SAM_F02", 1, "T01_FIGHT", T::ZMANUAL, "SAM_FIGHT01", "", 0, noItem, 0, "", false, false, 0, "SAM_F02_1"},
        {"SAM_F02", 2, "T02_FINISH", T::ZAUTO_ON_START, "SAM_CITY", "", 0, noItem, 0, "", false, true, 3, "SAM_F02_2"},
        {"PIR_P01", 4, "T04_GET_ON_A_BOAT", T::GO_TO_POINT, "PIR_OPENWORLD", "", 0, noItem, 0, "", false, false, 0,
         "PIR_P01_4"},
        {"PIR_P01", 9, "T09_PICK_UP_THE_TREASURE_MAPS", T::COLLECT, "PIR_SKULL_ISLAND", "", 1, Item::QuestTreasureMaps,
         0, "", false, false, 0, "PIR_P01_9"},
        {"PIR_P01", 19, "T19_REPORT_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", false, true, 6,
         "PIR_P01_19"},
        {"PIR_P02", 0, "T00_RETURN_TO_CORRODA", T::GO_LOCATION, "UWORLD_BASE", "PIR_OPENWORLD", 0, noItem, 0, "", false,
         false, 0, "PIR_P02_0"},
        {"PIR_P02", 4, "T04_JOIN_THE_CREW", T::GO_TO_POINT, "PIR_OPENWORLD", "", 0, noItem, 0, "CutsceneFort", false,
         false, 1, "PIR_P02_4"},
        {"PIR_P02", 11, "T11_RETURN_TO_THE_UNDERWORLD", T::ZAUTO_ON_START, "PIR_UNDERWORLD", "", 0, noItem, 0, "",
         false, false, 2, "PIR_P02_11"},
        {"PIR_P02", 12, "T12_FIND_A_WAY_OUT", T::GO_TO_POINT, "PIR_UNDERWORLD", "", 0, noItem, 0, "BossAppear", false,
         false, 11, "PIR_P02_12"},
        {"PIR_P02", 15, "T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "PIR_UNDERWORLD", "UWORLD_BASE", 0, noItem, 0,
         "", false, false, 0, "PIR_P02_15"},
        {"PIR_F03", 0, "T00_START", T::ZSTART, "PIR_OPENWORLD", "", 0, noItem, 0, "", true, false, 4, ""},
        {"PIR_F03", 1, "T01_FIGHT", T::ZMANUAL, "PIR_FIGHT01", "", 0, noItem, 0, "", false, false, 0, "PIR_F03_1"},
        {"PIR_A04", 0, "T00_START", T::GO_TO_POINT, "PIR_OPENWORLD", "", 0, noItem, 0, "", false, false, 4,
         "PIR_A04_0"},
        {"PIR_A04", 1, "T01_DEFEAT_THE_FORCES_OF_EVIL", T::KILL_ALL, "PIR_OPENWORLD", "", 0, noItem, 20.0f, "", false,
         false, 0, "PIR_A04_1"},
        {"PIR_A04", 2, "T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "PIR_OPENWORLD", "", 0, noItem, 0, "", false, true,
         0, "PIR_A04_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " " + std::string(c.code));
        auto quest = Quest(c.quest);
        // An ASSERT leaves the test function at once, which keeps the index below in range but
        // also skips the remaining rows. The EXPECT checks after it let the other fields and rows
        // go on.
        ASSERT_LT(static_cast<std::size_t>(c.seq), quest->Tasks.size());
        const QuestTaskInfo& task = *quest->Tasks[c.seq];
        EXPECT_EQ(task.TaskSeq, c.seq);
        EXPECT_EQ(task.TaskCode, c.code);
        EXPECT_EQ(task.TaskType, c.type);
        EXPECT_EQ(task.TaskLocationId, c.location);
        EXPECT_EQ(task.GoToLocationId, c.goTo);
        EXPECT_EQ(task.ValueQuantity, c.quantity);
        EXPECT_EQ(task.ValueItemType, c.item);
        EXPECT_EQ(task.TimeLimit, c.timeLimit);
        EXPECT_EQ(task.DialogueCutsceneName, c.cutscene);
        EXPECT_EQ(task.IsStartTask, c.isStart);
        EXPECT_EQ(task.IsFinal, c.isFinal);
        EXPECT_EQ(task.Lines.size(), c.lines);
        EXPECT_EQ(task.TaskDescription, c.description);
        // These two have no column because the expectation is the same for each row; a pinned task
        // with a special or an end flag would need one added first.
        EXPECT_EQ(task.TaskSpecial, ZTConsts::TaskSpecials::None);
        EXPECT_FALSE(task.IsEndTask);
    }
}

// Guards against a line with the wrong speaker, camera, gesture or particle timing, a condition on the wrong
// quest or branch, or a line fetched by the wrong key.
TEST_F(QuestsFantasy2SamuraiPirateTest, PinnedLinesCarryTheirFields) {
    // One expected line, found by task index and then by line index, both counted from zero. Empty
    // conditionsQuest and conditionsAnswer mean a line without a condition; otherwise they name a
    // quest and one of its stored codes, SPARE or REAP.
    struct Case {
        std::string_view quest;
        int seq;
        int index;
        std::string_view charId;
        int camera;
        std::string_view gesture;
        float gestureDelay;
        std::string_view particles;
        float particlesDelay;
        int particlesPosition;
        std::string_view conditionsQuest;
        std::string_view conditionsAnswer;
        std::string_view text;
    };
    const Case cases[] = {
        {"FAN_P06", 0, 3, "CH02", 0, "Talk_Agitated", 0, "", 0, 0, "FAN_P05", "REAP", "FAN_P06_1_3"},
        {"FAN_P06", 5, 0, "CH82", 0, "Waving", 0, "", 0, 0, "", "", "FAN_P06_6_0"},
        {"FAN_P06", 16, 0, "CH02", 0, "Talk_Scolding", 0, "", 0, 0, "FAN_P06", "SPARE", "FAN_P06_17_0"},
        {"FAN_P06", 16, 13, "CH02", 0, "Talk_Normal", 0, "", 0, 0, "", "", "FAN_P06_17_13"},
        {"FAN_P07", 8, 5, "CH02", 0, "Disagree", 0, "", 0, 0, "FAN_P07", "SPARE", "FAN_P07_9_5"},
        {"FAN_P07", 8, 8, "CH02", 0, "Speak", 0, "", 0, 0, "FAN_P07", "REAP", "FAN_P07_9_8"},
        {"FAN_P08", 0, 2, "CH02", 0, "Talk_Agitated", 0, "", 0, 0, "FAN_P07", "SPARE", "FAN_P08_1_2"},
        {"FAN_P08", 12, 7, "CHS0", 2, "", 0, "", 0, 0, "", "", "FAN_P08_13_7"},
        {"FAN_P08", 15, 1, "CH01", 0, "", 0, "", 0, 0, "FAN_P07", "REAP", "FAN_P08_16_1"},
        {"FAN_P08", 15, 5, "CH01", 0, "", 0, "", 0, 0, "", "", "FAN_P08_16_5"},
        {"SAM_P01", 0, 3, "CH03U", 2, "Talk_Agitated", 0, "", 0, 0, "", "", "SAM_P01_1_3"},
        {"SAM_P01", 5, 1, "CH32", 0, "DrunkTalk2", 0, "", 0, 0, "", "", "SAM_P01_6_1"},
        {"SAM_P01", 15, 12, "CH29", 1, "", 0, "", 0, 0, "", "", "SAM_P01_16_12"},
        {"SAM_P01", 19, 4, "CH09", 4, "Reap01", 3.5f, "ReapSoul", 4, 1, "", "", "SAM_P01_20_4"},
        {"SAM_P01", 19, 5, "CH30", 5, "ReapDeath01", 0, "SoulReaped", 0, 0, "", "", "SAM_P01_20_5"},
        {"SAM_P01", 19, 13, "CHS0", 6, "Reap01", 2.2f, "ReapSoul", 2.7f, 1, "", "", "SAM_P01_20_13"},
        {"SAM_P01", 19, 15, "CH03", 1, "Talk_Normal", 0, "", 0, 0, "", "", "SAM_P01_20_15"},
        {"SAM_F02", 2, 2, "CH40", 0, "Talk_MakeUnderstand", 0, "", 0, 0, "", "", "SAM_F02_3_2"},
        {"PIR_P01", 7, 0, "CHS0", 0, "", 0, "", 0, 0, "", "", "PIR_P01_8_0"},
        {"PIR_P01", 14, 3, "CH41", 1, "Say_No_Agitated", 0, "", 0, 0, "", "", "PIR_P01_15_3"},
        {"PIR_P02", 12, 3, "CH50", 0, "Talk", 0, "", 0, 0, "", "", "PIR_P02_13_3"},
        {"PIR_P02", 13, 3, "CHS0", 2, "Reap01", 2.2f, "ReapSoul", 2.7f, 1, "", "", "PIR_P02_14_3"},
        {"PIR_P02", 13, 4, "CH09", 1, "ReapDeath01", 0, "SoulReaped", 0, 0, "", "", "PIR_P02_14_4"},
        {"PIR_F03", 0, 2, "CH57", 0, "Talk_Demanding", 0, "", 0, 0, "", "", "PIR_F03_1_2"},
        {"PIR_A04", 0, 3, "CH03", 2, "Talk_MakeUnderstand", 0, "", 0, 0, "", "", "PIR_A04_1_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " task " + std::to_string(c.seq) + " line " + std::to_string(c.index));
        auto quest = Quest(c.quest);
        ASSERT_LT(static_cast<std::size_t>(c.seq), quest->Tasks.size());
        const auto& lines = quest->Tasks[c.seq]->Lines;
        ASSERT_LT(static_cast<std::size_t>(c.index), lines.size());
        const QuestDialogueLine& line = *lines[c.index];
        EXPECT_EQ(line.CharId, c.charId);
        EXPECT_EQ(line.CameraId, c.camera);
        EXPECT_EQ(line.CharGesture, c.gesture);
        EXPECT_EQ(line.CharGestureDelay, c.gestureDelay);
        EXPECT_EQ(line.CharParticles, c.particles);
        EXPECT_EQ(line.CharParticlesDelay, c.particlesDelay);
        EXPECT_EQ(line.CharParticlesPosition, c.particlesPosition);
        EXPECT_EQ(line.ConditionsQuest, c.conditionsQuest);
        EXPECT_EQ(line.ConditionsAnswer, c.conditionsAnswer);
        EXPECT_EQ(line.LineText, c.text);
        EXPECT_TRUE(line.CharName.empty());
    }
}

// Guards the conditions of these quests line by line: each talk that reads a stored answer has its SPARE (S) and
// REAP (R) lines in the right places and on the right quest, none of them offers a choice, and no other line of
// the nine quests has a condition.
TEST_F(QuestsFantasy2SamuraiPirateTest, ConditionalLinesSitWhereTheyBranch) {
    // Maps a quest and task index to the quest whose answer is read and a pattern with one
    // character per line, where - is a line without a condition. The pattern fixes the line count
    // too: SSSSSSRRR means nine lines, six for SPARE and then three for REAP. A task can read
    // another quest or its own: FAN_P06 task 0 reads FAN_P05, but task 16 reads the choice made in
    // FAN_P06 itself.
    const std::map<std::pair<std::string_view, int>, std::pair<std::string_view, std::string_view>> branches = {
        {{"FAN_P06", 0}, {"FAN_P05", "--SR--"}}, {{"FAN_P06", 16}, {"FAN_P06", "SR------------"}},
        {{"FAN_P07", 0}, {"FAN_P06", "--SR--"}}, {{"FAN_P07", 8}, {"FAN_P07", "SSSSSSRRR"}},
        {{"FAN_P08", 0}, {"FAN_P07", "--SR--"}}, {{"FAN_P08", 15}, {"FAN_P07", "SR----"}},
    };
    for (std::string_view id : QuestIds) {
        auto quest = Quest(id);
        for (const auto& task : quest->Tasks) {
            SCOPED_TRACE(std::string(id) + " " + task->TaskCode);
            std::string pattern;
            // Remembers the quest named by the conditional lines seen so far and stays empty in a
            // task without any. It is a view into a string the record owns, so quest has to
            // outlive it.
            std::string_view conditionsQuest;
            for (const auto& line : task->Lines) {
                // A line with no answer code must not name a quest either, so a half-filled
                // condition fails even though the pattern shows it as -.
                if (line->ConditionsAnswer.empty()) {
                    EXPECT_TRUE(line->ConditionsQuest.empty());
                    pattern += '-';
                    continue;
                }
                // Any other code becomes ?, which no expected pattern contains, so a misspelt code
                // fails the comparison below instead of counting as one of the two.
                pattern += line->ConditionsAnswer == "SPARE" ? 'S' : line->ConditionsAnswer == "REAP" ? 'R' : '?';
                // The first conditional line passes because nothing is remembered yet; later ones
                // must name the same quest, since the table holds a single quest per task.
                EXPECT_TRUE(conditionsQuest.empty() || conditionsQuest == line->ConditionsQuest);
                conditionsQuest = line->ConditionsQuest;
                EXPECT_TRUE(line->Answers.empty());
            }
            auto branch = branches.find({id, task->TaskSeq});
            // A task missing from branches must have unconditional lines only: four lines expect
            // ----, and a task without lines expects the empty string that the loop left in
            // pattern.
            if (branch == branches.end()) {
                EXPECT_EQ(pattern, std::string(task->Lines.size(), '-'));
            } else {
                EXPECT_EQ(pattern, branch->second.second);
                EXPECT_EQ(conditionsQuest, branch->second.first);
            }
        }
    }
}

// Guards the choices of these quests: each answer on the last line of its task and on no other line, its code and
// stored code, that it completes the task, and its continuation lines by count, key run and first line, where a
// run keyed after the wrong answer count or started at the wrong index shows in the keys.
TEST_F(QuestsFantasy2SamuraiPirateTest, AnswersCarryTheirContinuationLines) {
    // One expected answer, located by quest, task and its code, which counts from 1. firstKey and
    // lastKey are the texts at the two ends of the continuation run; with continuationLines they
    // fix its length and position without listing each line.
    struct Case {
        std::string_view quest;
        int seq;
        int code;
        std::string_view storedCode;
        std::string_view answerText;
        std::string_view firstKey;
        std::string_view lastKey;
        std::size_t continuationLines;
        std::string_view reaped;  // who answers the reaping on the second continuation line; empty: no reaping
        // the first continuation line
        std::string_view charId;
        int camera;
        std::string_view gesture;
        float gestureDelay;
        std::string_view particles;
        float particlesDelay;
        int particlesPosition;
    };
    // Continuation keys carry the number of answers, not the code of the chosen one, and their
    // index runs on across the answers. FAN_P06 task 11 has two lines and two answers, so answer 1
    // starts at 2 + 2 = 4 and takes ANSWER_2_4 to ANSWER_2_7, and answer 2 follows with ANSWER_2_8
    // to ANSWER_2_11. PIR_P02 task 8 has one answer, hence ANSWER_1 in its run, whose first key,
    // ANSWER_1_3, shows as its held text.
    const Case cases[] = {
        {"FAN_P06", 11, 1, "SPARE", "FAN_P06_12_ANSWER_1", "FAN_P06_12_ANSWER_2_4", "FAN_P06_12_ANSWER_2_7", 4, "",
         "CHS0", 1, "Talk_Normal", 0, "", 0, 0},
        {"FAN_P06", 11, 2, "REAP", "FAN_P06_12_ANSWER_2", "FAN_P06_12_ANSWER_2_8", "FAN_P06_12_ANSWER_2_11", 4, "CH11",
         "CHS0", 1, "Reap01", 2.2f, "ReapSoul", 2.7f, 1},
        {"FAN_P07", 6, 1, "SPARE", "FAN_P07_7_ANSWER_1", "FAN_P07_7_ANSWER_2_4", "FAN_P07_7_ANSWER_2_8", 5, "", "CHS0",
         1, "Explanation", 0, "", 0, 0},
        {"FAN_P07", 6, 2, "REAP", "FAN_P07_7_ANSWER_2", "FAN_P07_7_ANSWER_2_9", "FAN_P07_7_ANSWER_2_13", 5, "CH12",
         "CHS0", 1, "Reap01", 2.2f, "ReapSoul", 2.7f, 1},
        {"SAM_P01", 15, 1, "SPARE", "SAM_P01_16_ANSWER_1", "SAM_P01_16_ANSWER_2_15", "SAM_P01_16_ANSWER_2_19", 5, "",
         "CHS0", 3, "", 0, "", 0, 0},
        {"SAM_P01", 15, 2, "REAP", "SAM_P01_16_ANSWER_2", "SAM_P01_16_ANSWER_2_20", "SAM_P01_16_ANSWER_2_21", 2, "",
         "CHS0", 3, "", 0, "", 0, 0},
        {"PIR_P02", 8, 1, "REAP", "Take his soul", "Your soul is mine.", "PIR_P02_9_ANSWER_1_5", 3, "CH42", "CHS0", 0,
         "Reap01", 2, "ReapSoul", 2.5f, 1},
        {"PIR_P02", 14, 1, "AGREE", "PIR_P02_15_ANSWER_1", "PIR_P02_15_ANSWER_2_5", "PIR_P02_15_ANSWER_2_8", 4, "",
         "CHS0", 0, "Talk_Normal", 0, "", 0, 0},
        {"PIR_P02", 14, 2, "DISAGREE", "PIR_P02_15_ANSWER_2", "PIR_P02_15_ANSWER_2_9", "PIR_P02_15_ANSWER_2_12", 4, "",
         "CHS0", 0, "Talk_Normal", 0, "", 0, 0},
    };
    // Counts the table rows per quest. The sweep at the end takes the counts as the expected
    // number of answers, so FAN_P06 must have exactly 2 and PIR_P02 exactly 3.
    std::map<std::string_view, int> answersPerQuest;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " task " + std::to_string(c.seq) + " answer " + std::to_string(c.code));
        ++answersPerQuest[c.quest];
        auto quest = Quest(c.quest);
        ASSERT_LT(static_cast<std::size_t>(c.seq), quest->Tasks.size());
        const auto& lines = quest->Tasks[c.seq]->Lines;
        ASSERT_FALSE(lines.empty());
        const auto& answers = lines.back()->Answers;
        // Codes start at 1, so code 2 needs at least two answers and is read from position 1.
        ASSERT_LE(static_cast<std::size_t>(c.code), answers.size());
        const QuestDialogueAnswer& answer = *answers[c.code - 1];
        EXPECT_EQ(answer.AnswerCode, c.code);
        EXPECT_EQ(answer.AnswerStoredCode, c.storedCode);
        EXPECT_EQ(answer.AnswerText, c.answerText);
        EXPECT_TRUE(answer.IsTaskComplete);
        // Stops the test on a wrong count, which also covers front() and back() below, as each row
        // expects at least two lines.
        ASSERT_EQ(answer.ContinueLines.size(), c.continuationLines);
        EXPECT_EQ(answer.ContinueLines.front()->LineText, c.firstKey);
        EXPECT_EQ(answer.ContinueLines.back()->LineText, c.lastKey);
        const QuestDialogueLine& first = *answer.ContinueLines.front();
        EXPECT_EQ(first.CharId, c.charId);
        EXPECT_EQ(first.CameraId, c.camera);
        EXPECT_EQ(first.CharGesture, c.gesture);
        EXPECT_EQ(first.CharGestureDelay, c.gestureDelay);
        EXPECT_EQ(first.CharParticles, c.particles);
        EXPECT_EQ(first.CharParticlesDelay, c.particlesDelay);
        EXPECT_EQ(first.CharParticlesPosition, c.particlesPosition);
        // In a reaping the first continuation line, checked above, has Reap01 and the second shows
        // the response of the character in reaped. The REAP row of SAM_P01 leaves the field empty:
        // its first line has no gesture, and that quest's reaping lines are pinned in task 19.
        if (!c.reaped.empty()) {
            ASSERT_GE(answer.ContinueLines.size(), 2u);
            const QuestDialogueLine& reaped = *answer.ContinueLines[1];
            EXPECT_EQ(reaped.CharId, c.reaped);
            EXPECT_EQ(reaped.CharGesture, "ReapDeath01");
            EXPECT_EQ(reaped.CharParticles, "SoulReaped");
            EXPECT_EQ(reaped.CharParticlesPosition, 0);
        }
    }
    // No other line of the nine quests offers a choice.
    for (std::string_view id : QuestIds) {
        SCOPED_TRACE(std::string(id));
        auto quest = Quest(id);
        int answers = 0;
        for (const auto& task : quest->Tasks) {
            for (std::size_t n = 0; n < task->Lines.size(); ++n) {
                if (n + 1 < task->Lines.size()) {
                    EXPECT_TRUE(task->Lines[n]->Answers.empty()) << task->TaskCode;
                }
                answers += static_cast<int>(task->Lines[n]->Answers.size());
            }
        }
        // operator[] inserts 0 for a quest without rows, so FAN_P08 and the two fight quests are
        // required to offer no answer at all.
        EXPECT_EQ(answers, answersPerQuest[id]);
    }
}

// Guards the texts a resource holds reaching the record in place of their keys.
TEST_F(QuestsFantasy2SamuraiPirateTest, HeldTextsReplaceTheirKeys) {
    auto quest = Quest("PIR_P02");
    EXPECT_EQ(quest->QuestTitle, "The Fort");
    ASSERT_EQ(quest->Tasks.size(), 17u);
    // The resource holds PIR_P02_9_ANSWER_1 for the dialogue of this same task, but the
    // description is looked up as PIR_P02_8, which is not held and so appears as the key.
    EXPECT_EQ(quest->Tasks[8]->TaskDescription, "PIR_P02_8");
    EXPECT_EQ(Quest("SAM_P01")->QuestTitle, "SAM_P01_title");
}

}  // namespace
}  // namespace kvl
