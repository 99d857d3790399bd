/*
 * Holds the fixed vocabulary of the quest system as compile-time data: quest ids, the ordered task
 * codes of each quest, location ids, dialogue ids and answers, and the enumerations that classify
 * quests and tasks. Nothing here runs or changes at run time. Each group of string ids has a
 * std::array named All, and AllTasks joins every quest id to a span over its task group, so code
 * can go from a quest to its tasks by position. The EnumTraits specializations after the
 * enumerations pair each enumerator with its name as text. The nested types are defined outside
 * ZTConsts, so the class must already have declared them when this text is compiled.
 */
#pragma once

// ZTConsts, continued: quest, location and task identifiers and the quest enumerations. Included by core/consts/ZTConsts.h;
// include that header.
#include "core/consts/ZTConsts.h"

#include <array>
#include <span>
#include <string_view>

namespace kvl {

// Quest ids with their sequence numbers, and one group of task codes per quest. Ids and codes are plain
// strings in save files; each task code starts with "T" and its two-digit sequence number.
struct ZTConsts::Quests {
    // The constant's name and its text are the same, here and for the other quest ids. Since the
    // text is what a save file holds, renaming the constant is a source change, while editing the
    // literal stops old saves from matching. A string_view compares by content, so an id read from
    // a file equals the constant when every character agrees, including case.
    static constexpr std::string_view UND_P01 = "UND_P01";
    // Quest sequence numbers start at 1, while positions in All start at 0, so a quest sits at its
    // number minus one. FAN_P03Seq is 3, and All[3 - 1] is FAN_P03. Using the number directly as
    // an index gives the next quest, and for the last quest it reads past the end of the array.
    static constexpr int UND_P01Seq = 1;
    static constexpr std::string_view UND_P02 = "UND_P02";
    static constexpr int UND_P02Seq = 2;
    // From FAN_P03 to FAN_A11 the digits in the id happen to equal the sequence number, 3 to 11.
    // That match ends at SAM_P01, so a sequence number must come from the Seq constant or from the
    // position in All, not from parsing the id.
    static constexpr std::string_view FAN_P03 = "FAN_P03";
    static constexpr int FAN_P03Seq = 3;
    static constexpr std::string_view FAN_P04 = "FAN_P04";
    static constexpr int FAN_P04Seq = 4;
    static constexpr std::string_view FAN_P05 = "FAN_P05";
    static constexpr int FAN_P05Seq = 5;
    static constexpr std::string_view FAN_P06 = "FAN_P06";
    static constexpr int FAN_P06Seq = 6;
    static constexpr std::string_view FAN_P07 = "FAN_P07";
    static constexpr int FAN_P07Seq = 7;
    static constexpr std::string_view FAN_P08 = "FAN_P08";
    static constexpr int FAN_P08Seq = 8;
    // The letter before the digits changes here from P to F, while the running number goes on from
    // 8 to 9. An id built by assuming one fixed letter for the whole FAN group would miss this
    // quest and the two that follow it.
    static constexpr std::string_view FAN_F09 = "FAN_F09";
    static constexpr int FAN_F09Seq = 9;
    static constexpr std::string_view FAN_A10 = "FAN_A10";
    static constexpr int FAN_A10Seq = 10;
    static constexpr std::string_view FAN_A11 = "FAN_A11";
    static constexpr int FAN_A11Seq = 11;
    // The digits restart at 01 with the SAM prefix, although the sequence number carries on at 12.
    // Digits alone therefore repeat between prefixes: UND_P01, SAM_P01 and PIR_P01 are three
    // different quests, and the full string is needed to tell them apart.
    static constexpr std::string_view SAM_P01 = "SAM_P01";
    // First quest whose sequence number differs from the digits in its id: 12 against 01. To
    // insert a quest before this point, every later Seq constant has to go up by one, and All and
    // AllTasks need the new entry at the same position.
    static constexpr int SAM_P01Seq = 12;
    static constexpr std::string_view SAM_F02 = "SAM_F02";
    static constexpr int SAM_F02Seq = 13;
    static constexpr std::string_view PIR_P01 = "PIR_P01";
    static constexpr int PIR_P01Seq = 14;
    static constexpr std::string_view PIR_P02 = "PIR_P02";
    static constexpr int PIR_P02Seq = 15;
    static constexpr std::string_view PIR_F03 = "PIR_F03";
    static constexpr int PIR_F03Seq = 16;
    static constexpr std::string_view PIR_A04 = "PIR_A04";
    static constexpr int PIR_A04Seq = 17;
    static constexpr std::string_view WES_P01 = "WES_P01";
    static constexpr int WES_P01Seq = 18;
    static constexpr std::string_view WES_P02 = "WES_P02";
    static constexpr int WES_P02Seq = 19;
    // The MOD quests take numbers 20 to 24 without a gap. The numbering as a whole runs from 1 to
    // 32 with no number skipped or used twice, which is what lets number minus one work as an
    // index.
    static constexpr std::string_view MOD_P01 = "MOD_P01";
    static constexpr int MOD_P01Seq = 20;
    static constexpr std::string_view MOD_P02 = "MOD_P02";
    static constexpr int MOD_P02Seq = 21;
    static constexpr std::string_view MOD_P03 = "MOD_P03";
    static constexpr int MOD_P03Seq = 22;
    static constexpr std::string_view MOD_P04 = "MOD_P04";
    static constexpr int MOD_P04Seq = 23;
    static constexpr std::string_view MOD_A05 = "MOD_A05";
    static constexpr int MOD_A05Seq = 24;
    static constexpr std::string_view POS_P01 = "POS_P01";
    static constexpr int POS_P01Seq = 25;
    static constexpr std::string_view SCI_P01 = "SCI_P01";
    static constexpr int SCI_P01Seq = 26;
    static constexpr std::string_view SCI_P02 = "SCI_P02";
    static constexpr int SCI_P02Seq = 27;
    static constexpr std::string_view SCI_P03 = "SCI_P03";
    static constexpr int SCI_P03Seq = 28;
    static constexpr std::string_view DAR_P01 = "DAR_P01";
    static constexpr int DAR_P01Seq = 29;
    static constexpr std::string_view DAR_P02 = "DAR_P02";
    static constexpr int DAR_P02Seq = 30;
    // The FAN prefix returns here, after the DAR quests. Quests of one prefix therefore do not
    // form a single block in All: FAN fills positions 2 to 10 and then 30 and 31. Code that looks
    // for the end of a prefix block by stopping at the first different prefix would miss these
    // two.
    static constexpr std::string_view FAN_P98 = "FAN_P98";
    // The digits jump to 98 but the sequence number is simply the next one, 31. All[30] is this
    // quest. A table sized by the digits in the ids would need a hundred places, while one sized
    // by sequence number needs 32.
    static constexpr int FAN_P98Seq = 31;
    static constexpr std::string_view FAN_P99 = "FAN_P99";
    // Highest sequence number, equal to the size of both All and AllTasks. A new quest after this
    // one takes 33, and both array sizes have to grow with it. If a size is raised but an entry is
    // left out, the code still compiles and the last entry is an empty string or an empty pair.
    static constexpr int FAN_P99Seq = 32;

    /// Every quest id in sequence order.
    static constexpr std::array<std::string_view, 32> All = {
        UND_P01, UND_P02, FAN_P03, FAN_P04, FAN_P05, FAN_P06, FAN_P07, FAN_P08, FAN_F09, FAN_A10, FAN_A11,
        SAM_P01, SAM_F02, PIR_P01, PIR_P02, PIR_F03, PIR_A04, WES_P01, WES_P02, MOD_P01, MOD_P02, MOD_P03,
        MOD_P04, MOD_A05, POS_P01, SCI_P01, SCI_P02, SCI_P03, DAR_P01, DAR_P02, FAN_P98, FAN_P99};

    // Seconds before the hero is sent back after a mercenary quest, act 5 or an alternate world ends.
    static constexpr int MercenaryAutoReturnTimer = 10;
    // Half the length of the mercenary delay. The value is a plain int, so the unit is carried by
    // the comment alone: code that counts in milliseconds or frames has to convert it first.
    static constexpr int Act5AutoReturnTimer = 5;
    // Equal to the act 5 delay today but a constant of its own, so changing one leaves the other
    // as it is. Pick the constant by the situation and not by the value 5.
    static constexpr int AlternateWorldReturnTimer = 5;

    // Task codes of quest UND_P01. Each task group is a struct of its own because the same code
    // appears under several quests, and the struct scope keeps the names from clashing. Within the
    // group the name All means this array of codes and hides the quest list All of the enclosing
    // struct.
    struct UND_P01_Tasks {
        static constexpr std::string_view T00_ZAUTO_ON_START = "T00_ZAUTO_ON_START";
        // Task numbers start at 0, unlike quest numbers, which start at 1. A task number is thus
        // directly the index in the group's All, and it equals the two digits after the T. For the
        // last task of this group, T03 has number 3 and All[3] is its code.
        static constexpr int T00_ZAUTO_ON_START_SEQ = 0;
        // The code combines the position and a description in one string. Moving a task therefore
        // means a new code text as well as a new number, and saves that hold the old text would no
        // longer match it.
        static constexpr std::string_view T01_EXPLORE_THE_UNDERWORLD = "T01_EXPLORE_THE_UNDERWORLD";
        static constexpr int T01_EXPLORE_THE_UNDERWORLD_SEQ = 1;
        static constexpr std::string_view T02_KILL_THE_MONSTERS = "T02_KILL_THE_MONSTERS";
        static constexpr int T02_KILL_THE_MONSTERS_SEQ = 2;
        static constexpr std::string_view T03_MEET_WITH_DEATH = "T03_MEET_WITH_DEATH";
        static constexpr int T03_MEET_WITH_DEATH_SEQ = 3;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 4> All = {T00_ZAUTO_ON_START, T01_EXPLORE_THE_UNDERWORLD,
                                                                T02_KILL_THE_MONSTERS, T03_MEET_WITH_DEATH};
    };

    // Task codes of quest UND_P02, five entries at positions 0 to 4. It opens with the same
    // T00_ZAUTO_ON_START text as UND_P01, so a task code is unique inside one quest but not across
    // quests. Store or look up a task by quest id and code together.
    struct UND_P02_Tasks {
        static constexpr std::string_view T00_ZAUTO_ON_START = "T00_ZAUTO_ON_START";
        static constexpr int T00_ZAUTO_ON_START_SEQ = 0;
        // T01, T02 and T03 share the words after the prefix and differ in the digits alone. They
        // are three separate steps. Comparing codes with the prefix cut off would treat all three
        // as one and could finish or repeat the wrong step.
        static constexpr std::string_view T01_MEET_SIGMANDURAS = "T01_MEET_SIGMANDURAS";
        static constexpr int T01_MEET_SIGMANDURAS_SEQ = 1;
        static constexpr std::string_view T02_MEET_SIGMANDURAS = "T02_MEET_SIGMANDURAS";
        static constexpr int T02_MEET_SIGMANDURAS_SEQ = 2;
        static constexpr std::string_view T03_MEET_SIGMANDURAS = "T03_MEET_SIGMANDURAS";
        static constexpr int T03_MEET_SIGMANDURAS_SEQ = 3;
        static constexpr std::string_view T04_ENTER_THE_FANTASY_WORLD = "T04_ENTER_THE_FANTASY_WORLD";
        static constexpr int T04_ENTER_THE_FANTASY_WORLD_SEQ = 4;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 5> All = {T00_ZAUTO_ON_START, T01_MEET_SIGMANDURAS,
                                                                T02_MEET_SIGMANDURAS, T03_MEET_SIGMANDURAS,
                                                                T04_ENTER_THE_FANTASY_WORLD};
    };

    // Task codes of quest FAN_P03, six entries at positions 0 to 5. The initializer of All is laid
    // out in two columns and is read row by row: T00, T01, then T02, T03, then T04, T05. A code
    // inserted by reading down a column would end up at the wrong index.
    struct FAN_P03_Tasks {
        static constexpr std::string_view T00_ZAUTO_ON_START = "T00_ZAUTO_ON_START";
        static constexpr int T00_ZAUTO_ON_START_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_CAVE = "T01_ENTER_THE_CAVE";
        static constexpr int T01_ENTER_THE_CAVE_SEQ = 1;
        static constexpr std::string_view T02_EXPLORE_THE_CAVE = "T02_EXPLORE_THE_CAVE";
        static constexpr int T02_EXPLORE_THE_CAVE_SEQ = 2;
        static constexpr std::string_view T03_DEFEAT_ZOGAREN = "T03_DEFEAT_ZOGAREN";
        static constexpr int T03_DEFEAT_ZOGAREN_SEQ = 3;
        static constexpr std::string_view T04_RETURN_TO_THE_UNDERWORLD = "T04_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T04_RETURN_TO_THE_UNDERWORLD_SEQ = 4;
        // Last task of the group, at index 5 with a group size of 6. The end of a quest can be
        // found from its array size, as the size minus one, and needs no separate constant.
        // FAN_P08 ends with the same words under T15, so the text after the prefix does not tell
        // which quest it closes.
        static constexpr std::string_view T05_REPORT_TO_DEATH = "T05_REPORT_TO_DEATH";
        static constexpr int T05_REPORT_TO_DEATH_SEQ = 5;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 6> All = {T00_ZAUTO_ON_START,           T01_ENTER_THE_CAVE,
                                                                T02_EXPLORE_THE_CAVE,         T03_DEFEAT_ZOGAREN,
                                                                T04_RETURN_TO_THE_UNDERWORLD, T05_REPORT_TO_DEATH};
    };

