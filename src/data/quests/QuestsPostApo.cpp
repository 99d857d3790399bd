// The one quest of the post-apocalyptic era, played from the second underworld base. The rescue tasks carry no
// quantity (each is one person), so their descriptions are shown unformatted.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
}  // namespace

// Lists the steps of the quest in play order: a talk in UWORLD_BASE2, two camps and three rescues
// on POS_OPENWORLD, then POS_MILITARY and the way back. Line rows attach to the Task call above
// them, so their place in the list ties a speech to its step. The map changes in T01, T11 and T15,
// and the tasks after each of these must name the map its GoTo gave.
void BuildPOS_P01(QuestRowBuilder& b) {
    b.Task("T00_SPEAK_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH03U", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("POS_OPENWORLD");
    b.Task("T02_ZAUTO_ON_START", T::ZAUTO_ON_START, "POS_OPENWORLD");
    b.Line("CHS0", 1, "Talk_Negative");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    b.Line("CH03", 2, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Speak");
    b.Task("T03_VISIT_THE_HUMAN_CAMP", T::GO_TO_POINT, "POS_OPENWORLD");
    b.Line("CH66", 1, "Pointing");
    b.Line("CHS0", 2, "Talk_MakeUnderstand");
    b.Line("CH66", 1, "Talk_Negative");
    b.Line("CHS0", 2, "Talk_Disappointed");
    b.Line("CH66", 1, "Talk_Normal");
    b.Line("CHS0", 2, "Say_Yes");
    // Three tasks with the same words take the place of a count, and each has one line from its
    // own speaker: CH67, CH68 and CH69. One more person to rescue means one more task, and the
    // numbers of the later tasks move up.
    b.Task("T04_RESCUE_THE_MISSING_PEOPLE", T::NPC_RESCUE, "POS_OPENWORLD");
    b.Line("CH67", 0, "Talk_Disappointed");
    b.Task("T05_RESCUE_THE_MISSING_PEOPLE", T::NPC_RESCUE, "POS_OPENWORLD");
    b.Line("CH68", 0, "Talk_Agitated");
    b.Task("T06_RESCUE_THE_MISSING_PEOPLE", T::NPC_RESCUE, "POS_OPENWORLD");
    b.Line("CH69", 0, "Talk_MakeUnderstand");
    b.Task("T07_RETURN_TO_THE_HUMAN_CAMP", T::GO_TO_POINT, "POS_OPENWORLD");
    b.Line("CH66", 0, "Talk_Normal");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH66", 0, "Talk_Scolding");
    b.Task("T08_SPEAK_WITH_ADAM", T::TALK_TO, "POS_OPENWORLD");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH66", 2, "Talk_Normal");
    b.Line("CH66", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Scolding");
    b.Line("CH66", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T09_REACH_THE_OTHER_CAMP", T::GO_TO_POINT, "POS_OPENWORLD");
    b.Line("CH65", 1, "Pointing");
    b.Line("CHS0", 2, "Talk_MakeUnderstand");
    b.Line("CH65", 1, "Talk_Negative");
    b.Task("T10_DEFEAT_THE_ENEMIES", T::KILL_ALL, "POS_OPENWORLD");
    b.Task("T11_ENTER_THE_QUARANTINE_ZONE", T::GO_LOCATION, "POS_OPENWORLD").GoTo("POS_MILITARY");
    b.Task("T12_FIND_THE_DEVICE", T::GO_TO_POINT, "POS_MILITARY");
    // This task does state a quantity, a single object, and Item::None ties no item to it. The
    // cutscene hangs on this row and not on the boss fight of T14 that follows.
    b.Task("T13_DESTROY_THE_DEVICE", T::DESTROY, "POS_MILITARY").Quantity(1).Item(Item::None).Cutscene("BossAppear");
    b.Task("T14_DEFEAT_THE_ZOMBIE_BRUTE", T::KILL_BOSS, "POS_MILITARY");
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "POS_MILITARY").GoTo("UWORLD_BASE2");
    // The closing talk carries Final, so the journey home in T15 does not yet end the quest.
    b.Task("T16_REPORT_TO_BRYCEAS", T::TALK_TO, "UWORLD_BASE2").Final();
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03U", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH03U", 2, "Talk_Normal");
}

}  // namespace kvl
