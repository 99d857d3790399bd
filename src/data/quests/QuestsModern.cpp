// The quests of the modern era. No task of MOD_P01 leads from UWORLD_BASE to UWORLD_BASE2: the underworld base
// scene completes T02 itself and reloads into the second base. MOD_P02 to MOD_P04 hold the catalogue's vehicle
// tasks; the chase distances and limits belong to the vehicle mini-game, so those tasks set no further field.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
}  // namespace

// No quest in this file calls Answer or If, so the talk and the route are the same for every
// player, whatever was spared or reaped before.
void BuildMOD_P01(QuestRowBuilder& b) {
    b.Task("T00_ZAUTO_ON_START", T::ZAUTO_ON_START, "UWORLD_BASE");
    b.Line("CHS0", 2, "");
    b.Line("CHS0", 3, "");
    b.Line("CH03U", 1, "Talk_Normal");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03U", 1, "Talk_Agitated");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CHS0", 0, "Talk_Demanding");
    b.Line("CH03U", 4, "Talk_MakeUnderstand");
    b.Line("CHS0", 0, "Talk_Disappointed");
    // Despite its id this step has no GoTo. It is a GO_TO_POINT task that ends at a point in
    // UWORLD_BASE, and T02 is still set in the same place.
    b.Task("T01_ENTER_THE_PORTAL", T::GO_TO_POINT, "UWORLD_BASE");
    b.Line("CH03U", 1, "Waving");
    b.Line("CHS0", 0, "");
    b.Line("CH03U", 1, "Talk_Normal");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH03U", 1, "Yelling");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03U", 1, "Think_HeadShake");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH03U", 1, "Talk_Negative");
    b.Line("CH03U", 1, "Talk_Agitated");
    b.Task("T02_FIND_THE_SECRET_PASSAGE", T::GO_TO_POINT, "UWORLD_BASE");
    b.Line("CH03U", 1, "Talk_Normal");
    b.Line("CHS0", 0, "Speak");
    b.Line("CH03U", 1, "");
    // The place changes from UWORLD_BASE to UWORLD_BASE2 here with no GoTo before it. Anything
    // that follows the route from task to task has to allow for this jump. ZAUTO_ON_START is the
    // type of T00 as well, so both halves of the quest open with talk that needs no step from the
    // player.
    b.Task("T03_ZAUTO_ON_START", T::ZAUTO_ON_START, "UWORLD_BASE2");
    b.Line("CHS0", 0, "Surprised_Looking_Around");
    b.Line("CH03U", 1, "Surprised_Looking_Around");
    b.Line("CH50", 2, "Talk");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH50", 2, "");
    b.Line("CH03U", 1, "Talk_Normal");
    b.Line("CH50", 2, "");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH50", 2, "");
    b.Line("CH50", 2, "");
    b.Line("CH50", 3, "");
    b.Line("CH03U", 1, "Talk_Normal");
    b.Line("CH50", 2, "Talk");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH50", 4, "");
    b.Line("CH03U", 1, "Talk_Agitated");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH50", 5, "");
    // The journey itself is the closing task, so the quest ends without a report. MOD_P02, the
    // next in the chain, opens in MOD_OPENWORLD, the place this GoTo names; changing one of them
    // means changing the other.
    b.Task("T04_ENTER_THE_MODERN_ERA", T::GO_LOCATION, "UWORLD_BASE2").GoTo("MOD_OPENWORLD").Final();
}

