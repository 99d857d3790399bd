// The last three quests of the fantasy world. The talk that opens each of them has one line for each way the
// boss of the quest before was dealt with, so a spared or reaped soul is remembered past the quest it was
// taken in; FAN_P08 asks nothing new and only reads FAN_P07's choice back.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
}  // namespace

// The quest reads FAN_P05's answer in T00, takes its own in T11 and reads that one in T16. T11 has
// to stay ahead of T16, because the report opens with a line picked by the answer.
void BuildFAN_P06(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Think_HeadShake");
    // Speaker, number and gesture are the same in both lines, so it is easy to take one for a copy
    // left in by mistake. Removing either would leave the players who gave that answer without the
    // remark on FAN_P05's ending.
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P05", "SPARE");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P05", "REAP");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_Normal");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_CITY01");
    b.Task("T02_GO_TO_KLADENA", T::GO_LOCATION, "FAN_CITY01").GoTo("FAN_PATH_TO_CITY2");
    b.Task("T03_GO_TO_KLADENA", T::GO_TO_POINT, "FAN_PATH_TO_CITY2");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH14", 0, "Speak");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH14", 0, "Talk_Scolding");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH14", 0, "Talk_Normal");
    b.Task("T04_ENTER_THE_GOBLIN_CAMP", T::GO_LOCATION, "FAN_PATH_TO_CITY2").GoTo("FAN_GOBLIN_CAMP");
    b.Task("T05_FIND_THE_GOBLIN_LEADERS", T::GO_TO_POINT, "FAN_GOBLIN_CAMP");
    b.Line("CH82", 0, "Waving");
    b.Line("CH83", 1, "Talk_MakeUnderstand");
    b.Line("CH82", 0, "Talk_Scolding");
    b.Line("CH83", 1, "Pointing");
    // The type, not the wording of the id, decides what kind of fight this is. The two leaders who
    // speak in T05, CH82 and CH83, are met in one KILL_ALL task and not in a KILL_BOSS task for
    // each.
    b.Task("T06_DEFEAT_THE_GOBLIN_LEADERS", T::KILL_ALL, "FAN_GOBLIN_CAMP");
    // The route turns back here, from the camp to FAN_PATH_TO_CITY2, where T03 and T04 were set.
    // CH14 speaks there in T03 and again in T08, so the location name alone does not tell how far
    // the quest has got; the task does.
    b.Task("T07_GO_TO_KLADENA", T::GO_LOCATION, "FAN_GOBLIN_CAMP").GoTo("FAN_PATH_TO_CITY2");
    b.Task("T08_SPEAK_WITH_THE_GUARDS", T::TALK_TO, "FAN_PATH_TO_CITY2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH14", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH14", 0, "Talk_Scolding");
    b.Task("T09_ENTER_KLADENA", T::GO_LOCATION, "FAN_PATH_TO_CITY2").GoTo("FAN_CITY02");
    b.Task("T10_FIND_ELEANOR", T::TALK_TO, "FAN_CITY02").Cutscene("EleanorEscape");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH11", 0, "Pointing");
    b.Line("CH03", 0, "Talk_Agitated");
    // The place changes from FAN_CITY02 to FAN_HORSECHASE1 without a GO_LOCATION task in between.
    // The chase task itself names the new location, so it is an exception to the rule that a place
    // is reached through the GoTo of the step before.
    b.Task("T11_CHASE_ELEANOR", T::HORSE_CHASE, "FAN_HORSECHASE1");
    b.Line("CHS0", 1, "Talk_Scolding");
    b.Line("CH11", 0, "Talk_Agitated");
    // The question is part of the HORSE_CHASE task and not of a separate talk, so giving an answer
    // also completes the chase. T12 follows in both cases and leaves from FAN_HORSECHASE1.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 1, "Talk_Normal");
    b.ContinueLine("CH11", 0, "Explanation");
    b.ContinueLine("CH03", 2, "Speak");
    b.ContinueLine("CHS0", 3, "Say_Yes");
    b.Answer(2, "REAP").CompletesTask();
    // This line and the next work as a pair: CHS0 makes the Reap01 gesture with ReapSoul, then the
    // one who is reaped gets ReapDeath01 with SoulReaped. When the block is copied, the speaker of
    // the second line has to change with the quest: CH11 here, CH12 in FAN_P07.
    b.ContinueLine("CHS0", 1, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.ContinueLine("CH11", 0, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH03", 2, "Speak");
    b.ContinueLine("CH03", 4, "Speak");
    b.Task("T12_ENTER_THE_DEAD_FOREST", T::GO_LOCATION, "FAN_HORSECHASE1").GoTo("FAN_DARK_FOREST");
    // The id speaks of a report, but the type is GO_TO_POINT and the place is the forest. CH02,
    // who speaks in the real report in T16, has no line here; the talk is between CH03, CH09 and
    // CHS0 and leads up to the fight in T14.
    b.Task("T13_REPORT_TO_SIGMANDURAS", T::GO_TO_POINT, "FAN_DARK_FOREST").Cutscene("BossAppear");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH09", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH09", 0, "");
    b.Line("CH03", 0, "Talk_Agitated");
    b.Line("CH09", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH09", 0, "Talk_Negative");
    // The id names several creatures, yet the type is KILL_BOSS. A change made by reading the ids
    // alone would pick the wrong kind of fight.
    b.Task("T14_DEFEAT_AZURAS_CREATURES", T::KILL_BOSS, "FAN_DARK_FOREST");
    b.Line("CHS0", 0, "Talk_Demanding");
    b.Line("CH03", 0, "Talk_MakeUnderstand");
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_DARK_FOREST").GoTo("UWORLD_BASE");
    b.Task("T16_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    // The answer picks the first line and the remaining twelve are shared, so the report has
    // thirteen lines either way. New talk that should depend on the choice needs its own If on
    // each line.
    b.Line("CH02", 0, "Talk_Scolding").If("FAN_P06", "SPARE");
    b.Line("CH02", 0, "Say_Yes").If("FAN_P06", "REAP");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "");
    b.Line("CHS0", 1, "");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH02", 0, "Talk_Scolding");
    b.Line("CH02", 0, "Talk_Normal");
}

void BuildFAN_P07(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P06", "SPARE");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P06", "REAP");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_Normal");
    // Three GO_LOCATION tasks follow one another, and each starts where the one before leads:
    // UWORLD_BASE to FAN_CITY01, on to FAN_GRAVEYARD01, then to FAN_DUNGEON_GRAVEYARD. They hold
    // no lines, so the talk stops after T00 and starts again in T04.
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_CITY01");
    b.Task("T02_ENTER_EASTLAWN_CEMETERY", T::GO_LOCATION, "FAN_CITY01").GoTo("FAN_GRAVEYARD01");
    b.Task("T03_FIND_MARCUS", T::GO_LOCATION, "FAN_GRAVEYARD01").GoTo("FAN_DUNGEON_GRAVEYARD");
    b.Task("T04_FIND_MARCUS", T::GO_TO_POINT, "FAN_DUNGEON_GRAVEYARD");
    b.Line("CH12", 0, "Pointing");
    b.Line("CHS0", 1, "Disagree");
    b.Line("CH12", 0, "Yelling");
    b.Line("CH03", 2, "Pointing");
    b.Task("T05_KILL_THE_MONSTER", T::KILL_BOSS, "FAN_DUNGEON_GRAVEYARD");
    b.Task("T06_REACH_MARCUS", T::GO_TO_POINT, "FAN_DUNGEON_GRAVEYARD");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH12", 0, "Yelling");
    // This answer is read in three places: the report in T08, and the first and the last task of
    // FAN_P08. A new or renamed key has to be carried into all three.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 1, "Explanation");
    b.ContinueLine("CH03", 2, "Disagree");
    b.ContinueLine("CHS0", 1, "Speak");
    b.ContinueLine("CH03", 2, "Explanation");
    b.ContinueLine("CHS0", 1, "Explanation");
    b.Answer(2, "REAP").CompletesTask();
    b.ContinueLine("CHS0", 1, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.ContinueLine("CH12", 0, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CHS0", 3, "Speak");
    b.ContinueLine("CH03", 2, "Talk_Normal");
    b.ContinueLine("CHS0", 3, "Say_Yes");
    b.Task("T07_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_DUNGEON_GRAVEYARD").GoTo("UWORLD_BASE");
    b.Task("T08_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    // The two versions differ in length: six lines for SPARE and three for REAP. No line is
    // shared, so the whole closing talk hangs on the answer given in T06.
    b.Line("CH02", 0, "Talk_Scolding").If("FAN_P07", "SPARE");
    b.Line("CHS0", 1, "").If("FAN_P07", "SPARE");
    b.Line("CH02", 0, "Speak").If("FAN_P07", "SPARE");
    b.Line("CH02", 0, "Talk_Normal").If("FAN_P07", "SPARE");
    b.Line("CHS0", 1, "Explanation").If("FAN_P07", "SPARE");
    b.Line("CH02", 0, "Disagree").If("FAN_P07", "SPARE");
    b.Line("CH02", 0, "Say_Yes").If("FAN_P07", "REAP");
    b.Line("CHS0", 1, "").If("FAN_P07", "REAP");
    b.Line("CH02", 0, "Speak").If("FAN_P07", "REAP");
}

// No task here calls Answer, so there is no FAN_P08 choice that a later condition could ask for.
// The conditions in T00 and T15 both name FAN_P07, the quest before.
void BuildFAN_P08(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P07", "SPARE");
    b.Line("CH02", 0, "Talk_Agitated").If("FAN_P07", "REAP");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_Normal");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_CITY01");
    b.Task("T02_REACH_THE_KAGDARTH_FIELDS", T::GO_LOCATION, "FAN_CITY01").GoTo("FAN_DWARF_CAMP1");
    b.Task("T03_ENTER_THE_MINES", T::GO_TO_POINT, "FAN_DWARF_CAMP1");
    b.Line("CHS0", 1, "Disagree");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T04_GO_TO_THE_CAMP", T::TALK_TO, "FAN_DWARF_CAMP1");
    b.Line("CH37", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH37", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH37", 0, "Explanation");
    b.Task("T05_ENTER_THE_MINES", T::GO_LOCATION, "FAN_DWARF_CAMP1").GoTo("FAN_DWARF_DUNGEON1");
    b.Task("T06_FIND_GIGAN", T::GO_TO_POINT, "FAN_DWARF_DUNGEON1");
    b.Line("CHS0", 0, "Disagree");
    b.Line("CH03", 1, "Speak");
    b.Line("CHS0", 1, "Say_Yes");
    // Unlocking the door is built as a COLLECT task: three QuestLever items complete it, and no
    // row mentions the door itself. The search for Gigan goes on in T08 in the same location.
    b.Task("T07_UNLOCK_THE_DOOR", T::COLLECT, "FAN_DWARF_DUNGEON1").Quantity(3).Item(Item::QuestLever);
    b.Task("T08_SEARCH_FOR_GIGAN", T::GO_TO_POINT, "FAN_DWARF_DUNGEON1");
    b.Line("CH38", 0, "Pointing");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH38", 2, "Talk_Negative");
    b.Line("CH38", 2, "Pointing");
    b.Task("T09_DEFEAT_BALOR", T::KILL_BOSS, "FAN_DWARF_DUNGEON1");
    b.Task("T10_ENTER_THE_FORGE", T::GO_LOCATION, "FAN_DWARF_DUNGEON1").GoTo("FAN_DWARF_FORGE1");
    b.Task("T11_FIND_GIGAN", T::GO_TO_POINT, "FAN_DWARF_FORGE1");
    b.Line("CH36", 0, "Pointing");
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH36", 0, "Yelling");
    b.Line("CH03", 2, "Explanation");
    b.Line("CHS0", 3, "Say_Yes");
    // Two targets have to be destroyed, and Item::None says that no item card is involved, unlike
    // the levers of T07. BossAppear and the eight lines below belong to this task, so the boss is
    // brought in before its own fight starts in T13.
    b.Task("T12_DESTROY_THE_SOURCES_OF_POWER", T::DESTROY, "FAN_DWARF_FORGE1")
        .Quantity(2)
        .Item(Item::None)
        .Cutscene("BossAppear");
    b.Line("CH36", 0, "Talk_Agitated");
    b.Line("CH22", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH36", 0, "Yelling");
    b.Line("CH22", 0, "");
    b.Line("CH03", 1, "Pointing");
    b.Line("CHS0", 2, "");
    b.Task("T13_KILL_THE_MONSTER", T::KILL_BOSS, "FAN_DWARF_FORGE1").Cutscene("BossDefeated");
    b.Line("CH22", 0, "Pointing");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH22", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH36", 0, "Speak");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03", 0, "Speak");
    b.Task("T14_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "FAN_DWARF_FORGE1").GoTo("UWORLD_BASE");
    b.Task("T15_REPORT_TO_DEATH", T::TALK_TO, "UWORLD_BASE").Final();
    // Neither line has a gesture, so the condition is the sole difference between the two. With
    // the four shared lines after them, the last talk of the quest has five lines after either
    // answer.
    b.Line("CH01", 0, "").If("FAN_P07", "SPARE");
    b.Line("CH01", 0, "").If("FAN_P07", "REAP");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH01", 0, "");
    b.Line("CH01", 0, "");
}

}  // namespace kvl
