/*
 * Checks the quest catalogue in two layers: QuestRowBuilder alone with small made-up quests, then
 * the records that QuestsHelper::GetQuestInfo builds for the ids in ZTConsts::Quests::All. The
 * fixture supplies a text file that starts empty, so the builder's key scheme shows up in the
 * records and can be compared as plain strings. Expected values sit in constexpr tables and in
 * totals over the whole catalogue, and several totals back each other up across tests. A change to
 * the catalogue therefore usually touches a table row and one or more totals together. Texts are
 * fetched while a record is built, so a test that needs real texts writes them before it asks for
 * a quest.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/texts/ZQuestsRes.h"
#include "data/quests/QuestRowBuilder.h"
#include "rules/quests/QuestsHelper.h"
#include "support/StateGuard.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

using Type = ZTConsts::QuestTypes;
using Env = ZTConsts::Environments;
using Task = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
using LinePtr = std::shared_ptr<QuestDialogueLine>;

// The quest texts in a temporary assets folder. The file starts empty, so that every text reads as its own key
// and a record shows which key each of its texts was fetched by.
class QuestCatalogueTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    // The body runs after both members are constructed, so texts_ exists here although it is
    // declared further down. Members go in declaration order: guard_ is built first and destroyed
    // last, after the temporary folder is gone.
    QuestCatalogueTest() { WriteTexts(""); }

    // Takes "key=text" rows separated by newlines. A key that is missing from the file reads as
    // itself, so a test lists just the texts it wants to tell apart. Call it before the quest is
    // built, because a finished record holds strings that a later write does not change.
    void WriteTexts(const std::string& text) { texts_.Write("Lang/AutoGen/zquestsres.txt", text); }

private:
    // Inside namespace kvl the plain name testing finds kvl::testing, not the gtest namespace.
    // That is why the fixture's base class is spelled with leading colons.
    testing::TextAssetsFolder texts_;
};

// Every line of a quest, own lines and continuation lines, with the task it belongs to.
template <typename Visit>
void ForEachLine(const QuestInfo& quest, Visit visit) {
    // Visits an own line first, then the continuation lines of its answers in answer order, then
    // the next own line. It goes one level deep: answers on a continuation line would not be
    // followed, and LinesAndAnswersFollowTheCatalogueRules holds that there are none.
    for (const auto& task : quest.Tasks) {
        for (const LinePtr& line : task->Lines) {
            visit(*task, *line, false);
            for (const auto& answer : line->Answers) {
                for (const LinePtr& cont : answer->ContinueLines) visit(*task, *cont, true);
            }
        }
    }
}

// Builds the whole catalogue afresh on each call, in the order of the id constants. The ids are
// string views, so each is copied into a std::string for the lookup.
std::vector<std::shared_ptr<QuestInfo>> AllQuests() {
    std::vector<std::shared_ptr<QuestInfo>> quests;
    for (std::string_view id : ZTConsts::Quests::All) quests.push_back(QuestsHelper::GetQuestInfo(std::string(id)));
    return quests;
}

// Marks the one kind of task that has no description and carries IsStartTask. The two tests that
// expect this share the rule here, so a new exception has to be made in one place.
bool IsFightStart(const QuestInfo& quest, const QuestTaskInfo& task) {
    return quest.QuestType == Type::Fight && task.TaskSeq == 0;
}

// ---- the builder on its own ----

// Guards the continuation key run: A is the number of answers on the carrying line, the run starts after the
// carrying line's index plus A and goes on from one answer to the next; own lines after the answers keep their
// own numbering, and a key written on a row replaces the scheme's.
TEST_F(QuestCatalogueTest, BuilderKeysContinuationLinesByOneRunOverAllAnswers) {
    // Worked numbers for the second task: TaskSeq is 1, so its line keys start with TST_P01_2. The
    // carrying line has index 1 and ends up with three answers, so the run starts at 1 + 1 + 3 = 5
    // and the four continuation lines take 5, 6, 7 and 8.
    QuestRowBuilder b("TST_P01");
    b.Header(Type::Primary, Env::Fantasy, 1, 1, "");
    b.Task("T00_A", Task::TALK_TO, "TEST");
    b.Task("T01_B", Task::TALK_TO, "TEST");
    b.Line("CH01", 0, "");
    b.Line("CH01", 0, "");
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 0, "");
    b.ContinueLine("CHS0", 0, "");
    b.Answer(2, "REAP").CompletesTask();
    // The written key replaces number 7 but still uses it up, so the next continuation line gets 8
    // and not 7.
    b.ContinueLine("CHS0", 0, "").Key("TST_P01_2_OTHER");
    b.ContinueLine("CHS0", 0, "");
    // This answer arrives after the continuation lines of the first two, yet their keys must
    // already count it. The final keys therefore depend on the complete list of answers and not on
    // those present when a row was added. It is also the one answer without CompletesTask, which
    // is checked below.
    b.Answer(3, "WAR");
    // A Line after an answer goes back to the task's own list. It becomes index 2 there, whatever
    // number the continuation run has reached.
    b.Line("CH01", 0, "");
    std::shared_ptr<QuestInfo> quest = b.Finish();

    // ASSERT leaves the test on failure, where EXPECT would go on. The size checks use it because
    // the indexing that follows would read past the end of a shorter vector.
    ASSERT_EQ(quest->Tasks.size(), 2u);
    const QuestTaskInfo& task = *quest->Tasks[1];
    EXPECT_EQ(task.TaskSeq, 1);
    // The description key uses TaskSeq as it is, while the keys of lines and answers use TaskSeq +
    // 1. The same task therefore reads _1 here and _2 below.
    EXPECT_EQ(task.TaskDescription, "TST_P01_1");
    ASSERT_EQ(task.Lines.size(), 3u);
    EXPECT_TRUE(task.Lines[0]->Answers.empty());
    EXPECT_EQ(task.Lines[2]->LineText, "TST_P01_2_2");
    const auto& answers = task.Lines[1]->Answers;
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2]->AnswerText, "TST_P01_2_ANSWER_3");
    EXPECT_FALSE(answers[2]->IsTaskComplete);
    std::vector<std::string> keys;
    for (const auto& answer : answers) {
        for (const LinePtr& line : answer->ContinueLines) keys.push_back(line->LineText);
    }
    // The number after ANSWER_ in a continuation key is the count of answers, 3 here, and not the
    // code of the answer that the line belongs to. Lines of the first and second answer therefore
    // share one prefix and differ by the running number alone.
    const std::vector<std::string> expected = {"TST_P01_2_ANSWER_3_5", "TST_P01_2_ANSWER_3_6", "TST_P01_2_OTHER",
                                               "TST_P01_2_ANSWER_3_8"};
    EXPECT_EQ(keys, expected);
}

// Guards the tasks without a description: no key is looked up, so a text under the scheme's key must not appear.
TEST_F(QuestCatalogueTest, BuilderLooksUpNoDescriptionWhereTheRowSaysNone) {
    // The second row proves that the file is being read, so the empty description of the first
    // task comes from NoDescription and not from a missing text. A lookup without a text would not
    // give an empty string either, but the key itself.
    WriteTexts("TST_F01_0=Not this one\nTST_F01_1=Fight");
    QuestRowBuilder b("TST_F01");
    b.Task("T00_START", Task::ZSTART, "TEST").Start().NoDescription();
    b.Task("T01_FIGHT", Task::ZMANUAL, "TEST").Final();
    std::shared_ptr<QuestInfo> quest = b.Finish();
    ASSERT_EQ(quest->Tasks.size(), 2u);
    EXPECT_EQ(quest->Tasks[0]->TaskDescription, "");
    EXPECT_EQ(quest->Tasks[1]->TaskDescription, "Fight");
}

// Guards content written out of order: it is kept out of the record and the rest still builds.
TEST_F(QuestCatalogueTest, BuilderKeepsMisplacedRowsOutOfTheRecord) {
    QuestRowBuilder b("TST_P02");
    // No task is open yet, so this line has nowhere to go. The chained If must still be callable
    // on the dropped row, and its condition must not stick to the line that is added later.
    b.Line("CH01", 0, "").If("TST_P02", "SPARE");
    b.Task("T00_A", Task::TALK_TO, "TEST");
    // The task has no line yet, so the answer is dropped. It must not wait and attach itself to
    // the next line either.
    b.Answer(1, "SPARE");
    b.Line("CH01", 0, "");
    // The task now has a line but no answer, because the one above was dropped, so this
    // continuation line is dropped too. What remains is one task with one bare line.
    b.ContinueLine("CH01", 0, "");
    std::shared_ptr<QuestInfo> quest = b.Finish();
    ASSERT_EQ(quest->Tasks.size(), 1u);
    ASSERT_EQ(quest->Tasks[0]->Lines.size(), 1u);
    EXPECT_TRUE(quest->Tasks[0]->Lines[0]->Answers.empty());
    EXPECT_EQ(quest->Tasks[0]->Lines[0]->ConditionsQuest, "");
}

// ---- lookup ----

// Guards the lookup: only the exact id finds a quest; anything else gives the bare record with its id.
TEST_F(QuestCatalogueTest, UnknownIdGivesOnlyTheId) {
    // The ids cover a difference in case, an empty id, a space after or before a real id, a number
    // that is not in the catalogue, a shortened real id and a foreign prefix. An index, prefix or
    // trimmed match would let some of them through.
    for (const std::string id : {"und_p01", "", "UND_P01 ", " UND_P01", "FAN_P00", "UND_P0", "MERC_01"}) {
        std::shared_ptr<QuestInfo> quest = QuestsHelper::GetQuestInfo(id);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->Id, id);
        EXPECT_EQ(quest->NextQuestId, "") << id;
        EXPECT_EQ(quest->QuestTitle, "") << id;
        EXPECT_EQ(quest->QuestEnvironment, Env::None) << id;
        EXPECT_EQ(quest->QuestNumber, 0) << id;
        EXPECT_EQ(quest->QuestSequence, 0) << id;
        // Primary is also the type of most real quests, so the type does not tell whether an id
        // was found. The environment does: the bare record has None, which no row of the Quests
        // table uses.
        EXPECT_EQ(quest->QuestType, Type::Primary) << id;
        EXPECT_TRUE(quest->Tasks.empty()) << id;
    }
}

// Guards against a shared or cached graph: every call builds its own records.
TEST_F(QuestCatalogueTest, EveryCallBuildsANewGraph) {
    std::shared_ptr<QuestInfo> first = QuestsHelper::GetQuestInfo("FAN_P03");
    std::shared_ptr<QuestInfo> second = QuestsHelper::GetQuestInfo("FAN_P03");
    // This compares the pointers, not the contents. Both records are still held here, so equal
    // addresses could only mean that the same object was handed out twice.
    ASSERT_NE(first, second);
    ASSERT_EQ(first->Tasks.size(), second->Tasks.size());
    ASSERT_FALSE(first->Tasks.empty());
    EXPECT_NE(first->Tasks[3], second->Tasks[3]);
    // The first graph is changed at three depths: the continuation list of an answer, the text of
    // a line and the task list. The second graph must keep its 6 tasks, its first key and its 6
    // continuation lines, so no level may be shared between calls.
    first->Tasks[3]->Lines[0]->Answers[0]->ContinueLines.clear();
    first->Tasks[0]->Lines[0]->LineText = "changed";
    first->Tasks.pop_back();
    EXPECT_EQ(second->Tasks.size(), 6u);
    EXPECT_EQ(second->Tasks[0]->Lines[0]->LineText, "FAN_P03_1_0");
    EXPECT_EQ(second->Tasks[3]->Lines[0]->Answers[0]->ContinueLines.size(), 6u);
}

// ---- texts ----

// Guards that the record holds the texts and not the keys, for every kind of text, and the one line off the
// scheme: with a text under the scheme's key as a decoy, that line must still show the text of its own key.
TEST_F(QuestCatalogueTest, TextsAreFetchedByTheirKeys) {
    WriteTexts(
        "FAN_P03_title=The Cave\n"
        "FAN_P03_3=Defeat Zogaren\n"
        "FAN_P03_4_0=You are beaten.\n"
        "FAN_P03_4_ANSWER_2=Reap his soul\n"
        "FAN_P03_4_ANSWER_2_3=Spare him, then.\n"
        "FAN_P03_4_ANSWER_2_9=I take it myself.\n"
        "UND_P02_3_9=Wrong line\n"
        "UND_P02_3_12=Choose well.");
    std::shared_ptr<QuestInfo> cave = QuestsHelper::GetQuestInfo("FAN_P03");
    ASSERT_EQ(cave->Tasks.size(), 6u);
    EXPECT_EQ(cave->QuestTitle, "The Cave");
    const QuestTaskInfo& boss = *cave->Tasks[3];
    EXPECT_EQ(boss.TaskDescription, "Defeat Zogaren");
    ASSERT_EQ(boss.Lines.size(), 1u);
    EXPECT_EQ(boss.Lines[0]->LineText, "You are beaten.");
    const auto& answers = boss.Lines[0]->Answers;
    ASSERT_EQ(answers.size(), 2u);
    // This answer has no row in the file and so still reads as its key, next to a neighbour that
    // shows a real text.
    EXPECT_EQ(answers[0]->AnswerText, "FAN_P03_4_ANSWER_1");
    EXPECT_EQ(answers[1]->AnswerText, "Reap his soul");
    EXPECT_EQ(answers[0]->ContinueLines.front()->LineText, "Spare him, then.");
    EXPECT_EQ(answers[1]->ContinueLines.front()->LineText, "I take it myself.");

    std::shared_ptr<QuestInfo> base = QuestsHelper::GetQuestInfo("UND_P02");
    ASSERT_EQ(base->Tasks.size(), 5u);
    const auto& lines = base->Tasks[2]->Lines;
    // The answers sit on index 8 and one more own line follows at index 9. By position its key
    // would end in _9, which holds the decoy text, but the row names a key that ends in _12.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8]->Answers.size(), 3u);
    EXPECT_EQ(lines[9]->LineText, "Choose well.");
}

// Guards the key scheme over the whole catalogue: every title, description, line, answer and continuation line
// holds the key its position gives (the resource lacks them all), with the one documented line off the scheme
// and no description on the fight quests' start tasks.
TEST_F(QuestCatalogueTest, EveryTextHoldsTheKeyOfItsPosition) {
    for (const auto& quest : AllQuests()) {
        const std::string& id = quest->Id;
        EXPECT_EQ(quest->QuestTitle, id + "_title");
        for (const auto& task : quest->Tasks) {
            const std::string where = id + " task " + std::to_string(task->TaskSeq);
            const std::string prefix = id + "_" + std::to_string(task->TaskSeq + 1);
            // For the task with TaskSeq 3 in FAN_P03 the expected description is FAN_P03_3, while
            // its lines are expected under FAN_P03_4.
            EXPECT_EQ(task->TaskDescription,
                      IsFightStart(*quest, *task) ? "" : id + "_" + std::to_string(task->TaskSeq))
                << where;
            for (std::size_t n = 0; n < task->Lines.size(); ++n) {
                const QuestDialogueLine& line = *task->Lines[n];
                const bool offScheme = id == "UND_P02" && task->TaskSeq == 2 && n == 9;
                EXPECT_EQ(line.LineText, offScheme ? "UND_P02_3_12" : prefix + "_" + std::to_string(n)) << where;
                const std::size_t count = line.Answers.size();
                // The run number is declared outside the answer loop so that it carries on from
                // one answer to the next. For the last task with answers in PIR_P02 the carrying
                // line is 2 and there are two answers: the run starts at 5, the first answer takes
                // 5 to 8 and the second starts at 9.
                std::size_t m = n + 1 + count;
                for (const auto& answer : line.Answers) {
                    EXPECT_EQ(answer->AnswerText, prefix + "_ANSWER_" + std::to_string(answer->AnswerCode)) << where;
                    for (const LinePtr& cont : answer->ContinueLines) {
                        // The key holds the count of answers, whereas the answer's own text above
                        // uses its AnswerCode. The gtest macro evaluates its arguments once, so
                        // m++ moves on by exactly one for each continuation line.
                        EXPECT_EQ(cont->LineText,
                                  prefix + "_ANSWER_" + std::to_string(count) + "_" + std::to_string(m++))
                            << where;
                    }
                }
            }
        }
    }
}

// ---- the catalogue's tables ----

struct QuestRow {
    const char* id;
    Type type;
    Env environment;
    // Equals the digits in the id, so it can leap within an environment, as from FAN_A11 to
    // FAN_P98.
    int number;
    // Runs from 1 to 32 in table order across the environments. It is the place in the whole
    // catalogue, while number is tied to the id.
    int sequence;
    // The id of the quest that follows. The primary quests form one chain from UND_P01 to FAN_P99;
    // the fights and alternate worlds stand outside it with an empty string, and so does the end
    // of the chain.
    const char* next;
    int tasks;
    // Counts a task's own lines without the continuation lines, which have their own column.
    int lines;
    int answers;
    int continuationLines;
    // Counts lines with a condition. The column adds up to 39, the same total that
    // ConditionalLinesPickTheBranchOfTheirQuest expects.
    int conditionalLines;
};

// One row per quest, in the order of ZTConsts::Quests::All, because HeaderOfEveryQuest compares
// the two by index. Other totals rest on these columns: 337 tasks, 959 own lines, 18 answers and
// 67 continuation lines. Changing a row means changing the matching totals further down as well.
constexpr QuestRow Quests[] = {
    {"UND_P01", Type::Primary, Env::Underworld, 1, 1, "UND_P02", 4, 17, 0, 0, 0},
    {"UND_P02", Type::Primary, Env::Underworld, 2, 2, "FAN_P03", 5, 42, 3, 0, 0},
    {"FAN_P03", Type::Primary, Env::Fantasy, 3, 3, "FAN_P04", 6, 18, 2, 10, 0},
    {"FAN_P04", Type::Primary, Env::Fantasy, 4, 4, "FAN_P05", 24, 72, 2, 12, 16},
    {"FAN_P05", Type::Primary, Env::Fantasy, 5, 5, "FAN_P06", 17, 29, 2, 9, 4},
    {"FAN_P06", Type::Primary, Env::Fantasy, 6, 6, "FAN_P07", 17, 49, 2, 8, 4},
    {"FAN_P07", Type::Primary, Env::Fantasy, 7, 7, "FAN_P08", 9, 21, 2, 10, 11},
    {"FAN_P08", Type::Primary, Env::Fantasy, 8, 8, "SAM_P01", 16, 47, 0, 0, 4},
    {"FAN_F09", Type::Fight, Env::Fantasy, 9, 9, "", 3, 7, 0, 0, 0},
    {"FAN_A10", Type::AlternateWorld, Env::Fantasy, 10, 10, "", 3, 5, 0, 0, 0},
    {"FAN_A11", Type::AlternateWorld, Env::Fantasy, 11, 11, "", 3, 4, 0, 0, 0},
    {"SAM_P01", Type::Primary, Env::Samurai, 1, 12, "PIR_P01", 22, 82, 2, 7, 0},
    {"SAM_F02", Type::Fight, Env::Samurai, 2, 13, "", 3, 7, 0, 0, 0},
    {"PIR_P01", Type::Primary, Env::Pirate, 1, 14, "PIR_P02", 20, 49, 0, 0, 0},
    {"PIR_P02", Type::Primary, Env::Pirate, 2, 15, "WES_P01", 17, 45, 3, 11, 0},
    {"PIR_F03", Type::Fight, Env::Pirate, 3, 16, "", 3, 7, 0, 0, 0},
    {"PIR_A04", Type::AlternateWorld, Env::Pirate, 4, 17, "", 3, 4, 0, 0, 0},
    {"WES_P01", Type::Primary, Env::Western, 1, 18, "WES_P02", 19, 66, 0, 0, 0},
    {"WES_P02", Type::Primary, Env::Western, 2, 19, "MOD_P01", 17, 54, 0, 0, 0},
    {"MOD_P01", Type::Primary, Env::Modern, 1, 20, "MOD_P02", 5, 40, 0, 0, 0},
    {"MOD_P02", Type::Primary, Env::Modern, 2, 21, "MOD_P03", 14, 22, 0, 0, 0},
    {"MOD_P03", Type::Primary, Env::Modern, 3, 22, "MOD_P04", 16, 31, 0, 0, 0},
    {"MOD_P04", Type::Primary, Env::Modern, 4, 23, "POS_P01", 19, 46, 0, 0, 0},
    {"MOD_A05", Type::AlternateWorld, Env::Modern, 5, 24, "", 3, 4, 0, 0, 0},
    {"POS_P01", Type::Primary, Env::PostApo, 1, 25, "SCI_P01", 17, 35, 0, 0, 0},
    {"SCI_P01", Type::Primary, Env::SciFi, 1, 26, "SCI_P02", 9, 30, 0, 0, 0},
    {"SCI_P02", Type::Primary, Env::SciFi, 2, 27, "SCI_P03", 10, 22, 0, 0, 0},
    {"SCI_P03", Type::Primary, Env::SciFi, 3, 28, "DAR_P01", 11, 43, 0, 0, 0},
    {"DAR_P01", Type::Primary, Env::Darkness, 1, 29, "DAR_P02", 10, 24, 0, 0, 0},
    {"DAR_P02", Type::Primary, Env::Darkness, 2, 30, "FAN_P98", 9, 29, 0, 0, 0},
    {"FAN_P98", Type::Primary, Env::Fantasy, 98, 31, "FAN_P99", 2, 8, 0, 0, 0},
    {"FAN_P99", Type::Primary, Env::Fantasy, 99, 32, "", 1, 0, 0, 0, 0},
};

// Guards the header values of every quest and that the catalogue order is the order of the quest constants.
TEST_F(QuestCatalogueTest, HeaderOfEveryQuest) {
    // The sizes must agree before the loop, since the same index is used for both lists.
    ASSERT_EQ(std::size(Quests), ZTConsts::Quests::All.size());
    for (std::size_t i = 0; i < std::size(Quests); ++i) {
        const QuestRow& row = Quests[i];
        EXPECT_EQ(ZTConsts::Quests::All[i], row.id);
        std::shared_ptr<QuestInfo> quest = QuestsHelper::GetQuestInfo(row.id);
        EXPECT_EQ(quest->Id, row.id);
        EXPECT_EQ(quest->QuestType, row.type) << row.id;
        EXPECT_EQ(quest->QuestEnvironment, row.environment) << row.id;
        EXPECT_EQ(quest->QuestNumber, row.number) << row.id;
        EXPECT_EQ(quest->QuestSequence, row.sequence) << row.id;
        EXPECT_EQ(quest->NextQuestId, row.next) << row.id;
    }
}

// Guards the transcription of every quest against the counts of the catalogue: a dropped or doubled task,
// line, answer, continuation line or condition shows in its quest's row.
TEST_F(QuestCatalogueTest, TotalsOfEveryQuest) {
    for (const QuestRow& row : Quests) {
        std::shared_ptr<QuestInfo> quest = QuestsHelper::GetQuestInfo(row.id);
        int lines = 0, answers = 0, continuationLines = 0, conditionalLines = 0;
        // The flag from ForEachLine decides which of the two line counters goes up, so a line
        // moved from a task's own list into an answer changes both columns. Answers and conditions
        // are counted on both kinds of line.
        ForEachLine(*quest, [&](const QuestTaskInfo&, const QuestDialogueLine& line, bool continuation) {
            (continuation ? continuationLines : lines)++;
            answers += static_cast<int>(line.Answers.size());
            if (!line.ConditionsAnswer.empty()) conditionalLines++;
        });
        EXPECT_EQ(static_cast<int>(quest->Tasks.size()), row.tasks) << row.id;
        EXPECT_EQ(lines, row.lines) << row.id;
        EXPECT_EQ(answers, row.answers) << row.id;
        EXPECT_EQ(continuationLines, row.continuationLines) << row.id;
        EXPECT_EQ(conditionalLines, row.conditionalLines) << row.id;
    }
}

struct AnswerRow {
    const char* quest;
    const char* taskCode;
    std::size_t line;  // index of the carrying line
    // Counts from 1, so the answer is found at index code - 1.
    int code;
    const char* storedCode;
    std::size_t continuationLines;
    // Empty for the rows without continuation lines, where the test does not read it.
    const char* firstKey;  // of the continuation lines
};

// The keys can be worked out from the rows. In T21_SEARCH_FOR_THE_PRINCE the carrying line is 6
// with two answers, so the run starts at 6 + 1 + 2 = 9. The SPARE answer has six lines, so REAP
// starts at 15. The task number in the key is 22, one more than in the code.
constexpr AnswerRow Answers[] = {
    {"UND_P02", "T02_MEET_SIGMANDURAS", 8, 1, "WAR", 0, ""},
    {"UND_P02", "T02_MEET_SIGMANDURAS", 8, 2, "RAN", 0, ""},
    {"UND_P02", "T02_MEET_SIGMANDURAS", 8, 3, "WIZ", 0, ""},
    {"FAN_P03", "T03_DEFEAT_ZOGAREN", 0, 1, "SPARE", 6, "FAN_P03_4_ANSWER_2_3"},
    {"FAN_P03", "T03_DEFEAT_ZOGAREN", 0, 2, "REAP", 4, "FAN_P03_4_ANSWER_2_9"},
    {"FAN_P04", "T21_SEARCH_FOR_THE_PRINCE", 6, 1, "SPARE", 6, "FAN_P04_22_ANSWER_2_9"},
    {"FAN_P04", "T21_SEARCH_FOR_THE_PRINCE", 6, 2, "REAP", 6, "FAN_P04_22_ANSWER_2_15"},
    {"FAN_P05", "T13_FIND_OLAF", 1, 1, "SPARE", 5, "FAN_P05_14_ANSWER_2_4"},
    {"FAN_P05", "T13_FIND_OLAF", 1, 2, "REAP", 4, "FAN_P05_14_ANSWER_2_9"},
    {"FAN_P06", "T11_CHASE_ELEANOR", 1, 1, "SPARE", 4, "FAN_P06_12_ANSWER_2_4"},
    {"FAN_P06", "T11_CHASE_ELEANOR", 1, 2, "REAP", 4, "FAN_P06_12_ANSWER_2_8"},
    {"FAN_P07", "T06_REACH_MARCUS", 1, 1, "SPARE", 5, "FAN_P07_7_ANSWER_2_4"},
    {"FAN_P07", "T06_REACH_MARCUS", 1, 2, "REAP", 5, "FAN_P07_7_ANSWER_2_9"},
    {"SAM_P01", "T15_FIND_YASURI", 12, 1, "SPARE", 5, "SAM_P01_16_ANSWER_2_15"},
    {"SAM_P01", "T15_FIND_YASURI", 12, 2, "REAP", 2, "SAM_P01_16_ANSWER_2_20"},
    {"PIR_P02", "T08_TAKE_BLACKBEARDS_SOUL", 1, 1, "REAP", 3, "PIR_P02_9_ANSWER_1_3"},
    {"PIR_P02", "T14_RETURN_TO_THE_UNDERWORLD", 2, 1, "AGREE", 4, "PIR_P02_15_ANSWER_2_5"},
    {"PIR_P02", "T14_RETURN_TO_THE_UNDERWORLD", 2, 2, "DISAGREE", 4, "PIR_P02_15_ANSWER_2_9"},
};

// Gives the first task with exactly this code, or null when there is none, so the caller has to
// check before using it. The returned pointer shares ownership and stays valid without the quest.
std::shared_ptr<QuestTaskInfo> FindTask(const QuestInfo& quest, std::string_view code) {
    for (const auto& task : quest.Tasks) {
        if (task->TaskCode == code) return task;
    }
    return nullptr;
}

// Guards the 18 answers: the line that carries them, their codes in list order, the stored code, that each
// completes its task and how many continuation lines follow it.
TEST_F(QuestCatalogueTest, EveryAnswerOnItsLine) {
    for (const AnswerRow& row : Answers) {
        const std::string where = std::string(row.quest) + " " + row.taskCode + " answer " + std::to_string(row.code);
        std::shared_ptr<QuestInfo> quest = QuestsHelper::GetQuestInfo(row.quest);
        std::shared_ptr<QuestTaskInfo> task = FindTask(*quest, row.taskCode);
        ASSERT_NE(task, nullptr) << where;
        ASSERT_LT(row.line, task->Lines.size()) << where;
        const auto& answers = task->Lines[row.line]->Answers;
        // Asks for at least this many answers, which is enough to index the list. An extra answer
        // does not fail here but in the answers column of TotalsOfEveryQuest.
        ASSERT_GE(answers.size(), static_cast<std::size_t>(row.code)) << where;
        const QuestDialogueAnswer& answer = *answers[row.code - 1];
        EXPECT_EQ(answer.AnswerCode, row.code) << where;
        EXPECT_EQ(answer.AnswerStoredCode, row.storedCode) << where;
        EXPECT_TRUE(answer.IsTaskComplete) << where;
        ASSERT_EQ(answer.ContinueLines.size(), row.continuationLines) << where;
        // Calling front() on an empty vector is undefined, so the first key is compared only where
        // the row expects continuation lines. The ASSERT before it has already made sure that the
        // list has that size.
        if (row.continuationLines > 0) {
            EXPECT_EQ(answer.ContinueLines.front()->LineText, row.firstKey) << where;
        }
    }
}

struct ConditionRow {
    const char* quest;
    const char* taskCode;
    // The quest whose stored answer decides, which may be an earlier quest or the very quest that
    // the task belongs to.
    const char* conditionsQuest;
    // Both ends of a range belong to it, so 5, 5 means the single fifth line, which has index 4.
    int spareFirst, spareLast, reapFirst, reapLast;  // lines counted from 1
};

// The ranges add up to 39 lines, 16 of them in the first row. Both FAN_P08 rows point to FAN_P07,
// because FAN_P08 has no answers of its own. A pair of quest and task appears once, so at most one
// row applies to a task.
constexpr ConditionRow Conditions[] = {
    {"FAN_P04", "T23_REPORT_TO_SIGMANDURAS", "FAN_P04", 1, 8, 9, 16},
    {"FAN_P05", "T00_VISIT_SIGMANDURAS", "FAN_P04", 5, 5, 6, 6},
    {"FAN_P05", "T16_TALK_TO_SIGMANDURAS", "FAN_P05", 1, 1, 2, 2},
    {"FAN_P06", "T00_VISIT_SIGMANDURAS", "FAN_P05", 3, 3, 4, 4},
    {"FAN_P06", "T16_TALK_TO_SIGMANDURAS", "FAN_P06", 1, 1, 2, 2},
    {"FAN_P07", "T00_VISIT_SIGMANDURAS", "FAN_P06", 3, 3, 4, 4},
    {"FAN_P07", "T08_TALK_TO_SIGMANDURAS", "FAN_P07", 1, 6, 7, 9},
    {"FAN_P08", "T00_VISIT_SIGMANDURAS", "FAN_P07", 3, 3, 4, 4},
    {"FAN_P08", "T15_REPORT_TO_DEATH", "FAN_P07", 1, 1, 2, 2},
};

// Guards the conditional lines: each one picks the SPARE or the REAP branch of the right quest's boss answer,
// and no line anywhere else (continuation lines and lines with answers included) carries a condition.
TEST_F(QuestCatalogueTest, ConditionalLinesPickTheBranchOfTheirQuest) {
    int conditional = 0;
    for (const auto& quest : AllQuests()) {
        for (const auto& task : quest->Tasks) {
            for (std::size_t n = 0; n < task->Lines.size(); ++n) {
                const QuestDialogueLine& line = *task->Lines[n];
                const int position = static_cast<int>(n) + 1;
                std::string conditionsQuest, conditionsAnswer;
                for (const ConditionRow& row : Conditions) {
                    if (quest->Id != row.quest || task->TaskCode != row.taskCode) continue;
                    if (position >= row.spareFirst && position <= row.spareLast) conditionsAnswer = "SPARE";
                    if (position >= row.reapFirst && position <= row.reapLast) conditionsAnswer = "REAP";
                    if (!conditionsAnswer.empty()) conditionsQuest = row.conditionsQuest;
                }
                const std::string where = quest->Id + " " + task->TaskCode + " line " + std::to_string(position);
                EXPECT_EQ(line.ConditionsQuest, conditionsQuest) << where;
                EXPECT_EQ(line.ConditionsAnswer, conditionsAnswer) << where;
                conditional += !line.ConditionsAnswer.empty();
                for (const auto& answer : line.Answers) {
                    for (const LinePtr& cont : answer->ContinueLines) {
                        EXPECT_EQ(cont->ConditionsQuest, "") << where;
                        EXPECT_EQ(cont->ConditionsAnswer, "") << where;
                    }
                }
            }
        }
    }
    // A table row that matches no task would slip through the loop, since it sets no expectation
    // there. The total also fails if the loop had nothing to visit.
    EXPECT_EQ(conditional, 39);
}

// ---- catalogue-wide rules ----

// Guards the task records of every quest: positions without gaps, codes of the form "T%02d_WORDS" equal to the
// quest's task constants, exactly one IsFinal on the last task, and the fields only some kinds of task carry.
TEST_F(QuestCatalogueTest, TaskFieldsFollowTheCatalogueRules) {
    std::set<std::string_view> locations(ZTConsts::QuestLocations::All.begin(), ZTConsts::QuestLocations::All.end());
    // Holds copies and not views, because the task strings disappear with their quest at the end
    // of each pass. The set of known locations can hold views, as it refers to the constants.
    std::set<std::string> usedLocations;
    int goLocations = 0, quantities = 0, cutscenes = 0, startTasks = 0;
    std::multiset<float> timeLimits;
    for (const auto& constants : ZTConsts::Quests::AllTasks) {
        std::shared_ptr<QuestInfo> quest = QuestsHelper::GetQuestInfo(std::string(constants.questId));
        ASSERT_EQ(quest->Tasks.size(), constants.taskCodes.size()) << quest->Id;
        int finals = 0;
        for (std::size_t i = 0; i < quest->Tasks.size(); ++i) {
            const QuestTaskInfo& task = *quest->Tasks[i];
            const std::string where = quest->Id + " " + task.TaskCode;
            EXPECT_EQ(task.TaskSeq, static_cast<int>(i)) << where;
            EXPECT_EQ(task.TaskCode, constants.taskCodes[i]) << where;
            // Room for two digits, the underscore and the terminating zero. TaskSeq 3 gives "03_",
            // which is compared as "T03_" with the start of the code. The longest quest has 24
            // tasks, so two digits are enough.
            char digits[4];
            std::snprintf(digits, sizeof digits, "%02d_", task.TaskSeq);
            EXPECT_EQ(task.TaskCode.substr(0, 4), "T" + std::string(digits)) << where;
            EXPECT_TRUE(std::all_of(task.TaskCode.begin(), task.TaskCode.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            })) << where;
            EXPECT_NE(task.TaskType, Task::ZEND) << where;
            EXPECT_NE(task.TaskType, Task::TIMED_GO_LOCATION) << where;
            // Checked in both directions: the last task must be final and the tasks before it must
            // not be.
            EXPECT_EQ(task.IsFinal, i + 1 == quest->Tasks.size()) << where;
            finals += task.IsFinal;
            EXPECT_EQ(task.TaskSpecial, ZTConsts::TaskSpecials::None) << where;
            EXPECT_FALSE(task.IsEndTask) << where;
            EXPECT_FALSE(task.IsCompleted) << where;
            EXPECT_TRUE(locations.count(task.TaskLocationId)) << where;
            usedLocations.insert(task.TaskLocationId);

            const bool goLocation = task.TaskType == Task::GO_LOCATION;
            // A target location is present exactly on GO_LOCATION tasks, so a missing target fails
            // here as well as a stray one.
            EXPECT_EQ(!task.GoToLocationId.empty(), goLocation) << where;
            if (goLocation) {
                goLocations++;
                EXPECT_TRUE(locations.count(task.GoToLocationId)) << where;
                usedLocations.insert(task.GoToLocationId);
            }
            const bool counted =
                task.TaskType == Task::COLLECT || task.TaskType == Task::DESTROY || task.TaskType == Task::KILL_COUNT;
            if (task.ValueQuantity != 0) {
                // This holds one way: a quantity may appear only on a counted kind of task. The
                // total of 7 below closes the other way, since the catalogue has 4 COLLECT, 2
                // DESTROY and 1 KILL_COUNT tasks.
                quantities++;
                EXPECT_TRUE(counted) << where;
            }
            if (task.TaskType == Task::COLLECT) {
                // The item must lie between two enumerators, so the check leans on their numeric
                // order. An enumerator inserted between them would be accepted without a change
                // here.
                EXPECT_GE(static_cast<int>(task.ValueItemType), static_cast<int>(Item::QuestKey01)) << where;
                EXPECT_LE(static_cast<int>(task.ValueItemType), static_cast<int>(Item::QuestArtifact)) << where;
            } else if (task.TaskType == Task::DESTROY) {
                // DESTROY tasks are compared with Item::None by name, while the remaining kinds
                // must hold the plain value 0. The test keeps the two apart and does not assume
                // that they are the same number.
                EXPECT_EQ(task.ValueItemType, Item::None) << where;
            } else {
                EXPECT_EQ(static_cast<int>(task.ValueItemType), 0) << where;
            }
            // Zero stands for no limit and is left out. The multiset keeps repeated values, so a
            // second task with a limit of 150 would fail the comparison below.
            if (task.TimeLimit != 0) timeLimits.insert(task.TimeLimit);
            if (!task.DialogueCutsceneName.empty()) cutscenes++;
            const bool fightStart = IsFightStart(*quest, task);
            EXPECT_EQ(task.IsStartTask, fightStart) << where;
            startTasks += task.IsStartTask;
            EXPECT_EQ(task.TaskDescription.empty(), fightStart) << where;
        }
        EXPECT_EQ(finals, 1) << quest->Id;
    }
    // Equals the number of GO_LOCATION tasks in ValueSetsOfTheWholeCatalogue. In the same way the
    // 3 start tasks match its ZSTART count and the 35 cutscenes match the sum of its cutscene
    // counts, so these numbers have to move together.
    EXPECT_EQ(goLocations, 85);
    EXPECT_EQ(quantities, 7);
    EXPECT_EQ(timeLimits, (std::multiset<float>{20, 150, 300}));
    EXPECT_EQ(cutscenes, 35);
    EXPECT_EQ(startTasks, 3);
    EXPECT_EQ(usedLocations.size(), 58u);
}

// Guards the shapes of the side quests: a fight is a start in town, the fight and the finish back in town; an
// alternate world starts at a point and ends by teleporting back.
TEST_F(QuestCatalogueTest, FightAndAlternateWorldQuestsHaveTheirShape) {
    for (const auto& quest : AllQuests()) {
        // Leaves seven quests: three fights and four alternate worlds. They must have three tasks
        // before index 2 is read.
        if (quest->QuestType == Type::Primary) continue;
        ASSERT_EQ(quest->Tasks.size(), 3u) << quest->Id;
        const QuestTaskInfo& first = *quest->Tasks[0];
        const QuestTaskInfo& last = *quest->Tasks[2];
        EXPECT_EQ(first.TaskCode, "T00_START") << quest->Id;
        if (quest->QuestType == Type::Fight) {
            EXPECT_EQ(first.TaskType, Task::ZSTART) << quest->Id;
            EXPECT_EQ(quest->Tasks[1]->TaskCode, "T01_FIGHT") << quest->Id;
            EXPECT_EQ(quest->Tasks[1]->TaskType, Task::ZMANUAL) << quest->Id;
            EXPECT_NE(quest->Tasks[1]->TaskLocationId, first.TaskLocationId) << quest->Id;
            EXPECT_EQ(last.TaskCode, "T02_FINISH") << quest->Id;
            EXPECT_EQ(last.TaskType, Task::ZAUTO_ON_START) << quest->Id;
            // The town is not named; the test only asks that the finish is at the same location as
            // the start and that the fight is somewhere else.
            EXPECT_EQ(last.TaskLocationId, first.TaskLocationId) << quest->Id;
        } else {
            EXPECT_EQ(quest->QuestType, Type::AlternateWorld) << quest->Id;
            EXPECT_EQ(first.TaskType, Task::GO_TO_POINT) << quest->Id;
            EXPECT_EQ(last.TaskCode, "T02_RETURN_TO_THE_REAL_WORLD") << quest->Id;
            EXPECT_EQ(last.TaskType, Task::ZTELEPORT) << quest->Id;
        }
    }
}

// Guards the answers and the line fields every line sets: at most three answers, only on a task's last line
// (the class choice of UND_P02 aside) and never on a conditional or continuation line; speaker names left to
// the display preparation; particles only in the reaping pairs, each "ReapSoul" line followed by the reaped
// character's "SoulReaped" line.
TEST_F(QuestCatalogueTest, LinesAndAnswersFollowTheCatalogueRules) {
    const std::set<std::string> storedCodes(ZTConsts::QuestAnswers::All.begin(), ZTConsts::QuestAnswers::All.end());
    int pairs = 0, heroReaps = 0;
    // Checks one list of lines at a time and is called for a task's own lines and for each
    // answer's continuation lines separately. A reaping pair must therefore lie within one list;
    // it cannot begin on the carrying line and end in an answer.
    auto checkList = [&](const QuestInfo& quest, const QuestTaskInfo& task, const std::vector<LinePtr>& lines) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const QuestDialogueLine& line = *lines[n];
            const std::string where = quest.Id + " " + task.TaskCode + " " + line.LineText;
            EXPECT_EQ(line.CharName, "") << where;
            // A condition needs both the quest and the answer, so either both are set or neither
            // is.
            EXPECT_EQ(line.ConditionsQuest.empty(), line.ConditionsAnswer.empty()) << where;
            EXPECT_GE(line.CameraId, 0) << where;
            EXPECT_LE(line.CameraId, 6) << where;
            EXPECT_EQ(line.CharParticlesPosition, line.CharParticles == "ReapSoul" ? 1 : 0) << where;
            if (line.CharParticles == "ReapSoul") {
                EXPECT_EQ(line.CharGesture, "Reap01") << where;
                // The particles start half a second after the gesture: a gesture delay of 1 asks
                // for a particle delay of 1.5. The float comparison allows for rounding in the
                // sum.
                EXPECT_FLOAT_EQ(line.CharParticlesDelay, line.CharGestureDelay + 0.5f) << where;
                // Guards the access to the next line. An ASSERT inside a lambda leaves just the
                // lambda, so the rest of this list is skipped while the outer loops go on to the
                // next one. It also requires the lambda to return void.
                ASSERT_LT(n + 1, lines.size()) << where;
                const QuestDialogueLine& reaped = *lines[n + 1];
                EXPECT_EQ(reaped.CharGesture, "ReapDeath01") << where;
                EXPECT_EQ(reaped.CharParticles, "SoulReaped") << where;
                EXPECT_EQ(reaped.CharGestureDelay, 0) << where;
                EXPECT_EQ(reaped.CharParticlesDelay, 0) << where;
                pairs++;
                heroReaps += line.CharId == ZTConsts::QuestCharsIds::Hero;
            } else {
                EXPECT_TRUE(line.CharParticles.empty() || line.CharParticles == "SoulReaped") << where;
                // The reverse of the pair rule: "SoulReaped" appears if, and only if, the line
                // before has "ReapSoul". Testing n > 0 first keeps the first line from reading
                // index -1.
                EXPECT_EQ(line.CharParticles == "SoulReaped", n > 0 && lines[n - 1]->CharParticles == "ReapSoul")
                    << where;
                // Ties the gesture to the particles, so the count of "Reap01" in the gesture table
                // must equal the number of pairs, 12.
                EXPECT_NE(line.CharGesture, "Reap01") << where;
            }
        }
    };
    for (const auto& quest : AllQuests()) {
        for (const auto& task : quest->Tasks) {
            checkList(*quest, *task, task->Lines);
            for (std::size_t n = 0; n < task->Lines.size(); ++n) {
                const QuestDialogueLine& line = *task->Lines[n];
                if (line.Answers.empty()) continue;
                const std::string where = quest->Id + " " + task->TaskCode + " " + line.LineText;
                const bool classChoice = quest->Id == "UND_P02" && task->TaskSeq == 2;
                // Compares two conditions at once: in the class choice task the carrying line must
                // not be the last, and in any other task it must be. Adding a line after the
                // answers of a boss task would therefore fail here.
                EXPECT_EQ(n + 1 == task->Lines.size(), !classChoice) << where;
                EXPECT_LE(line.Answers.size(), 3u) << where;
                EXPECT_TRUE(line.ConditionsAnswer.empty()) << where;
                for (std::size_t a = 0; a < line.Answers.size(); ++a) {
                    const QuestDialogueAnswer& answer = *line.Answers[a];
                    EXPECT_EQ(answer.AnswerCode, static_cast<int>(a) + 1) << where;
                    EXPECT_TRUE(storedCodes.count(answer.AnswerStoredCode)) << where;
                    EXPECT_TRUE(answer.IsTaskComplete) << where;
                    checkList(*quest, *task, answer.ContinueLines);
                    // Keeps dialogue one level deep. ForEachLine relies on this to reach every
                    // line.
                    for (const LinePtr& cont : answer.ContinueLines) EXPECT_TRUE(cont->Answers.empty()) << where;
                }
            }
        }
    }
    EXPECT_EQ(pairs, 12);
    // Two of the 12 pairs are thus spoken by a character other than the hero.
    EXPECT_EQ(heroReaps, 10);
}

// Guards the transcription of types, cameras, gestures, speakers and cutscenes over the whole catalogue: a
// misspelt gesture or a wrong camera in any quest changes one of these counts.
TEST_F(QuestCatalogueTest, ValueSetsOfTheWholeCatalogue) {
    std::map<std::string, int> taskTypes, cutscenes, gestures, cameras;
    std::set<std::string> speakers;
    for (const auto& quest : AllQuests()) {
        for (const auto& task : quest->Tasks) {
            // Counts by the name of the enumerator, so reordering the enum does not disturb the
            // expected table and a failure prints readable keys.
            taskTypes[std::string(EnumName(task->TaskType))]++;
            if (!task->DialogueCutsceneName.empty()) cutscenes[task->DialogueCutsceneName]++;
        }
        ForEachLine(*quest, [&](const QuestTaskInfo&, const QuestDialogueLine& line, bool) {
            // The camera number is turned into text so that it can share the map type of the other
            // counters. Continuation lines are counted too, as the visitor ignores the flag.
            cameras[std::to_string(line.CameraId)]++;
            if (!line.CharGesture.empty()) gestures[line.CharGesture]++;
            speakers.insert(line.CharId);
        });
    }
    // The counts add up to 337, the sum of the tasks column in Quests. The maps are compared
    // whole, so a new type of task fails as well as a changed count.
    const std::map<std::string, int> expectedTaskTypes = {
        {"GO_TO_POINT", 88},    {"GO_LOCATION", 85},   {"TALK_TO", 69},      {"KILL_BOSS", 32},
        {"ZAUTO_ON_START", 18}, {"KILL_ALL", 16},      {"COLLECT", 4},       {"ZTELEPORT", 4},
        {"ZSTART", 3},          {"ZMANUAL", 3},        {"ENTER_VEHICLE", 3}, {"NPC_RESCUE", 3},
        {"HORSE_CHASE", 2},     {"DESTROY", 2},        {"KILL_COUNT", 1},    {"ENTER_BOAT", 1},
        {"FOLLOW_VEHICLE", 1},  {"ESCAPE_VEHICLE", 1}, {"CHASE_VEHICLE", 1},
    };
    EXPECT_EQ(taskTypes, expectedTaskTypes);
    // The counts add up to 1026, which is the 959 own lines plus the 67 continuation lines of the
    // Quests table. A new line raises one camera count here besides its quest's row.
    const std::map<std::string, int> expectedCameras = {{"0", 453}, {"1", 312}, {"2", 176}, {"3", 57},
                                                        {"4", 21},  {"5", 4},   {"6", 3}};
    EXPECT_EQ(cameras, expectedCameras);
    // Lines without a gesture are not counted, so this sum is not tied to the number of lines. A
    // misspelt name shows twice: as an extra key and as a count that is one too low.
    const std::map<std::string, int> expectedGestures = {
        {"Talk_Normal", 234},
        {"Talk_Agitated", 112},
        {"Pointing", 83},
        {"Talk_MakeUnderstand", 73},
        {"Say_Yes", 69},
        {"Speak", 50},
        {"Talk_Negative", 25},
        {"Talk_Demanding", 24},
        {"Talk_Disappointed", 19},
        {"Talk_Scolding", 18},
        {"Think_HeadShake", 13},
        {"Reap01", 12},
        {"ReapDeath01", 12},
        {"SayYesNod", 12},
        {"Talk", 12},
        {"Talk01", 12},
        {"Explanation", 10},
        {"Disagree", 9},
        {"Surprised_Looking_Around", 7},
        {"Yelling", 7},
        {"Waving", 6},
        {"DeadStandUp", 3},
        {"Desperation", 3},
        {"DrunkTalk2", 3},
        {"Falling_Front_Down_Idle", 3},
        {"Say_No_Agitated", 3},
        {"Bowing", 2},
        {"Disappointed", 2},
        {"Boring", 1},
        {"Falling_Front_Down_Up", 1},
        {"PrayingLoop", 1},
        {"Taunt", 1},
        {"TauntGesture", 1},
    };
    EXPECT_EQ(gestures, expectedGestures);
    // A set without counts: it notices a speaker id that is new or has vanished, but not a line
    // given to another speaker already in the list.
    const std::set<std::string> expectedSpeakers = {
        "CHS0", "CH01", "CH02", "CH03", "CH03U", "CH04", "CH05", "CH06", "CH07", "CH09", "CH10", "CH11", "CH12", "CH14",
        "CH17", "CH18", "CH19", "CH22", "CH27",  "CH29", "CH30", "CH31", "CH32", "CH33", "CH34", "CH35", "CH36", "CH37",
        "CH38", "CH39", "CH40", "CH41", "CH42",  "CH43", "CH44", "CH45", "CH46", "CH47", "CH48", "CH49", "CH50", "CH51",
        "CH52", "CH54", "CH55", "CH57", "CH58",  "CH59", "CH61", "CH62", "CH63", "CH64", "CH65", "CH66", "CH67", "CH68",
        "CH69", "CH70", "CH71", "CH72", "CH73",  "CH76", "CH77", "CH78", "CH79", "CH80", "CH81", "CH82", "CH83",
    };
    EXPECT_EQ(speakers, expectedSpeakers);
    // The counts add up to the 35 tasks with a cutscene that TaskFieldsFollowTheCatalogueRules
    // expects; here the names are held as well.
    const std::map<std::string, int> expectedCutscenes = {
        {"BossAppear", 11},    {"BossDeath1", 2},       {"CutsceneBoss", 2},  {"CutsceneDeath", 2},
        {"BossDeath", 1},      {"BossDeath2", 1},       {"BossDefeated", 1},  {"CutsceneCasey", 1},
        {"CutsceneEnd", 1},    {"CutsceneEscape", 1},   {"CutsceneFort", 1},  {"CutsceneGhouls", 1},
        {"CutsceneMarcus", 1}, {"CutsceneOverview", 1}, {"CutsceneStart", 1}, {"EleanorEscape", 1},
        {"Pilot", 1},          {"PrinceEscape", 1},     {"SigDead", 1},       {"SkullOpen", 1},
        {"SpaceShow", 1},      {"TrollAppear", 1},
    };
    EXPECT_EQ(cutscenes, expectedCutscenes);
}

}  // namespace
}  // namespace kvl