    // Task codes of quest FAN_P04, the longest group with 24 entries at positions 0 to 23. It
    // shows why the prefix has two digits: with that width, sorting the codes as text gives the
    // task order, T09 before T10, where a single digit would put T10 before T2.
    struct FAN_P04_Tasks {
        // The name in this code is spelled SIGNMANDURAS, as in T02, while T23 of the same group
        // has SIGMANDURAS. The spelling is part of the saved string, so a code typed by hand or
        // built from a name may not match. Refer to the constant and leave the literal unchanged.
        static constexpr std::string_view T00_TALK_WITH_SIGNMANDURAS = "T00_TALK_WITH_SIGNMANDURAS";
        static constexpr int T00_TALK_WITH_SIGNMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_GO_TO_VISIT_HECATE = "T01_GO_TO_VISIT_HECATE";
        static constexpr int T01_GO_TO_VISIT_HECATE_SEQ = 1;
        static constexpr std::string_view T02_TALK_WITH_SIGNMANDURAS = "T02_TALK_WITH_SIGNMANDURAS";
        static constexpr int T02_TALK_WITH_SIGNMANDURAS_SEQ = 2;
        static constexpr std::string_view T03_RETURN_TO_THE_REAL_WORLD = "T03_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T03_RETURN_TO_THE_REAL_WORLD_SEQ = 3;
        // The description has two underscores between its last words, and the two codes after this
        // one have them too. The text has to match character for character, so a string written
        // with one underscore is a different, unknown code.
        static constexpr std::string_view T04_FIND_OUT_FORTINBRAS__WHEREABOUTS = "T04_FIND_OUT_FORTINBRAS__WHEREABOUTS";
        static constexpr int T04_FIND_OUT_FORTINBRAS__WHEREABOUTS_SEQ = 4;
        static constexpr std::string_view T05_FIND_OUT_FORTINBRAS__WHEREABOUTS = "T05_FIND_OUT_FORTINBRAS__WHEREABOUTS";
        static constexpr int T05_FIND_OUT_FORTINBRAS__WHEREABOUTS_SEQ = 5;
        static constexpr std::string_view T06_FIND_OUT_FORTINBRAS__WHEREABOUTS = "T06_FIND_OUT_FORTINBRAS__WHEREABOUTS";
        static constexpr int T06_FIND_OUT_FORTINBRAS__WHEREABOUTS_SEQ = 6;
        // T07, T08 and T10 carry the same words, with T09 in between. Steps with the same
        // description need not stand next to each other, so a loop that skips ahead while the
        // description stays the same would stop at T09 and leave T10 out.
        static constexpr std::string_view T07_FIND_CLUES_AT_THE_BANDIT_CAMP = "T07_FIND_CLUES_AT_THE_BANDIT_CAMP";
        static constexpr int T07_FIND_CLUES_AT_THE_BANDIT_CAMP_SEQ = 7;
        static constexpr std::string_view T08_FIND_CLUES_AT_THE_BANDIT_CAMP = "T08_FIND_CLUES_AT_THE_BANDIT_CAMP";
        static constexpr int T08_FIND_CLUES_AT_THE_BANDIT_CAMP_SEQ = 8;
        // Worked example of the index rule: T09_KILL_THE_GOBLIN_CHIEF_SEQ is 9, and entry 9 of
        // this group's All, the tenth one listed, is this code. The leading zero belongs to the
        // text only; the number is written as 9, since an int literal with a leading zero would be
        // read as octal.
        static constexpr std::string_view T09_KILL_THE_GOBLIN_CHIEF = "T09_KILL_THE_GOBLIN_CHIEF";
        static constexpr int T09_KILL_THE_GOBLIN_CHIEF_SEQ = 9;
        static constexpr std::string_view T10_FIND_CLUES_AT_THE_BANDIT_CAMP = "T10_FIND_CLUES_AT_THE_BANDIT_CAMP";
        static constexpr int T10_FIND_CLUES_AT_THE_BANDIT_CAMP_SEQ = 10;
        static constexpr std::string_view T11_DEFEAT_THE_BANDITS = "T11_DEFEAT_THE_BANDITS";
        static constexpr int T11_DEFEAT_THE_BANDITS_SEQ = 11;
        static constexpr std::string_view T12_DEFEAT_THE_BANDITS = "T12_DEFEAT_THE_BANDITS";
        static constexpr int T12_DEFEAT_THE_BANDITS_SEQ = 12;
        static constexpr std::string_view T13_ENTER_THE_DUNGEON = "T13_ENTER_THE_DUNGEON";
        static constexpr int T13_ENTER_THE_DUNGEON_SEQ = 13;
        // The same words return at T21, seven steps later. Searching the group for a description
        // finds this earlier step first, so a search for the later one has to use the full code
        // with its prefix.
        static constexpr std::string_view T14_SEARCH_FOR_THE_PRINCE = "T14_SEARCH_FOR_THE_PRINCE";
        static constexpr int T14_SEARCH_FOR_THE_PRINCE_SEQ = 14;
        static constexpr std::string_view T15_FIND_THE_CELLS_KEY = "T15_FIND_THE_CELLS_KEY";
        static constexpr int T15_FIND_THE_CELLS_KEY_SEQ = 15;
        static constexpr std::string_view T16_KILL_THE_CAPTAIN = "T16_KILL_THE_CAPTAIN";
        static constexpr int T16_KILL_THE_CAPTAIN_SEQ = 16;
        static constexpr std::string_view T17_COLLECT_THE_CELLS_KEY = "T17_COLLECT_THE_CELLS_KEY";
        static constexpr int T17_COLLECT_THE_CELLS_KEY_SEQ = 17;
        static constexpr std::string_view T18_OPEN_THE_PRINCES_CELL = "T18_OPEN_THE_PRINCES_CELL";
        static constexpr int T18_OPEN_THE_PRINCES_CELL_SEQ = 18;
        static constexpr std::string_view T19_CHASE_THE_PRINCE = "T19_CHASE_THE_PRINCE";
        static constexpr int T19_CHASE_THE_PRINCE_SEQ = 19;
        static constexpr std::string_view T20_KILL_THE_MONSTER = "T20_KILL_THE_MONSTER";
        static constexpr int T20_KILL_THE_MONSTER_SEQ = 20;
        static constexpr std::string_view T21_SEARCH_FOR_THE_PRINCE = "T21_SEARCH_FOR_THE_PRINCE";
        static constexpr int T21_SEARCH_FOR_THE_PRINCE_SEQ = 21;
        static constexpr std::string_view T22_RETURN_TO_THE_UNDERWORLD = "T22_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T22_RETURN_TO_THE_UNDERWORLD_SEQ = 22;
        // Last task, at index 23. A task added after it would be T24 with number 24, and the array
        // size would become 25. With the size left at 24, the extra initializer is a compile
        // error, so this mistake shows up at once.
        static constexpr std::string_view T23_REPORT_TO_SIGMANDURAS = "T23_REPORT_TO_SIGMANDURAS";
        static constexpr int T23_REPORT_TO_SIGMANDURAS_SEQ = 23;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 24> All = {
            T00_TALK_WITH_SIGNMANDURAS,
            T01_GO_TO_VISIT_HECATE,
            T02_TALK_WITH_SIGNMANDURAS,
            T03_RETURN_TO_THE_REAL_WORLD,
            T04_FIND_OUT_FORTINBRAS__WHEREABOUTS,
            T05_FIND_OUT_FORTINBRAS__WHEREABOUTS,
            T06_FIND_OUT_FORTINBRAS__WHEREABOUTS,
            T07_FIND_CLUES_AT_THE_BANDIT_CAMP,
            T08_FIND_CLUES_AT_THE_BANDIT_CAMP,
            T09_KILL_THE_GOBLIN_CHIEF,
            T10_FIND_CLUES_AT_THE_BANDIT_CAMP,
            T11_DEFEAT_THE_BANDITS,
            T12_DEFEAT_THE_BANDITS,
            T13_ENTER_THE_DUNGEON,
            T14_SEARCH_FOR_THE_PRINCE,
            T15_FIND_THE_CELLS_KEY,
            T16_KILL_THE_CAPTAIN,
            T17_COLLECT_THE_CELLS_KEY,
            T18_OPEN_THE_PRINCES_CELL,
            T19_CHASE_THE_PRINCE,
            T20_KILL_THE_MONSTER,
            T21_SEARCH_FOR_THE_PRINCE,
            T22_RETURN_TO_THE_UNDERWORLD,
            T23_REPORT_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest FAN_P05, 17 entries at positions 0 to 16. T00_VISIT_SIGMANDURAS appears
    // here for the first time and is also the opening code of seven later groups. Seeing that code
    // in a save says that some quest has just begun, but the quest id is needed to know which.
    struct FAN_P05_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        // T02, T03 and T05 have the same words, with the ice guardian step at T04 between them.
        // Reaching T05 is therefore not a return to T03: the sequence number only goes up, and the
        // repeated words are a fresh step with its own code.
        static constexpr std::string_view T02_GO_TO_BREKKA = "T02_GO_TO_BREKKA";
        static constexpr int T02_GO_TO_BREKKA_SEQ = 2;
        static constexpr std::string_view T03_GO_TO_BREKKA = "T03_GO_TO_BREKKA";
        static constexpr int T03_GO_TO_BREKKA_SEQ = 3;
        static constexpr std::string_view T04_DEFEAT_THE_ICE_GUARDIAN = "T04_DEFEAT_THE_ICE_GUARDIAN";
        static constexpr int T04_DEFEAT_THE_ICE_GUARDIAN_SEQ = 4;
        static constexpr std::string_view T05_GO_TO_BREKKA = "T05_GO_TO_BREKKA";
        static constexpr int T05_GO_TO_BREKKA_SEQ = 5;
        // FIND_OLAF occurs again at T13. Between the two lie T07 to T12, so treating T06 as the
        // later step would drop six tasks from the quest.
        static constexpr std::string_view T06_FIND_OLAF = "T06_FIND_OLAF";
        static constexpr int T06_FIND_OLAF_SEQ = 6;
        static constexpr std::string_view T07_TAKE_THE_BOAT = "T07_TAKE_THE_BOAT";
        static constexpr int T07_TAKE_THE_BOAT_SEQ = 7;
        static constexpr std::string_view T08_REACH_THE_BANDITS_OUTPOST = "T08_REACH_THE_BANDITS_OUTPOST";
        static constexpr int T08_REACH_THE_BANDITS_OUTPOST_SEQ = 8;
        static constexpr std::string_view T09_DEFEAT_THE_BANDITS = "T09_DEFEAT_THE_BANDITS";
        static constexpr int T09_DEFEAT_THE_BANDITS_SEQ = 9;
        static constexpr std::string_view T10_KILL_THE_TROLL = "T10_KILL_THE_TROLL";
        static constexpr int T10_KILL_THE_TROLL_SEQ = 10;
        static constexpr std::string_view T11_RETURN_TO_YOUR_BOAT = "T11_RETURN_TO_YOUR_BOAT";
        static constexpr int T11_RETURN_TO_YOUR_BOAT_SEQ = 11;
        static constexpr std::string_view T12_GO_TO_OLAFS_VILLAGE = "T12_GO_TO_OLAFS_VILLAGE";
        static constexpr int T12_GO_TO_OLAFS_VILLAGE_SEQ = 12;
        static constexpr std::string_view T13_FIND_OLAF = "T13_FIND_OLAF";
        static constexpr int T13_FIND_OLAF_SEQ = 13;
        static constexpr std::string_view T14_DEFEAT_THE_GUARDS = "T14_DEFEAT_THE_GUARDS";
        static constexpr int T14_DEFEAT_THE_GUARDS_SEQ = 14;
        // The T15 and T16 codes here are the same strings as in FAN_P06, at the same positions.
        // Comparing just the code and the number cannot separate the ends of these two quests.
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;
        static constexpr std::string_view T16_TALK_TO_SIGMANDURAS = "T16_TALK_TO_SIGMANDURAS";
        static constexpr int T16_TALK_TO_SIGMANDURAS_SEQ = 16;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 17> All = {
            T00_VISIT_SIGMANDURAS,
            T01_RETURN_TO_THE_REAL_WORLD,
            T02_GO_TO_BREKKA,
            T03_GO_TO_BREKKA,
            T04_DEFEAT_THE_ICE_GUARDIAN,
            T05_GO_TO_BREKKA,
            T06_FIND_OLAF,
            T07_TAKE_THE_BOAT,
            T08_REACH_THE_BANDITS_OUTPOST,
            T09_DEFEAT_THE_BANDITS,
            T10_KILL_THE_TROLL,
            T11_RETURN_TO_YOUR_BOAT,
            T12_GO_TO_OLAFS_VILLAGE,
            T13_FIND_OLAF,
            T14_DEFEAT_THE_GUARDS,
            T15_RETURN_TO_THE_UNDERWORLD,
            T16_TALK_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest FAN_P06, 17 entries, the same size as FAN_P05. T00, T01, T15 and T16
    // have equal text in both groups, but each struct has its own constants and its own All. An
    // edit to one of these shared texts has to be made in each group that uses it.
    struct FAN_P06_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        // T02, T03 and T07 share one description, and T09 is the separate step of entering the
        // place. When the display text is looked up by code, the full code including the prefix
        // should be the key, as the same words can stand for several steps.
        static constexpr std::string_view T02_GO_TO_KLADENA = "T02_GO_TO_KLADENA";
        static constexpr int T02_GO_TO_KLADENA_SEQ = 2;
        static constexpr std::string_view T03_GO_TO_KLADENA = "T03_GO_TO_KLADENA";
        static constexpr int T03_GO_TO_KLADENA_SEQ = 3;
        static constexpr std::string_view T04_ENTER_THE_GOBLIN_CAMP = "T04_ENTER_THE_GOBLIN_CAMP";
        static constexpr int T04_ENTER_THE_GOBLIN_CAMP_SEQ = 4;
        static constexpr std::string_view T05_FIND_THE_GOBLIN_LEADERS = "T05_FIND_THE_GOBLIN_LEADERS";
        static constexpr int T05_FIND_THE_GOBLIN_LEADERS_SEQ = 5;
        static constexpr std::string_view T06_DEFEAT_THE_GOBLIN_LEADERS = "T06_DEFEAT_THE_GOBLIN_LEADERS";
        static constexpr int T06_DEFEAT_THE_GOBLIN_LEADERS_SEQ = 6;
        static constexpr std::string_view T07_GO_TO_KLADENA = "T07_GO_TO_KLADENA";
        static constexpr int T07_GO_TO_KLADENA_SEQ = 7;
        static constexpr std::string_view T08_SPEAK_WITH_THE_GUARDS = "T08_SPEAK_WITH_THE_GUARDS";
        static constexpr int T08_SPEAK_WITH_THE_GUARDS_SEQ = 8;
        static constexpr std::string_view T09_ENTER_KLADENA = "T09_ENTER_KLADENA";
        static constexpr int T09_ENTER_KLADENA_SEQ = 9;
        static constexpr std::string_view T10_FIND_ELEANOR = "T10_FIND_ELEANOR";
        static constexpr int T10_FIND_ELEANOR_SEQ = 10;
        static constexpr std::string_view T11_CHASE_ELEANOR = "T11_CHASE_ELEANOR";
        static constexpr int T11_CHASE_ELEANOR_SEQ = 11;
        static constexpr std::string_view T12_ENTER_THE_DEAD_FOREST = "T12_ENTER_THE_DEAD_FOREST";
        static constexpr int T12_ENTER_THE_DEAD_FOREST_SEQ = 12;
        // A REPORT_TO step in the middle of the group, with three tasks after it. The wording of a
        // code is thus no sign that the quest is over. Test the position against the size of All
        // instead: 13 is less than 17 - 1, so the quest goes on.
        static constexpr std::string_view T13_REPORT_TO_SIGMANDURAS = "T13_REPORT_TO_SIGMANDURAS";
        static constexpr int T13_REPORT_TO_SIGMANDURAS_SEQ = 13;
        static constexpr std::string_view T14_DEFEAT_AZURAS_CREATURES = "T14_DEFEAT_AZURAS_CREATURES";
        static constexpr int T14_DEFEAT_AZURAS_CREATURES_SEQ = 14;
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;
        static constexpr std::string_view T16_TALK_TO_SIGMANDURAS = "T16_TALK_TO_SIGMANDURAS";
        static constexpr int T16_TALK_TO_SIGMANDURAS_SEQ = 16;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 17> All = {
            T00_VISIT_SIGMANDURAS,
            T01_RETURN_TO_THE_REAL_WORLD,
            T02_GO_TO_KLADENA,
            T03_GO_TO_KLADENA,
            T04_ENTER_THE_GOBLIN_CAMP,
            T05_FIND_THE_GOBLIN_LEADERS,
            T06_DEFEAT_THE_GOBLIN_LEADERS,
            T07_GO_TO_KLADENA,
            T08_SPEAK_WITH_THE_GUARDS,
            T09_ENTER_KLADENA,
            T10_FIND_ELEANOR,
            T11_CHASE_ELEANOR,
            T12_ENTER_THE_DEAD_FOREST,
            T13_REPORT_TO_SIGMANDURAS,
            T14_DEFEAT_AZURAS_CREATURES,
            T15_RETURN_TO_THE_UNDERWORLD,
            T16_TALK_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest FAN_P07, nine entries at positions 0 to 8. Its last two codes have the
    // same words as the end of FAN_P05, but under T07 and T08 in place of T15 and T16. The digits
    // follow the length of the group, so a closing step has no fixed number across quests.
    struct FAN_P07_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_ENTER_EASTLAWN_CEMETERY = "T02_ENTER_EASTLAWN_CEMETERY";
        static constexpr int T02_ENTER_EASTLAWN_CEMETERY_SEQ = 2;
        // T03 and T04 have equal words and follow directly on each other, and T06 names the same
        // goal with other words. Advancing by one from T03 leads to T04, which looks the same in
        // text but is a different step, so compare the number or the full code to see that
        // progress was made.
        static constexpr std::string_view T03_FIND_MARCUS = "T03_FIND_MARCUS";
        static constexpr int T03_FIND_MARCUS_SEQ = 3;
        static constexpr std::string_view T04_FIND_MARCUS = "T04_FIND_MARCUS";
        static constexpr int T04_FIND_MARCUS_SEQ = 4;
        static constexpr std::string_view T05_KILL_THE_MONSTER = "T05_KILL_THE_MONSTER";
        static constexpr int T05_KILL_THE_MONSTER_SEQ = 5;
        static constexpr std::string_view T06_REACH_MARCUS = "T06_REACH_MARCUS";
        static constexpr int T06_REACH_MARCUS_SEQ = 6;
        static constexpr std::string_view T07_RETURN_TO_THE_UNDERWORLD = "T07_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T07_RETURN_TO_THE_UNDERWORLD_SEQ = 7;
        static constexpr std::string_view T08_TALK_TO_SIGMANDURAS = "T08_TALK_TO_SIGMANDURAS";
        static constexpr int T08_TALK_TO_SIGMANDURAS_SEQ = 8;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 9> All = {
            T00_VISIT_SIGMANDURAS,
            T01_RETURN_TO_THE_REAL_WORLD,
            T02_ENTER_EASTLAWN_CEMETERY,
            T03_FIND_MARCUS,
            T04_FIND_MARCUS,
            T05_KILL_THE_MONSTER,
            T06_REACH_MARCUS,
            T07_RETURN_TO_THE_UNDERWORLD,
            T08_TALK_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest FAN_P08, 16 entries at positions 0 to 15. The opening two codes are
    // shared with FAN_P05, FAN_P06 and FAN_P07, and the first difference comes at T02. A lookup by
    // code that ignores the quest id would therefore give the first matching group for these
    // openings.
    struct FAN_P08_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_REACH_THE_KAGDARTH_FIELDS = "T02_REACH_THE_KAGDARTH_FIELDS";
        static constexpr int T02_REACH_THE_KAGDARTH_FIELDS_SEQ = 2;
        // The same words come back at T05, with T04 as the step between. The two codes differ in
        // one character, 3 or 5, so a comparison must include the prefix.
        static constexpr std::string_view T03_ENTER_THE_MINES = "T03_ENTER_THE_MINES";
        static constexpr int T03_ENTER_THE_MINES_SEQ = 3;
        static constexpr std::string_view T04_GO_TO_THE_CAMP = "T04_GO_TO_THE_CAMP";
        static constexpr int T04_GO_TO_THE_CAMP_SEQ = 4;
        static constexpr std::string_view T05_ENTER_THE_MINES = "T05_ENTER_THE_MINES";
        static constexpr int T05_ENTER_THE_MINES_SEQ = 5;
        // FIND_GIGAN is used at T06 and T11, and T08 has SEARCH_FOR_GIGAN. Matching on part of the
        // text, such as the name at the end, hits all three. Use equality on the complete code.
        static constexpr std::string_view T06_FIND_GIGAN = "T06_FIND_GIGAN";
        static constexpr int T06_FIND_GIGAN_SEQ = 6;
        static constexpr std::string_view T07_UNLOCK_THE_DOOR = "T07_UNLOCK_THE_DOOR";
        static constexpr int T07_UNLOCK_THE_DOOR_SEQ = 7;
        static constexpr std::string_view T08_SEARCH_FOR_GIGAN = "T08_SEARCH_FOR_GIGAN";
        static constexpr int T08_SEARCH_FOR_GIGAN_SEQ = 8;
        static constexpr std::string_view T09_DEFEAT_BALOR = "T09_DEFEAT_BALOR";
        static constexpr int T09_DEFEAT_BALOR_SEQ = 9;
        static constexpr std::string_view T10_ENTER_THE_FORGE = "T10_ENTER_THE_FORGE";
        static constexpr int T10_ENTER_THE_FORGE_SEQ = 10;
        static constexpr std::string_view T11_FIND_GIGAN = "T11_FIND_GIGAN";
        static constexpr int T11_FIND_GIGAN_SEQ = 11;
        static constexpr std::string_view T12_DESTROY_THE_SOURCES_OF_POWER = "T12_DESTROY_THE_SOURCES_OF_POWER";
        static constexpr int T12_DESTROY_THE_SOURCES_OF_POWER_SEQ = 12;
        static constexpr std::string_view T13_KILL_THE_MONSTER = "T13_KILL_THE_MONSTER";
        static constexpr int T13_KILL_THE_MONSTER_SEQ = 13;
        static constexpr std::string_view T14_RETURN_TO_THE_UNDERWORLD = "T14_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T14_RETURN_TO_THE_UNDERWORLD_SEQ = 14;
        static constexpr std::string_view T15_REPORT_TO_DEATH = "T15_REPORT_TO_DEATH";
        static constexpr int T15_REPORT_TO_DEATH_SEQ = 15;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 16> All = {
            T00_VISIT_SIGMANDURAS,
            T01_RETURN_TO_THE_REAL_WORLD,
            T02_REACH_THE_KAGDARTH_FIELDS,
            T03_ENTER_THE_MINES,
            T04_GO_TO_THE_CAMP,
            T05_ENTER_THE_MINES,
            T06_FIND_GIGAN,
            T07_UNLOCK_THE_DOOR,
            T08_SEARCH_FOR_GIGAN,
            T09_DEFEAT_BALOR,
            T10_ENTER_THE_FORGE,
            T11_FIND_GIGAN,
            T12_DESTROY_THE_SOURCES_OF_POWER,
            T13_KILL_THE_MONSTER,
            T14_RETURN_TO_THE_UNDERWORLD,
            T15_REPORT_TO_DEATH,
        };
    };

    // Task codes of quest FAN_F09, a group of three at positions 0 to 2. SAM_F02 and PIR_F03 have
    // the same three strings in the same order. For these quests the task code says how far the
    // quest has come and nothing about which one it is, so the quest id must travel with it.
    struct FAN_F09_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_FIGHT = "T01_FIGHT";
        static constexpr int T01_FIGHT_SEQ = 1;
        static constexpr std::string_view T02_FINISH = "T02_FINISH";
        static constexpr int T02_FINISH_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_FIGHT, T02_FINISH};
    };

    // Task codes of quest FAN_A10, three entries. This group, FAN_A11, PIR_A04 and MOD_A05 have
    // the same first and last code and differ in T01 alone. Common handling can rely on T00 and
    // T02 for these four, while the middle step has to be told apart by its own code.
    struct FAN_A10_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_DEFEAT_ALL_THE_DARK_FORCES = "T01_DEFEAT_ALL_THE_DARK_FORCES";
        static constexpr int T01_DEFEAT_ALL_THE_DARK_FORCES_SEQ = 1;
        // The real world step stands last here at T02, while in groups such as FAN_P05 it is the
        // second step at T01. The words are alike but the strings are not, and neither tells by
        // itself whether the quest is starting or ending.
        static constexpr std::string_view T02_RETURN_TO_THE_REAL_WORLD = "T02_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T02_RETURN_TO_THE_REAL_WORLD_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_DEFEAT_ALL_THE_DARK_FORCES,
                                                                T02_RETURN_TO_THE_REAL_WORLD};
    };

