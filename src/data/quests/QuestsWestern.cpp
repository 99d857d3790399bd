// The two quests of the western era. While WES_P01 is active the era is entered at WES_OPENWORLD1; its horse
// chase T12 plays in WES_DESERT_STORM without a GO_LOCATION task leading there, because the game scene moves
// the hero into the chase itself.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// Lists the steps of the first western quest, T00 to T18. Line is given no task, so a line belongs
// to the Task call above it, and moving either call hands dialogue to another task. The third
// argument of Task is the place where the task plays. GoTo names the place it leads to, which has
// to be the place of the task after it: T01 goes to WES_OPENWORLD1, and T02 plays there.
void BuildWES_P01(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Talk_Demanding");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Speak");
    b.Task("T01_ENTER_THE_FAR_WEST_ERA", T::GO_LOCATION, "UWORLD_BASE").GoTo("WES_OPENWORLD1");
    b.Task("T02_EXPLORE_THE_AREA", T::GO_TO_POINT, "WES_OPENWORLD1");
    // The number after the speaker belongs to the line and does not follow from the character:
    // CHS0 has 0 here but 1 in T00 and T03. Copying a line from another task therefore means
    // checking its number too.
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH03", 1, "Talk_Normal");
    b.Task("T03_TALK_TO_THE_TOWN_PEOPLE", T::TALK_TO, "WES_OPENWORLD1");
    b.Line("CH44", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH44", 0, "Think_HeadShake");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T04_VISIT_THE_SALOON", T::TALK_TO, "WES_OPENWORLD1");
    b.Line("CH45", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH45", 0, "Talk_Negative");
    b.Task("T05_EXPLORE_THE_AREA", T::GO_TO_POINT, "WES_OPENWORLD1");
    b.Line("CH03", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    // A task may stand without dialogue: the next Task call follows at once, so T06 gets no lines,
    // as with T09 and T10 below.
    b.Task("T06_VISIT_THE_FORT", T::GO_TO_POINT, "WES_OPENWORLD1");
    b.Task("T07_TALK_TO_THE_CAPTAIN", T::TALK_TO, "WES_OPENWORLD1");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH47", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH47", 0, "Talk_Negative");
    b.Task("T08_EXIT_THE_FORT", T::GO_TO_POINT, "WES_OPENWORLD1");
    b.Line("CH46", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH46", 0, "Say_No_Agitated");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH46", 0, "Talk_Normal");
    b.Line("CH46", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH46", 0, "Talk_Normal");
    b.Task("T09_GO_TO_THE_BANDITS_OUTPOST", T::GO_TO_POINT, "WES_OPENWORLD1");
    b.Task("T10_DEFEAT_THE_BANDITS", T::KILL_ALL, "WES_OPENWORLD1");
    b.Task("T11_RETURN_TO_CASEY", T::TALK_TO, "WES_OPENWORLD1");
    b.Line("CH46", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH46", 0, "Talk_Agitated");
    b.Line("CH46", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH46", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH46", 0, "Talk_Normal");
    b.Task("T12_FOLLOW_CASEY", T::HORSE_CHASE, "WES_DESERT_STORM");
    b.Line("CH46", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    // The way out of the chase is an ordinary change of place, unlike the way in. T14 to T17 play
    // in WES_NATIVES_CAMP, the place named by this GoTo, so renaming it means changing those four
    // tasks as well.
    b.Task("T13_ENTER_THE_NATIVES_CAMP", T::GO_LOCATION, "WES_DESERT_STORM").GoTo("WES_NATIVES_CAMP");
    b.Task("T14_FIND_SHIRIKI", T::GO_TO_POINT, "WES_NATIVES_CAMP");
    // Five speakers share this scene and each keeps one number through it: CHS0 1, CH49 2, CH48 3,
    // CH02 4 and CH03 5. CH02 has 0 in the talks at UWORLD_BASE, so its lines cannot be copied
    // from there unchanged.
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH49", 2, "Talk_Agitated");
    b.Line("CH48", 3, "Talk_Normal");
    b.Line("CH49", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "");
    b.Line("CH02", 4, "Pointing");
    b.Line("CH03", 5, "Talk_Agitated");
    b.Line("CH02", 4, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 4, "Talk_Normal");
    // In spite of its code this task does not leave the camp: it is a GO_TO_POINT without a GoTo.
    // The fight of T16 comes between it and the real departure in T17.
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_TO_POINT, "WES_NATIVES_CAMP");
    b.Line("CH46", 0, "Pointing");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH46", 0, "");
    b.Line("CH46", 2, "");
    b.Line("CH48", 4, "Pointing");
    b.Line("CH48", 5, "");
    b.Line("CH03", 3, "Talk_Agitated");
    b.Task("T16_DEFEAT_THE_ARMY", T::KILL_ALL, "WES_NATIVES_CAMP");
    b.Line("CH46", 0, "Pointing");
    b.Line("CHS0", 0, "Pointing");
    // The change of place that takes the hero back to UWORLD_BASE, where T18 plays. It comes after
    // the KILL_ALL task, so the army has to be dealt with first.
    b.Task("T17_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "WES_NATIVES_CAMP").GoTo("UWORLD_BASE");
    // Final marks the last task of the quest and stands on no other task here. A task added after
    // this one would have to take the mark over.
    b.Task("T18_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Agitated");
    b.Line("CH02", 0, "Disappointed");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Disappointed");
    b.Line("CH02", 0, "Talk_Normal");
}

// Lists the second western quest, T00 to T16, by the same rules of order as the first. It uses its
// own open world, WES_OPENWORLD2, and leaves it twice: for the mine and back (T05 and T08), then
// for UWORLD_BASE (T14).
void BuildWES_P02(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_FAR_WEST_ERA", T::GO_LOCATION, "UWORLD_BASE").GoTo("WES_OPENWORLD2");
    b.Task("T02_TALK_TO_THE_TOWN_PEOPLE", T::TALK_TO, "WES_OPENWORLD2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH54", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Negative");
    b.Task("T03_VISIT_THE_JAIL", T::TALK_TO, "WES_OPENWORLD2");
    b.Line("CH51", 0, "Pointing");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH51", 0, "Talk_Negative");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH51", 0, "Talk_Disappointed");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH51", 0, "Talk_Normal");
    b.Line("CH51", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T04_GO_TO_THE_MINE", T::GO_TO_POINT, "WES_OPENWORLD2");
    b.Task("T05_FIND_THE_ENTRANCE", T::GO_LOCATION, "WES_OPENWORLD2").GoTo("WES_MINES01");
    // Both boss fights of this quest are built alike: a GO_TO_POINT task with a cutscene and
    // lines, then a KILL_BOSS task without lines in the same place. T06 and T07 are the first such
    // pair, T11 and T12 the second.
    b.Task("T06_FIND_SAM_BASS", T::GO_TO_POINT, "WES_MINES01").Cutscene("CutsceneBoss");
    b.Line("CH55", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Line("CH55", 0, "Talk_MakeUnderstand");
    b.Line("CH55", 0, "Waving");
    b.Line("CH55", 0, "Pointing");
    b.Task("T07_DEFEAT_SAM_BASS", T::KILL_BOSS, "WES_MINES01");
    // The mine needs its own way back, because T09 plays in WES_OPENWORLD2 again. Without this
    // GoTo no task would lead from WES_MINES01 to the sheriff.
    b.Task("T08_EXIT_THE_MINE", T::GO_LOCATION, "WES_MINES01").GoTo("WES_OPENWORLD2");
    b.Task("T09_RETURN_TO_THE_SHERIFF", T::TALK_TO, "WES_OPENWORLD2");
    b.Line("CH51", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH51", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH51", 0, "Say_Yes");
    b.Task("T10_TALK_TO_PHINEAS", T::TALK_TO, "WES_OPENWORLD2");
    b.Line("CH52", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH52", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH52", 0, "SayYesNod");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH52", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH52", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH52", 0, "Talk_Normal");
    b.Task("T11_FIND_CASEY", T::GO_TO_POINT, "WES_OPENWORLD2").Cutscene("CutsceneCasey");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH22", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH46", 0, "Talk_MakeUnderstand");
    b.Line("CH22", 0, "");
    b.Line("CHS0", 0, "");
    b.Task("T12_DEFEAT_CASEY", T::KILL_BOSS, "WES_OPENWORLD2");
    b.Task("T13_RETURN_TO_PHINEAS", T::TALK_TO, "WES_OPENWORLD2");
    b.Line("CH52", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH52", 0, "Talk_Normal");
    // This line and the next form one action, Reap01 by CHS0 answered by ReapDeath01 from CH52,
    // each with its own particles. They have to stay next to each other and in this order. The
    // delay is set on the first of them alone.
    b.Line("CHS0", 1, "Reap01").Delay(1.5f).Particles("ReapSoul", 2, 1);
    b.Line("CH52", 0, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.Line("CH03", 2, "Talk_Normal");
    b.Task("T14_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "WES_OPENWORLD2").GoTo("UWORLD_BASE");
    b.Task("T15_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Task("T16_VISIT_DEATH", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CH01", 0, "");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH01", 0, "");
    b.Line("CH01", 0, "");
}

}  // namespace kvl
