/*
 * Checks the records of the eight quests in QuestIds, none of which may branch, in two ways:
 * pinned rows compare chosen tasks and lines with typed values, and one sweep applies the key
 * scheme and the shared constants to each task and line. HeldTexts feeds both sides, since the
 * fixture writes it to the resource and TextOf derives the sweep's expected texts from it. The
 * pinned tables leave out descriptions and sequence numbers, which the sweep covers for each task.
 */
#include <algorithm>
#include <filesystem>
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

constexpr std::pair<std::string_view, std::string_view> HeldTexts[] = {
    {"WES_P02_title", "The Outlaw"},
    {"WES_P02_13", "Return to Phineas"},
    {"WES_P02_14_3", "Your soul is mine."},
};

// The text a record shows for a key: the held one, else the key itself.
std::string TextOf(const std::string& key) {
    // The whole key has to match, so the entry WES_P02_13 does not answer for WES_P02_1 or
    // WES_P02_13_0.
    for (const auto& [heldKey, text] : HeldTexts) {
        if (heldKey == key) return std::string(text);
    }
    return key;
}

// Only the sweep loops over this list; the pinned tables name their quests themselves.
constexpr std::string_view QuestIds[] = {"WES_P01", "WES_P02", "MOD_P01", "MOD_P02",
                                         "MOD_P03", "MOD_P04", "MOD_A05", "POS_P01"};

// A quest text resource in a temporary assets folder that holds only HeldTexts, so that every other text
// reads as its own key and a record shows which key each text was fetched by. The file ends without a line
// break, which the resource format would keep as part of the last text.
class QuestsWesternModernPostApoTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    // Joins the entries as key=text and puts the line break in front of each one but the first, so
    // the string ends with the text of WES_P02_14_3 itself. A break added after each entry instead
    // would end up in that text and fail the row that pins it.
    QuestsWesternModernPostApoTest() {
        std::string text;
        for (std::size_t i = 0; i < std::size(HeldTexts); ++i)
            text += (i ? "\n" : "") + std::string(HeldTexts[i].first) + "=" + std::string(HeldTexts[i].second);
        texts_.Write("Lang/AutoGen/zquestsres.txt", text);
    }

    static std::shared_ptr<QuestInfo> Quest(std::string_view id) { return QuestsHelper::GetQuestInfo(std::string(id)); }

private:
    testing::TextAssetsFolder texts_;
};