    // Task codes of quest FAN_A11, three entries at positions 0 to 2. T00 and T02 equal those of
    // FAN_A10, the quest just before it in sequence, so a saved T02 read with the quest id off by
    // one would still look valid and give the wrong quest.
    struct FAN_A11_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_FIND_THE_ARTIFACTS_PIECES = "T01_FIND_THE_ARTIFACTS_PIECES";
        static constexpr int T01_FIND_THE_ARTIFACTS_PIECES_SEQ = 1;
        static constexpr std::string_view T02_RETURN_TO_THE_REAL_WORLD = "T02_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T02_RETURN_TO_THE_REAL_WORLD_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_FIND_THE_ARTIFACTS_PIECES,
                                                                T02_RETURN_TO_THE_REAL_WORLD};
    };

    // Task codes of quest SAM_P01, 22 entries at positions 0 to 21. This is quest number 12 at
    // position 11 of the quest list, so one of its tasks is reached as AllTasks[11].taskCodes[task
    // number]. For T12 that is AllTasks[11].taskCodes[12], the code T12_DEFEAT_MASTER_KORESADA.
    struct SAM_P01_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_ACCESS_THE_SAMURAI_ERA = "T01_ACCESS_THE_SAMURAI_ERA";
        static constexpr int T01_ACCESS_THE_SAMURAI_ERA_SEQ = 1;
        // ZAUTO_ON_START stands at position 2 here, while in the groups before this one it stands
        // at T00. Several quests have it later than the first place, so position 0 must not be
        // taken as a test for this kind of step, nor this text as a test for the first task.
        static constexpr std::string_view T02_ZAUTO_ON_START = "T02_ZAUTO_ON_START";
        static constexpr int T02_ZAUTO_ON_START_SEQ = 2;
        static constexpr std::string_view T03_SPEAK_TO_NOMURA = "T03_SPEAK_TO_NOMURA";
        static constexpr int T03_SPEAK_TO_NOMURA_SEQ = 3;
        static constexpr std::string_view T04_GO_TO_KURITORI = "T04_GO_TO_KURITORI";
        static constexpr int T04_GO_TO_KURITORI_SEQ = 4;
        static constexpr std::string_view T05_ASK_ABOUT_YASURI = "T05_ASK_ABOUT_YASURI";
        static constexpr int T05_ASK_ABOUT_YASURI_SEQ = 5;
        // The description at T06 comes back at T14 and T15. A search of All from the front by
        // description would return index 6 for all three, which would send a hero at T15 back by
        // nine steps.
        static constexpr std::string_view T06_FIND_YASURI = "T06_FIND_YASURI";
        static constexpr int T06_FIND_YASURI_SEQ = 6;
        static constexpr std::string_view T07_ENTER_THE_CAVE = "T07_ENTER_THE_CAVE";
        static constexpr int T07_ENTER_THE_CAVE_SEQ = 7;
        // T08, T09 and T11 have equal words, with T10 between them. Counting how often a
        // description has been seen does not give the position: the third time these words appear
        // is at index 11, not at index 10.
        static constexpr std::string_view T08_PASS_THROUGH_THE_CAVE = "T08_PASS_THROUGH_THE_CAVE";
        static constexpr int T08_PASS_THROUGH_THE_CAVE_SEQ = 8;
        static constexpr std::string_view T09_PASS_THROUGH_THE_CAVE = "T09_PASS_THROUGH_THE_CAVE";
        static constexpr int T09_PASS_THROUGH_THE_CAVE_SEQ = 9;
        static constexpr std::string_view T10_DEFEAT_THE_ENEMIES = "T10_DEFEAT_THE_ENEMIES";
        static constexpr int T10_DEFEAT_THE_ENEMIES_SEQ = 10;
        static constexpr std::string_view T11_PASS_THROUGH_THE_CAVE = "T11_PASS_THROUGH_THE_CAVE";
        static constexpr int T11_PASS_THROUGH_THE_CAVE_SEQ = 11;
        static constexpr std::string_view T12_DEFEAT_MASTER_KORESADA = "T12_DEFEAT_MASTER_KORESADA";
        static constexpr int T12_DEFEAT_MASTER_KORESADA_SEQ = 12;
        static constexpr std::string_view T13_EXIT_THE_CAVE = "T13_EXIT_THE_CAVE";
        static constexpr int T13_EXIT_THE_CAVE_SEQ = 13;
        static constexpr std::string_view T14_FIND_YASURI = "T14_FIND_YASURI";
        static constexpr int T14_FIND_YASURI_SEQ = 14;
        static constexpr std::string_view T15_FIND_YASURI = "T15_FIND_YASURI";
        static constexpr int T15_FIND_YASURI_SEQ = 15;
        // Used again at T19. Between the two are T17 and T18, so the pair does not mark one long
        // step that is still running. Each has its own number, and finishing T16 leads to T17.
        static constexpr std::string_view T16_FOLLOW_YASURI = "T16_FOLLOW_YASURI";
        static constexpr int T16_FOLLOW_YASURI_SEQ = 16;
        static constexpr std::string_view T17_DEFEAT_THE_WITCH = "T17_DEFEAT_THE_WITCH";
        static constexpr int T17_DEFEAT_THE_WITCH_SEQ = 17;
        static constexpr std::string_view T18_EXIT_THE_TEMPLE = "T18_EXIT_THE_TEMPLE";
        static constexpr int T18_EXIT_THE_TEMPLE_SEQ = 18;
        static constexpr std::string_view T19_FOLLOW_YASURI = "T19_FOLLOW_YASURI";
        static constexpr int T19_FOLLOW_YASURI_SEQ = 19;
        static constexpr std::string_view T20_RETURN_TO_THE_UNDERWORLD = "T20_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T20_RETURN_TO_THE_UNDERWORLD_SEQ = 20;
        static constexpr std::string_view T21_TALK_TO_SIGMANDURAS = "T21_TALK_TO_SIGMANDURAS";
        static constexpr int T21_TALK_TO_SIGMANDURAS_SEQ = 21;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 22> All = {
            T00_VISIT_SIGMANDURAS,
            T01_ACCESS_THE_SAMURAI_ERA,
            T02_ZAUTO_ON_START,
            T03_SPEAK_TO_NOMURA,
            T04_GO_TO_KURITORI,
            T05_ASK_ABOUT_YASURI,
            T06_FIND_YASURI,
            T07_ENTER_THE_CAVE,
            T08_PASS_THROUGH_THE_CAVE,
            T09_PASS_THROUGH_THE_CAVE,
            T10_DEFEAT_THE_ENEMIES,
            T11_PASS_THROUGH_THE_CAVE,
            T12_DEFEAT_MASTER_KORESADA,
            T13_EXIT_THE_CAVE,
            T14_FIND_YASURI,
            T15_FIND_YASURI,
            T16_FOLLOW_YASURI,
            T17_DEFEAT_THE_WITCH,
            T18_EXIT_THE_TEMPLE,
            T19_FOLLOW_YASURI,
            T20_RETURN_TO_THE_UNDERWORLD,
            T21_TALK_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest SAM_F02, the same three strings as FAN_F09. The constants are separate
    // objects with equal text, so comparing them by content gives true. Take the group that
    // belongs to the quest at hand even so, as an edit to one group does not reach the others.
    struct SAM_F02_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_FIGHT = "T01_FIGHT";
        static constexpr int T01_FIGHT_SEQ = 1;
        static constexpr std::string_view T02_FINISH = "T02_FINISH";
        static constexpr int T02_FINISH_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_FIGHT, T02_FINISH};
    };

    // Task codes of quest PIR_P01, 20 entries at positions 0 to 19. The first step,
    // T00_VISIT_SIGMANDURAS, equals that of SAM_P01, and the second one is where the groups part.
    // To tell quests apart from saved data, read the quest id and do not infer it from the first
    // code.
    struct PIR_P01_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_PIRATES_ERA = "T01_ENTER_THE_PIRATES_ERA";
        static constexpr int T01_ENTER_THE_PIRATES_ERA_SEQ = 1;
        static constexpr std::string_view T02_EXPLORE_THE_AREA = "T02_EXPLORE_THE_AREA";
        static constexpr int T02_EXPLORE_THE_AREA_SEQ = 2;
        static constexpr std::string_view T03_TALK_TO_THE_WOMAN = "T03_TALK_TO_THE_WOMAN";
        static constexpr int T03_TALK_TO_THE_WOMAN_SEQ = 3;
        // The same words return at T12, and PIR_P02 has them at T01. Full codes keep the three
        // apart inside the program: T04, T12 and T01. Text shown to the player could be equal for
        // all of them without any effect on the order of tasks.
        static constexpr std::string_view T04_GET_ON_A_BOAT = "T04_GET_ON_A_BOAT";
        static constexpr int T04_GET_ON_A_BOAT_SEQ = 4;
        static constexpr std::string_view T05_GO_TO_THE_SKULL_ISLAND = "T05_GO_TO_THE_SKULL_ISLAND";
        static constexpr int T05_GO_TO_THE_SKULL_ISLAND_SEQ = 5;
        static constexpr std::string_view T06_ENTER_THE_CAVES = "T06_ENTER_THE_CAVES";
        static constexpr int T06_ENTER_THE_CAVES_SEQ = 6;
        static constexpr std::string_view T07_FIND_THE_TREASURE = "T07_FIND_THE_TREASURE";
        static constexpr int T07_FIND_THE_TREASURE_SEQ = 7;
        static constexpr std::string_view T08_KILL_THE_UNDEAD_WIZARD = "T08_KILL_THE_UNDEAD_WIZARD";
        static constexpr int T08_KILL_THE_UNDEAD_WIZARD_SEQ = 8;
        static constexpr std::string_view T09_PICK_UP_THE_TREASURE_MAPS = "T09_PICK_UP_THE_TREASURE_MAPS";
        static constexpr int T09_PICK_UP_THE_TREASURE_MAPS_SEQ = 9;
        static constexpr std::string_view T10_RETURN_TO_LILAH = "T10_RETURN_TO_LILAH";
        static constexpr int T10_RETURN_TO_LILAH_SEQ = 10;
        static constexpr std::string_view T11_TALK_TO_LILAH = "T11_TALK_TO_LILAH";
        static constexpr int T11_TALK_TO_LILAH_SEQ = 11;
        static constexpr std::string_view T12_GET_ON_A_BOAT = "T12_GET_ON_A_BOAT";
        static constexpr int T12_GET_ON_A_BOAT_SEQ = 12;
        static constexpr std::string_view T13_FIND_THE_GOVERNOR = "T13_FIND_THE_GOVERNOR";
        static constexpr int T13_FIND_THE_GOVERNOR_SEQ = 13;
        // PIR_P02 uses these words twice, at T02 and T03. The prefix alone makes the three codes
        // distinct, which is enough here even without the quest id, but other codes such as
        // T00_VISIT_SIGMANDURAS are equal in full, so the pair of quest id and code stays the
        // reliable key.
        static constexpr std::string_view T14_TALK_TO_THE_GOVERNOR = "T14_TALK_TO_THE_GOVERNOR";
        static constexpr int T14_TALK_TO_THE_GOVERNOR_SEQ = 14;
        static constexpr std::string_view T15_GO_TO_THE_ISLAND_OF_SILVER = "T15_GO_TO_THE_ISLAND_OF_SILVER";
        static constexpr int T15_GO_TO_THE_ISLAND_OF_SILVER_SEQ = 15;
        static constexpr std::string_view T16_FIND_SILVERTONGUE = "T16_FIND_SILVERTONGUE";
        static constexpr int T16_FIND_SILVERTONGUE_SEQ = 16;
        static constexpr std::string_view T17_DEFEAT_SILVERTONGUE = "T17_DEFEAT_SILVERTONGUE";
        static constexpr int T17_DEFEAT_SILVERTONGUE_SEQ = 17;
        static constexpr std::string_view T18_RETURN_TO_THE_UNDERWORLD = "T18_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T18_RETURN_TO_THE_UNDERWORLD_SEQ = 18;
        static constexpr std::string_view T19_REPORT_TO_SIGMANDURAS = "T19_REPORT_TO_SIGMANDURAS";
        static constexpr int T19_REPORT_TO_SIGMANDURAS_SEQ = 19;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 20> All = {
            T00_VISIT_SIGMANDURAS,
            T01_ENTER_THE_PIRATES_ERA,
            T02_EXPLORE_THE_AREA,
            T03_TALK_TO_THE_WOMAN,
            T04_GET_ON_A_BOAT,
            T05_GO_TO_THE_SKULL_ISLAND,
            T06_ENTER_THE_CAVES,
            T07_FIND_THE_TREASURE,
            T08_KILL_THE_UNDEAD_WIZARD,
            T09_PICK_UP_THE_TREASURE_MAPS,
            T10_RETURN_TO_LILAH,
            T11_TALK_TO_LILAH,
            T12_GET_ON_A_BOAT,
            T13_FIND_THE_GOVERNOR,
            T14_TALK_TO_THE_GOVERNOR,
            T15_GO_TO_THE_ISLAND_OF_SILVER,
            T16_FIND_SILVERTONGUE,
            T17_DEFEAT_SILVERTONGUE,
            T18_RETURN_TO_THE_UNDERWORLD,
            T19_REPORT_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest PIR_P02, 17 entries at positions 0 to 16. It starts with a code that no
    // other group has, T00_RETURN_TO_CORRODA, where PIR_P01 starts with a shared one. The first
    // step of a quest follows no common pattern, so take it from entry 0 of the group.
    struct PIR_P02_Tasks {
        static constexpr std::string_view T00_RETURN_TO_CORRODA = "T00_RETURN_TO_CORRODA";
        static constexpr int T00_RETURN_TO_CORRODA_SEQ = 0;
        static constexpr std::string_view T01_GET_ON_A_BOAT = "T01_GET_ON_A_BOAT";
        static constexpr int T01_GET_ON_A_BOAT_SEQ = 1;
        static constexpr std::string_view T02_TALK_TO_THE_GOVERNOR = "T02_TALK_TO_THE_GOVERNOR";
        static constexpr int T02_TALK_TO_THE_GOVERNOR_SEQ = 2;
        static constexpr std::string_view T03_TALK_TO_THE_GOVERNOR = "T03_TALK_TO_THE_GOVERNOR";
        static constexpr int T03_TALK_TO_THE_GOVERNOR_SEQ = 3;
        static constexpr std::string_view T04_JOIN_THE_CREW = "T04_JOIN_THE_CREW";
        static constexpr int T04_JOIN_THE_CREW_SEQ = 4;
        static constexpr std::string_view T05_ENTER_THE_FORT = "T05_ENTER_THE_FORT";
        static constexpr int T05_ENTER_THE_FORT_SEQ = 5;
        static constexpr std::string_view T06_FIND_BLACKBEARD = "T06_FIND_BLACKBEARD";
        static constexpr int T06_FIND_BLACKBEARD_SEQ = 6;
        static constexpr std::string_view T07_KILL_THE_DEMON = "T07_KILL_THE_DEMON";
        static constexpr int T07_KILL_THE_DEMON_SEQ = 7;
        static constexpr std::string_view T08_TAKE_BLACKBEARDS_SOUL = "T08_TAKE_BLACKBEARDS_SOUL";
        static constexpr int T08_TAKE_BLACKBEARDS_SOUL_SEQ = 8;
        // RETURN_TO_THE_UNDERWORLD appears five times in this group, at T09, T10, T11, T14 and
        // T15. Three tasks in a row have the same words, then two others follow, then two more
        // with these words. Seeing this description done once does not mean the return is over:
        // after T09 there are still seven tasks to go.
        static constexpr std::string_view T09_RETURN_TO_THE_UNDERWORLD = "T09_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T09_RETURN_TO_THE_UNDERWORLD_SEQ = 9;
        static constexpr std::string_view T10_RETURN_TO_THE_UNDERWORLD = "T10_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T10_RETURN_TO_THE_UNDERWORLD_SEQ = 10;
        static constexpr std::string_view T11_RETURN_TO_THE_UNDERWORLD = "T11_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T11_RETURN_TO_THE_UNDERWORLD_SEQ = 11;
        static constexpr std::string_view T12_FIND_A_WAY_OUT = "T12_FIND_A_WAY_OUT";
        static constexpr int T12_FIND_A_WAY_OUT_SEQ = 12;
        static constexpr std::string_view T13_KILL_AZURA = "T13_KILL_AZURA";
        static constexpr int T13_KILL_AZURA_SEQ = 13;
        // Fourth of the five steps with this description. The numbers go on from 13 to 14 after
        // the two steps in between. Code that stores progress by description would fall back to
        // T09 from here, while the full code or its number gives the right place.
        static constexpr std::string_view T14_RETURN_TO_THE_UNDERWORLD = "T14_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T14_RETURN_TO_THE_UNDERWORLD_SEQ = 14;
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;
        // End of the group at index 16. PIR_P01 closes with the same words as
        // T19_REPORT_TO_SIGMANDURAS. Testing for either closing step by its number needs the quest
        // as well, since 16 is a middle step in PIR_P01.
        static constexpr std::string_view T16_REPORT_TO_SIGMANDURAS = "T16_REPORT_TO_SIGMANDURAS";
        static constexpr int T16_REPORT_TO_SIGMANDURAS_SEQ = 16;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 17> All = {
            T00_RETURN_TO_CORRODA,
            T01_GET_ON_A_BOAT,
            T02_TALK_TO_THE_GOVERNOR,
            T03_TALK_TO_THE_GOVERNOR,
            T04_JOIN_THE_CREW,
            T05_ENTER_THE_FORT,
            T06_FIND_BLACKBEARD,
            T07_KILL_THE_DEMON,
            T08_TAKE_BLACKBEARDS_SOUL,
            T09_RETURN_TO_THE_UNDERWORLD,
            T10_RETURN_TO_THE_UNDERWORLD,
            T11_RETURN_TO_THE_UNDERWORLD,
            T12_FIND_A_WAY_OUT,
            T13_KILL_AZURA,
            T14_RETURN_TO_THE_UNDERWORLD,
            T15_RETURN_TO_THE_UNDERWORLD,
            T16_REPORT_TO_SIGMANDURAS,
        };
    };

    // Task codes of quest PIR_F03, the third group with the strings T00_START, T01_FIGHT and
    // T02_FINISH. If one of these texts is changed here, code that compares with the constants of
    // FAN_F09 or SAM_F02 stops matching this quest, so keep the three groups equal.
    struct PIR_F03_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_FIGHT = "T01_FIGHT";
        static constexpr int T01_FIGHT_SEQ = 1;
        static constexpr std::string_view T02_FINISH = "T02_FINISH";
        static constexpr int T02_FINISH_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_FIGHT, T02_FINISH};
    };

    // Task codes of quest PIR_A04, three entries at positions 0 to 2. Its middle text is
    // DEFEAT_THE_FORCES_OF_EVIL, where FAN_A10 has DEFEAT_ALL_THE_DARK_FORCES. The goals read much
    // alike, but the strings are unrelated and one cannot stand in for the other.
    struct PIR_A04_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        static constexpr std::string_view T01_DEFEAT_THE_FORCES_OF_EVIL = "T01_DEFEAT_THE_FORCES_OF_EVIL";
        static constexpr int T01_DEFEAT_THE_FORCES_OF_EVIL_SEQ = 1;
        static constexpr std::string_view T02_RETURN_TO_THE_REAL_WORLD = "T02_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T02_RETURN_TO_THE_REAL_WORLD_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_DEFEAT_THE_FORCES_OF_EVIL,
                                                                T02_RETURN_TO_THE_REAL_WORLD};
    };

    // Task codes of quest WES_P01, 19 entries at positions 0 to 18. All is set out in four columns
    // and filled row by row, so the second row starts at index 4 with T04_VISIT_THE_SALOON. When
    // adding a code, follow the digits and not the columns to find its place.
    struct WES_P01_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_FAR_WEST_ERA = "T01_ENTER_THE_FAR_WEST_ERA";
        static constexpr int T01_ENTER_THE_FAR_WEST_ERA_SEQ = 1;
        // Shared words with T05 in the same group, and the full string also equals the T02 code of
        // PIR_P01 and of DAR_P01. This is a case where number and text both agree between quests,
        // so nothing but the quest id separates them.
        static constexpr std::string_view T02_EXPLORE_THE_AREA = "T02_EXPLORE_THE_AREA";
        static constexpr int T02_EXPLORE_THE_AREA_SEQ = 2;
        static constexpr std::string_view T03_TALK_TO_THE_TOWN_PEOPLE = "T03_TALK_TO_THE_TOWN_PEOPLE";
        static constexpr int T03_TALK_TO_THE_TOWN_PEOPLE_SEQ = 3;
        static constexpr std::string_view T04_VISIT_THE_SALOON = "T04_VISIT_THE_SALOON";
        static constexpr int T04_VISIT_THE_SALOON_SEQ = 4;
        static constexpr std::string_view T05_EXPLORE_THE_AREA = "T05_EXPLORE_THE_AREA";
        static constexpr int T05_EXPLORE_THE_AREA_SEQ = 5;
        static constexpr std::string_view T06_VISIT_THE_FORT = "T06_VISIT_THE_FORT";
        static constexpr int T06_VISIT_THE_FORT_SEQ = 6;
        static constexpr std::string_view T07_TALK_TO_THE_CAPTAIN = "T07_TALK_TO_THE_CAPTAIN";
        static constexpr int T07_TALK_TO_THE_CAPTAIN_SEQ = 7;
        static constexpr std::string_view T08_EXIT_THE_FORT = "T08_EXIT_THE_FORT";
        static constexpr int T08_EXIT_THE_FORT_SEQ = 8;
        static constexpr std::string_view T09_GO_TO_THE_BANDITS_OUTPOST = "T09_GO_TO_THE_BANDITS_OUTPOST";
        static constexpr int T09_GO_TO_THE_BANDITS_OUTPOST_SEQ = 9;
        static constexpr std::string_view T10_DEFEAT_THE_BANDITS = "T10_DEFEAT_THE_BANDITS";
        static constexpr int T10_DEFEAT_THE_BANDITS_SEQ = 10;
        static constexpr std::string_view T11_RETURN_TO_CASEY = "T11_RETURN_TO_CASEY";
        static constexpr int T11_RETURN_TO_CASEY_SEQ = 11;
        static constexpr std::string_view T12_FOLLOW_CASEY = "T12_FOLLOW_CASEY";
        static constexpr int T12_FOLLOW_CASEY_SEQ = 12;
        static constexpr std::string_view T13_ENTER_THE_NATIVES_CAMP = "T13_ENTER_THE_NATIVES_CAMP";
        static constexpr int T13_ENTER_THE_NATIVES_CAMP_SEQ = 13;
        static constexpr std::string_view T14_FIND_SHIRIKI = "T14_FIND_SHIRIKI";
        static constexpr int T14_FIND_SHIRIKI_SEQ = 14;
        // The return is listed here and again at T17, with T16 as the step in between. A check
        // that ends the quest at the first return would leave out T16 and everything after it. The
        // quest ends at the last entry of All, index 18.
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;
        static constexpr std::string_view T16_DEFEAT_THE_ARMY = "T16_DEFEAT_THE_ARMY";
        static constexpr int T16_DEFEAT_THE_ARMY_SEQ = 16;
        static constexpr std::string_view T17_RETURN_TO_THE_UNDERWORLD = "T17_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T17_RETURN_TO_THE_UNDERWORLD_SEQ = 17;
        static constexpr std::string_view T18_MEET_SIGMANDURAS = "T18_MEET_SIGMANDURAS";
        static constexpr int T18_MEET_SIGMANDURAS_SEQ = 18;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 19> All = {
            T00_VISIT_SIGMANDURAS, T01_ENTER_THE_FAR_WEST_ERA,    T02_EXPLORE_THE_AREA,   T03_TALK_TO_THE_TOWN_PEOPLE,
            T04_VISIT_THE_SALOON,  T05_EXPLORE_THE_AREA,          T06_VISIT_THE_FORT,     T07_TALK_TO_THE_CAPTAIN,
            T08_EXIT_THE_FORT,     T09_GO_TO_THE_BANDITS_OUTPOST, T10_DEFEAT_THE_BANDITS, T11_RETURN_TO_CASEY,
            T12_FOLLOW_CASEY,      T13_ENTER_THE_NATIVES_CAMP,    T14_FIND_SHIRIKI,       T15_RETURN_TO_THE_UNDERWORLD,
            T16_DEFEAT_THE_ARMY,   T17_RETURN_TO_THE_UNDERWORLD,  T18_MEET_SIGMANDURAS,
        };
    };

    // Task codes of quest WES_P02, 17 entries at positions 0 to 16. It follows WES_P01 in the
    // sequence as number 19, at position 18 of the quest list. Its T01 says RETURN_TO where that
    // of WES_P01 says ENTER, so the two second steps have different codes in spite of naming the
    // same era.
    struct WES_P02_Tasks {
        static constexpr std::string_view T00_VISIT_SIGMANDURAS = "T00_VISIT_SIGMANDURAS";
        static constexpr int T00_VISIT_SIGMANDURAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_FAR_WEST_ERA = "T01_RETURN_TO_THE_FAR_WEST_ERA";
        static constexpr int T01_RETURN_TO_THE_FAR_WEST_ERA_SEQ = 1;
        // WES_P01 has the same words one position later, as T03_TALK_TO_THE_TOWN_PEOPLE. The
        // position belongs to the code, so a constant from one quest must not be used for the
        // other even if the wording agrees: the comparison would be false.
        static constexpr std::string_view T02_TALK_TO_THE_TOWN_PEOPLE = "T02_TALK_TO_THE_TOWN_PEOPLE";
        static constexpr int T02_TALK_TO_THE_TOWN_PEOPLE_SEQ = 2;
        static constexpr std::string_view T03_VISIT_THE_JAIL = "T03_VISIT_THE_JAIL";
        static constexpr int T03_VISIT_THE_JAIL_SEQ = 3;
        static constexpr std::string_view T04_GO_TO_THE_MINE = "T04_GO_TO_THE_MINE";
        static constexpr int T04_GO_TO_THE_MINE_SEQ = 4;
        static constexpr std::string_view T05_FIND_THE_ENTRANCE = "T05_FIND_THE_ENTRANCE";
        static constexpr int T05_FIND_THE_ENTRANCE_SEQ = 5;
        static constexpr std::string_view T06_FIND_SAM_BASS = "T06_FIND_SAM_BASS";
        static constexpr int T06_FIND_SAM_BASS_SEQ = 6;
        static constexpr std::string_view T07_DEFEAT_SAM_BASS = "T07_DEFEAT_SAM_BASS";
        static constexpr int T07_DEFEAT_SAM_BASS_SEQ = 7;
        static constexpr std::string_view T08_EXIT_THE_MINE = "T08_EXIT_THE_MINE";
        static constexpr int T08_EXIT_THE_MINE_SEQ = 8;
        static constexpr std::string_view T09_RETURN_TO_THE_SHERIFF = "T09_RETURN_TO_THE_SHERIFF";
        static constexpr int T09_RETURN_TO_THE_SHERIFF_SEQ = 9;
        static constexpr std::string_view T10_TALK_TO_PHINEAS = "T10_TALK_TO_PHINEAS";
        static constexpr int T10_TALK_TO_PHINEAS_SEQ = 10;
        static constexpr std::string_view T11_FIND_CASEY = "T11_FIND_CASEY";
        static constexpr int T11_FIND_CASEY_SEQ = 11;
        static constexpr std::string_view T12_DEFEAT_CASEY = "T12_DEFEAT_CASEY";
        static constexpr int T12_DEFEAT_CASEY_SEQ = 12;
        static constexpr std::string_view T13_RETURN_TO_PHINEAS = "T13_RETURN_TO_PHINEAS";
        static constexpr int T13_RETURN_TO_PHINEAS_SEQ = 13;
        static constexpr std::string_view T14_RETURN_TO_THE_UNDERWORLD = "T14_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T14_RETURN_TO_THE_UNDERWORLD_SEQ = 14;
        // Next to last step, although WES_P01 ends with the same words at T18. After this one T16
        // still follows. Whether a step closes the quest depends on the group's size, here 17, and
        // not on its wording.
        static constexpr std::string_view T15_MEET_SIGMANDURAS = "T15_MEET_SIGMANDURAS";
        static constexpr int T15_MEET_SIGMANDURAS_SEQ = 15;
        static constexpr std::string_view T16_VISIT_DEATH = "T16_VISIT_DEATH";
        static constexpr int T16_VISIT_DEATH_SEQ = 16;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 17> All = {
            T00_VISIT_SIGMANDURAS,
            T01_RETURN_TO_THE_FAR_WEST_ERA,
            T02_TALK_TO_THE_TOWN_PEOPLE,
            T03_VISIT_THE_JAIL,
            T04_GO_TO_THE_MINE,
            T05_FIND_THE_ENTRANCE,
            T06_FIND_SAM_BASS,
            T07_DEFEAT_SAM_BASS,
            T08_EXIT_THE_MINE,
            T09_RETURN_TO_THE_SHERIFF,
            T10_TALK_TO_PHINEAS,
            T11_FIND_CASEY,
            T12_DEFEAT_CASEY,
            T13_RETURN_TO_PHINEAS,
            T14_RETURN_TO_THE_UNDERWORLD,
            T15_MEET_SIGMANDURAS,
            T16_VISIT_DEATH,
        };
    };

    // Task codes of quest MOD_P01, five entries at positions 0 to 4. It is the first group since
    // FAN_P03 that opens with T00_ZAUTO_ON_START. All lists T03 at the end of its second row, so
    // the order by rows still gives index 3 for it.
    struct MOD_P01_Tasks {
        static constexpr std::string_view T00_ZAUTO_ON_START = "T00_ZAUTO_ON_START";
        static constexpr int T00_ZAUTO_ON_START_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_PORTAL = "T01_ENTER_THE_PORTAL";
        static constexpr int T01_ENTER_THE_PORTAL_SEQ = 1;
        static constexpr std::string_view T02_FIND_THE_SECRET_PASSAGE = "T02_FIND_THE_SECRET_PASSAGE";
        static constexpr int T02_FIND_THE_SECRET_PASSAGE_SEQ = 2;
        // Second ZAUTO_ON_START step of this group, next to the one at T00. The prefix is needed
        // to tell them apart, and a search for a code that contains ZAUTO_ON_START would stop at
        // index 0 and not get here.
        static constexpr std::string_view T03_ZAUTO_ON_START = "T03_ZAUTO_ON_START";
        static constexpr int T03_ZAUTO_ON_START_SEQ = 3;
        static constexpr std::string_view T04_ENTER_THE_MODERN_ERA = "T04_ENTER_THE_MODERN_ERA";
        static constexpr int T04_ENTER_THE_MODERN_ERA_SEQ = 4;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 5> All = {T00_ZAUTO_ON_START, T01_ENTER_THE_PORTAL,
                                                                T02_FIND_THE_SECRET_PASSAGE, T03_ZAUTO_ON_START,
                                                                T04_ENTER_THE_MODERN_ERA};
    };

    // Task codes of quest MOD_P02, 14 entries at positions 0 to 13. Its opening text,
    // EXPLORE_THE_AREA, is used as a later step in other groups, for example T02 in PIR_P01. The
    // T00 prefix makes it the first step here; the words do not.
    struct MOD_P02_Tasks {
        static constexpr std::string_view T00_EXPLORE_THE_AREA = "T00_EXPLORE_THE_AREA";
        static constexpr int T00_EXPLORE_THE_AREA_SEQ = 0;
        // One description covers T01, T02, T07, T09 and T10. The gaps between them are uneven, so
        // the next step with these words cannot be worked out from the last one. Go forward
        // through All by index, from T02 to T03 and not on to T07.
        static constexpr std::string_view T01_FIND_RIZA_GLADE = "T01_FIND_RIZA_GLADE";
        static constexpr int T01_FIND_RIZA_GLADE_SEQ = 1;
        static constexpr std::string_view T02_FIND_RIZA_GLADE = "T02_FIND_RIZA_GLADE";
        static constexpr int T02_FIND_RIZA_GLADE_SEQ = 2;
        static constexpr std::string_view T03_ENTER_THE_VEHICLE = "T03_ENTER_THE_VEHICLE";
        static constexpr int T03_ENTER_THE_VEHICLE_SEQ = 3;
        static constexpr std::string_view T04_FOLLOW_SIGMANDURAS = "T04_FOLLOW_SIGMANDURAS";
        static constexpr int T04_FOLLOW_SIGMANDURAS_SEQ = 4;
        static constexpr std::string_view T05_ENTER_THE_FACTORY = "T05_ENTER_THE_FACTORY";
        static constexpr int T05_ENTER_THE_FACTORY_SEQ = 5;
        // An automatic-start code in the middle of the quest, at index 6 of 14. The text is a
        // plain string: it has the same words as the enumerator QuestTaskTypes::ZAUTO_ON_START,
        // but nothing here ties the two together, so changing one does not change the other.
        static constexpr std::string_view T06_ZAUTO_ON_START = "T06_ZAUTO_ON_START";
        static constexpr int T06_ZAUTO_ON_START_SEQ = 6;
        static constexpr std::string_view T07_FIND_RIZA_GLADE = "T07_FIND_RIZA_GLADE";
        static constexpr int T07_FIND_RIZA_GLADE_SEQ = 7;
        static constexpr std::string_view T08_DEFEAT_THE_GANG_LEADER = "T08_DEFEAT_THE_GANG_LEADER";
        static constexpr int T08_DEFEAT_THE_GANG_LEADER_SEQ = 8;
        static constexpr std::string_view T09_FIND_RIZA_GLADE = "T09_FIND_RIZA_GLADE";
        static constexpr int T09_FIND_RIZA_GLADE_SEQ = 9;
        static constexpr std::string_view T10_FIND_RIZA_GLADE = "T10_FIND_RIZA_GLADE";
        static constexpr int T10_FIND_RIZA_GLADE_SEQ = 10;
        static constexpr std::string_view T11_DEFEAT_THE_CREATURES = "T11_DEFEAT_THE_CREATURES";
        static constexpr int T11_DEFEAT_THE_CREATURES_SEQ = 11;
        static constexpr std::string_view T12_TALK_TO_RIZA_GLADE = "T12_TALK_TO_RIZA_GLADE";
        static constexpr int T12_TALK_TO_RIZA_GLADE_SEQ = 12;
        static constexpr std::string_view T13_RETURN_TO_THE_UNDERWORLD = "T13_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T13_RETURN_TO_THE_UNDERWORLD_SEQ = 13;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 14> All = {
            T00_EXPLORE_THE_AREA,       T01_FIND_RIZA_GLADE,          T02_FIND_RIZA_GLADE, T03_ENTER_THE_VEHICLE,
            T04_FOLLOW_SIGMANDURAS,     T05_ENTER_THE_FACTORY,        T06_ZAUTO_ON_START,  T07_FIND_RIZA_GLADE,
            T08_DEFEAT_THE_GANG_LEADER, T09_FIND_RIZA_GLADE,          T10_FIND_RIZA_GLADE, T11_DEFEAT_THE_CREATURES,
            T12_TALK_TO_RIZA_GLADE,     T13_RETURN_TO_THE_UNDERWORLD,
        };
    };

    // Task codes of quest MOD_P03, 16 entries at positions 0 to 15. It starts with
    // T00_REPORT_TO_MEPHISTOPHELES and T01_RETURN_TO_THE_REAL_WORLD, as MOD_P04 does. The quests
    // differ from T02 on, so for these first two tasks the saved code does not tell which of the
    // quests is running.
    struct MOD_P03_Tasks {
        static constexpr std::string_view T00_REPORT_TO_MEPHISTOPHELES = "T00_REPORT_TO_MEPHISTOPHELES";
        static constexpr int T00_REPORT_TO_MEPHISTOPHELES_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        // T02, T03 and T04 are three steps in a row with equal words. Progress from one to the
        // next shows up in the number and the prefix only. A test that reports a change when the
        // description changes would stay silent until T05.
        static constexpr std::string_view T02_FIND_JACOB_LOWE = "T02_FIND_JACOB_LOWE";
        static constexpr int T02_FIND_JACOB_LOWE_SEQ = 2;
        static constexpr std::string_view T03_FIND_JACOB_LOWE = "T03_FIND_JACOB_LOWE";
        static constexpr int T03_FIND_JACOB_LOWE_SEQ = 3;
        static constexpr std::string_view T04_FIND_JACOB_LOWE = "T04_FIND_JACOB_LOWE";
        static constexpr int T04_FIND_JACOB_LOWE_SEQ = 4;
        static constexpr std::string_view T05_EXIT_THE_OFFICE = "T05_EXIT_THE_OFFICE";
        static constexpr int T05_EXIT_THE_OFFICE_SEQ = 5;
        static constexpr std::string_view T06_ENTER_THE_VEHICLE = "T06_ENTER_THE_VEHICLE";
        static constexpr int T06_ENTER_THE_VEHICLE_SEQ = 6;
        static constexpr std::string_view T07_ESCAPE_FROM_SIGMANDURAS = "T07_ESCAPE_FROM_SIGMANDURAS";
        static constexpr int T07_ESCAPE_FROM_SIGMANDURAS_SEQ = 7;
        static constexpr std::string_view T08_ENTER_THE_FARM = "T08_ENTER_THE_FARM";
        static constexpr int T08_ENTER_THE_FARM_SEQ = 8;
        static constexpr std::string_view T09_ESCORT_JACOB_TO_A_SAFE_PLACE = "T09_ESCORT_JACOB_TO_A_SAFE_PLACE";
        static constexpr int T09_ESCORT_JACOB_TO_A_SAFE_PLACE_SEQ = 9;
        static constexpr std::string_view T10_DEFEAT_THE_GANG = "T10_DEFEAT_THE_GANG";
        static constexpr int T10_DEFEAT_THE_GANG_SEQ = 10;
        static constexpr std::string_view T11_DEFEAT_THE_MONSTER = "T11_DEFEAT_THE_MONSTER";
        static constexpr int T11_DEFEAT_THE_MONSTER_SEQ = 11;
        static constexpr std::string_view T12_FOLLOW_SIGMANDURAS = "T12_FOLLOW_SIGMANDURAS";
        static constexpr int T12_FOLLOW_SIGMANDURAS_SEQ = 12;
        static constexpr std::string_view T13_EXPLORE_THE_CAVE = "T13_EXPLORE_THE_CAVE";
        static constexpr int T13_EXPLORE_THE_CAVE_SEQ = 13;
        static constexpr std::string_view T14_DEFEAT_THE_GOLEM = "T14_DEFEAT_THE_GOLEM";
        static constexpr int T14_DEFEAT_THE_GOLEM_SEQ = 14;
        // Last entry, index 15. FAN_P05, FAN_P06, PIR_P02, WES_P01 and POS_P01 have this same
        // string at the same number, yet in those groups more tasks follow it. The same code can
        // thus close one quest and be a middle step of another.
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 16> All = {
            T00_REPORT_TO_MEPHISTOPHELES, T01_RETURN_TO_THE_REAL_WORLD,
            T02_FIND_JACOB_LOWE,          T03_FIND_JACOB_LOWE,
            T04_FIND_JACOB_LOWE,          T05_EXIT_THE_OFFICE,
            T06_ENTER_THE_VEHICLE,        T07_ESCAPE_FROM_SIGMANDURAS,
            T08_ENTER_THE_FARM,           T09_ESCORT_JACOB_TO_A_SAFE_PLACE,
            T10_DEFEAT_THE_GANG,          T11_DEFEAT_THE_MONSTER,
            T12_FOLLOW_SIGMANDURAS,       T13_EXPLORE_THE_CAVE,
            T14_DEFEAT_THE_GOLEM,         T15_RETURN_TO_THE_UNDERWORLD,
        };
    };

    // Task codes of quest MOD_P04, 19 entries at positions 0 to 18. FIND_THE_DEVICE is used at T02
    // and T04, DEFEAT_THE_ENEMIES at T05 and T12, so two different descriptions repeat in one
    // group. A map keyed by description would lose two of the 19 tasks.
    struct MOD_P04_Tasks {
        static constexpr std::string_view T00_REPORT_TO_MEPHISTOPHELES = "T00_REPORT_TO_MEPHISTOPHELES";
        static constexpr int T00_REPORT_TO_MEPHISTOPHELES_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_FIND_THE_DEVICE = "T02_FIND_THE_DEVICE";
        static constexpr int T02_FIND_THE_DEVICE_SEQ = 2;
        static constexpr std::string_view T03_GO_TO_THE_BANK = "T03_GO_TO_THE_BANK";
        static constexpr int T03_GO_TO_THE_BANK_SEQ = 3;
        static constexpr std::string_view T04_FIND_THE_DEVICE = "T04_FIND_THE_DEVICE";
        static constexpr int T04_FIND_THE_DEVICE_SEQ = 4;
        static constexpr std::string_view T05_DEFEAT_THE_ENEMIES = "T05_DEFEAT_THE_ENEMIES";
        static constexpr int T05_DEFEAT_THE_ENEMIES_SEQ = 5;
        static constexpr std::string_view T06_EXIT_THE_BANK = "T06_EXIT_THE_BANK";
        static constexpr int T06_EXIT_THE_BANK_SEQ = 6;
        // Another automatic-start code inside a quest, at position 7. Together with T06 in MOD_P02
        // it shows that this kind of code has no usual place, so find it by its full constant in
        // the group being handled.
        static constexpr std::string_view T07_ZAUTO_ON_START = "T07_ZAUTO_ON_START";
        static constexpr int T07_ZAUTO_ON_START_SEQ = 7;
        static constexpr std::string_view T08_ENTER_THE_VEHICLE = "T08_ENTER_THE_VEHICLE";
        static constexpr int T08_ENTER_THE_VEHICLE_SEQ = 8;
        static constexpr std::string_view T09_CHASE_SIGMANDURAS = "T09_CHASE_SIGMANDURAS";
        static constexpr int T09_CHASE_SIGMANDURAS_SEQ = 9;
        static constexpr std::string_view T10_ENTER_THE_PARKING_LOT = "T10_ENTER_THE_PARKING_LOT";
        static constexpr int T10_ENTER_THE_PARKING_LOT_SEQ = 10;
        static constexpr std::string_view T11_FIND_SIGMANDURAS = "T11_FIND_SIGMANDURAS";
        static constexpr int T11_FIND_SIGMANDURAS_SEQ = 11;
        static constexpr std::string_view T12_DEFEAT_THE_ENEMIES = "T12_DEFEAT_THE_ENEMIES";
        static constexpr int T12_DEFEAT_THE_ENEMIES_SEQ = 12;
        static constexpr std::string_view T13_ENTER_THE_PORTAL = "T13_ENTER_THE_PORTAL";
        static constexpr int T13_ENTER_THE_PORTAL_SEQ = 13;
        static constexpr std::string_view T14_EXPLORE_THE_DUNGEON = "T14_EXPLORE_THE_DUNGEON";
        static constexpr int T14_EXPLORE_THE_DUNGEON_SEQ = 14;
        static constexpr std::string_view T15_DEFEAT_SIGMANDURAS = "T15_DEFEAT_SIGMANDURAS";
        static constexpr int T15_DEFEAT_SIGMANDURAS_SEQ = 15;
        static constexpr std::string_view T16_RETURN_TO_THE_UNDERWORLD = "T16_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T16_RETURN_TO_THE_UNDERWORLD_SEQ = 16;
        static constexpr std::string_view T17_CONFRONT_MEPHISTOPHELES = "T17_CONFRONT_MEPHISTOPHELES";
        static constexpr int T17_CONFRONT_MEPHISTOPHELES_SEQ = 17;
        // Ends the group at index 18. The POS, SCI and DAR groups that follow open with
        // SPEAK_TO_BRYCEAS, while this code says SPEAK_WITH_BRYCEAS. The wording differs in one
        // word as well as in the prefix, so it cannot be built from the later constant by changing
        // the digits.
        static constexpr std::string_view T18_SPEAK_WITH_BRYCEAS = "T18_SPEAK_WITH_BRYCEAS";
        static constexpr int T18_SPEAK_WITH_BRYCEAS_SEQ = 18;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 19> All = {
            T00_REPORT_TO_MEPHISTOPHELES,
            T01_RETURN_TO_THE_REAL_WORLD,
            T02_FIND_THE_DEVICE,
            T03_GO_TO_THE_BANK,
            T04_FIND_THE_DEVICE,
            T05_DEFEAT_THE_ENEMIES,
            T06_EXIT_THE_BANK,
            T07_ZAUTO_ON_START,
            T08_ENTER_THE_VEHICLE,
            T09_CHASE_SIGMANDURAS,
            T10_ENTER_THE_PARKING_LOT,
            T11_FIND_SIGMANDURAS,
            T12_DEFEAT_THE_ENEMIES,
            T13_ENTER_THE_PORTAL,
            T14_EXPLORE_THE_DUNGEON,
            T15_DEFEAT_SIGMANDURAS,
            T16_RETURN_TO_THE_UNDERWORLD,
            T17_CONFRONT_MEPHISTOPHELES,
            T18_SPEAK_WITH_BRYCEAS,
        };
    };

    // Task codes of quest MOD_A05, three entries, with the first and last code shared with the
    // other groups of this shape. This quest is number 24, so its group is at position 23 of
    // AllTasks.
    struct MOD_A05_Tasks {
        static constexpr std::string_view T00_START = "T00_START";
        static constexpr int T00_START_SEQ = 0;
        // The 100 is part of the text and nothing reads it as a number here. Another target count
        // set elsewhere would leave this string as it is, and changing the string would not alter
        // any count but would break the match with saved codes.
        static constexpr std::string_view T01_KILL_100_ZOMBIES = "T01_KILL_100_ZOMBIES";
        static constexpr int T01_KILL_100_ZOMBIES_SEQ = 1;
        static constexpr std::string_view T02_RETURN_TO_THE_REAL_WORLD = "T02_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T02_RETURN_TO_THE_REAL_WORLD_SEQ = 2;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 3> All = {T00_START, T01_KILL_100_ZOMBIES,
                                                                T02_RETURN_TO_THE_REAL_WORLD};
    };

    // Task codes of quest POS_P01, 17 entries at positions 0 to 16. The first two codes come back
    // unchanged in all three SCI groups. The third, T02_ZAUTO_ON_START, is shared with SCI_P01 as
    // well, so those two quests have three equal codes at their start.
    struct POS_P01_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_ZAUTO_ON_START = "T02_ZAUTO_ON_START";
        static constexpr int T02_ZAUTO_ON_START_SEQ = 2;
        static constexpr std::string_view T03_VISIT_THE_HUMAN_CAMP = "T03_VISIT_THE_HUMAN_CAMP";
        static constexpr int T03_VISIT_THE_HUMAN_CAMP_SEQ = 3;
        // T04, T05 and T06 carry the same words, one step after the other. They are three entries
        // in All and each is finished on its own, so code that counts tasks by distinct
        // description would get 15 here and not 17.
        static constexpr std::string_view T04_RESCUE_THE_MISSING_PEOPLE = "T04_RESCUE_THE_MISSING_PEOPLE";
        static constexpr int T04_RESCUE_THE_MISSING_PEOPLE_SEQ = 4;
        static constexpr std::string_view T05_RESCUE_THE_MISSING_PEOPLE = "T05_RESCUE_THE_MISSING_PEOPLE";
        static constexpr int T05_RESCUE_THE_MISSING_PEOPLE_SEQ = 5;
        static constexpr std::string_view T06_RESCUE_THE_MISSING_PEOPLE = "T06_RESCUE_THE_MISSING_PEOPLE";
        static constexpr int T06_RESCUE_THE_MISSING_PEOPLE_SEQ = 6;
        static constexpr std::string_view T07_RETURN_TO_THE_HUMAN_CAMP = "T07_RETURN_TO_THE_HUMAN_CAMP";
        static constexpr int T07_RETURN_TO_THE_HUMAN_CAMP_SEQ = 7;
        static constexpr std::string_view T08_SPEAK_WITH_ADAM = "T08_SPEAK_WITH_ADAM";
        static constexpr int T08_SPEAK_WITH_ADAM_SEQ = 8;
        static constexpr std::string_view T09_REACH_THE_OTHER_CAMP = "T09_REACH_THE_OTHER_CAMP";
        static constexpr int T09_REACH_THE_OTHER_CAMP_SEQ = 9;
        static constexpr std::string_view T10_DEFEAT_THE_ENEMIES = "T10_DEFEAT_THE_ENEMIES";
        static constexpr int T10_DEFEAT_THE_ENEMIES_SEQ = 10;
        static constexpr std::string_view T11_ENTER_THE_QUARANTINE_ZONE = "T11_ENTER_THE_QUARANTINE_ZONE";
        static constexpr int T11_ENTER_THE_QUARANTINE_ZONE_SEQ = 11;
        static constexpr std::string_view T12_FIND_THE_DEVICE = "T12_FIND_THE_DEVICE";
        static constexpr int T12_FIND_THE_DEVICE_SEQ = 12;
        static constexpr std::string_view T13_DESTROY_THE_DEVICE = "T13_DESTROY_THE_DEVICE";
        static constexpr int T13_DESTROY_THE_DEVICE_SEQ = 13;
        static constexpr std::string_view T14_DEFEAT_THE_ZOMBIE_BRUTE = "T14_DEFEAT_THE_ZOMBIE_BRUTE";
        static constexpr int T14_DEFEAT_THE_ZOMBIE_BRUTE_SEQ = 14;
        static constexpr std::string_view T15_RETURN_TO_THE_UNDERWORLD = "T15_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T15_RETURN_TO_THE_UNDERWORLD_SEQ = 15;
        // Final step at index 16, one after the return at T15. Both have to be passed before the
        // last index is reached, so the return to the underworld is not the end of this quest,
        // unlike in SCI_P01, where the return is the last entry.
        static constexpr std::string_view T16_REPORT_TO_BRYCEAS = "T16_REPORT_TO_BRYCEAS";
        static constexpr int T16_REPORT_TO_BRYCEAS_SEQ = 16;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 17> All = {
            T00_SPEAK_TO_BRYCEAS,          T01_RETURN_TO_THE_REAL_WORLD,  T02_ZAUTO_ON_START,
            T03_VISIT_THE_HUMAN_CAMP,      T04_RESCUE_THE_MISSING_PEOPLE, T05_RESCUE_THE_MISSING_PEOPLE,
            T06_RESCUE_THE_MISSING_PEOPLE, T07_RETURN_TO_THE_HUMAN_CAMP,  T08_SPEAK_WITH_ADAM,
            T09_REACH_THE_OTHER_CAMP,      T10_DEFEAT_THE_ENEMIES,        T11_ENTER_THE_QUARANTINE_ZONE,
            T12_FIND_THE_DEVICE,           T13_DESTROY_THE_DEVICE,        T14_DEFEAT_THE_ZOMBIE_BRUTE,
            T15_RETURN_TO_THE_UNDERWORLD,  T16_REPORT_TO_BRYCEAS,
        };
    };

    // Task codes of quest SCI_P01, nine entries at positions 0 to 8, set out three to a row. Each
    // row of All therefore starts at a multiple of three: T00, T03, T06. Putting in a new code
    // shifts that layout but not the rule that index and digits agree.
    struct SCI_P01_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_ZAUTO_ON_START = "T02_ZAUTO_ON_START";
        static constexpr int T02_ZAUTO_ON_START_SEQ = 2;
        // Directly after T02 with the same words. Two automatic-start codes in a row means that
        // leaving one of them does not show that the automatic part is over; the next code, T04,
        // is the first with other words.
        static constexpr std::string_view T03_ZAUTO_ON_START = "T03_ZAUTO_ON_START";
        static constexpr int T03_ZAUTO_ON_START_SEQ = 3;
        static constexpr std::string_view T04_TALK_TO_THE_COMMANDER = "T04_TALK_TO_THE_COMMANDER";
        static constexpr int T04_TALK_TO_THE_COMMANDER_SEQ = 4;
        static constexpr std::string_view T05_TRAVEL_TO_THE_ALIEN_PLANET = "T05_TRAVEL_TO_THE_ALIEN_PLANET";
        static constexpr int T05_TRAVEL_TO_THE_ALIEN_PLANET_SEQ = 5;
        static constexpr std::string_view T06_FIND_THE_ALIENS_BASE = "T06_FIND_THE_ALIENS_BASE";
        static constexpr int T06_FIND_THE_ALIENS_BASE_SEQ = 6;
        static constexpr std::string_view T07_DEFEAT_THE_ALIENS = "T07_DEFEAT_THE_ALIENS";
        static constexpr int T07_DEFEAT_THE_ALIENS_SEQ = 7;
        static constexpr std::string_view T08_RETURN_TO_THE_UNDERWORLD = "T08_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T08_RETURN_TO_THE_UNDERWORLD_SEQ = 8;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 9> All = {
            T00_SPEAK_TO_BRYCEAS,     T01_RETURN_TO_THE_REAL_WORLD, T02_ZAUTO_ON_START,
            T03_ZAUTO_ON_START,       T04_TALK_TO_THE_COMMANDER,    T05_TRAVEL_TO_THE_ALIEN_PLANET,
            T06_FIND_THE_ALIENS_BASE, T07_DEFEAT_THE_ALIENS,        T08_RETURN_TO_THE_UNDERWORLD,
        };
    };

    // Task codes of quest SCI_P02, ten entries at positions 0 to 9. This is the smallest size at
    // which the digits still begin with 0 throughout; one more task would be T10, as in SCI_P03.
    // The two-digit form needs no change when a group grows past that point.
    struct SCI_P02_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_REPORT_TO_COMMANDER_MARCUS = "T02_REPORT_TO_COMMANDER_MARCUS";
        static constexpr int T02_REPORT_TO_COMMANDER_MARCUS_SEQ = 2;
        static constexpr std::string_view T03_TRAVEL_TO_THE_SPACESHIP = "T03_TRAVEL_TO_THE_SPACESHIP";
        static constexpr int T03_TRAVEL_TO_THE_SPACESHIP_SEQ = 3;
        static constexpr std::string_view T04_FIND_THE_HOSTAGES = "T04_FIND_THE_HOSTAGES";
        static constexpr int T04_FIND_THE_HOSTAGES_SEQ = 4;
        static constexpr std::string_view T05_TALK_TO_THE_CAPTAIN = "T05_TALK_TO_THE_CAPTAIN";
        static constexpr int T05_TALK_TO_THE_CAPTAIN_SEQ = 5;
        static constexpr std::string_view T06_TAKE_A_SHIP_TO_THE_PLANET = "T06_TAKE_A_SHIP_TO_THE_PLANET";
        static constexpr int T06_TAKE_A_SHIP_TO_THE_PLANET_SEQ = 6;
        static constexpr std::string_view T07_FIND_THE_RENEGADES_BASE = "T07_FIND_THE_RENEGADES_BASE";
        static constexpr int T07_FIND_THE_RENEGADES_BASE_SEQ = 7;
        static constexpr std::string_view T08_DEFEAT_ALL_THE_ENEMIES = "T08_DEFEAT_ALL_THE_ENEMIES";
        static constexpr int T08_DEFEAT_ALL_THE_ENEMIES_SEQ = 8;
        static constexpr std::string_view T09_RETURN_TO_THE_UNDERWORLD = "T09_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T09_RETURN_TO_THE_UNDERWORLD_SEQ = 9;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 10> All = {
            T00_SPEAK_TO_BRYCEAS,          T01_RETURN_TO_THE_REAL_WORLD, T02_REPORT_TO_COMMANDER_MARCUS,
            T03_TRAVEL_TO_THE_SPACESHIP,   T04_FIND_THE_HOSTAGES,        T05_TALK_TO_THE_CAPTAIN,
            T06_TAKE_A_SHIP_TO_THE_PLANET, T07_FIND_THE_RENEGADES_BASE,  T08_DEFEAT_ALL_THE_ENEMIES,
            T09_RETURN_TO_THE_UNDERWORLD,
        };
    };

    // Task codes of quest SCI_P03, eleven entries at positions 0 to 10. The automatic-start code
    // stands at T04 here, where SCI_P01 has it at T02 and T03. Quests with the same prefix do not
    // have to share the positions of their steps.
    struct SCI_P03_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_RETURN_TO_THE_REAL_WORLD = "T01_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T01_RETURN_TO_THE_REAL_WORLD_SEQ = 1;
        static constexpr std::string_view T02_TALK_TO_THE_COMMANDER = "T02_TALK_TO_THE_COMMANDER";
        static constexpr int T02_TALK_TO_THE_COMMANDER_SEQ = 2;
        static constexpr std::string_view T03_TRAVEL_TO_ELECTRA_HAVEN = "T03_TRAVEL_TO_ELECTRA_HAVEN";
        static constexpr int T03_TRAVEL_TO_ELECTRA_HAVEN_SEQ = 3;
        static constexpr std::string_view T04_ZAUTO_ON_START = "T04_ZAUTO_ON_START";
        static constexpr int T04_ZAUTO_ON_START_SEQ = 4;
        static constexpr std::string_view T05_CLEAR_THE_ENEMIES = "T05_CLEAR_THE_ENEMIES";
        static constexpr int T05_CLEAR_THE_ENEMIES_SEQ = 5;
        // The same words are used at T08, after the step at T07. Finishing T06 must not mark T08
        // as done, which it would if the two were compared without their prefix.
        static constexpr std::string_view T06_DESTROY_THE_MECH = "T06_DESTROY_THE_MECH";
        static constexpr int T06_DESTROY_THE_MECH_SEQ = 6;
        static constexpr std::string_view T07_EXPLORE_THE_CITY = "T07_EXPLORE_THE_CITY";
        static constexpr int T07_EXPLORE_THE_CITY_SEQ = 7;
        static constexpr std::string_view T08_DESTROY_THE_MECH = "T08_DESTROY_THE_MECH";
        static constexpr int T08_DESTROY_THE_MECH_SEQ = 8;
        static constexpr std::string_view T09_RETURN_TO_THE_UNDERWORLD = "T09_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T09_RETURN_TO_THE_UNDERWORLD_SEQ = 9;
        // Last entry, index 10. UND_P01 ends with the same words as T03_MEET_WITH_DEATH. The codes
        // differ by their digits, so both can be kept in one list of codes without being confused.
        static constexpr std::string_view T10_MEET_WITH_DEATH = "T10_MEET_WITH_DEATH";
        static constexpr int T10_MEET_WITH_DEATH_SEQ = 10;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 11> All = {
            T00_SPEAK_TO_BRYCEAS, T01_RETURN_TO_THE_REAL_WORLD, T02_TALK_TO_THE_COMMANDER, T03_TRAVEL_TO_ELECTRA_HAVEN,
            T04_ZAUTO_ON_START,   T05_CLEAR_THE_ENEMIES,        T06_DESTROY_THE_MECH,      T07_EXPLORE_THE_CITY,
            T08_DESTROY_THE_MECH, T09_RETURN_TO_THE_UNDERWORLD, T10_MEET_WITH_DEATH,
        };
    };

    // Task codes of quest DAR_P01, ten entries at positions 0 to 9. FIND_STHENO appears at T05 and
    // T07, with the step T06 between, and T08 is the fight. Looking for the name inside the code
    // would hit three of the ten entries.
    struct DAR_P01_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_ABYSS = "T01_ENTER_THE_ABYSS";
        static constexpr int T01_ENTER_THE_ABYSS_SEQ = 1;
        static constexpr std::string_view T02_EXPLORE_THE_AREA = "T02_EXPLORE_THE_AREA";
        static constexpr int T02_EXPLORE_THE_AREA_SEQ = 2;
        static constexpr std::string_view T03_DEFEAT_HECATE_AND_CHARON = "T03_DEFEAT_HECATE_AND_CHARON";
        static constexpr int T03_DEFEAT_HECATE_AND_CHARON_SEQ = 3;
        static constexpr std::string_view T04_DESCEND_INTO_THE_DARK = "T04_DESCEND_INTO_THE_DARK";
        static constexpr int T04_DESCEND_INTO_THE_DARK_SEQ = 4;
        static constexpr std::string_view T05_FIND_STHENO = "T05_FIND_STHENO";
        static constexpr int T05_FIND_STHENO_SEQ = 5;
        // The words KILL_THE_MONSTER are also used in FAN_P04 as T20, in FAN_P07 as T05 and in
        // FAN_P08 as T13. No quest number or enemy can be read from such a code, so it has meaning
        // only inside its own group.
        static constexpr std::string_view T06_KILL_THE_MONSTER = "T06_KILL_THE_MONSTER";
        static constexpr int T06_KILL_THE_MONSTER_SEQ = 6;
        static constexpr std::string_view T07_FIND_STHENO = "T07_FIND_STHENO";
        static constexpr int T07_FIND_STHENO_SEQ = 7;
        static constexpr std::string_view T08_DEFEAT_STHENO = "T08_DEFEAT_STHENO";
        static constexpr int T08_DEFEAT_STHENO_SEQ = 8;
        static constexpr std::string_view T09_RETURN_TO_THE_UNDERWORLD = "T09_RETURN_TO_THE_UNDERWORLD";
        static constexpr int T09_RETURN_TO_THE_UNDERWORLD_SEQ = 9;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 10> All = {
            T00_SPEAK_TO_BRYCEAS,         T01_ENTER_THE_ABYSS,       T02_EXPLORE_THE_AREA,
            T03_DEFEAT_HECATE_AND_CHARON, T04_DESCEND_INTO_THE_DARK, T05_FIND_STHENO,
            T06_KILL_THE_MONSTER,         T07_FIND_STHENO,           T08_DEFEAT_STHENO,
            T09_RETURN_TO_THE_UNDERWORLD,
        };
    };

    // Task codes of quest DAR_P02, nine entries at positions 0 to 8. Two descriptions repeat:
    // FIND_MEPHISTOPHELES at T02 and T04, and DEFEAT_MEPHISTOPHELES at T05 and T06. The second
    // pair stands side by side, so passing T05 still leaves one more step with the same words.
    struct DAR_P02_Tasks {
        static constexpr std::string_view T00_SPEAK_TO_BRYCEAS = "T00_SPEAK_TO_BRYCEAS";
        static constexpr int T00_SPEAK_TO_BRYCEAS_SEQ = 0;
        static constexpr std::string_view T01_ENTER_THE_DARKNESS_WORLD = "T01_ENTER_THE_DARKNESS_WORLD";
        static constexpr int T01_ENTER_THE_DARKNESS_WORLD_SEQ = 1;
        static constexpr std::string_view T02_FIND_MEPHISTOPHELES = "T02_FIND_MEPHISTOPHELES";
        static constexpr int T02_FIND_MEPHISTOPHELES_SEQ = 2;
        static constexpr std::string_view T03_DEFEAT_THE_CREATURE = "T03_DEFEAT_THE_CREATURE";
        static constexpr int T03_DEFEAT_THE_CREATURE_SEQ = 3;
        static constexpr std::string_view T04_FIND_MEPHISTOPHELES = "T04_FIND_MEPHISTOPHELES";
        static constexpr int T04_FIND_MEPHISTOPHELES_SEQ = 4;
        static constexpr std::string_view T05_DEFEAT_MEPHISTOPHELES = "T05_DEFEAT_MEPHISTOPHELES";
        static constexpr int T05_DEFEAT_MEPHISTOPHELES_SEQ = 5;
        static constexpr std::string_view T06_DEFEAT_MEPHISTOPHELES = "T06_DEFEAT_MEPHISTOPHELES";
        static constexpr int T06_DEFEAT_MEPHISTOPHELES_SEQ = 6;
        static constexpr std::string_view T07_RETURN_TO_THE_UNDERWORLD = "T07_RETURN_TO_THE_UNDERWORLD";
        // Position 7, with one task still to follow. Subtracting this number from the last index,
        // 8 - 7, gives the single step that is left. The same sum works in any group because the
        // task numbers start at 0 and have no gaps.
        static constexpr int T07_RETURN_TO_THE_UNDERWORLD_SEQ = 7;
        static constexpr std::string_view T08_SPEAK_WITH_DEATH = "T08_SPEAK_WITH_DEATH";
        static constexpr int T08_SPEAK_WITH_DEATH_SEQ = 8;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 9> All = {
            T00_SPEAK_TO_BRYCEAS,      T01_ENTER_THE_DARKNESS_WORLD, T02_FIND_MEPHISTOPHELES,
            T03_DEFEAT_THE_CREATURE,   T04_FIND_MEPHISTOPHELES,      T05_DEFEAT_MEPHISTOPHELES,
            T06_DEFEAT_MEPHISTOPHELES, T07_RETURN_TO_THE_UNDERWORLD, T08_SPEAK_WITH_DEATH,
        };
    };

    // Task codes of quest FAN_P98, two entries at positions 0 and 1. RETURN_TO_THE_REAL_WORLD is
    // the first step here, so it has the prefix T00. Other groups have the words under T01, T02 or
    // T03, and none of those constants matches this quest.
    struct FAN_P98_Tasks {
        static constexpr std::string_view T00_RETURN_TO_THE_REAL_WORLD = "T00_RETURN_TO_THE_REAL_WORLD";
        static constexpr int T00_RETURN_TO_THE_REAL_WORLD_SEQ = 0;
        static constexpr std::string_view T01_REACH_THE_CASTLE = "T01_REACH_THE_CASTLE";
        static constexpr int T01_REACH_THE_CASTLE_SEQ = 1;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 2> All = {T00_RETURN_TO_THE_REAL_WORLD, T01_REACH_THE_CASTLE};
    };

    // Task codes of quest FAN_P99, the shortest group. With a single entry, the first and the last
    // task are the same, index 0. Code that moves on to the next task has to check the size before
    // it adds one, since index 1 does not exist here.
    struct FAN_P99_Tasks {
        static constexpr std::string_view T00_YOU_ARE_FREE = "T00_YOU_ARE_FREE";
        static constexpr int T00_YOU_ARE_FREE_SEQ = 0;

        /// Every task code in sequence order.
        static constexpr std::array<std::string_view, 1> All = {T00_YOU_ARE_FREE};
    };

    /// A quest id with the codes of its tasks in sequence order.
    struct QuestTaskCodes {
        // Views the text of one of the quest constants and owns nothing. The literals live as long
        // as the program, so a copy of this struct may be kept freely. When a struct is left
        // without a value, the id is an empty string and the span below has no entries.
        std::string_view questId;
        // The span has no size in its type, so groups of 1 and of 24 codes fit the same member and
        // the length is read at run time. It points at the group's static All array, which
        // outlives any use. AllTasks follows the order of the quest list: position 2 holds FAN_P03
        // with its six codes. The task groups have to be declared above AllTasks, because an
        // initializer inside a class sees only what comes before it. The doubled braces there are
        // for the std::array and for the array inside it.
        std::span<const std::string_view> taskCodes;
    };
    /// Every quest with its task codes, in sequence order.
    static constexpr std::array<QuestTaskCodes, 32> AllTasks = {{
        {UND_P01, UND_P01_Tasks::All}, {UND_P02, UND_P02_Tasks::All}, {FAN_P03, FAN_P03_Tasks::All},
        {FAN_P04, FAN_P04_Tasks::All}, {FAN_P05, FAN_P05_Tasks::All}, {FAN_P06, FAN_P06_Tasks::All},
        {FAN_P07, FAN_P07_Tasks::All}, {FAN_P08, FAN_P08_Tasks::All}, {FAN_F09, FAN_F09_Tasks::All},
        {FAN_A10, FAN_A10_Tasks::All}, {FAN_A11, FAN_A11_Tasks::All}, {SAM_P01, SAM_P01_Tasks::All},
        {SAM_F02, SAM_F02_Tasks::All}, {PIR_P01, PIR_P01_Tasks::All}, {PIR_P02, PIR_P02_Tasks::All},
        {PIR_F03, PIR_F03_Tasks::All}, {PIR_A04, PIR_A04_Tasks::All}, {WES_P01, WES_P01_Tasks::All},
        {WES_P02, WES_P02_Tasks::All}, {MOD_P01, MOD_P01_Tasks::All}, {MOD_P02, MOD_P02_Tasks::All},
        {MOD_P03, MOD_P03_Tasks::All}, {MOD_P04, MOD_P04_Tasks::All}, {MOD_A05, MOD_A05_Tasks::All},
        {POS_P01, POS_P01_Tasks::All}, {SCI_P01, SCI_P01_Tasks::All}, {SCI_P02, SCI_P02_Tasks::All},
        {SCI_P03, SCI_P03_Tasks::All}, {DAR_P01, DAR_P01_Tasks::All}, {DAR_P02, DAR_P02_Tasks::All},
        {FAN_P98, FAN_P98_Tasks::All}, {FAN_P99, FAN_P99_Tasks::All},
    }};
};

