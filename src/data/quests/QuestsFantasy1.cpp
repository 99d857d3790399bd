// The first three quests of the fantasy world, each with a boss to spare or reap; the choices of FAN_P04 and
// FAN_P05 are read back by the reports that close them and by the talk that opens the next quest.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
}  // namespace

// A Line call names no task, so its place after a Task call is what ties it to that task. Moving a
// Line past the next Task call would hand it to another step. The T00, T01 prefixes follow the
// same order and have to be renumbered by hand when a task is put in between.
void BuildFAN_P03(QuestRowBuilder& b) {
    b.Task("T00_ZAUTO_ON_START", T::ZAUTO_ON_START, "FAN_TUTORIAL_QUEST");
    b.Line("CHS0", 0, "Surprised_Looking_Around");
    b.Line("CH02", 4, "Talk01");
    b.Line("CHS0", 3, "Disagree");
    b.Line("CH03", 2, "Talk01");
    b.Line("CH02", 1, "");
    b.Line("CHS0", 0, "Think_HeadShake");
    b.Line("CH02", 0, "");
    b.Line("CHS0", 3, "Talk_Agitated");
    b.Line("CH02", 4, "Talk_Negative");
    b.Line("CHS0", 0, "Say_Yes");
    b.Line("CH02", 0, "");
    // A GO_LOCATION task names the place it starts in and, through GoTo, the place it leads to,
    // and the next task has to name that second place. Here T01 leads from FAN_TUTORIAL_QUEST to
    // FAN_CAVE01, and T02 is set in FAN_CAVE01. Renaming one end alone would break the route.
    b.Task("T01_ENTER_THE_CAVE", T::GO_LOCATION, "FAN_TUTORIAL_QUEST").GoTo("FAN_CAVE01");
    b.Task("T02_EXPLORE_THE_CAVE", T::GO_TO_POINT, "FAN_CAVE01");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH17", 0, "");
    b.Line("CH02", 0, "Talk_Disappointed");
    b.Line("CH17", 0, "");
    b.Task("T03_DEFEAT_ZOGAREN", T::KILL_BOSS, "FAN_CAVE01");
    b.Line("CH17", 1, "DeadStandUp");
    // Both answers complete the task, so the quest moves on to T04 whichever is picked. The
    // ContinueLine calls that follow an Answer hold the talk for that answer, up to the next
    // Answer call.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 2, "");
    // Sparing does not save CH17 in this quest: CH02 makes the Reap01 gesture in place of CHS0,
    // and CH17 still gets ReapDeath01 on the next line. The SPARE branches of FAN_P04 and FAN_P05
    // hold no such pair.
    b.ContinueLine("CH02", 4, "Reap01").Delay(1.5f).Particles("ReapSoul", 2, 1);
    b.ContinueLine("CH17", 1, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH02", 4, "");
    b.ContinueLine("CHS0", 0, "");
    b.ContinueLine("CH03", 3, "");
    b.Answer(2, "REAP").CompletesTask();
    // The first number given to ReapSoul is 0.5 above the Delay of the same line: 2 and 2.5 here,
    // 1.5 and 2 in the SPARE branch, 2.2 and 2.7 in FAN_P05. Changing one of the two needs the
    // same change in the other to keep that gap.
    b.ContinueLine("CHS0", 0, "Reap01").Delay(2).Particles("ReapSoul", 2.5f, 1);
    b.ContinueLine("CH17", 1, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH02", 4, "");
    b.ContinueLine("CH03", 3, "");
    b.Task("T04_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_CAVE01").GoTo("UWORLD_BASE");
    // Final marks the closing task but does not end the building, since the two lines after it
    // still belong to T05. Neither of them has a condition, so this report is the same after SPARE
    // and after REAP.
    b.Task("T05_REPORT_TO_DEATH", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CH01", 0, "");
    b.Line("CHS0", 1, "Speak");
}

// The answer is taken in T21 and read in T23, and that order matters: a condition on the quest's
// own choice can be met only once the choice has been made.
void BuildFAN_P04(QuestRowBuilder& b) {
    b.Task("T00_TALK_WITH_SIGNMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "");
    b.Line("CHS0", 0, "Say_Yes");
    b.Line("CH02", 0, "");
    b.Task("T01_GO_TO_VISIT_HECATE", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH31", 0, "");
    b.Line("CHS0", 0, "Say_Yes");
    b.Line("CH31", 0, "");
    b.Line("CHS0", 1, "Talk_Disappointed");
    b.Line("CH31", 0, "");
    b.Line("CH31", 0, "");
    b.Task("T02_TALK_WITH_SIGNMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Speak");
    b.Line("CHS0", 0, "Talk_Disappointed");
    b.Line("CH02", 0, "Talk_Agitated");
    b.Line("CHS0", 0, "");
    b.Line("CH02", 0, "Speak");
    b.Line("CHS0", 1, "");
    b.Line("CHS0", 0, "Say_Yes");
    b.Line("CH02", 0, "");
    b.Task("T03_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_CITY01");
    // T04, T05 and T06 share the words after the prefix, so the number is what keeps their ids
    // apart. T04 has a cutscene and no lines; the talk starts in T05 with CH36 and goes on in T06
    // with CH05.
    b.Task("T04_FIND_OUT_FORTINBRAS__WHEREABOUTS", T::ZAUTO_ON_START, "FAN_CITY01").Cutscene("CutsceneOverview");
    b.Task("T05_FIND_OUT_FORTINBRAS__WHEREABOUTS", T::TALK_TO, "FAN_CITY01");
    b.Line("CH36", 0, "Talk01");
    b.Line("CHS0", 1, "Think_HeadShake");
    b.Line("CH36", 0, "Speak");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH36", 0, "Talk01");
    b.Line("CHS0", 1, "Talk01");
    b.Task("T06_FIND_OUT_FORTINBRAS__WHEREABOUTS", T::TALK_TO, "FAN_CITY01");
    b.Line("CH05", 0, "Pointing");
    b.Line("CHS0", 0, "Speak");
    b.Line("CH05", 0, "Talk_Demanding");
    b.Line("CHS0", 2, "Speak");
    b.Line("CH05", 0, "Talk_Normal");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH05", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Think_HeadShake");
    b.Task("T07_FIND_CLUES_AT_THE_BANDIT_CAMP", T::GO_LOCATION, "FAN_CITY01").GoTo("FAN_PATH_TO_BANDITS");
    b.Task("T08_FIND_CLUES_AT_THE_BANDIT_CAMP", T::GO_TO_POINT, "FAN_PATH_TO_BANDITS");
    b.Line("CH62", 0, "TauntGesture");
    // The fight has no lines of its own. The taunt of CH62 sits in T08, the step before, and the
    // next Task call opens T10 at once.
    b.Task("T09_KILL_THE_GOBLIN_CHIEF", T::KILL_BOSS, "FAN_PATH_TO_BANDITS");
    b.Task("T10_FIND_CLUES_AT_THE_BANDIT_CAMP", T::GO_LOCATION, "FAN_PATH_TO_BANDITS").GoTo("FAN_BANDITCAMP1");
    b.Task("T11_DEFEAT_THE_BANDITS", T::ZAUTO_ON_START, "FAN_BANDITCAMP1");
    b.Line("CH06", 1, "Pointing");
    b.Line("CHS0", 2, "Talk_MakeUnderstand");
    b.Line("CH06", 1, "Waving");
    b.Task("T12_DEFEAT_THE_BANDITS", T::KILL_ALL, "FAN_BANDITCAMP1");
    b.Line("CH06", 0, "Talk_Demanding");
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH06", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH06", 0, "Talk_Agitated");
    b.Task("T13_ENTER_THE_DUNGEON", T::GO_LOCATION, "FAN_BANDITCAMP1").GoTo("FAN_DUNGEON01");
    b.Task("T14_SEARCH_FOR_THE_PRINCE", T::GO_TO_POINT, "FAN_DUNGEON01");
    b.Line("CHS0", 0, "");
    b.Line("CH07", 1, "");
    b.Line("CHS0", 0, "Talk_MakeUnderstand");
    b.Line("CH07", 1, "Talk_Normal");
    b.Line("CHS0", 0, "");
    b.Task("T15_FIND_THE_CELLS_KEY", T::GO_TO_POINT, "FAN_DUNGEON01");
    b.Line("CH33", 0, "Pointing");
    b.Task("T16_KILL_THE_CAPTAIN", T::KILL_BOSS, "FAN_DUNGEON01");
    // A COLLECT task takes both a count and an item, here one QuestKey01. These rows do not tie
    // the key to the cell door; the order of the tasks is what puts the captain first, then the
    // key, then the cell in T18.
    b.Task("T17_COLLECT_THE_CELLS_KEY", T::COLLECT, "FAN_DUNGEON01").Quantity(1).Item(Item::QuestKey01);
    b.Task("T18_OPEN_THE_PRINCES_CELL", T::GO_TO_POINT, "FAN_DUNGEON01").Cutscene("PrinceEscape");
    b.Line("CH07", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Task("T19_CHASE_THE_PRINCE", T::GO_TO_POINT, "FAN_DUNGEON01").Cutscene("BossAppear");
    b.Line("CHS0", 0, "");
    b.Task("T20_KILL_THE_MONSTER", T::KILL_BOSS, "FAN_DUNGEON01");
    b.Task("T21_SEARCH_FOR_THE_PRINCE", T::GO_TO_POINT, "FAN_DUNGEON01");
    b.Line("CH07", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "");
    b.Line("CH07", 0, "Disagree");
    b.Line("CHS0", 3, "Talk_Normal");
    b.Line("CH07", 0, "Talk_MakeUnderstand");
    b.Line("CH07", 0, "Talk_Demanding");
    b.Line("CH07", 0, "PrayingLoop");
    // The keys SPARE and REAP are the strings that the conditions in T23 and at the start of
    // FAN_P05 ask for. A key renamed here but not there would leave those lines waiting for an
    // answer that is no longer given.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 3, "");
    b.ContinueLine("CH03", 2, "Talk_Agitated");
    b.ContinueLine("CHS0", 1, "");
    b.ContinueLine("CH07", 0, "Bowing");
    b.ContinueLine("CH03", 2, "Talk_Negative");
    b.ContinueLine("CHS0", 3, "");
    b.Answer(2, "REAP").CompletesTask();
    b.ContinueLine("CHS0", 1, "Reap01").Delay(2).Particles("ReapSoul", 2.5f, 1);
    b.ContinueLine("CH07", 0, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH03", 2, "");
    b.ContinueLine("CHS0", 3, "Talk_Negative");
    b.ContinueLine("CH03", 2, "Talk_Normal");
    b.ContinueLine("CHS0", 3, "");
    b.Task("T22_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_DUNGEON01").GoTo("UWORLD_BASE");
    b.Task("T23_REPORT_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    // The condition is set line by line, not for a block. Eight lines ask for SPARE and eight for
    // REAP, so either answer gives a report of eight lines. A line added here without If would
    // belong to both versions.
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P04", "SPARE");
    b.Line("CHS0", 1, "Think_HeadShake").If("FAN_P04", "SPARE");
    b.Line("CH02", 0, "Pointing").If("FAN_P04", "SPARE");
    // Lines set in UWORLD_BASE use the id CH03U, while the dungeon lines above use CH03. A line
    // moved between the two places needs its speaker id changed as well.
    b.Line("CH03U", 2, "Disappointed").If("FAN_P04", "SPARE");
    b.Line("CH02", 0, "Talk_Disappointed").If("FAN_P04", "SPARE");
    b.Line("CHS0", 1, "Talk_Normal").If("FAN_P04", "SPARE");
    b.Line("CH02", 0, "Talk_Scolding").If("FAN_P04", "SPARE");
    b.Line("CHS0", 1, "").If("FAN_P04", "SPARE");
    b.Line("CH02", 0, "Talk_Normal").If("FAN_P04", "REAP");
    b.Line("CHS0", 1, "").If("FAN_P04", "REAP");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P04", "REAP");
    b.Line("CHS0", 1, "Talk_Normal").If("FAN_P04", "REAP");
    b.Line("CH02", 0, "Talk_MakeUnderstand").If("FAN_P04", "REAP");
    b.Line("CHS0", 0, "Say_Yes").If("FAN_P04", "REAP");
    b.Line("CH03U", 2, "Speak").If("FAN_P04", "REAP");
    b.Line("CHS0", 1, "").If("FAN_P04", "REAP");
}

void BuildFAN_P05(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "");
    b.Line("CH02", 0, "Talk_Demanding");
    b.Line("CHS0", 1, "Think_HeadShake");
    // The two lines differ in nothing but the answer they ask for. After FAN_P04 was closed with
    // SPARE the first one fits and the second does not, and the talk then runs on with the three
    // unconditional lines below.
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P04", "SPARE");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P04", "REAP");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_CITY01");
    b.Task("T02_GO_TO_BREKKA", T::GO_LOCATION, "FAN_CITY01").GoTo("FAN_PATH_TO_VIKINGS");
    b.Task("T03_GO_TO_BREKKA", T::GO_TO_POINT, "FAN_PATH_TO_VIKINGS");
    b.Line("CH61", 0, "Taunt");
    b.Task("T04_DEFEAT_THE_ICE_GUARDIAN", T::KILL_BOSS, "FAN_PATH_TO_VIKINGS");
    b.Task("T05_GO_TO_BREKKA", T::GO_LOCATION, "FAN_PATH_TO_VIKINGS").GoTo("FAN_VIK_CITY01");
    b.Task("T06_FIND_OLAF", T::TALK_TO, "FAN_VIK_CITY01");
    b.Line("CH18", 0, "Explanation");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH18", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH18", 0, "Talk_MakeUnderstand");
    b.Line("CH18", 2, "Talk_Disappointed");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH18", 0, "Talk_Normal");
    b.Task("T07_TAKE_THE_BOAT", T::ENTER_BOAT, "FAN_VIK_CITY01");
    // From T06 to T14 the place stays FAN_VIK_CITY01, although the ids speak of an outpost and a
    // village. These steps are therefore points or fights inside one location, and none of them
    // has a GoTo.
    b.Task("T08_REACH_THE_BANDITS_OUTPOST", T::GO_TO_POINT, "FAN_VIK_CITY01");
    b.Line("CH19", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Line("CH19", 0, "");
    // TrollAppear is set on the KILL_ALL task, one step before the troll's own KILL_BOSS task, so
    // the entrance of the troll belongs to T09 and its two lines, not to T10.
    b.Task("T09_DEFEAT_THE_BANDITS", T::KILL_ALL, "FAN_VIK_CITY01").Cutscene("TrollAppear");
    b.Line("CH19", 0, "");
    b.Line("CHS0", 0, "");
    b.Task("T10_KILL_THE_TROLL", T::KILL_BOSS, "FAN_VIK_CITY01");
    b.Task("T11_RETURN_TO_YOUR_BOAT", T::TALK_TO, "FAN_VIK_CITY01");
    b.Line("CH18", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    b.Task("T12_GO_TO_OLAFS_VILLAGE", T::GO_TO_POINT, "FAN_VIK_CITY01");
    b.Task("T13_FIND_OLAF", T::TALK_TO, "FAN_VIK_CITY01");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH10", 0, "Yelling");
    // The choice changes the talk and not the route. Both answers complete T13 and T14 follows
    // either way, so the guards have to be fought after sparing as well as after reaping.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 1, "Explanation");
    b.ContinueLine("CH03", 2, "Disagree");
    b.ContinueLine("CH10", 0, "Pointing");
    b.ContinueLine("CHS0", 1, "");
    b.ContinueLine("CH18", 3, "Waving");
    b.Answer(2, "REAP").CompletesTask();
    b.ContinueLine("CHS0", 1, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.ContinueLine("CH10", 0, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH03", 2, "Talk_Normal");
    b.ContinueLine("CH18", 3, "Waving");
    b.Task("T14_DEFEAT_THE_GUARDS", T::KILL_ALL, "FAN_VIK_CITY01");
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_VIK_CITY01").GoTo("UWORLD_BASE");
    b.Task("T16_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    // This report has no line without a condition. One line fits SPARE and the other REAP, so a
    // key that matched neither would leave the closing task with no talk.
    b.Line("CH02", 0, "Talk_Scolding").If("FAN_P05", "SPARE");
    b.Line("CH02", 0, "Say_Yes").If("FAN_P05", "REAP");
}

}  // namespace kvl