// Guards against a task transcribed with a wrong type, location, count, time limit, cutscene or final flag.
TEST_F(QuestsWesternModernPostApoTest, PinnedTasksCarryTheirFields) {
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
        bool isFinal;
        std::size_t lines;
    };
    const Item noItem{};
    // Similar names can hide different tasks. WES_P01 task 15, T15_RETURN_TO_THE_UNDERWORLD, is a
    // GO_TO_POINT with seven lines and no target, while MOD_P04 task 16, named alike, is a
    // GO_LOCATION to UWORLD_BASE2 without lines. A travel task can be final, as in MOD_P01, or be
    // followed by talks, as in MOD_P04. MOD_A05 task 1 has both a quantity, 100, and a time limit,
    // 300.
    const Case cases[] = {
        {"WES_P01", 12, "T12_FOLLOW_CASEY", T::HORSE_CHASE, "WES_DESERT_STORM", "", 0, noItem, 0, "", false, 2},
        {"WES_P01", 13, "T13_ENTER_THE_NATIVES_CAMP", T::GO_LOCATION, "WES_DESERT_STORM", "WES_NATIVES_CAMP", 0, noItem,
         0, "", false, 0},
        {"WES_P01", 15, "T15_RETURN_TO_THE_UNDERWORLD", T::GO_TO_POINT, "WES_NATIVES_CAMP", "", 0, noItem, 0, "", false,
         7},
        {"WES_P01", 18, "T18_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", true, 7},
        {"WES_P02", 11, "T11_FIND_CASEY", T::GO_TO_POINT, "WES_OPENWORLD2", "", 0, noItem, 0, "CutsceneCasey", false,
         6},
        {"WES_P02", 16, "T16_VISIT_DEATH", T::TALK_TO, "UWORLD_BASE", "", 0, noItem, 0, "", true, 4},
        {"MOD_P01", 3, "T03_ZAUTO_ON_START", T::ZAUTO_ON_START, "UWORLD_BASE2", "", 0, noItem, 0, "", false, 18},
        {"MOD_P01", 4, "T04_ENTER_THE_MODERN_ERA", T::GO_LOCATION, "UWORLD_BASE2", "MOD_OPENWORLD", 0, noItem, 0, "",
         true, 0},
        {"MOD_P02", 4, "T04_FOLLOW_SIGMANDURAS", T::FOLLOW_VEHICLE, "MOD_OPENWORLD", "", 0, noItem, 0, "", false, 0},
        {"MOD_P02", 9, "T09_FIND_RIZA_GLADE", T::GO_LOCATION, "MOD_GANG", "MOD_DOCKS", 0, noItem, 0, "", false, 0},
        {"MOD_P03", 7, "T07_ESCAPE_FROM_SIGMANDURAS", T::ESCAPE_VEHICLE, "MOD_OPENWORLD", "", 0, noItem, 0, "", false,
         0},
        {"MOD_P03", 10, "T10_DEFEAT_THE_GANG", T::KILL_BOSS, "MOD_FARM", "", 0, noItem, 0, "BossDeath1", false, 3},
        {"MOD_P04", 9, "T09_CHASE_SIGMANDURAS", T::CHASE_VEHICLE, "MOD_OPENWORLD", "", 0, noItem, 0, "", false, 0},
        {"MOD_P04", 16, "T16_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "MOD_FIRE_DUNGEON", "UWORLD_BASE2", 0, noItem,
         0, "", false, 0},
        {"MOD_P04", 17, "T17_CONFRONT_MEPHISTOPHELES", T::TALK_TO, "UWORLD_BASE2", "", 0, noItem, 0, "SigDead", false,
         8},
        {"MOD_P04", 18, "T18_SPEAK_WITH_BRYCEAS", T::TALK_TO, "UWORLD_BASE2", "", 0, noItem, 0, "", true, 7},
        {"MOD_A05", 0, "T00_START", T::GO_TO_POINT, "MOD_OPENWORLD", "", 0, noItem, 0, "", false, 4},
        {"MOD_A05", 1, "T01_KILL_100_ZOMBIES", T::KILL_COUNT, "MOD_OPENWORLD", "", 100, noItem, 300.0f, "", false, 0},
        {"MOD_A05", 2, "T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "MOD_OPENWORLD", "", 0, noItem, 0, "", true, 0},
        {"POS_P01", 5, "T05_RESCUE_THE_MISSING_PEOPLE", T::NPC_RESCUE, "POS_OPENWORLD", "", 0, noItem, 0, "", false, 1},
        {"POS_P01", 13, "T13_DESTROY_THE_DEVICE", T::DESTROY, "POS_MILITARY", "", 1, Item::None, 0, "BossAppear", false,
         0},
        {"POS_P01", 16, "T16_REPORT_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2", "", 0, noItem, 0, "", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " " + std::string(c.code));
        auto quest = Quest(c.quest);
        ASSERT_LT(static_cast<std::size_t>(c.seq), quest->Tasks.size());
        const QuestTaskInfo& task = *quest->Tasks[c.seq];
        EXPECT_EQ(task.TaskCode, c.code);
        EXPECT_EQ(task.TaskType, c.type);
        EXPECT_EQ(task.TaskLocationId, c.location);
        EXPECT_EQ(task.GoToLocationId, c.goTo);
        EXPECT_EQ(task.ValueQuantity, c.quantity);
        EXPECT_EQ(task.ValueItemType, c.item);
        EXPECT_EQ(task.TimeLimit, c.timeLimit);
        EXPECT_EQ(task.DialogueCutsceneName, c.cutscene);
        EXPECT_EQ(task.IsFinal, c.isFinal);
        EXPECT_EQ(task.Lines.size(), c.lines);
        // The last three checks are the same for each row, hence no columns: even MOD_A05 task 0,
        // whose code is T00_START, is a GO_TO_POINT without the start flag.
        EXPECT_EQ(task.TaskSpecial, ZTConsts::TaskSpecials::None);
        EXPECT_FALSE(task.IsStartTask);
        EXPECT_FALSE(task.IsEndTask);
    }
}

// Guards against a line with the wrong speaker, camera, gesture or particle timing, or fetched by the wrong key.
TEST_F(QuestsWesternModernPostApoTest, PinnedLinesCarryTheirFields) {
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
        std::string_view text;
    };
    const Case cases[] = {
        {"WES_P01", 14, 6, "CH03", 5, "Talk_Agitated", 0, "", 0, 0, "WES_P01_15_6"},
        {"WES_P01", 15, 2, "CH46", 0, "", 0, "", 0, 0, "WES_P01_16_2"},
        {"WES_P01", 18, 6, "CH02", 0, "Talk_Normal", 0, "", 0, 0, "WES_P01_19_6"},
        {"WES_P02", 13, 3, "CHS0", 1, "Reap01", 1.5f, "ReapSoul", 2, 1, "Your soul is mine."},
        {"WES_P02", 13, 4, "CH52", 0, "ReapDeath01", 0, "SoulReaped", 0, 0, "WES_P02_14_4"},
        {"WES_P02", 16, 3, "CH01", 0, "", 0, "", 0, 0, "WES_P02_17_3"},
        {"MOD_P01", 3, 17, "CH50", 5, "", 0, "", 0, 0, "MOD_P01_4_17"},
        {"MOD_P02", 6, 0, "CHS0", 0, "", 0, "", 0, 0, "MOD_P02_7_0"},
        {"MOD_P03", 10, 2, "CH81", 1, "", 0, "", 0, 0, "MOD_P03_11_2"},
        {"MOD_P04", 17, 6, "CH03U", 0, "Disagree", 0, "", 0, 0, "MOD_P04_18_6"},
        {"MOD_A05", 0, 3, "CH03", 2, "Talk_MakeUnderstand", 0, "", 0, 0, "MOD_A05_1_3"},
        {"POS_P01", 6, 0, "CH69", 0, "Talk_MakeUnderstand", 0, "", 0, 0, "POS_P01_7_0"},
        {"POS_P01", 16, 1, "CH03U", 2, "Talk_MakeUnderstand", 0, "", 0, 0, "POS_P01_17_1"},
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
        EXPECT_EQ(line.LineText, c.text);
    }
}