// Location ids: the location table and the location scenes use them.
struct ZTConsts::QuestLocations {
    // Location ids have no sequence numbers, unlike quests and tasks. TEST is also the beginning
    // of TEST2, so compare whole strings: a test for a matching start would take one for the
    // other.
    static constexpr std::string_view TEST = "TEST";
    static constexpr std::string_view TEST2 = "TEST2";
    static constexpr std::string_view ENV_PORTAL = "ENV_PORTAL";
    static constexpr std::string_view UWORLD_START = "UWORLD_START";
    // UWORLD_BASE and UWORLD_BASE2 are two separate locations, and the first id is the start of
    // the second. Equality keeps them apart, as the lengths differ.
    static constexpr std::string_view UWORLD_BASE = "UWORLD_BASE";
    static constexpr std::string_view UWORLD_BASE2 = "UWORLD_BASE2";
    // The FAN ids run from here to FAN_CITY01END. This id is the beginning of that last one, so a
    // search by prefix for FAN_CITY01 finds both.
    static constexpr std::string_view FAN_CITY01 = "FAN_CITY01";
    static constexpr std::string_view FAN_FIGHT01 = "FAN_FIGHT01";
    static constexpr std::string_view FAN_TUTORIAL_QUEST = "FAN_TUTORIAL_QUEST";
    static constexpr std::string_view FAN_CAVE01 = "FAN_CAVE01";
    static constexpr std::string_view FAN_PATH_TO_BANDITS = "FAN_PATH_TO_BANDITS";
    static constexpr std::string_view FAN_BANDITCAMP1 = "FAN_BANDITCAMP1";
    static constexpr std::string_view FAN_DUNGEON01 = "FAN_DUNGEON01";
    static constexpr std::string_view FAN_PATH_TO_VIKINGS = "FAN_PATH_TO_VIKINGS";
    static constexpr std::string_view FAN_VIK_CITY01 = "FAN_VIK_CITY01";
    static constexpr std::string_view FAN_PATH_TO_CITY2 = "FAN_PATH_TO_CITY2";
    static constexpr std::string_view FAN_GOBLIN_CAMP = "FAN_GOBLIN_CAMP";
    static constexpr std::string_view FAN_CITY02 = "FAN_CITY02";
    static constexpr std::string_view FAN_HORSECHASE1 = "FAN_HORSECHASE1";
    static constexpr std::string_view FAN_DARK_FOREST = "FAN_DARK_FOREST";
    static constexpr std::string_view FAN_GRAVEYARD01 = "FAN_GRAVEYARD01";
    static constexpr std::string_view FAN_DUNGEON_GRAVEYARD = "FAN_DUNGEON_GRAVEYARD";
    static constexpr std::string_view FAN_DWARF_CAMP1 = "FAN_DWARF_CAMP1";
    static constexpr std::string_view FAN_DWARF_DUNGEON1 = "FAN_DWARF_DUNGEON1";
    static constexpr std::string_view FAN_DWARF_FORGE1 = "FAN_DWARF_FORGE1";
    // A location with its own id, apart from FAN_CITY01. Anything listed per location needs an
    // entry for each of the two, as an entry for one does not cover the other.
    static constexpr std::string_view FAN_CITY01END = "FAN_CITY01END";
    static constexpr std::string_view SAM_CITY = "SAM_CITY";
    static constexpr std::string_view SAM_VILLAGE = "SAM_VILLAGE";
    static constexpr std::string_view SAM_CAVE = "SAM_CAVE";
    static constexpr std::string_view SAM_PATH_TO_TEMPLE = "SAM_PATH_TO_TEMPLE";
    static constexpr std::string_view SAM_TEMPLE = "SAM_TEMPLE";
    static constexpr std::string_view SAM_FIGHT01 = "SAM_FIGHT01";
    // First of five PIR ids. Prefixes here use the same letters as the quest ids, but the lists
    // are independent: there are four PIR quests and five PIR locations, so no quest can be turned
    // into a location by its number.
    static constexpr std::string_view PIR_OPENWORLD = "PIR_OPENWORLD";
    static constexpr std::string_view PIR_SKULL_ISLAND = "PIR_SKULL_ISLAND";
    static constexpr std::string_view PIR_FORT_DUNGEON = "PIR_FORT_DUNGEON";
    static constexpr std::string_view PIR_UNDERWORLD = "PIR_UNDERWORLD";
    static constexpr std::string_view PIR_FIGHT01 = "PIR_FIGHT01";
    static constexpr std::string_view WES_OPENWORLD1 = "WES_OPENWORLD1";
    static constexpr std::string_view WES_DESERT_STORM = "WES_DESERT_STORM";
    static constexpr std::string_view WES_NATIVES_CAMP = "WES_NATIVES_CAMP";
    static constexpr std::string_view WES_OPENWORLD2 = "WES_OPENWORLD2";
    static constexpr std::string_view WES_MINES01 = "WES_MINES01";
    // First of nine MOD ids, at position 42 in All. That position follows from the order of the
    // lines and has no constant, so an id inserted higher up moves it. Keep the string and not the
    // index if a location has to be remembered.
    static constexpr std::string_view MOD_OPENWORLD = "MOD_OPENWORLD";
    static constexpr std::string_view MOD_GANG = "MOD_GANG";
    static constexpr std::string_view MOD_DOCKS = "MOD_DOCKS";
    static constexpr std::string_view MOD_OFFICE = "MOD_OFFICE";
    static constexpr std::string_view MOD_FARM = "MOD_FARM";
    static constexpr std::string_view MOD_ICE_CAVE = "MOD_ICE_CAVE";
    static constexpr std::string_view MOD_BANK = "MOD_BANK";
    static constexpr std::string_view MOD_SHOP = "MOD_SHOP";
    static constexpr std::string_view MOD_FIRE_DUNGEON = "MOD_FIRE_DUNGEON";
    static constexpr std::string_view POS_OPENWORLD = "POS_OPENWORLD";
    static constexpr std::string_view POS_MILITARY = "POS_MILITARY";
    static constexpr std::string_view SCI_BASE = "SCI_BASE";
    static constexpr std::string_view SCI_ALIEN_PLANET = "SCI_ALIEN_PLANET";
    static constexpr std::string_view SCI_DUNGEON = "SCI_DUNGEON";
    static constexpr std::string_view SCI_CORP_PLANET = "SCI_CORP_PLANET";
    static constexpr std::string_view SCI_CITY = "SCI_CITY";
    static constexpr std::string_view DAR_DUNGEON1 = "DAR_DUNGEON1";
    static constexpr std::string_view DAR_DUNGEON2 = "DAR_DUNGEON2";
    // Last of the 61 locations, at position 60. A new id needs three edits: the constant, its
    // entry in All and the size. If the size is raised and the entry forgotten, All ends in an
    // empty string; if the size is not raised, the compiler rejects the extra entry.
    static constexpr std::string_view DAR_DUNGEON3 = "DAR_DUNGEON3";

