// The three quests of the science-fiction era. Each opens with Bryceas in the second underworld base and
// crosses from the base to another world by travel tasks; the third closes with a talk with Death rather than
// on its way home.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// Builds three quests that each start in UWORLD_BASE2, travel to SCI_BASE and go on from there to
// other maps. Every row is tied to its step by order, and a GO_LOCATION task must be followed by a
// task set on the map its GoTo names. SCI_P01 and SCI_P02 end by travelling back to UWORLD_BASE2,
// which is where the first task of the next quest is set. A change to either end therefore touches
// two functions.
void BuildSCI_P01(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Say_Yes");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("SCI_BASE");
    // Two ZAUTO_ON_START tasks stand side by side: this one has the SpaceShow cutscene and no
    // lines, and T03 has the lines and no cutscene. That keeps the show ahead of the talk as a
    // step of its own.
    b.Task("T02_ZAUTO_ON_START", T::ZAUTO_ON_START, "SCI_BASE").Cutscene("SpaceShow");
    b.Task("T03_ZAUTO_ON_START", T::ZAUTO_ON_START, "SCI_BASE");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Say_Yes");
    b.Task("T04_TALK_TO_THE_COMMANDER", T::TALK_TO, "SCI_BASE");
    b.Line("CH70", 0, "Pointing");
    b.Line("CHS0", 2, "Talk_Normal");
    // CH70 opens the scene with 0 and has 1 from here on, while CHS0 keeps 2. The number can thus
    // change for one speaker within a single task.
    b.Line("CH70", 1, "Talk_MakeUnderstand");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CH70", 1, "Think_HeadShake");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH70", 1, "Talk_Normal");
    b.Task("T05_TRAVEL_TO_THE_ALIEN_PLANET", T::GO_LOCATION, "SCI_BASE").GoTo("SCI_ALIEN_PLANET");
    b.Task("T06_FIND_THE_ALIENS_BASE", T::GO_TO_POINT, "SCI_ALIEN_PLANET");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH72", 2, "Pointing");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH73", 4, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH72", 2, "Pointing");
    b.Task("T07_DEFEAT_THE_ALIENS", T::KILL_ALL, "SCI_ALIEN_PLANET");
    // Travel and Final share this row, so the quest ends with the journey itself and has no
    // closing dialogue.
    b.Task("T08_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SCI_ALIEN_PLANET").GoTo("UWORLD_BASE2").Final();
}

// Visits SCI_DUNGEON and SCI_CORP_PLANET after SCI_BASE. The ship of T06 goes from the dungeon
// straight to the planet, so SCI_BASE is not passed a second time.
void BuildSCI_P02(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("SCI_BASE");
    b.Task("T02_REPORT_TO_COMMANDER_MARCUS", T::TALK_TO, "SCI_BASE");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH70", 1, "Talk_MakeUnderstand");
    b.Line("CH03", 3, "Talk_Agitated");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Task("T03_TRAVEL_TO_THE_SPACESHIP", T::GO_LOCATION, "SCI_BASE").GoTo("SCI_DUNGEON");
    // Finding the hostages and talking to the captain are separate steps on the same map: the
    // Pilot cutscene belongs to this one, and the longer dialogue with CH71 to T05.
    b.Task("T04_FIND_THE_HOSTAGES", T::GO_TO_POINT, "SCI_DUNGEON").Cutscene("Pilot");
    b.Line("CHS0", 0, "");
    b.Line("CH71", 0, "");
    b.Task("T05_TALK_TO_THE_CAPTAIN", T::TALK_TO, "SCI_DUNGEON");
    b.Line("CH71", 1, "Talk_Agitated");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH71", 1, "Talk_MakeUnderstand");
    // CH71 moves from 1 to 3 for this one line, while CHS0 stays at 2.
    b.Line("CH71", 3, "Talk_Agitated");
    b.Line("CHS0", 2, "Say_Yes");
    b.Task("T06_TAKE_A_SHIP_TO_THE_PLANET", T::GO_LOCATION, "SCI_DUNGEON").GoTo("SCI_CORP_PLANET");
    b.Task("T07_FIND_THE_RENEGADES_BASE", T::GO_TO_POINT, "SCI_CORP_PLANET");
    b.Line("CH03", 1, "Pointing");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH03", 3, "Talk_Normal");
    b.Task("T08_DEFEAT_ALL_THE_ENEMIES", T::KILL_ALL, "SCI_CORP_PLANET");
    b.Task("T09_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SCI_CORP_PLANET").GoTo("UWORLD_BASE2").Final();
}

// Stays on SCI_CITY from T04 to T09, so the two mech fights and the walks between them need no
// GoTo. T06 and T08 use the same words, DESTROY_THE_MECH, and their numbers keep them apart.
void BuildSCI_P03(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("SCI_BASE");
    b.Task("T02_TALK_TO_THE_COMMANDER", T::TALK_TO, "SCI_BASE");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH70", 1, "Talk_MakeUnderstand");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH70", 1, "Talk_Normal");
    b.Task("T03_TRAVEL_TO_ELECTRA_HAVEN", T::GO_LOCATION, "SCI_BASE").GoTo("SCI_CITY");
    // Dialogue for the arrival is set on SCI_CITY, the map T03 leads to, and not on the travel
    // task itself.
    b.Task("T04_ZAUTO_ON_START", T::ZAUTO_ON_START, "SCI_CITY");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Say_Yes");
    // The step is a GO_TO_POINT despite its wording: it states no count of enemies, and the kill
    // goal comes with T06.
    b.Task("T05_CLEAR_THE_ENEMIES", T::GO_TO_POINT, "SCI_CITY");
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_Normal");
    b.Task("T06_DESTROY_THE_MECH", T::KILL_BOSS, "SCI_CITY");
    b.Line("CHS0", 0, "Talk_MakeUnderstand");
    b.Line("CH03", 0, "Talk_Normal");
    b.Task("T07_EXPLORE_THE_CITY", T::GO_TO_POINT, "SCI_CITY");
    b.Line("CHS0", 1, "Pointing");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Say_Yes");
    // Of the two mech fights this one has the cutscene, and its seven lines bring in CH70, who has
    // no row in the first.
    b.Task("T08_DESTROY_THE_MECH", T::KILL_BOSS, "SCI_CITY").Cutscene("CutsceneMarcus");
    b.Line("CH70", 1, "Talk_Agitated");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH03", 3, "Say_Yes");
    b.Line("CHS0", 2, "Talk_Normal");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CH70", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Say_Yes");
    // This journey is not Final, unlike the last journeys of SCI_P01 and SCI_P02, because the talk
    // of T10 still has to follow on UWORLD_BASE2. Marking it Final would put the end of the quest
    // before that talk.
    b.Task("T09_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SCI_CITY").GoTo("UWORLD_BASE2");
    b.Task("T10_MEET_WITH_DEATH", T::TALK_TO, "UWORLD_BASE2").Final();
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH01", 2, "");
    b.Line("CH03U", 3, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH01", 2, "");
    b.Line("CH01", 2, "");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH01", 2, "");
}

}  // namespace kvl