void BuildMOD_P02(QuestRowBuilder& b) {
    b.Task("T00_EXPLORE_THE_AREA", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH03", 1, "Talk_Normal");
    b.Line("CH03", 0, "Talk_Normal");
    // T01 and T02 have the same words, type and place, and T01 has no lines. They are two points
    // to be reached one after the other, kept apart by the number in the id; the talk waits for
    // the second.
    b.Task("T01_FIND_RIZA_GLADE", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Task("T02_FIND_RIZA_GLADE", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Line("CH03", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Line("CH03", 2, "Talk_Normal");
    // ENTER_VEHICLE comes right before the driving task, and both are set in MOD_OPENWORLD.
    // MOD_P03 and MOD_P04 keep the same order with ESCAPE_VEHICLE and CHASE_VEHICLE. Without this
    // step the player would be sent into the drive with no task that puts them in a vehicle.
    b.Task("T03_ENTER_THE_VEHICLE", T::ENTER_VEHICLE, "MOD_OPENWORLD");
    b.Task("T04_FOLLOW_SIGMANDURAS", T::FOLLOW_VEHICLE, "MOD_OPENWORLD");
    b.Task("T05_ENTER_THE_FACTORY", T::GO_LOCATION, "MOD_OPENWORLD").GoTo("MOD_GANG");
    // The single line of CHS0 has its own auto-start task because the GO_LOCATION task before it
    // is still set in MOD_OPENWORLD. A line added to T05 would belong to the open world and not to
    // MOD_GANG.
    b.Task("T06_ZAUTO_ON_START", T::ZAUTO_ON_START, "MOD_GANG");
    b.Line("CHS0", 0, "");
    b.Task("T07_FIND_RIZA_GLADE", T::GO_TO_POINT, "MOD_GANG");
    b.Line("CH63", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Line("CH63", 2, "");
    b.Task("T08_DEFEAT_THE_GANG_LEADER", T::KILL_BOSS, "MOD_GANG");
    b.Task("T09_FIND_RIZA_GLADE", T::GO_LOCATION, "MOD_GANG").GoTo("MOD_DOCKS");
    // BossAppear is used here although the next fight, T11, is a KILL_ALL task. The cutscene name
    // does not have to agree with the type of the fight that follows.
    b.Task("T10_FIND_RIZA_GLADE", T::GO_TO_POINT, "MOD_DOCKS").Cutscene("BossAppear");
    b.Line("CH02", 0, "Pointing");
    b.Line("CHS0", 0, "Talk_MakeUnderstand");
    b.Line("CH03", 0, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 0, "Talk_MakeUnderstand");
    b.Line("CH02", 1, "Talk_Negative");
    b.Task("T11_DEFEAT_THE_CREATURES", T::KILL_ALL, "MOD_DOCKS");
    b.Task("T12_TALK_TO_RIZA_GLADE", T::TALK_TO, "MOD_DOCKS");
    b.Line("CH58", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH58", 0, "Talk_Negative");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH58", 0, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "SayYesNod");
    // The quest ends on the way back, and the talk about it opens MOD_P03 instead, whose T00 is
    // set in UWORLD_BASE2. MOD_P03 hands over to MOD_P04 in the same way.
    b.Task("T13_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "MOD_DOCKS").GoTo("UWORLD_BASE2").Final();
}

void BuildMOD_P03(QuestRowBuilder& b) {
    b.Task("T00_REPORT_TO_MEPHISTOPHELES", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CH50", 0, "Talk");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH50", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH50", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH50", 2, "");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("MOD_OPENWORLD");
    b.Task("T02_FIND_JACOB_LOWE", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03", 1, "Talk_Normal");
    b.Task("T03_FIND_JACOB_LOWE", T::GO_LOCATION, "MOD_OPENWORLD").GoTo("MOD_OFFICE");
    b.Task("T04_FIND_JACOB_LOWE", T::TALK_TO, "MOD_OFFICE");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH64", 0, "Say_Yes");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH64", 1, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH64", 2, "SayYesNod");
    b.Line("CHS0", 1, "Say_Yes");
    // Leaving the office is a task of its own because the vehicle steps T06 and T07 are set in
    // MOD_OPENWORLD. Without it the route would go from MOD_OFFICE to the open world with nothing
    // to lead there.
    b.Task("T05_EXIT_THE_OFFICE", T::GO_LOCATION, "MOD_OFFICE").GoTo("MOD_OPENWORLD");
    b.Task("T06_ENTER_THE_VEHICLE", T::ENTER_VEHICLE, "MOD_OPENWORLD");
    b.Line("CH03", 0, "");
    b.Line("CHS0", 1, "");
    b.Task("T07_ESCAPE_FROM_SIGMANDURAS", T::ESCAPE_VEHICLE, "MOD_OPENWORLD");
    b.Task("T08_ENTER_THE_FARM", T::GO_LOCATION, "MOD_OPENWORLD").GoTo("MOD_FARM");
    // The escort is built as a plain GO_TO_POINT task: the row asks for a point to be reached and
    // sets nothing about CH64, who merely speaks here. A condition on the escorted character could
    // not be read from this row.
    b.Task("T09_ESCORT_JACOB_TO_A_SAFE_PLACE", T::GO_TO_POINT, "MOD_FARM");
    b.Line("CH64", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH02", 2, "Pointing");
    b.Line("CH03", 3, "");
    b.Line("CH02", 2, "");
    // Two KILL_BOSS tasks follow one another in MOD_FARM. The cutscene BossDeath1 and the lines of
    // CH80, CH03 and CH81 belong to the first, so they stand between the two fights; T11 has its
    // own lines and no cutscene.
    b.Task("T10_DEFEAT_THE_GANG", T::KILL_BOSS, "MOD_FARM").Cutscene("BossDeath1");
    b.Line("CH80", 1, "");
    b.Line("CH03", 2, "Pointing");
    b.Line("CH81", 1, "");
    b.Task("T11_DEFEAT_THE_MONSTER", T::KILL_BOSS, "MOD_FARM");
    b.Line("CH03", 0, "Pointing");
    b.Line("CHS0", 0, "Say_Yes");
    // The id says follow, but this is a GO_LOCATION task on to MOD_ICE_CAVE and not a
    // FOLLOW_VEHICLE task like T04 of MOD_P02. It needs no ENTER_VEHICLE step before it.
    b.Task("T12_FOLLOW_SIGMANDURAS", T::GO_LOCATION, "MOD_FARM").GoTo("MOD_ICE_CAVE");
    b.Task("T13_EXPLORE_THE_CAVE", T::GO_TO_POINT, "MOD_ICE_CAVE");
    b.Line("CH03", 0, "Pointing");
    b.Line("CHS0", 1, "");
    b.Task("T14_DEFEAT_THE_GOLEM", T::KILL_BOSS, "MOD_ICE_CAVE");
    b.Task("T15_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "MOD_ICE_CAVE").GoTo("UWORLD_BASE2").Final();
}

void BuildMOD_P04(QuestRowBuilder& b) {
    b.Task("T00_REPORT_TO_MEPHISTOPHELES", T::TALK_TO, "UWORLD_BASE2");
    b.Line("CH50", 0, "Talk");
    b.Line("CHS0", 1, "Say_Yes");
    b.Line("CH50", 2, "");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH50", 2, "");
    b.Line("CH22", 3, "Talk_Agitated");
    b.Line("CH50", 2, "Talk");
    b.Line("CHS0", 1, "Say_Yes");
    b.Task("T01_RETURN_TO_THE_REAL_WORLD", T::GO_LOCATION, "UWORLD_BASE2").GoTo("MOD_OPENWORLD");
    b.Task("T02_FIND_THE_DEVICE", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Line("CHS0", 0, "Talk_Normal");
    b.Line("CH03", 1, "Talk_Normal");
    b.Task("T03_GO_TO_THE_BANK", T::GO_LOCATION, "MOD_OPENWORLD").GoTo("MOD_BANK");
    b.Task("T04_FIND_THE_DEVICE", T::GO_TO_POINT, "MOD_BANK").Cutscene("BossAppear");
    b.Line("CHS0", 0, "Talk_Disappointed");
    b.Line("CH03", 0, "Talk_Demanding");
    b.Line("CHS0", 0, "Talk_Disappointed");
    b.Line("CH02", 0, "Pointing");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Task("T05_DEFEAT_THE_ENEMIES", T::KILL_ALL, "MOD_BANK");
    // The quest comes back to MOD_OPENWORLD, where T02 and T03 were set. T07 then starts by itself
    // with one line of CH03, which leads over to the vehicle steps T08 and T09.
    b.Task("T06_EXIT_THE_BANK", T::GO_LOCATION, "MOD_BANK").GoTo("MOD_OPENWORLD");
    b.Task("T07_ZAUTO_ON_START", T::ZAUTO_ON_START, "MOD_OPENWORLD");
    b.Line("CH03", 1, "Pointing");
    b.Task("T08_ENTER_THE_VEHICLE", T::ENTER_VEHICLE, "MOD_OPENWORLD");
    b.Task("T09_CHASE_SIGMANDURAS", T::CHASE_VEHICLE, "MOD_OPENWORLD");
    b.Task("T10_ENTER_THE_PARKING_LOT", T::GO_LOCATION, "MOD_OPENWORLD").GoTo("MOD_SHOP");
    // This step has no lines. The two lines set in MOD_SHOP belong to T12, the fight, and lead
    // over to the portal in T13.
    b.Task("T11_FIND_SIGMANDURAS", T::GO_TO_POINT, "MOD_SHOP");
    b.Task("T12_DEFEAT_THE_ENEMIES", T::KILL_ALL, "MOD_SHOP");
    b.Line("CH03", 0, "Pointing");
    b.Line("CHS0", 0, "Say_Yes");
    b.Task("T13_ENTER_THE_PORTAL", T::GO_LOCATION, "MOD_SHOP").GoTo("MOD_FIRE_DUNGEON");
    b.Task("T14_EXPLORE_THE_DUNGEON", T::GO_TO_POINT, "MOD_FIRE_DUNGEON").Cutscene("BossAppear");
    b.Line("CH02", 0, "Pointing");
    b.Line("CHS0", 0, "Talk_Demanding");
    b.Line("CH02", 0, "Talk_Negative");
    b.Line("CH03", 0, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Pointing");
    // BossDeath and the eight lines below belong to the fight's own task, so CH02 still has lines
    // here. T16 opens only with the Task call after them and takes the quest back to UWORLD_BASE2.
    b.Task("T15_DEFEAT_SIGMANDURAS", T::KILL_BOSS, "MOD_FIRE_DUNGEON").Cutscene("BossDeath");
    b.Line("CHS0", 0, "Talk_Demanding");
    b.Line("CH02", 0, "Talk_Negative");
    b.Line("CH03", 0, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Talk_Scolding");
    b.Line("CHS0", 0, "Talk_Agitated");
    b.Line("CH02", 0, "Talk_MakeUnderstand");
    b.Line("CH02", 0, "Talk_Normal");
    b.Line("CHS0", 0, "");
    b.Task("T16_RETURN_TO_THE_UNDERWORLD", T::GO_LOCATION, "MOD_FIRE_DUNGEON").GoTo("UWORLD_BASE2");
    // Two TALK_TO tasks follow one another in the same place. SigDead is set on the first, the
    // scene with CH50, CH02 and CH22; the second is a talk between CHS0 and CH03U alone. Joining
    // them would put that quiet talk under the cutscene's task.
    b.Task("T17_CONFRONT_MEPHISTOPHELES", T::TALK_TO, "UWORLD_BASE2").Cutscene("SigDead");
    b.Line("CH50", 0, "Talk");
    b.Line("CHS0", 0, "Talk_Demanding");
    b.Line("CH50", 0, "");
    b.Line("CH02", 0, "Talk_Agitated");
    b.Line("CH50", 0, "Talk");
    b.Line("CH22", 0, "");
    b.Line("CH03U", 0, "Disagree");
    b.Line("CH50", 0, "Talk");
    // Unlike the three primary quests before it, this one closes with a talk and not with a
    // journey, so Final stands on a task that has lines. They have to stay below this call to
    // remain part of it.
    b.Task("T18_SPEAK_WITH_BRYCEAS", T::TALK_TO, "UWORLD_BASE2").Final();
    b.Line("CHS0", 1, "Talk_Negative");
    b.Line("CH03U", 2, "Talk_Disappointed");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03U", 2, "Think_HeadShake");
    b.Line("CHS0", 1, "Talk_MakeUnderstand");
    b.Line("CH03U", 2, "Say_Yes");
    b.Line("CH03U", 2, "Talk_Normal");
}

void BuildMOD_A05(QuestRowBuilder& b) {
    b.Task("T00_START", T::GO_TO_POINT, "MOD_OPENWORLD");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    // The count and the limit sit on the same task: 100 kills within 300 leaves 3 units of the
    // limit for each kill. The id spells out the 100 as well, so a new Quantity makes the id
    // disagree unless both are changed.
    b.Task("T01_KILL_100_ZOMBIES", T::KILL_COUNT, "MOD_OPENWORLD").Quantity(100).TimeLimit(300);
    // The way out is a ZTELEPORT task and has no GoTo, unlike the GO_LOCATION tasks that end
    // MOD_P01 to MOD_P03. The row names just the place that is left.
    b.Task("T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "MOD_OPENWORLD").Final();
}

}  // namespace kvl