    /// Every id in declaration order.
    static constexpr std::array<std::string_view, 61> All = {
        TEST,
        TEST2,
        ENV_PORTAL,
        UWORLD_START,
        UWORLD_BASE,
        UWORLD_BASE2,
        FAN_CITY01,
        FAN_FIGHT01,
        FAN_TUTORIAL_QUEST,
        FAN_CAVE01,
        FAN_PATH_TO_BANDITS,
        FAN_BANDITCAMP1,
        FAN_DUNGEON01,
        FAN_PATH_TO_VIKINGS,
        FAN_VIK_CITY01,
        FAN_PATH_TO_CITY2,
        FAN_GOBLIN_CAMP,
        FAN_CITY02,
        FAN_HORSECHASE1,
        FAN_DARK_FOREST,
        FAN_GRAVEYARD01,
        FAN_DUNGEON_GRAVEYARD,
        FAN_DWARF_CAMP1,
        FAN_DWARF_DUNGEON1,
        FAN_DWARF_FORGE1,
        FAN_CITY01END,
        SAM_CITY,
        SAM_VILLAGE,
        SAM_CAVE,
        SAM_PATH_TO_TEMPLE,
        SAM_TEMPLE,
        SAM_FIGHT01,
        PIR_OPENWORLD,
        PIR_SKULL_ISLAND,
        PIR_FORT_DUNGEON,
        PIR_UNDERWORLD,
        PIR_FIGHT01,
        WES_OPENWORLD1,
        WES_DESERT_STORM,
        WES_NATIVES_CAMP,
        WES_OPENWORLD2,
        WES_MINES01,
        MOD_OPENWORLD,
        MOD_GANG,
        MOD_DOCKS,
        MOD_OFFICE,
        MOD_FARM,
        MOD_ICE_CAVE,
        MOD_BANK,
        MOD_SHOP,
        MOD_FIRE_DUNGEON,
        POS_OPENWORLD,
        POS_MILITARY,
        SCI_BASE,
        SCI_ALIEN_PLANET,
        SCI_DUNGEON,
        SCI_CORP_PLANET,
        SCI_CITY,
        DAR_DUNGEON1,
        DAR_DUNGEON2,
        DAR_DUNGEON3,
    };
};

