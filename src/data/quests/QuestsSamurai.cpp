// The two quests of the samurai era. SAM_P01 files the choice on Yasuri like every boss choice, but no later
// line reads it back, so the two reapings of T19 play whatever the player chose.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// Builds one long story quest and one short fight quest as ordered rows, where dialogue belongs to
// the Task call above it. SAM_P01 goes from UWORLD_BASE through the city, village, cave and temple
// maps and home again, and the GoTo of each GO_LOCATION task gives the location of the task after
// it. The choice in T15 splits the dialogue for a few rows, then both branches meet at T16.
// SAM_F02 starts and ends in SAM_CITY and has no travel task.
void BuildSAM_P01(QuestRowBuilder& b) {
    b.Task("T00_VISIT_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 0, "Speak");
    b.Line("CH03U", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Negative");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Demanding");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH02", 0, "Speak");
    b.Task("T01_ACCESS_THE_SAMURAI_ERA", T::GO_LOCATION, "UWORLD_BASE").GoTo("SAM_CITY");
    b.Task("T02_ZAUTO_ON_START", T::ZAUTO_ON_START, "SAM_CITY");
    b.Line("CHS0", 0, "Surprised_Looking_Around");
    b.Line("CH03", 2, "Talk_Normal");
    b.Line("CH03", 3, "");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH03", 2, "Talk_Normal");
    b.Task("T03_SPEAK_TO_NOMURA", T::TALK_TO, "SAM_CITY");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH34", 0, "Say_Yes");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH34", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH34", 2, "Say_No_Agitated");
    b.Line("CH03", 3, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T04_GO_TO_KURITORI", T::GO_LOCATION, "SAM_CITY").GoTo("SAM_VILLAGE");
    b.Task("T05_ASK_ABOUT_YASURI", T::TALK_TO, "SAM_VILLAGE");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH32", 0, "DrunkTalk2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH32", 0, "DrunkTalk2");
    b.Line("CHS0", 0, "SayYesNod");
    b.Line("CH32", 0, "DrunkTalk2");
    b.Task("T06_FIND_YASURI", T::GO_TO_POINT, "SAM_VILLAGE").Cutscene("CutsceneEscape");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH29", 0, "Talk_Disappointed");
    b.Line("CHS0", 0, "Talk_Negative");
    b.Line("CH03", 0, "Talk_Normal");
    b.Line("CH03", 0, "");
    b.Task("T07_ENTER_THE_CAVE", T::GO_LOCATION, "SAM_VILLAGE").GoTo("SAM_CAVE");
    // T08, T09 and T11 share the same words but are three steps on SAM_CAVE, with the fight of T10
    // between the second and third and that of T12 after the last.
    b.Task("T08_PASS_THROUGH_THE_CAVE", T::GO_TO_POINT, "SAM_CAVE");
    b.Line("CH27", 0, "Pointing");
    b.Task("T09_PASS_THROUGH_THE_CAVE", T::GO_TO_POINT, "SAM_CAVE");
    b.Line("CH27", 0, "Pointing");
    b.Line("CHS0", 1, "Surprised_Looking_Around");
    b.Line("CH27", 0, "Talk_Negative");
    // Read the goal from the type and not from the name: this step is a KILL_BOSS, while T17,
    // named after a single witch, is a KILL_ALL.
    b.Task("T10_DEFEAT_THE_ENEMIES", T::KILL_BOSS, "SAM_CAVE");
    b.Task("T11_PASS_THROUGH_THE_CAVE", T::GO_TO_POINT, "SAM_CAVE");
    b.Line("CH59", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Line("CH59", 0, "");
    b.Task("T12_DEFEAT_MASTER_KORESADA", T::KILL_BOSS, "SAM_CAVE");
    b.Task("T13_EXIT_THE_CAVE", T::GO_LOCATION, "SAM_CAVE").GoTo("SAM_PATH_TO_TEMPLE");
    // Two journeys follow each other: T13 arrives on SAM_PATH_TO_TEMPLE and T14 leaves it for
    // SAM_TEMPLE with no dialogue between. T18 comes back to the path for the scene in T19.
    b.Task("T14_FIND_YASURI", T::GO_LOCATION, "SAM_PATH_TO_TEMPLE").GoTo("SAM_TEMPLE");
    b.Task("T15_FIND_YASURI", T::GO_TO_POINT, "SAM_TEMPLE");
    b.Line("CH29", 0, "");
    b.Line("CH30", 2, "");
    b.Line("CH29", 1, "");
    b.Line("CHS0", 3, "");
    b.Line("CH03", 4, "");
    b.Line("CHS0", 3, "");
    b.Line("CH03", 4, "");
    b.Line("CH03", 4, "");
    b.Line("CH29", 1, "");
    b.Line("CHS0", 3, "Pointing");
    b.Line("CH29", 1, "");
    b.Line("CHS0", 3, "");
    b.Line("CH29", 1, "");
    // Five ContinueLines follow SPARE and two follow REAP. Both answers complete the task, so the
    // steps after it are the same.
    b.Answer(1, "SPARE").CompletesTask();
    b.ContinueLine("CHS0", 3, "");
    b.ContinueLine("CH03", 4, "");
    b.ContinueLine("CH29", 1, "");
    b.ContinueLine("CH30", 2, "");
    b.ContinueLine("CHS0", 3, "");
    // This branch is talk alone, with no Reap01 row and no particles. CH29 has rows in T16 and T19
    // and CH30 has rows in T19, so both must still be present after either answer.
    b.Answer(2, "REAP").CompletesTask();
    b.ContinueLine("CHS0", 3, "");
    b.ContinueLine("CH29", 1, "");
    b.Task("T16_FOLLOW_YASURI", T::GO_TO_POINT, "SAM_TEMPLE").Cutscene("CutsceneBoss");
    b.Line("CH09", 0, "Talk_Normal");
    b.Line("CH22", 0, "Talk_Disappointed");
    b.Line("CH22", 0, "Pointing");
    b.Line("CH09", 0, "Talk_Normal");
    b.Line("CH03", 0, "Pointing");
    b.Line("CH29", 0, "Surprised_Looking_Around");
    b.Line("CH22", 0, "");
    b.Line("CHS0", 0, "Pointing");
    b.Line("CHS0", 0, "Talk_Negative");
    b.Task("T17_DEFEAT_THE_WITCH", T::KILL_ALL, "SAM_TEMPLE");
    b.Task("T18_EXIT_THE_TEMPLE", T::GO_LOCATION, "SAM_TEMPLE").GoTo("SAM_PATH_TO_TEMPLE");
    b.Task("T19_FOLLOW_YASURI", T::GO_TO_POINT, "SAM_PATH_TO_TEMPLE");
    b.Line("CH03", 1, "Pointing");
    b.Line("CH29", 2, "Talk_Normal");
    b.Line("CH30", 2, "Speak");
    b.Line("CH29", 3, "Pointing");
    // The scene holds two reapings of different length, CH09 with CH30 and later CHS0 with CH29.
    // Delay and Particles are 3.5 and 4 in the first, 2.2 and 2.7 in the second, so the gap is 0.5
    // in both.
    b.Line("CH09", 4, "Reap01").Delay(3.5f).Particles("ReapSoul", 4, 1);
    b.Line("CH30", 5, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.Line("CH29", 3, "Desperation");
    b.Line("CH09", 4, "Talk_MakeUnderstand");
    b.Line("CH29", 3, "Desperation");
    b.Line("CHS0", 6, "Speak");
    b.Line("CH29", 3, "Desperation");
    b.Line("CHS0", 6, "Talk_Normal");
    b.Line("CH29", 3, "Talk_Negative");
    // This reaping has to come after the rest of CH29's dialogue, as the ReapDeath01 row below is
    // the last one CH29 has.
    b.Line("CHS0", 6, "Reap01").Delay(2.2f).Particles("ReapSoul", 2.7f, 1);
    b.Line("CH29", 3, "ReapDeath01").Particles("SoulReaped", 0, 0);
    b.Line("CH03", 1, "Talk_Normal");
    b.Task("T20_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "SAM_PATH_TO_TEMPLE").GoTo("UWORLD_BASE");
    b.Task("T21_TALK_TO_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE").Final();
    b.Line("CH02", 0, "Speak");
    b.Line("CHS0", 1, "Explanation");
    b.Line("CH02", 0, "Say_Yes");
}

// Talk, fight, talk: the location goes from SAM_CITY to SAM_FIGHT01 and back without a GoTo. Start
// marks the entry row as Final marks the last, and the fight row states no target of its own.
void BuildSAM_F02(QuestRowBuilder& b) {
    b.Task("T00_START", T::ZSTART, "SAM_CITY").Start().NoDescription();
    b.Line("CH40", 0, "Speak");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH40", 0, "Talk_Normal");
    b.Line("CH40", 0, "Talk_Agitated");
    b.Task("T01_FIGHT", T::ZMANUAL, "SAM_FIGHT01");
    b.Task("T02_FINISH", T::ZAUTO_ON_START, "SAM_CITY").Final();
    b.Line("CH40", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH40", 0, "Talk_MakeUnderstand");
}

}  // namespace kvl
