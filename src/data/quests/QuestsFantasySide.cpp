// The side quests of the fantasy world: a fist fight in the city and two alternate-world trials, one against
// the clock and one collecting artifact fragments. None of them is in the primary chain.

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"

namespace kvl {

namespace {
using T = ZTConsts::QuestTaskTypes;
using Item = ZTConsts::ItemCardTypes;
}  // namespace

void BuildFAN_F09(QuestRowBuilder& b) {
    b.Task("T00_START", T::ZSTART, "FAN_CITY01").Start().NoDescription();
    b.Line("CH39", 0, "Speak");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH39", 0, "Talk_Demanding");
    b.Line("CH39", 0, "Talk_Agitated");
    b.Task("T01_FIGHT", T::ZMANUAL, "FAN_FIGHT01");
    b.Task("T02_FINISH", T::ZAUTO_ON_START, "FAN_CITY01").Final();
    b.Line("CH39", 0, "Talk_Agitated");
    b.Line("CHS0", 1, "Speak");
    b.Line("CH39", 0, "Talk_MakeUnderstand");
}

void BuildFAN_A10(QuestRowBuilder& b) {
    b.Task("T00_START", T::GO_TO_POINT, "FAN_CITY02");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    b.Task("T01_DEFEAT_ALL_THE_DARK_FORCES", T::KILL_ALL, "FAN_CITY02").TimeLimit(150);
    b.Task("T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "FAN_CITY02").Final();
}

void BuildFAN_A11(QuestRowBuilder& b) {
    b.Task("T00_START", T::GO_TO_POINT, "FAN_CITY01");
    b.Line("CHS0", 1, "Talk_Agitated");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    b.Line("CHS0", 1, "Talk_Normal");
    b.Line("CH03", 2, "Talk_MakeUnderstand");
    b.Task("T01_FIND_THE_ARTIFACTS_PIECES", T::COLLECT, "FAN_CITY01").Quantity(4).Item(Item::QuestArtifact);
    b.Task("T02_RETURN_TO_THE_REAL_WORLD", T::ZTELEPORT, "FAN_CITY01").Final();
}

}  // namespace kvl