// Character ids of dialogue lines.
struct ZTConsts::QuestCharsIds {
    // The name and the text differ here, unlike in the id groups above. Dialogue data has to hold
    // CHS0, and a comparison with the word Hero would fail.
    static constexpr std::string_view Hero = "CHS0";

    /// Every id in declaration order.
    static constexpr std::array<std::string_view, 1> All = {Hero};
};

// Answer codes of quest dialogues; WAR, RAN and WIZ choose the hero's class.
struct ZTConsts::QuestAnswers {
    // Answers are compared as whole strings, in upper case. The order of the seven constants is
    // also the order in All, but there are no numbers for them, so a position in All is no lasting
    // key for an answer.
    static constexpr std::string_view SPARE = "SPARE";
    static constexpr std::string_view REAP = "REAP";
    static constexpr std::string_view AGREE = "AGREE";
    // Contains AGREE as its last five letters. Searching an answer for AGREE would find it in both
    // and turn a refusal into consent, so the two have to be told apart by equality.
    static constexpr std::string_view DISAGREE = "DISAGREE";
    // The first of the three class choices, at positions 4 to 6 of All. They share the list with
    // the other dialogue answers, so code that goes through All to offer classes has to skip the
    // first four entries.
    static constexpr std::string_view WAR = "WAR";
    static constexpr std::string_view RAN = "RAN";
    static constexpr std::string_view WIZ = "WIZ";

