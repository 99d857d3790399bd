// The two quests that open the story in the underworld; the class choice of UND_P02 decides the hero's
// starting class.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// Fills the builder with the two opening quests, row by row, with each speech placed under the
// task it belongs to. UND_P01 stays on UWORLD_START and has no travel task, while UND_P02 begins
// on UWORLD_BASE, so the move between the quests is not described in these rows. UND_P02 leads
// through one long meeting to the class question and ends by leaving for FAN_TUTORIAL_QUEST.
void BuildUND_P01(QuestRowBuilder& b) {
    b.Task("T00_ZAUTO_ON_START", T::ZAUTO_ON_START, "UWORLD_START").Cutscene("CutsceneStart");
    b.Line("CHS0", 0, "");
    b.Line("CHS0", 0, "");
    b.Task("T01_EXPLORE_THE_UNDERWORLD", T::GO_TO_POINT, "UWORLD_START").Cutscene("CutsceneGhouls");
    b.Line("CHS0", 0, "");
    b.Line("CHS0", 0, "");
    b.Task("T02_KILL_THE_MONSTERS", T::KILL_ALL, "UWORLD_START");
    b.Task("T03_MEET_WITH_DEATH", T::GO_TO_POINT, "UWORLD_START").Final().Cutscene("CutsceneDeath");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH01", 0, "");
    b.Line("CHS0", 0, "");
    b.Line("CH01", 0, "");
}

void BuildUND_P02(QuestRowBuilder& b) {
    b.Task("T00_ZAUTO_ON_START", T::ZAUTO_ON_START, "UWORLD_BASE");
    b.Line("CH03U", 1, "");
    b.Line("CH02", 1, "");
    b.Line("CH03U", 1, "");
    b.Line("CH03U", 1, "");
    b.Line("CHS0", 0, "Falling_Front_Down_Up");
    b.Line("CH02", 2, "");
    b.Line("CHS0", 0, "Surprised_Looking_Around");
    b.Line("CH02", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 0, "");
    b.Line("CH02", 2, "Think_HeadShake");
    b.Line("CHS0", 0, "");
    b.Line("CH03U", 3, "Talk_Demanding");
    b.Line("CH02", 2, "Talk_Negative");
    b.Line("CH03U", 3, "Speak");
    b.Line("CHS0", 0, "");
    b.Line("CH02", 2, "Talk_Scolding");
    // The meeting is cut into T01, T02 and T03 with the same words, type and location. The
    // question falls at the end of T02, so an answer can complete that task and T03 carries on
    // with the talk.
    b.Task("T01_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 1, "Speak");
    b.Line("CHS0", 2, "Talk01");
    b.Line("CH02", 0, "");
    b.Line("CHS0", 2, "Talk01");
    b.Line("CH02", 0, "Think_HeadShake");
    b.Line("CHS0", 2, "Speak");
    b.Line("CH02", 0, "Talk_Scolding");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH02", 0, "");
    b.Task("T02_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "Talk01");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH02", 0, "Talk01");
    b.Line("CHS0", 2, "Talk_Demanding");
    b.Line("CH02", 0, "Speak");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CHS0", 2, "Say_Yes");
    b.Line("CH02", 0, "Speak");
    b.Line("CH31", 3, "Talk01");
    // None of the three answers has a ContinueLine, so the choice changes no dialogue here. The
    // codes decide the starting class, so one cannot be renamed in this place alone.
    b.Answer(1, "WAR").CompletesTask();
    b.Answer(2, "RAN").CompletesTask();
    b.Answer(3, "WIZ").CompletesTask();
    // The key is written out by hand, so it stays the same when rows above it are added or
    // removed.
    b.Line("CH31", 3, "Talk_Scolding").Key("UND_P02_3_12");
    b.Task("T03_MEET_SIGMANDURAS", T::TALK_TO, "UWORLD_BASE");
    b.Line("CH02", 0, "");
    b.Line("CH03U", 1, "Talk01");
    b.Line("CH02", 0, "Speak");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_Scolding");
    b.Line("CHS0", 2, "Talk_Agitated");
    b.Line("CH02", 0, "Talk01");
    // The quest ends on the journey itself, with no lines after it.
    b.Task("T04_ENTER_THE_FANTASY_WORLD", T::GO_LOCATION, "UWORLD_BASE").GoTo("FAN_TUTORIAL_QUEST").Final();
}

}  // namespace kvl