// Guards against a title or description the resource holds not reaching the record.
TEST_F(QuestsWesternModernPostApoTest, HeldTextsReplaceTheirKeys) {
    auto quest = Quest("WES_P02");
    EXPECT_EQ(quest->QuestTitle, "The Outlaw");
    ASSERT_EQ(quest->Tasks.size(), 17u);
    EXPECT_EQ(quest->Tasks[13]->TaskDescription, "Return to Phineas");
    // Task 12 has no held text, so next to task 13 it shows that a held description replaces its
    // own key and leaves the neighbour's alone.
    EXPECT_EQ(quest->Tasks[12]->TaskDescription, "WES_P02_12");
}

// Guards against a task code that differs from the constant the game compares it with, a location outside the
// location ids, a GO_LOCATION task without a target, a misplaced final flag, a key off the scheme, or a choice or
// condition where these quests have none.
TEST_F(QuestsWesternModernPostApoTest, EveryQuestKeepsTheSchemeAndItsConstants) {
    const auto& locations = ZTConsts::QuestLocations::All;
    auto isLocation = [&](const std::string& id) {
        return std::find(locations.begin(), locations.end(), id) != locations.end();
    };
    for (std::string_view id : QuestIds) {
        SCOPED_TRACE(std::string(id));
        auto quest = Quest(id);
        EXPECT_EQ(quest->QuestTitle, TextOf(std::string(id) + "_title"));
        // Looks the constants up by quest id, so the order of AllTasks does not matter. The ASSERT
        // after it must pass before codes is dereferenced, and the equal sizes checked next keep
        // taskCodes[seq] in range.
        auto codes = std::find_if(ZTConsts::Quests::AllTasks.begin(), ZTConsts::Quests::AllTasks.end(),
                                  [&](const auto& entry) { return entry.questId == id; });
        ASSERT_NE(codes, ZTConsts::Quests::AllTasks.end());
        ASSERT_EQ(quest->Tasks.size(), codes->taskCodes.size());
        for (std::size_t seq = 0; seq < quest->Tasks.size(); ++seq) {
            const QuestTaskInfo& task = *quest->Tasks[seq];
            SCOPED_TRACE(task.TaskCode);
            EXPECT_EQ(task.TaskSeq, static_cast<int>(seq));
            EXPECT_EQ(task.TaskCode, codes->taskCodes[seq]);
            EXPECT_TRUE(isLocation(task.TaskLocationId));
            // Compares two truth values, so both mistakes fail: a GO_LOCATION task without a
            // target, and a task of another type with one.
            EXPECT_EQ(task.GoToLocationId.empty(), task.TaskType != T::GO_LOCATION);
            if (!task.GoToLocationId.empty()) {
                EXPECT_TRUE(isLocation(task.GoToLocationId));
            }
            // True for the last task and false for the rest, so a missing flag, a second one or
            // one set too early fails.
            EXPECT_EQ(task.IsFinal, seq + 1 == quest->Tasks.size());
            EXPECT_EQ(task.TaskDescription, TextOf(std::string(id) + "_" + std::to_string(seq)));
            for (std::size_t n = 0; n < task.Lines.size(); ++n) {
                const QuestDialogueLine& line = *task.Lines[n];
                const std::string lineKey = std::string(id) + "_" + std::to_string(seq + 1) + "_" + std::to_string(n);
                EXPECT_EQ(line.LineText, TextOf(lineKey));
                // The key is added to the message because LineText can be a held text, which would
                // not tell which line failed.
                EXPECT_TRUE(line.Answers.empty()) << lineKey;
                EXPECT_TRUE(line.ConditionsQuest.empty()) << lineKey;
                EXPECT_TRUE(line.ConditionsAnswer.empty()) << lineKey;
                EXPECT_TRUE(line.CharName.empty()) << lineKey;
                // Ties the position to the effect: 1 with ReapSoul, 0 with another effect or none.
                EXPECT_EQ(line.CharParticlesPosition, line.CharParticles == "ReapSoul" ? 1 : 0) << lineKey;
            }
        }
    }
}

}  // namespace
}  // namespace kvl