    /// Every id in declaration order.
    static constexpr std::array<std::string_view, 7> All = {SPARE, REAP, AGREE, DISAGREE, WAR, RAN, WIZ};
};

// The underlying type int is part of the declaration inside ZTConsts too, and the two must agree
// or the code does not compile. Values are written out, so a line put in between does not renumber
// the others. A value-initialized QuestTypes is Primary, since that is 0.
enum class ZTConsts::QuestTypes : int {
    Primary = 0,
    Side = 1,
    Fight = 2,
    AlternateWorld = 3,
};

// Kinds of mercenary quest, a separate scale from QuestTypes. Both start at 0, but as scoped
// enumerations they do not convert to each other or to int without a cast, so DefeatBoss cannot be
// passed by mistake where Side, also 1, is expected.
enum class ZTConsts::QuestMercenaryTypes : int {
    CollectItems = 0,
    DefeatBoss = 1,
};

// Task kinds. The death penalty skips the three vehicle tasks (16 to 18).
enum class ZTConsts::QuestTaskTypes : int {
    // Value 0, so a task kind that is value-initialized and not set reads as ZSTART. There is no
    // enumerator for an unknown kind, and a missing value cannot be told from a real ZSTART by
    // looking at it.
    ZSTART = 0,
    ZEND = 1,
    ZMANUAL = 2,
    KILL_ALL = 3,
    KILL_BOSS = 4,
    KILL_COUNT = 5,
    GO_TO_POINT = 6,
    GO_LOCATION = 7,
    COLLECT = 8,
    TALK_TO = 9,
    TIMED_GO_LOCATION = 10,
    // Has the same words as the task codes that end in ZAUTO_ON_START, but the link is by wording
    // alone. The kind is a number, 11, and the code is a string with a position, such as
    // T02_ZAUTO_ON_START.
    ZAUTO_ON_START = 11,
    HORSE_CHASE = 12,
    DESTROY = 13,
    ENTER_BOAT = 14,
    // Value 15 lies just below the range that the death penalty skips, and so does ENTER_BOAT at
    // 14. HORSE_CHASE, at 12, is outside it too. The words VEHICLE or CHASE in a name are
    // therefore not a guide to the range.
    ENTER_VEHICLE = 15,
    // First of the three values in the skipped range, followed by 17 and 18. They are next to each
    // other, so a new kind must not be given a number between them; the next free one is 21, after
    // ZTELEPORT.
    FOLLOW_VEHICLE = 16,
    ESCAPE_VEHICLE = 17,
    CHASE_VEHICLE = 18,
    NPC_RESCUE = 19,
    ZTELEPORT = 20,
};

