// The four quests of the pirate era. PIR_P02 asks twice and files both answers under its own id, so the
// AGREE or DISAGREE of T14 replaces the REAP of T08; nothing reads either back.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
}  // namespace

// Writes the quests into the builder as ordered rows. A Task call opens a step, and the Line,
// Answer and ContinueLine calls after it name no task, so they attach by position: moving one
// across a Task call hands it to another step. Chained calls such as GoTo or Cutscene qualify the
// row just written. PIR_P01 and PIR_P02 are long chains that leave UWORLD_BASE and return to it
// through GO_LOCATION tasks, while PIR_F03 and PIR_A04 are short and hold no such task.
void BuildPIR_P01(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Think_HeadShake");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    // A GO_LOCATION task names the map it starts on and, through GoTo, the one it leads to. Here
    // UWORLD_BASE leads to PIR_OPENWORLD and T02 is set there to match; if one of the two changes,
    // the other must follow.
    b.Task("T01_ENTER_THE_PIRATES_ERA", T::GO_LOCATION, "UWORLD_BASE").GoTo("PIR_OPENWORLD");
    b.Task("T02_EXPLORE_THE_AREA", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH03", 1, "Say_Yes");
    b.Line("CH03", 0, "Talk_Normal");
    b.Line("CHS0", 0, "SayYesNod");
    b.Line("CH03", 0, "Talk_Normal");
    // The number in a Line belongs to the scene and not to the speaker: CHS0 has 1 in T00,
    // switches between 0 and 1 here and keeps 2 in T14. Check it when copying a line from another
    // scene.
    b.Task("T03_TALK_TO_THE_WOMAN", T::TALK_TO, "PIR_OPENWORLD");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH35", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH35", 0, "Talk_Demanding");
    b.Line("CHS0", 1, "SayYesNod");
    b.Line("CH35", 0, "Talk_Normal");
    b.Line("CH35", 0, "Talk_Normal");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH35", 2, "Say_Yes");
    // Boarding the boat and reaching the island are two points on the same map, so neither needs a
    // GoTo. The map changes when T06 enters the caves.
    b.Task("T04_GET_ON_A_BOAT", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T05_GO_TO_THE_SKULL_ISLAND", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T06_ENTER_THE_CAVES", T::GO_LOCATION, "PIR_OPENWORLD").GoTo("PIR_SKULL_ISLAND");
    b.Task("T07_FIND_THE_TREASURE", T::GO_TO_POINT, "PIR_SKULL_ISLAND");
    b.Line("CHS0", 0, "");
    b.Task("T08_KILL_THE_UNDEAD_WIZARD", T::KILL_BOSS, "PIR_SKULL_ISLAND");
    // One QuestTreasureMaps item completes this step. It stands between the boss of T08 and the
    // way out in T10, so the maps are gathered while the player is still on PIR_SKULL_ISLAND.
    b.Task("T09_PICK_UP_THE_TREASURE_MAPS", T::COLLECT, "PIR_SKULL_ISLAND").Quantity(1).Item(Item::QuestTreasureMaps);
    b.Task("T10_RETURN_TO_LILAH", T::GO_LOCATION, "PIR_SKULL_ISLAND").GoTo("PIR_OPENWORLD");
    b.Task("T11_TALK_TO_LILAH", T::TALK_TO, "PIR_OPENWORLD");
    b.Line("CH35", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH35", 0, "Talk_Demanding");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH35", 0, "Talk_Normal");
    b.Line("CH35", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH35", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T12_GET_ON_A_BOAT", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T13_FIND_THE_GOVERNOR", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T14_TALK_TO_THE_GOVERNOR", T::TALK_TO, "PIR_OPENWORLD");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH41", 0, "Talk_Normal");
    b.Line("CHS0", 2, "Talk_Demanding");
    b.Line("CH41", 1, "Say_No_Agitated");
    b.Line("CHS0", 2, "Speak");
    b.Line("CH41", 0, "Talk_Scolding");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH41", 0, "Talk_Normal");
    b.Task("T15_GO_TO_THE_ISLAND_OF_SILVER", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T16_FIND_SILVERTONGUE", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Line("CH43", 0, "Pointing");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH43", 0, "");
    b.Task("T17_DEFEAT_SILVERTONGUE", T::KILL_BOSS, "PIR_OPENWORLD");
    b.Line("CH03", 0, "Talk_Agitated");
    b.Line("CHS0", 0, "Say_Yes");
    b.Task("T18_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "PIR_OPENWORLD").GoTo("UWORLD_BASE");
    // Final marks the row that ends the quest. It sits on this talk and not on the journey in T18,
    // so the six lines below still belong to the quest.
    b.Task("T19_REPORT_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CH02", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "");
    b.Line("CH02", 0, "Say_Yes");
    // Rows set in UWORLD_BASE use the id CH03U, while those set in the era's own maps use CH03, as
    // in T02 and T17.
    b.Line("CH03U", 2, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
}

// Passes through PIR_OPENWORLD, PIR_FORT_DUNGEON and PIR_UNDERWORLD before going home. Five tasks
// share the words RETURN_TO_THE_UNDERWORLD (T09, T10, T11, T14 and T15), and the number in front
// keeps their names distinct. Two of them change the map: T10 leads to PIR_UNDERWORLD, T15 to
// UWORLD_BASE.
void BuildPIR_P02(QuestRowBuilder& b) {
    b.Task("T00_RETURN_TO_CORRODA", T::GO_LOCATION, "UWORLD_BASE").GoTo("PIR_OPENWORLD");
    b.Task("T01_GET_ON_A_BOAT", T::GO_TO_POINT, "PIR_OPENWORLD");
    // One meeting is split over two tasks with the same words: this one is about reaching the
    // place, and T03 holds the dialogue.
    b.Task("T02_TALK_TO_THE_GOVERNOR", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Task("T03_TALK_TO_THE_GOVERNOR", T::TALK_TO, "PIR_OPENWORLD");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH41", 0, "Talk_Agitated");
    b.Line("CHS0", 2, "Speak");
    b.Line("CH41", 1, "Talk_Normal");
    b.Task("T04_JOIN_THE_CREW", T::GO_TO_POINT, "PIR_OPENWORLD").Cutscene("CutsceneFort");
    b.Line("CHS0", 0, "");
    b.Task("T05_ENTER_THE_FORT", T::GO_LOCATION, "PIR_OPENWORLD").GoTo("PIR_FORT_DUNGEON");
    // T12 asks for the BossAppear cutscene too, and so does a task of POS_P01, each on a different
    // map. A new name for it has to go into all three.
    b.Task("T06_FIND_BLACKBEARD", T::GO_TO_POINT, "PIR_FORT_DUNGEON").Cutscene("BossAppear");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH42", 0, "");
    b.Line("CHS0", 0, "Talk_Disappointed");
    b.Line("CH09", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH09", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH09", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Task("T07_KILL_THE_DEMON", T::KILL_BOSS, "PIR_FORT_DUNGEON");
    b.Task("T08_TAKE_BLACKBEARDS_SOUL", T::GO_TO_POINT, "PIR_FORT_DUNGEON");
    b.Line("CH42", 1, "Yelling");
    b.Line("CHS0", 0, "Talk_Normal");
    // With a single answer the player confirms rather than chooses. ContinueLine takes no answer
    // number, so the three rows below belong to REAP because they follow it.
    b.Answer(1, "REAP").CompletesTask();
    // A reaping takes two neighbouring rows, the one who reaps and the one who is reaped. The
    // first number in Particles is 0.5 above the Delay: 2 and 2.5 here, 2.2 and 2.7 in T13. Keep
    // that gap when changing either.
    b.ContinueLine("CHS0", 0, "Reap01").Delay(2).Particles("ReapSoul", 2.5f, 1);
    b.ContinueLine("CH42", 1, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.ContinueLine("CH03", 2, "");
    b.Task("T09_RETURN_TO_THE_UNDERWORLD", T::GO_TO_POINT, "PIR_FORT_DUNGEON");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH03", 1, "");
    b.Task("T10_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "PIR_FORT_DUNGEON").GoTo("PIR_UNDERWORLD");
    // T10 holds the journey alone; what is said on arrival needs a task of its own, set on the new
    // map.
    b.Task("T11_RETURN_TO_THE_UNDERWORLD", T::ZAUTO_ON_START, "PIR_UNDERWORLD");
    b.Line("CHS0", 1, "");
    b.Line("CH03", 2, "");
    b.Task("T12_FIND_A_WAY_OUT", T::GO_TO_POINT, "PIR_UNDERWORLD").Cutscene("BossAppear");
    b.Line("CH09", 0, "Talk_Agitated");
    b.Line("CHS0", 0, "");
    b.Line("CH09", 0, "Talk_Agitated");
    b.Line("CH50", 0, "Talk");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH50", 0, "");
    b.Line("CH03", 0, "Talk_Agitated");
    b.Line("CH50", 0, "Talk");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CH50", 0, "");
    b.Line("CH09", 0, "");
    b.Task("T13_KILL_AZURA", T::KILL_BOSS, "PIR_UNDERWORLD");
    b.Line("CH09", 1, "DeadStandUp");
    b.Line("CHS0", 2, "Pointing");
    b.Line("CH09", 1, "Talk_Disappointed");
    // No Answer comes before this reaping, so it uses Line where T08 uses ContinueLine, and it
    // does not depend on a choice.
    b.Line("CHS0", 2, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.Line("CH09", 1, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.Line("CH03", 3, "");
    b.Task("T14_RETURN_TO_THE_UNDERWORLD", T::GO_TO_POINT, "PIR_UNDERWORLD");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03", 1, "Talk_Normal");
    b.Line("CH03", 1, "Talk_MakeUnderstand");
    // Answer numbers start again in each task: 1 was REAP in T08 and is AGREE here. Both answers
    // complete T14 and carry four ContinueLines of their own, so the branches differ in talk and
    // meet again at T15.
    b.Answer(1, "AGREE").CompletesTask();
    b.ContinueLine("CHS0", 0, "Talk_Normal");
    b.ContinueLine("CH03", 1, "Talk_Agitated");
    b.ContinueLine("CHS0", 0, "Talk_Normal");
    b.ContinueLine("CH03", 1, "Speak");
    b.Answer(2, "DISAGREE").CompletesTask();
    b.ContinueLine("CHS0", 0, "Talk_Normal");
    b.ContinueLine("CH03", 1, "Boring");
    b.ContinueLine("CHS0", 0, "Talk_Negative");
    b.ContinueLine("CH03", 1, "Say_Yes");
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "PIR_UNDERWORLD").GoTo("UWORLD_BASE");
    b.Task("T16_REPORT_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 0, "Say_Yes");
}

// Frames a fight with two talks. The location goes from PIR_OPENWORLD to PIR_FIGHT01 and back, yet
// no task has a GoTo, so these rows do not say what carries the player between the maps.
// BuildSAM_F02 has the same shape.
void BuildPIR_F03(QuestRowBuilder& b) {
    b.Task("T00_START", T::ZSTART, "PIR_OPENWORLD").Start().NoDescription();
    b.Line("CH57", 0, "Speak");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH57", 0, "Talk_Demanding");
    b.Line("CH57", 0, "Talk_Agitated");
    // The row gives no target, quantity or destination, so how the fight is decided cannot be read
    // from this table.
    b.Task("T01_FIGHT", T::ZMANUAL, "PIR_FIGHT01");
    b.Task("T02_FINISH", T::ZAUTO_ON_START, "PIR_OPENWORLD").Final();
    b.Line("CH57", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH57", 0, "Talk_MakeUnderstand");
}

void BuildPIR_A04(QuestRowBuilder& b) {
    b.Task("T00_START", T::GO_TO_POINT, "PIR_OPENWORLD");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    // The time limit covers the fight alone; the talk before it and the teleport after it have
    // none.
    b.Task("T01_DEFEAT_THE_FORCES_OF_EVIL", T::KILL_ALL, "PIR_OPENWORLD").TimeLimit(20);
    // With no GoTo on this row, PIR_OPENWORLD is the place the player leaves from, and the place
    // of arrival is not stated.
    b.Task("T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "PIR_OPENWORLD").Final();
}

}  // namespace kvl
