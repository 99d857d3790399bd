// The end of the story: the two quests of the darkness world, then the return to the fantasy castle and the
// last quest, which hands on to nothing.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// Everything here rests on row order. None of these rows sets its own key, so the first task looks
// up "{Id}_0" and its seven lines "{Id}_1_0" to "{Id}_1_6". Inserting, removing or moving a task
// shifts the keys of every task after it, and doing so with a line shifts the later lines of the
// same task, so the text resource must change along with the rows.
void BuildDAR_P01(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    // GoTo only stores the destination; the builder does not carry it forward, so the next task
    // has to name DAR_DUNGEON1 itself. A task without lines still takes a number: this one is 1,
    // and the lines of the task after it start at "{Id}_3_0".
    b.Task("T01_ENTER_THE_ABYSS", T::GO_LOCATION, "UWORLD_BASE2").GoTo("DAR_DUNGEON1");
    b.Task("T02_EXPLORE_THE_AREA", T::GO_TO_POINT, "DAR_DUNGEON1");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH31", 3, "Pointing");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CH04", 4, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH31", 3, "Pointing");
    b.Task("T03_DEFEAT_HECATE_AND_CHARON", T::KILL_BOSS, "DAR_DUNGEON1");
    b.Task("T04_DESCEND_INTO_THE_DARK", T::GO_LOCATION, "DAR_DUNGEON1").GoTo("DAR_DUNGEON2");
    b.Task("T05_FIND_STHENO", T::GO_TO_POINT, "DAR_DUNGEON2");
    b.Task("T06_KILL_THE_MONSTER", T::KILL_BOSS, "DAR_DUNGEON2");
    b.Task("T07_FIND_STHENO", T::GO_TO_POINT, "DAR_DUNGEON2").Cutscene("BossAppear");
    b.Line("CH22", 2, "Pointing");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH22", 4, "Talk_MakeUnderstand");
    b.Line("CH76", 2, "Pointing");
    b.Task("T08_DEFEAT_STHENO", T::KILL_BOSS, "DAR_DUNGEON2");
    b.Line("CH22", 1, "DeadStandUp");
    b.Line("CHS0", 2, "Pointing");
    b.Line("CH22", 1, "Talk_Disappointed");
    // The gesture delay and the particle delay are separate fields, so retiming the gesture leaves
    // the particles at 2.7 until that number is changed too.
    b.Line("CHS0", 2, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.Line("CH22", 1, "ReapDeath01").Particles("SoulReaped", 0, 0);
    // An empty gesture leaves out only the animation name; the line still counts as index 5 and
    // its text is fetched from "{Id}_9_5".
    b.Line("CH03", 3, "");
    b.Task("T09_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "DAR_DUNGEON2").GoTo("UWORLD_BASE2").Final();
}

void BuildDAR_P02(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Say_Yes");
    b.Task("T01_ENTER_THE_DARKNESS_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("DAR_DUNGEON3");
    b.Task("T02_FIND_MEPHISTOPHELES", T::GO_TO_POINT, "DAR_DUNGEON3");
    b.Task("T03_DEFEAT_THE_CREATURE", T::KILL_BOSS, "DAR_DUNGEON3").Cutscene("SkullOpen");
    b.Task("T04_FIND_MEPHISTOPHELES", T::GO_TO_POINT, "DAR_DUNGEON3").Cutscene("BossAppear");
    b.Line("CH50", 1, "Talk");
    b.Line("CHS0", 2, "Talk_MakeUnderstand");
    b.Line("CH50", 1, "Talk");
    b.Line("CHS0", 2, "Talk_Disappointed");
    b.Task("T05_DEFEAT_MEPHISTOPHELES", T::KILL_BOSS, "DAR_DUNGEON3").Cutscene("BossDeath1");
    b.Line("CH50", 1, "");
    b.Line("CHS0", 2, "Pointing");
    b.Line("CH79", 1, "Talk_Agitated");
    b.Line("CH03", 3, "Talk_MakeUnderstand");
    b.Line("CHS0", 2, "Pointing");
    // Shares its type and location with the task before it, yet the texts stay apart because keys
    // come from position: the lines there use "{Id}_6_n", these "{Id}_7_n".
    b.Task("T06_DEFEAT_MEPHISTOPHELES", T::KILL_BOSS, "DAR_DUNGEON3").Cutscene("BossDeath2");
    // The gesture is repeated on each CH79 row because every line is a new record and takes
    // nothing from the one before.
    b.Line("CH79", 1, "Falling_Front_Down_Idle");
    b.Line("CHS0", 2, "Pointing");
    b.Line("CH79", 1, "Falling_Front_Down_Idle");
    b.Line("CHS0", 2, "Talk_MakeUnderstand");
    b.Line("CH79", 1, "Falling_Front_Down_Idle");
    b.Task("T07_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "DAR_DUNGEON3").GoTo("UWORLD_BASE2");
    // Each chained call sets its own field and returns the same row, so Final and Cutscene may
    // come in either order.
    b.Task("T08_SPEAK_WITH_DEATH", T::TALK_TO, "UWORLD_BASE2").Final().Cutscene("CutsceneDeath");
    b.Line("CH01", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH01", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 3, "Talk_MakeUnderstand");
    b.Line("CH01", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 3, "Talk_Normal");
    b.Line("CH01", 2, "");
}

void BuildFAN_P98(QuestRowBuilder& b) {
    b.Task("T00_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("FAN_CITY01END");
    b.Task("T01_REACH_THE_CASTLE", T::GO_TO_POINT, "FAN_CITY01END").Final().Cutscene("CutsceneEnd");
    b.Line("CH77", 0, "Talk_Normal");
    b.Line("CHS0", 0, "Bowing");
    b.Line("CH78", 0, "Talk_Normal");
    b.Line("CH07", 0, "Talk_Agitated");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH77", 0, "Talk_Scolding");
    b.Line("CH07", 0, "Talk_Agitated");
    b.Line("CHS0", 0, "Talk_MakeUnderstand");
}

// With no later Task call to close it, this single task gets its description, keyed "{Id}_0", only
// when Finish runs.
void BuildFAN_P99(QuestRowBuilder& b) { b.Task("T00_YOU_ARE_FREE", T::GO_TO_POINT, "UWORLD_BASE2").Final(); }

}  // namespace kvl