// Says what marks a task as completed, on a scale apart from the kind of task. The numbers
// overlap: 4 is AreaCleared here and KILL_BOSS in QuestTaskTypes. A raw int read from data has to
// be cast to the right enumeration, as the value gives no hint which one it came from.
enum class ZTConsts::QuestTaskCompletionTypes : int {
    Trigger = 0,
    ObjectActivated = 1,
    CounterComplete = 2,
    PickupSpecial = 3,
    AreaCleared = 4,
    BossKilled = 5,
    // Last value, 6. A number outside 0 to 6 can be cast to this type without an error, because
    // the underlying type is int, so data from outside has to be checked against the known values.
    Automatic = 6,
};

// Extra behaviour of a task, with None as the value 0 and so the result of value-initialization. A
// task that sets nothing gets no special treatment. The values count up by one and are not laid
// out as a row of bits, so a further special would be one choice among others and not a flag to
// combine.
enum class ZTConsts::TaskSpecials : int {
    None = 0,
    TeleportDisabled = 1,
};

// Gives QuestTypes a name table at compile time by specializing EnumTraits in its own namespace.
// The specialization has to come after the enumeration, whose enumerators it lists, and before the
// first code that uses EnumTraits for this type.
template <>
struct EnumTraits<ZTConsts::QuestTypes> {
    // Written by hand, without the ZTConsts qualifier. Renaming the enumeration leaves this text
    // as it was, so the two have to be changed together.
    static constexpr std::string_view typeName = "QuestTypes";
    // The array takes its size from the initializer, so there is no count to keep up to date as
    // there is for the std::array lists. The other side of this is that an enumerator left out
    // gives no compile error: the table is just one entry shorter, and that value has no name in
    // it.
    static constexpr EnumEntry<ZTConsts::QuestTypes> entries[] = {
        {ZTConsts::QuestTypes::Primary, "Primary"},
        {ZTConsts::QuestTypes::Side, "Side"},
        {ZTConsts::QuestTypes::Fight, "Fight"},
        {ZTConsts::QuestTypes::AlternateWorld, "AlternateWorld"},
    };
};

// Name table for QuestMercenaryTypes, with both enumerators in value order. The index equals the
// value here, 0 and 1, but each entry holds its enumerator, so a lookup that compares the value
// does not depend on the order of the lines.
template <>
struct EnumTraits<ZTConsts::QuestMercenaryTypes> {
    static constexpr std::string_view typeName = "QuestMercenaryTypes";
    static constexpr EnumEntry<ZTConsts::QuestMercenaryTypes> entries[] = {
        {ZTConsts::QuestMercenaryTypes::CollectItems, "CollectItems"},
        {ZTConsts::QuestMercenaryTypes::DefeatBoss, "DefeatBoss"},
    };
};

// Name table for QuestTaskTypes, with 21 entries for the values 0 to 20. A new task kind needs a
// line in the enumeration and one here, as nothing ties the two lists together.
template <>
struct EnumTraits<ZTConsts::QuestTaskTypes> {
    static constexpr std::string_view typeName = "QuestTaskTypes";
    // Each text repeats its enumerator exactly, in upper case with underscores, while the tables
    // of the other enumerations use mixed case. A comparison of names has to respect case:
    // KILL_BOSS here is the text of value 4, and Kill_Boss would match no entry.
    static constexpr EnumEntry<ZTConsts::QuestTaskTypes> entries[] = {
        {ZTConsts::QuestTaskTypes::ZSTART, "ZSTART"},
        {ZTConsts::QuestTaskTypes::ZEND, "ZEND"},
        {ZTConsts::QuestTaskTypes::ZMANUAL, "ZMANUAL"},
        {ZTConsts::QuestTaskTypes::KILL_ALL, "KILL_ALL"},
        {ZTConsts::QuestTaskTypes::KILL_BOSS, "KILL_BOSS"},
        {ZTConsts::QuestTaskTypes::KILL_COUNT, "KILL_COUNT"},
        {ZTConsts::QuestTaskTypes::GO_TO_POINT, "GO_TO_POINT"},
        {ZTConsts::QuestTaskTypes::GO_LOCATION, "GO_LOCATION"},
        {ZTConsts::QuestTaskTypes::COLLECT, "COLLECT"},
        {ZTConsts::QuestTaskTypes::TALK_TO, "TALK_TO"},
        {ZTConsts::QuestTaskTypes::TIMED_GO_LOCATION, "TIMED_GO_LOCATION"},
        {ZTConsts::QuestTaskTypes::ZAUTO_ON_START, "ZAUTO_ON_START"},
        {ZTConsts::QuestTaskTypes::HORSE_CHASE, "HORSE_CHASE"},
        {ZTConsts::QuestTaskTypes::DESTROY, "DESTROY"},
        {ZTConsts::QuestTaskTypes::ENTER_BOAT, "ENTER_BOAT"},
        {ZTConsts::QuestTaskTypes::ENTER_VEHICLE, "ENTER_VEHICLE"},
        {ZTConsts::QuestTaskTypes::FOLLOW_VEHICLE, "FOLLOW_VEHICLE"},
        {ZTConsts::QuestTaskTypes::ESCAPE_VEHICLE, "ESCAPE_VEHICLE"},
        {ZTConsts::QuestTaskTypes::CHASE_VEHICLE, "CHASE_VEHICLE"},
        {ZTConsts::QuestTaskTypes::NPC_RESCUE, "NPC_RESCUE"},
        {ZTConsts::QuestTaskTypes::ZTELEPORT, "ZTELEPORT"},
    };
};

// Name table for QuestTaskCompletionTypes, seven entries in value order from 0 to 6. BossKilled
// here and KILL_BOSS in the table above are names from two enumerations, so a text must be looked
// up in the table of the type it belongs to.
template <>
struct EnumTraits<ZTConsts::QuestTaskCompletionTypes> {
    static constexpr std::string_view typeName = "QuestTaskCompletionTypes";
    static constexpr EnumEntry<ZTConsts::QuestTaskCompletionTypes> entries[] = {
        {ZTConsts::QuestTaskCompletionTypes::Trigger, "Trigger"},
        {ZTConsts::QuestTaskCompletionTypes::ObjectActivated, "ObjectActivated"},
        {ZTConsts::QuestTaskCompletionTypes::CounterComplete, "CounterComplete"},
        {ZTConsts::QuestTaskCompletionTypes::PickupSpecial, "PickupSpecial"},
        {ZTConsts::QuestTaskCompletionTypes::AreaCleared, "AreaCleared"},
        {ZTConsts::QuestTaskCompletionTypes::BossKilled, "BossKilled"},
        {ZTConsts::QuestTaskCompletionTypes::Automatic, "Automatic"},
    };
};

// Name table for TaskSpecials. None has an entry of its own, so the absence of a special has the
// text None and is not an empty string. A lookup that finds no entry is thus a different case from
// a task without a special.
template <>
struct EnumTraits<ZTConsts::TaskSpecials> {
    static constexpr std::string_view typeName = "TaskSpecials";
    static constexpr EnumEntry<ZTConsts::TaskSpecials> entries[] = {
        {ZTConsts::TaskSpecials::None, "None"},
        {ZTConsts::TaskSpecials::TeleportDisabled, "TeleportDisabled"},
    };
};

}  // namespace kvl
