/*
 * Pins the constants in ZTConsts to values typed a second time here, so that a change on one side
 * alone makes a test fail. For enumerations, Table walks a name table and gathers its values and
 * faults into an EnumTable, AllEnumTables lists the enumerations with their expected sizes, and
 * the tests judge the result. NameOf goes the other way, from a number to a name, to pin single
 * values and gaps. Quests, tasks and ids are checked through rows that hold both a constant and
 * its expected text, some of them built by macros that turn the identifier itself into that text.
 * The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/consts/ZTConsts.h"

namespace kvl {
namespace {

// FromZero means the values run 0, 1, 2 and so on in table order, which the first test checks for
// each member. Listed means the numbers have gaps or do not start at 0, so that check is skipped
// and the spot values further down pin them instead. Marking an enumeration Listed therefore
// weakens its checking unless rows are added there too.
enum class Numbering { FromZero, Listed };

// What one enumeration's name table says about itself, gathered through the same calls a save file makes.
struct EnumTable {
    // The expected name and count are typed by hand in AllEnumTables. They must not be derived
    // from the traits, or a table that lost a member would agree with itself.
    std::string expectedTypeName;
    std::size_t expectedCount = 0;
    Numbering numbering = Numbering::FromZero;
    std::string_view typeName;
    // Numbers in table order, duplicates included, so that the size reflects the entries in the
    // table and the index can be compared with the value.
    std::vector<int> values;
    // Readable faults found while walking the table. Collecting them as text lets one comparison
    // with an empty vector show every fault of an enumeration at once.
    std::vector<std::string> problems;
};

// Runs the checks that need the enum type E and returns a plain EnumTable without it, so
// enumerations of different types can sit in one vector. It makes no test assertions itself; the
// caller compares the fields under a trace that names the enumeration.
template <NamedEnum E>
EnumTable Table(std::string expectedTypeName, std::size_t expectedCount, Numbering numbering) {
    // The braces fill the fields by position, so they must follow the declaration order of
    // EnumTable. Values and problems start empty and are filled by the loop.
    EnumTable t{std::move(expectedTypeName), expectedCount, numbering, EnumTraits<E>::typeName, {}, {}};
    // These two sets exist to detect repeats: insert returns false in its second part when the
    // element is already there. The first holder of a name or value is accepted and each later one
    // is reported.
    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& e : EnumEntries<E>()) {
        const int value = static_cast<int>(e.value);
        t.values.push_back(value);
        if (!names.insert(e.name).second) t.problems.push_back("duplicate name " + std::string(e.name));
        if (!values.insert(value).second) t.problems.push_back("duplicate value " + std::to_string(value));
        // Writing is checked against the entry's own name. If two entries shared a value, one
        // number could not write as both names, so at least one of them would be reported here as
        // well as by the duplicate check above.
        if (EnumName(e.value) != e.name)
            t.problems.push_back("value " + std::to_string(value) + " writes as " + EnumName(e.value));
        // Reading must lead back to the value it started from. The parse result may be empty, so
        // it is tested before it is dereferenced; both an unknown name and a name that leads to
        // another member give the same message.
        auto parsed = EnumParse<E>(e.name);
        if (!parsed || *parsed != e.value) t.problems.push_back("name " + std::string(e.name) + " reads back wrong");
    }
    return t;
}

// The list of enumerations under test, each with its bare type name, its member count and its
// numbering. Nothing finds enumerations automatically, so a new one is checked only after a line
// is added here, and a new member needs its count raised. The name leaves out the enclosing
// scopes: ZTConsts::Fighting::BlockTypes is expected as "BlockTypes".
std::vector<EnumTable> AllEnumTables() {
    return {
        Table<ZTConsts::SlotSaveTypes>("SlotSaveTypes", 15, Numbering::Listed),
        Table<ZTConsts::Environments>("Environments", 11, Numbering::FromZero),
        Table<ZTConsts::GameControlModes>("GameControlModes", 4, Numbering::FromZero),
        Table<ZTConsts::HudMarkerTypes>("HudMarkerTypes", 11, Numbering::FromZero),
        Table<ZTConsts::DetailsModes>("DetailsModes", 4, Numbering::FromZero),
        Table<ZTConsts::GameMerchantResults>("GameMerchantResults", 4, Numbering::FromZero),
        Table<ZTConsts::HeroClasses>("HeroClasses", 3, Numbering::FromZero),
        Table<ZTConsts::CharStatuses>("CharStatuses", 2, Numbering::FromZero),
        Table<ZTConsts::CharStatsTypes>("CharStatsTypes", 4, Numbering::FromZero),
        Table<ZTConsts::CharTypes>("CharTypes", 3, Numbering::FromZero),
        Table<ZTConsts::CharacterGrades>("CharacterGrades", 4, Numbering::FromZero),
        Table<ZTConsts::CharacterStates>("CharacterStates", 4, Numbering::FromZero),
        Table<ZTConsts::CharacterBehaviours>("CharacterBehaviours", 4, Numbering::FromZero),
        Table<ZTConsts::CharacterClasses>("CharacterClasses", 8, Numbering::FromZero),
        Table<ZTConsts::CharacterVariants>("CharacterVariants", 8, Numbering::Listed),
        Table<ZTConsts::CharSpecialTypes>("CharSpecialTypes", 2, Numbering::FromZero),
        Table<ZTConsts::AllyRarities>("AllyRarities", 5, Numbering::FromZero),
        Table<ZTConsts::HeroPartsCategories>("HeroPartsCategories", 4, Numbering::FromZero),
        Table<ZTConsts::HeroSkillCategories>("HeroSkillCategories", 4, Numbering::FromZero),
        Table<ZTConsts::HeroSkillTypes>("HeroSkillTypes", 15, Numbering::FromZero),
        Table<ZTConsts::EquipCategories>("EquipCategories", 12, Numbering::FromZero),
        Table<ZTConsts::EquipSubCategories>("EquipSubCategories", 24, Numbering::FromZero),
        Table<ZTConsts::EquipRarities>("EquipRarities", 5, Numbering::FromZero),
        Table<ZTConsts::WeaponDamageTypes>("WeaponDamageTypes", 5, Numbering::FromZero),
        Table<ZTConsts::WeaponProficiencyCategories>("WeaponProficiencyCategories", 5, Numbering::FromZero),
        Table<ZTConsts::EquipmentAffixesTypes>("EquipmentAffixesTypes", 31, Numbering::FromZero),
        Table<ZTConsts::ItemCardCategories>("ItemCardCategories", 4, Numbering::FromZero),
        Table<ZTConsts::ItemCardTypes>("ItemCardTypes", 15, Numbering::Listed),
        Table<ZTConsts::SpellCategories>("SpellCategories", 5, Numbering::Listed),
        Table<ZTConsts::SpellSpecialEffects>("SpellSpecialEffects", 3, Numbering::FromZero),
        Table<ZTConsts::ProjectileSpecials>("ProjectileSpecials", 7, Numbering::FromZero),
        Table<ZTConsts::CameraShakeStrength>("CameraShakeStrength", 11, Numbering::FromZero),
        Table<ZTConsts::DropItemsSource>("DropItemsSource", 4, Numbering::FromZero),
        Table<ZTConsts::BreakableTypes>("BreakableTypes", 4, Numbering::FromZero),
        Table<ZTConsts::TrapsTypes>("TrapsTypes", 3, Numbering::FromZero),
        Table<ZTConsts::MerchantTypes>("MerchantTypes", 14, Numbering::FromZero),
        Table<ZTConsts::HorseTypes>("HorseTypes", 15, Numbering::FromZero),
        Table<ZTConsts::VehicleCategories>("VehicleCategories", 4, Numbering::FromZero),
        Table<ZTConsts::VehicleSubCategories>("VehicleSubCategories", 13, Numbering::FromZero),
        Table<ZTConsts::VehicleControllerPrefabs>("VehicleControllerPrefabs", 10, Numbering::FromZero),
        Table<ZTConsts::VehicleAITypes>("VehicleAITypes", 4, Numbering::FromZero),
        Table<ZTConsts::VehicleEnvironments>("VehicleEnvironments", 3, Numbering::FromZero),
        Table<ZTConsts::TrafficTypes>("TrafficTypes", 2, Numbering::FromZero),
        Table<ZTConsts::AdsShowResult>("AdsShowResult", 3, Numbering::FromZero),
        Table<ZTConsts::Collisions::DestructibleMinVelocities>("DestructibleMinVelocities", 5, Numbering::FromZero),
        Table<ZTConsts::Fighting::BlockTypes>("BlockTypes", 1, Numbering::FromZero),
        Table<ZTConsts::Fighting::AttackTypes>("AttackTypes", 3, Numbering::Listed),
        Table<ZTConsts::Fighting::HitColliderTypes>("HitColliderTypes", 1, Numbering::FromZero),
        Table<ZTConsts::CharacterTypes>("CharacterTypes", 133, Numbering::Listed),
        Table<ZTConsts::CharacterControllers>("CharacterControllers", 51, Numbering::FromZero),
        Table<ZTConsts::EquipCardTypes>("EquipCardTypes", 176, Numbering::FromZero),
        Table<ZTConsts::SpellCardTypes>("SpellCardTypes", 118, Numbering::FromZero),
        Table<ZTConsts::VehicleTypes>("VehicleTypes", 48, Numbering::FromZero),
        Table<ZTConsts::QuestTypes>("QuestTypes", 4, Numbering::FromZero),
        Table<ZTConsts::QuestMercenaryTypes>("QuestMercenaryTypes", 2, Numbering::FromZero),
        Table<ZTConsts::QuestTaskTypes>("QuestTaskTypes", 21, Numbering::FromZero),
        Table<ZTConsts::QuestTaskCompletionTypes>("QuestTaskCompletionTypes", 7, Numbering::FromZero),
        Table<ZTConsts::TaskSpecials>("TaskSpecials", 2, Numbering::FromZero),
    };
}

// Guards against a name table that drops, repeats or renumbers a member, or gives two members one name: save files
// would then write a member under another member's name or fail to read it back to the same value.
TEST(ZTConstsEnums, EveryMemberWritesItsNameAndReadsBackToTheSameValue) {
    // The loop keeps the returned vector alive until it ends, so references to its elements stay
    // valid throughout.
    for (const auto& t : AllEnumTables()) {
        // The assertions below are the same lines for each enumeration, so the trace is what tells
        // a reader of a failure which one it concerns.
        SCOPED_TRACE(t.expectedTypeName);
        EXPECT_EQ(t.typeName, t.expectedTypeName);
        // Catches a dropped or added member even where the numbering check would not. Losing the
        // last member of a FromZero enumeration, for instance, leaves 0, 1, 2 unbroken and shows
        // up only as a smaller count.
        EXPECT_EQ(t.values.size(), t.expectedCount);
        EXPECT_EQ(t.problems, std::vector<std::string>{});
        // Position must equal value. If the member with value 2 vanished from 0, 1, 2, 3, the
        // table would hold 0, 1, 3 and the loop would fail at member 2, where it finds 3.
        // SlotSaveTypes could never pass this, since it has no member with value 5.
        if (t.numbering == Numbering::FromZero) {
            // The bound is the number of values gathered, not the expected count, so the indexing
            // stays in range even after the size check above has failed.
            for (std::size_t i = 0; i < t.values.size(); ++i)
                EXPECT_EQ(t.values[i], static_cast<int>(i)) << "member " << i;
        }
    }
}

// Gives the name of a number, or an empty string when no member has it. Each instantiation has the
// same signature, std::string(int), which lets a single array of ValueCase rows hold functions for
// many enumerations.
template <NamedEnum E>
std::string NameOf(int value) {
    // The cast succeeds for numbers without a member too, which is what allows gaps to be probed.
    // Whether a member exists is decided on the next line.
    const auto e = static_cast<E>(value);
    // EnumIsDefined is asked first, so EnumName is called only for values that belong to a member.
    return EnumIsDefined(e) ? EnumName(e) : std::string();
}

struct ValueCase {
    // An instantiation of NameOf. The enum type is fixed by this pointer, so the row can carry its
    // value as a plain int.
    std::string (*nameOf)(int);
    int value;
    std::string_view name;  // empty: no member has the value
};

// Guards against the gaps, jumps and out-of-order numbers of the enumerations being closed up or shifted: other
// code compares and stores these numbers as ints.
TEST(ZTConstsEnums, GapsJumpsAndSpotValues) {
    // Rows sit on both sides of a gap where one matters. For SlotSaveTypes, 4 and 6 have names and
    // 5 has none; closing the gap would give 5 the name GameShop and fail. Gapless enumerations
    // appear as well, because swapping two names there keeps the count, the round trip and the 0,
    // 1, 2 numbering intact. Only a row such as QuestTaskTypes 17, ESCAPE_VEHICLE, ties a name to
    // its number.
    const ValueCase cases[] = {
        {NameOf<ZTConsts::SlotSaveTypes>, 4, "SideQuestAbandoned"},
        {NameOf<ZTConsts::SlotSaveTypes>, 5, ""},
        {NameOf<ZTConsts::SlotSaveTypes>, 6, "GameShop"},
        {NameOf<ZTConsts::SlotSaveTypes>, 15, "ReloadLastSave"},
        {NameOf<ZTConsts::ItemCardTypes>, -1, "None"},
        {NameOf<ZTConsts::ItemCardTypes>, 0, ""},
        {NameOf<ZTConsts::ItemCardTypes>, 8, "PotionMP04"},
        {NameOf<ZTConsts::ItemCardTypes>, 9, ""},
        {NameOf<ZTConsts::ItemCardTypes>, 20, "GoldCoins"},
        {NameOf<ZTConsts::ItemCardTypes>, 25, "KelvarStone"},
        {NameOf<ZTConsts::ItemCardTypes>, 50, "QuestKey01"},
        {NameOf<ZTConsts::ItemCardTypes>, 53, "QuestArtifact"},
        {NameOf<ZTConsts::CharacterVariants>, 0, ""},
        {NameOf<ZTConsts::CharacterVariants>, 1, "warrior"},
        {NameOf<ZTConsts::CharacterVariants>, 7, "chief2"},
        {NameOf<ZTConsts::CharacterVariants>, 8, ""},
        {NameOf<ZTConsts::CharacterVariants>, 90, "random"},
        {NameOf<ZTConsts::SpellCategories>, 3, "ranger"},
        {NameOf<ZTConsts::SpellCategories>, 4, ""},
        {NameOf<ZTConsts::SpellCategories>, 100, "enemies"},
        {NameOf<ZTConsts::Fighting::AttackTypes>, 0, ""},
        {NameOf<ZTConsts::Fighting::AttackTypes>, 1, "PunchL"},
        {NameOf<ZTConsts::CharacterTypes>, 0, "None"},
        {NameOf<ZTConsts::CharacterTypes>, 2, "FantasyGoblin"},
        {NameOf<ZTConsts::CharacterTypes>, 5, "FantasyTrollBoss"},
        {NameOf<ZTConsts::CharacterTypes>, 51, "FantasyBanditM"},
        {NameOf<ZTConsts::CharacterTypes>, 62, "FantasyVikingPeasant"},
        {NameOf<ZTConsts::CharacterTypes>, 151, "FantasyWarewolf"},
        {NameOf<ZTConsts::CharacterTypes>, 152, ""},
        {NameOf<ZTConsts::EquipCardTypes>, 0, "Unarmed"},
        {NameOf<ZTConsts::EquipCardTypes>, 5, "FantasySword1H"},
        {NameOf<ZTConsts::EquipCardTypes>, 7, "FantasyStaff1H"},
        {NameOf<ZTConsts::EquipCardTypes>, 10, "FantasyBow"},
        {NameOf<ZTConsts::EquipCardTypes>, 135, "BodyHeavy"},
        {NameOf<ZTConsts::EquipCardTypes>, 147, "BootsLight"},
        {NameOf<ZTConsts::EquipCardTypes>, 151, "Belt"},
        {NameOf<ZTConsts::EquipCardTypes>, 152, "Accessories"},
        {NameOf<ZTConsts::EquipCardTypes>, 175, "FantasyWarewolfUnarmed"},
        {NameOf<ZTConsts::SpellCardTypes>, 6, "HeroElementalFireball"},
        {NameOf<ZTConsts::SpellCardTypes>, 20, "HeroRangerMultishot"},
        {NameOf<ZTConsts::SpellCardTypes>, 33, "HeroMasteriesStaff"},
        {NameOf<ZTConsts::SpellCardTypes>, 117, "MephistoHumanShield"},
        {NameOf<ZTConsts::QuestTaskTypes>, 2, "ZMANUAL"},
        {NameOf<ZTConsts::QuestTaskTypes>, 12, "HORSE_CHASE"},
        {NameOf<ZTConsts::QuestTaskTypes>, 16, "FOLLOW_VEHICLE"},
        {NameOf<ZTConsts::QuestTaskTypes>, 17, "ESCAPE_VEHICLE"},
        {NameOf<ZTConsts::QuestTaskTypes>, 18, "CHASE_VEHICLE"},
        {NameOf<ZTConsts::HorseTypes>, 10, "Horse11"},
        {NameOf<ZTConsts::HorseTypes>, 11, "Q_FAN_P06_Hero"},
    };
    // A plain expectation, so one wrong row does not hide the ones after it. The value is added to
    // the message because this single line serves every row.
    for (const auto& c : cases) EXPECT_EQ(c.nameOf(c.value), c.name) << "value " << c.value;
}

// Guards against a character type being dropped or given a number that the save files and catalogues do not use:
// exactly the listed numbers from 0 to 151 are unused.
TEST(ZTConstsEnums, CharacterTypesLeaveExactlyTheListedNumbersUnused) {
    // The gaps written out one by one. There are 152 numbers from 0 to 151 and 19 of them are
    // listed here, which leaves the 133 members expected below. Giving a new character type one of
    // these numbers means removing it from this set and raising the count here and in
    // AllEnumTables.
    const std::set<int> unused = {4, 7, 8, 22, 23, 24, 25, 26, 27, 30, 31, 32, 36, 41, 44, 47, 49, 69, 78};
    std::set<int> used;
    // Collecting into a set sorts the numbers, so its two ends are the lowest and highest value,
    // and it merges any repeats.
    for (const auto& e : EnumEntries<ZTConsts::CharacterTypes>()) used.insert(static_cast<int>(e.value));
    // Must stop the test on failure: the next two lines dereference the ends of the set, which
    // would be undefined if it were empty.
    ASSERT_EQ(used.size(), 133u);
    EXPECT_EQ(*used.begin(), 0);
    EXPECT_EQ(*used.rbegin(), 151);
    // In a set, count is 0 or 1, so the two differ exactly when v is in one set and not the other.
    // For 4 they are 0 and 1, for 5 they are 1 and 0. A listed gap that got a member gives 1 and
    // 1, and a member that disappeared gives 0 and 0; both fail.
    for (int v = 0; v <= 151; ++v) EXPECT_NE(used.count(v), unused.count(v)) << "value " << v;
}

// Guards against the constants typed by a content enumeration (defined apart from their declaration) pointing at
// the wrong member: the class kits and the auto-play allies.
TEST(ZTConstsEnums, ClassKitsAndAutoPlayAlliesNameTheirMembers) {
    // Compares against the member itself, so this line would still pass if the member were
    // renumbered along with the constant. The casts below pin bare numbers instead.
    EXPECT_EQ(ZTConsts::HeroParams::Warrior::DefaultSpell, ZTConsts::SpellCardTypes::HeroCombatSwordSlash);
    // In SpellCardTypes, the type of the warrior's spell above, the spot values test ties 20 to
    // HeroRangerMultishot and 6 to HeroElementalFireball. Renumbering either would have to be
    // followed here.
    EXPECT_EQ(static_cast<int>(ZTConsts::HeroParams::Ranger::DefaultSpell), 20);
    EXPECT_EQ(static_cast<int>(ZTConsts::HeroParams::Wizard::DefaultSpell), 6);
    // Each ally is described by two constants, a class checked by number and a variant checked by
    // member. They are separate definitions, so one can be wrong while the other is right.
    EXPECT_EQ(static_cast<int>(ZTConsts::AUTO_MODE_ALLY1_CLASS), 51);
    EXPECT_EQ(ZTConsts::AUTO_MODE_ALLY1_VARIANT, ZTConsts::CharacterVariants::warrior);
    EXPECT_EQ(static_cast<int>(ZTConsts::AUTO_MODE_ALLY2_CLASS), 2);
    EXPECT_EQ(ZTConsts::AUTO_MODE_ALLY2_VARIANT, ZTConsts::CharacterVariants::wizard);
}

// Guards against an animation category list that drops a member or breaks the three shared sets.
TEST(ZTConstsNames, AnimationCategories) {
    using A = ZTConsts::AnimationCategories;
    // The size alone would not notice one category being replaced by a copy of another, which is
    // why the distinct texts are counted further down.
    EXPECT_EQ(A::All.size(), 74u);
    EXPECT_EQ(A::Default, "Sword1H");
    // Maces carry the text of the axes, so code that works from the category text cannot tell the
    // two apart. Giving maces a text of their own would change this line, the next one and the
    // distinct count.
    EXPECT_EQ(A::Mace1H, "Axe1H");
    EXPECT_EQ(A::Mace2H, "Axe2H");
    // The first and last entries are pinned because a size check cannot see a change of order at
    // the ends of the list.
    EXPECT_EQ(A::All.front(), A::Default);
    EXPECT_EQ(A::All.back(), "MachinegunMelee");
    std::set<std::string_view> distinct(A::All.begin(), A::All.end());
    // 74 entries less the 3 that reuse a text leave 71. One more accidental repeat would give 70,
    // and separating a shared pair would give 72.
    EXPECT_EQ(distinct.size(), 71u);  // Default, Mace1H and Mace2H reuse Sword1H, Axe1H and Axe2H
}

// Guards against the language list and its list form drifting apart or out of menu order.
TEST(ZTConstsNames, LanguagesInMenuOrder) {
    // The order is part of the expectation, since vectors are compared element by element. A new
    // language has to be added at the same position here and in both forms of the list.
    const std::vector<std::string> expected = {"en", "it", "fr", "de", "es", "ru", "ph", "id", "pt"};
    const auto codes = ZTConsts::GameLanguages::GetLanguages();
    // Copies the codes into strings so that they can be compared with the expected vector. The
    // result is held in a variable first because begin and end must come from the same object.
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.end()), expected);
    EXPECT_EQ(ZTConsts::GameLanguages::GetLanguagesList(), expected);
}

// Guards against blood colours stored on the 0-255 scale instead of as fractions of 255.
TEST(ZTConstsNames, BloodColoursAreFractionsOf255) {
    const Color c = ZTConsts::BloodColors::RedDefault;
    // The f suffix matters: 80 / 255 in integers would be 0, while here the red part is about
    // 0.314. Alpha follows the same scale, with 180 giving about 0.706. EXPECT_FLOAT_EQ allows the
    // tiny rounding differences that exact equality would reject.
    EXPECT_FLOAT_EQ(c.r, 80.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 180.0f / 255.0f);
}

// Pairs a quest's constants with their hand-typed values. The fields id and seq are read from
// ZTConsts::Quests; the expected fields and the task count are literals, so a constant is never
// compared with itself.
struct QuestRow {
    std::string_view id;
    int seq;
    std::string_view expectedId;
    int expectedSeq;
    std::size_t taskCount;
};

// Guards against a quest id, sequence number or task list that differs from the catalogue's, or quest tables that
// list the quests in different orders.
TEST(ZTConstsQuests, QuestIdsSequencesAndTaskCounts) {
    // The sequence number runs through all quests and does not restart with a new prefix: SAM_P01
    // has 12 because eleven quests come before it. Rows must stay in the order of Quests::All, as
    // the loop matches them by index. The task counts add up to 337, the number of rows in the
    // task test below.
    const QuestRow rows[] = {
        {ZTConsts::Quests::UND_P01, ZTConsts::Quests::UND_P01Seq, "UND_P01", 1, 4},
        {ZTConsts::Quests::UND_P02, ZTConsts::Quests::UND_P02Seq, "UND_P02", 2, 5},
        {ZTConsts::Quests::FAN_P03, ZTConsts::Quests::FAN_P03Seq, "FAN_P03", 3, 6},
        {ZTConsts::Quests::FAN_P04, ZTConsts::Quests::FAN_P04Seq, "FAN_P04", 4, 24},
        {ZTConsts::Quests::FAN_P05, ZTConsts::Quests::FAN_P05Seq, "FAN_P05", 5, 17},
        {ZTConsts::Quests::FAN_P06, ZTConsts::Quests::FAN_P06Seq, "FAN_P06", 6, 17},
        {ZTConsts::Quests::FAN_P07, ZTConsts::Quests::FAN_P07Seq, "FAN_P07", 7, 9},
        {ZTConsts::Quests::FAN_P08, ZTConsts::Quests::FAN_P08Seq, "FAN_P08", 8, 16},
        {ZTConsts::Quests::FAN_F09, ZTConsts::Quests::FAN_F09Seq, "FAN_F09", 9, 3},
        {ZTConsts::Quests::FAN_A10, ZTConsts::Quests::FAN_A10Seq, "FAN_A10", 10, 3},
        {ZTConsts::Quests::FAN_A11, ZTConsts::Quests::FAN_A11Seq, "FAN_A11", 11, 3},
        {ZTConsts::Quests::SAM_P01, ZTConsts::Quests::SAM_P01Seq, "SAM_P01", 12, 22},
        {ZTConsts::Quests::SAM_F02, ZTConsts::Quests::SAM_F02Seq, "SAM_F02", 13, 3},
        {ZTConsts::Quests::PIR_P01, ZTConsts::Quests::PIR_P01Seq, "PIR_P01", 14, 20},
        {ZTConsts::Quests::PIR_P02, ZTConsts::Quests::PIR_P02Seq, "PIR_P02", 15, 17},
        {ZTConsts::Quests::PIR_F03, ZTConsts::Quests::PIR_F03Seq, "PIR_F03", 16, 3},
        {ZTConsts::Quests::PIR_A04, ZTConsts::Quests::PIR_A04Seq, "PIR_A04", 17, 3},
        {ZTConsts::Quests::WES_P01, ZTConsts::Quests::WES_P01Seq, "WES_P01", 18, 19},
        {ZTConsts::Quests::WES_P02, ZTConsts::Quests::WES_P02Seq, "WES_P02", 19, 17},
        {ZTConsts::Quests::MOD_P01, ZTConsts::Quests::MOD_P01Seq, "MOD_P01", 20, 5},
        {ZTConsts::Quests::MOD_P02, ZTConsts::Quests::MOD_P02Seq, "MOD_P02", 21, 14},
        {ZTConsts::Quests::MOD_P03, ZTConsts::Quests::MOD_P03Seq, "MOD_P03", 22, 16},
        {ZTConsts::Quests::MOD_P04, ZTConsts::Quests::MOD_P04Seq, "MOD_P04", 23, 19},
        {ZTConsts::Quests::MOD_A05, ZTConsts::Quests::MOD_A05Seq, "MOD_A05", 24, 3},
        {ZTConsts::Quests::POS_P01, ZTConsts::Quests::POS_P01Seq, "POS_P01", 25, 17},
        {ZTConsts::Quests::SCI_P01, ZTConsts::Quests::SCI_P01Seq, "SCI_P01", 26, 9},
        {ZTConsts::Quests::SCI_P02, ZTConsts::Quests::SCI_P02Seq, "SCI_P02", 27, 10},
        {ZTConsts::Quests::SCI_P03, ZTConsts::Quests::SCI_P03Seq, "SCI_P03", 28, 11},
        {ZTConsts::Quests::DAR_P01, ZTConsts::Quests::DAR_P01Seq, "DAR_P01", 29, 10},
        {ZTConsts::Quests::DAR_P02, ZTConsts::Quests::DAR_P02Seq, "DAR_P02", 30, 9},
        {ZTConsts::Quests::FAN_P98, ZTConsts::Quests::FAN_P98Seq, "FAN_P98", 31, 2},
        {ZTConsts::Quests::FAN_P99, ZTConsts::Quests::FAN_P99Seq, "FAN_P99", 32, 1},
    };
    using Q = ZTConsts::Quests;
    // Both sizes have to match before the loop, because it uses one index for the rows, All and
    // AllTasks. A shorter table would otherwise be read past its end.
    ASSERT_EQ(Q::All.size(), std::size(rows));
    ASSERT_EQ(Q::AllTasks.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        // Uses the typed id rather than the constant, so the message names the right quest even
        // when the constant is what is wrong.
        SCOPED_TRACE(r.expectedId);
        EXPECT_EQ(r.id, r.expectedId);
        EXPECT_EQ(r.seq, r.expectedSeq);
        // The same index must mean the same quest in All and in AllTasks. Inserting a quest into
        // only one of them would shift the later entries apart and fail from that row on.
        EXPECT_EQ(Q::All[i], r.id);
        EXPECT_EQ(Q::AllTasks[i].questId, r.id);
        // Only the number of tasks is compared here; their texts and order are left to the task
        // test further down.
        EXPECT_EQ(Q::AllTasks[i].taskCodes.size(), r.taskCount);
    }
    EXPECT_EQ(Q::FAN_P04_Tasks::All.front(), "T00_TALK_WITH_SIGNMANDURAS");
    EXPECT_EQ(Q::FAN_P04_Tasks::All.back(), "T23_REPORT_TO_SIGMANDURAS");
    // Sequence numbers of tasks start at 0, unlike those of quests, which start at 1. The last of
    // the 24 tasks of FAN_P04 therefore has 23, which is also its index in the list.
    EXPECT_EQ(Q::FAN_P04_Tasks::T23_REPORT_TO_SIGMANDURAS_SEQ, 23);
    EXPECT_EQ(Q::FAN_P99_Tasks::All.size(), 1u);
}

// Describes one task. The fields quest and member hold the identifiers as text, while code and seq
// hold the values of the constants with those identifiers, so the test can compare a name with its
// content.
struct TaskRow {
    std::string_view quest;
    std::string_view member;
    std::string_view code;
    int seq;
};

// Builds a row from two bare identifiers. TASK(UND_P01, T02_KILL_THE_MONSTERS) becomes the texts
// "UND_P01" and "T02_KILL_THE_MONSTERS", then UND_P01_Tasks::T02_KILL_THE_MONSTERS and the
// constant of that name ending in _SEQ. Because identifiers are pasted together, removing or
// renaming either constant stops the build instead of failing a test.
#define TASK(quest, code) \
    TaskRow { #quest, #code, ZTConsts::Quests::quest##_Tasks::code, ZTConsts::Quests::quest##_Tasks::code##_SEQ }

// Guards against a task code whose "_SEQ" companion differs from the two digits of the code, a code that differs
// from its member name, or a quest's task list that misses, repeats or reorders a task.
TEST(ZTConstsQuests, EveryTaskSequenceMatchesItsCode) {
    // The same wording can occur more than once within a quest, as with T01 to T03
    // MEET_SIGMANDURAS in UND_P02, so the two digits are what keep the members apart. Whole codes
    // such as T00_START return in several quests, so a code identifies a task only together with
    // its quest. The order of the rows is for reading only, as each row looks up its own quest.
    const TaskRow rows[] = {
        TASK(UND_P01, T00_ZAUTO_ON_START),
        TASK(UND_P01, T01_EXPLORE_THE_UNDERWORLD),
        TASK(UND_P01, T02_KILL_THE_MONSTERS),
        TASK(UND_P01, T03_MEET_WITH_DEATH),
        TASK(UND_P02, T00_ZAUTO_ON_START),
        TASK(UND_P02, T01_MEET_SIGMANDURAS),
        TASK(UND_P02, T02_MEET_SIGMANDURAS),
        TASK(UND_P02, T03_MEET_SIGMANDURAS),
        TASK(UND_P02, T04_ENTER_THE_FANTASY_WORLD),
        TASK(FAN_P03, T00_ZAUTO_ON_START),
        TASK(FAN_P03, T01_ENTER_THE_CAVE),
        TASK(FAN_P03, T02_EXPLORE_THE_CAVE),
        TASK(FAN_P03, T03_DEFEAT_ZOGAREN),
        TASK(FAN_P03, T04_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P03, T05_REPORT_TO_DEATH),
        TASK(FAN_P04, T00_TALK_WITH_SIGNMANDURAS),
        TASK(FAN_P04, T01_GO_TO_VISIT_HECATE),
        TASK(FAN_P04, T02_TALK_WITH_SIGNMANDURAS),
        TASK(FAN_P04, T03_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P04, T04_FIND_OUT_FORTINBRAS__WHEREABOUTS),
        TASK(FAN_P04, T05_FIND_OUT_FORTINBRAS__WHEREABOUTS),
        TASK(FAN_P04, T06_FIND_OUT_FORTINBRAS__WHEREABOUTS),
        TASK(FAN_P04, T07_FIND_CLUES_AT_THE_BANDIT_CAMP),
        TASK(FAN_P04, T08_FIND_CLUES_AT_THE_BANDIT_CAMP),
        TASK(FAN_P04, T09_KILL_THE_GOBLIN_CHIEF),
        TASK(FAN_P04, T10_FIND_CLUES_AT_THE_BANDIT_CAMP),
        TASK(FAN_P04, T11_DEFEAT_THE_BANDITS),
        TASK(FAN_P04, T12_DEFEAT_THE_BANDITS),
        TASK(FAN_P04, T13_ENTER_THE_DUNGEON),
        TASK(FAN_P04, T14_SEARCH_FOR_THE_PRINCE),
        TASK(FAN_P04, T15_FIND_THE_CELLS_KEY),
        TASK(FAN_P04, T16_KILL_THE_CAPTAIN),
        TASK(FAN_P04, T17_COLLECT_THE_CELLS_KEY),
        TASK(FAN_P04, T18_OPEN_THE_PRINCES_CELL),
        TASK(FAN_P04, T19_CHASE_THE_PRINCE),
        TASK(FAN_P04, T20_KILL_THE_MONSTER),
        TASK(FAN_P04, T21_SEARCH_FOR_THE_PRINCE),
        TASK(FAN_P04, T22_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P04, T23_REPORT_TO_SIGMANDURAS),
        TASK(FAN_P05, T00_VISIT_SIGMANDURAS),
        TASK(FAN_P05, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P05, T02_GO_TO_BREKKA),
        TASK(FAN_P05, T03_GO_TO_BREKKA),
        TASK(FAN_P05, T04_DEFEAT_THE_ICE_GUARDIAN),
        TASK(FAN_P05, T05_GO_TO_BREKKA),
        TASK(FAN_P05, T06_FIND_OLAF),
        TASK(FAN_P05, T07_TAKE_THE_BOAT),
        TASK(FAN_P05, T08_REACH_THE_BANDITS_OUTPOST),
        TASK(FAN_P05, T09_DEFEAT_THE_BANDITS),
        TASK(FAN_P05, T10_KILL_THE_TROLL),
        TASK(FAN_P05, T11_RETURN_TO_YOUR_BOAT),
        TASK(FAN_P05, T12_GO_TO_OLAFS_VILLAGE),
        TASK(FAN_P05, T13_FIND_OLAF),
        TASK(FAN_P05, T14_DEFEAT_THE_GUARDS),
        TASK(FAN_P05, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P05, T16_TALK_TO_SIGMANDURAS),
        TASK(FAN_P06, T00_VISIT_SIGMANDURAS),
        TASK(FAN_P06, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P06, T02_GO_TO_KLADENA),
        TASK(FAN_P06, T03_GO_TO_KLADENA),
        TASK(FAN_P06, T04_ENTER_THE_GOBLIN_CAMP),
        TASK(FAN_P06, T05_FIND_THE_GOBLIN_LEADERS),
        TASK(FAN_P06, T06_DEFEAT_THE_GOBLIN_LEADERS),
        TASK(FAN_P06, T07_GO_TO_KLADENA),
        TASK(FAN_P06, T08_SPEAK_WITH_THE_GUARDS),
        TASK(FAN_P06, T09_ENTER_KLADENA),
        TASK(FAN_P06, T10_FIND_ELEANOR),
        TASK(FAN_P06, T11_CHASE_ELEANOR),
        TASK(FAN_P06, T12_ENTER_THE_DEAD_FOREST),
        TASK(FAN_P06, T13_REPORT_TO_SIGMANDURAS),
        TASK(FAN_P06, T14_DEFEAT_AZURAS_CREATURES),
        TASK(FAN_P06, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P06, T16_TALK_TO_SIGMANDURAS),
        TASK(FAN_P07, T00_VISIT_SIGMANDURAS),
        TASK(FAN_P07, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P07, T02_ENTER_EASTLAWN_CEMETERY),
        TASK(FAN_P07, T03_FIND_MARCUS),
        TASK(FAN_P07, T04_FIND_MARCUS),
        TASK(FAN_P07, T05_KILL_THE_MONSTER),
        TASK(FAN_P07, T06_REACH_MARCUS),
        TASK(FAN_P07, T07_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P07, T08_TALK_TO_SIGMANDURAS),
        TASK(FAN_P08, T00_VISIT_SIGMANDURAS),
        TASK(FAN_P08, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P08, T02_REACH_THE_KAGDARTH_FIELDS),
        TASK(FAN_P08, T03_ENTER_THE_MINES),
        TASK(FAN_P08, T04_GO_TO_THE_CAMP),
        TASK(FAN_P08, T05_ENTER_THE_MINES),
        TASK(FAN_P08, T06_FIND_GIGAN),
        TASK(FAN_P08, T07_UNLOCK_THE_DOOR),
        TASK(FAN_P08, T08_SEARCH_FOR_GIGAN),
        TASK(FAN_P08, T09_DEFEAT_BALOR),
        TASK(FAN_P08, T10_ENTER_THE_FORGE),
        TASK(FAN_P08, T11_FIND_GIGAN),
        TASK(FAN_P08, T12_DESTROY_THE_SOURCES_OF_POWER),
        TASK(FAN_P08, T13_KILL_THE_MONSTER),
        TASK(FAN_P08, T14_RETURN_TO_THE_UNDERWORLD),
        TASK(FAN_P08, T15_REPORT_TO_DEATH),
        TASK(FAN_F09, T00_START),
        TASK(FAN_F09, T01_FIGHT),
        TASK(FAN_F09, T02_FINISH),
        TASK(FAN_A10, T00_START),
        TASK(FAN_A10, T01_DEFEAT_ALL_THE_DARK_FORCES),
        TASK(FAN_A10, T02_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_A11, T00_START),
        TASK(FAN_A11, T01_FIND_THE_ARTIFACTS_PIECES),
        TASK(FAN_A11, T02_RETURN_TO_THE_REAL_WORLD),
        TASK(SAM_P01, T00_VISIT_SIGMANDURAS),
        TASK(SAM_P01, T01_ACCESS_THE_SAMURAI_ERA),
        TASK(SAM_P01, T02_ZAUTO_ON_START),
        TASK(SAM_P01, T03_SPEAK_TO_NOMURA),
        TASK(SAM_P01, T04_GO_TO_KURITORI),
        TASK(SAM_P01, T05_ASK_ABOUT_YASURI),
        TASK(SAM_P01, T06_FIND_YASURI),
        TASK(SAM_P01, T07_ENTER_THE_CAVE),
        TASK(SAM_P01, T08_PASS_THROUGH_THE_CAVE),
        TASK(SAM_P01, T09_PASS_THROUGH_THE_CAVE),
        TASK(SAM_P01, T10_DEFEAT_THE_ENEMIES),
        TASK(SAM_P01, T11_PASS_THROUGH_THE_CAVE),
        TASK(SAM_P01, T12_DEFEAT_MASTER_KORESADA),
        TASK(SAM_P01, T13_EXIT_THE_CAVE),
        TASK(SAM_P01, T14_FIND_YASURI),
        TASK(SAM_P01, T15_FIND_YASURI),
        TASK(SAM_P01, T16_FOLLOW_YASURI),
        TASK(SAM_P01, T17_DEFEAT_THE_WITCH),
        TASK(SAM_P01, T18_EXIT_THE_TEMPLE),
        TASK(SAM_P01, T19_FOLLOW_YASURI),
        TASK(SAM_P01, T20_RETURN_TO_THE_UNDERWORLD),
        TASK(SAM_P01, T21_TALK_TO_SIGMANDURAS),
        TASK(SAM_F02, T00_START),
        TASK(SAM_F02, T01_FIGHT),
        TASK(SAM_F02, T02_FINISH),
        TASK(PIR_P01, T00_VISIT_SIGMANDURAS),
        TASK(PIR_P01, T01_ENTER_THE_PIRATES_ERA),
        TASK(PIR_P01, T02_EXPLORE_THE_AREA),
        TASK(PIR_P01, T03_TALK_TO_THE_WOMAN),
        TASK(PIR_P01, T04_GET_ON_A_BOAT),
        TASK(PIR_P01, T05_GO_TO_THE_SKULL_ISLAND),
        TASK(PIR_P01, T06_ENTER_THE_CAVES),
        TASK(PIR_P01, T07_FIND_THE_TREASURE),
        TASK(PIR_P01, T08_KILL_THE_UNDEAD_WIZARD),
        TASK(PIR_P01, T09_PICK_UP_THE_TREASURE_MAPS),
        TASK(PIR_P01, T10_RETURN_TO_LILAH),
        TASK(PIR_P01, T11_TALK_TO_LILAH),
        TASK(PIR_P01, T12_GET_ON_A_BOAT),
        TASK(PIR_P01, T13_FIND_THE_GOVERNOR),
        TASK(PIR_P01, T14_TALK_TO_THE_GOVERNOR),
        TASK(PIR_P01, T15_GO_TO_THE_ISLAND_OF_SILVER),
        TASK(PIR_P01, T16_FIND_SILVERTONGUE),
        TASK(PIR_P01, T17_DEFEAT_SILVERTONGUE),
        TASK(PIR_P01, T18_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P01, T19_REPORT_TO_SIGMANDURAS),
        TASK(PIR_P02, T00_RETURN_TO_CORRODA),
        TASK(PIR_P02, T01_GET_ON_A_BOAT),
        TASK(PIR_P02, T02_TALK_TO_THE_GOVERNOR),
        TASK(PIR_P02, T03_TALK_TO_THE_GOVERNOR),
        TASK(PIR_P02, T04_JOIN_THE_CREW),
        TASK(PIR_P02, T05_ENTER_THE_FORT),
        TASK(PIR_P02, T06_FIND_BLACKBEARD),
        TASK(PIR_P02, T07_KILL_THE_DEMON),
        TASK(PIR_P02, T08_TAKE_BLACKBEARDS_SOUL),
        TASK(PIR_P02, T09_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P02, T10_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P02, T11_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P02, T12_FIND_A_WAY_OUT),
        TASK(PIR_P02, T13_KILL_AZURA),
        TASK(PIR_P02, T14_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P02, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(PIR_P02, T16_REPORT_TO_SIGMANDURAS),
        TASK(PIR_F03, T00_START),
        TASK(PIR_F03, T01_FIGHT),
        TASK(PIR_F03, T02_FINISH),
        TASK(PIR_A04, T00_START),
        TASK(PIR_A04, T01_DEFEAT_THE_FORCES_OF_EVIL),
        TASK(PIR_A04, T02_RETURN_TO_THE_REAL_WORLD),
        TASK(WES_P01, T00_VISIT_SIGMANDURAS),
        TASK(WES_P01, T01_ENTER_THE_FAR_WEST_ERA),
        TASK(WES_P01, T02_EXPLORE_THE_AREA),
        TASK(WES_P01, T03_TALK_TO_THE_TOWN_PEOPLE),
        TASK(WES_P01, T04_VISIT_THE_SALOON),
        TASK(WES_P01, T05_EXPLORE_THE_AREA),
        TASK(WES_P01, T06_VISIT_THE_FORT),
        TASK(WES_P01, T07_TALK_TO_THE_CAPTAIN),
        TASK(WES_P01, T08_EXIT_THE_FORT),
        TASK(WES_P01, T09_GO_TO_THE_BANDITS_OUTPOST),
        TASK(WES_P01, T10_DEFEAT_THE_BANDITS),
        TASK(WES_P01, T11_RETURN_TO_CASEY),
        TASK(WES_P01, T12_FOLLOW_CASEY),
        TASK(WES_P01, T13_ENTER_THE_NATIVES_CAMP),
        TASK(WES_P01, T14_FIND_SHIRIKI),
        TASK(WES_P01, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(WES_P01, T16_DEFEAT_THE_ARMY),
        TASK(WES_P01, T17_RETURN_TO_THE_UNDERWORLD),
        TASK(WES_P01, T18_MEET_SIGMANDURAS),
        TASK(WES_P02, T00_VISIT_SIGMANDURAS),
        TASK(WES_P02, T01_RETURN_TO_THE_FAR_WEST_ERA),
        TASK(WES_P02, T02_TALK_TO_THE_TOWN_PEOPLE),
        TASK(WES_P02, T03_VISIT_THE_JAIL),
        TASK(WES_P02, T04_GO_TO_THE_MINE),
        TASK(WES_P02, T05_FIND_THE_ENTRANCE),
        TASK(WES_P02, T06_FIND_SAM_BASS),
        TASK(WES_P02, T07_DEFEAT_SAM_BASS),
        TASK(WES_P02, T08_EXIT_THE_MINE),
        TASK(WES_P02, T09_RETURN_TO_THE_SHERIFF),
        TASK(WES_P02, T10_TALK_TO_PHINEAS),
        TASK(WES_P02, T11_FIND_CASEY),
        TASK(WES_P02, T12_DEFEAT_CASEY),
        TASK(WES_P02, T13_RETURN_TO_PHINEAS),
        TASK(WES_P02, T14_RETURN_TO_THE_UNDERWORLD),
        TASK(WES_P02, T15_MEET_SIGMANDURAS),
        TASK(WES_P02, T16_VISIT_DEATH),
        TASK(MOD_P01, T00_ZAUTO_ON_START),
        TASK(MOD_P01, T01_ENTER_THE_PORTAL),
        TASK(MOD_P01, T02_FIND_THE_SECRET_PASSAGE),
        TASK(MOD_P01, T03_ZAUTO_ON_START),
        TASK(MOD_P01, T04_ENTER_THE_MODERN_ERA),
        TASK(MOD_P02, T00_EXPLORE_THE_AREA),
        TASK(MOD_P02, T01_FIND_RIZA_GLADE),
        TASK(MOD_P02, T02_FIND_RIZA_GLADE),
        TASK(MOD_P02, T03_ENTER_THE_VEHICLE),
        TASK(MOD_P02, T04_FOLLOW_SIGMANDURAS),
        TASK(MOD_P02, T05_ENTER_THE_FACTORY),
        TASK(MOD_P02, T06_ZAUTO_ON_START),
        TASK(MOD_P02, T07_FIND_RIZA_GLADE),
        TASK(MOD_P02, T08_DEFEAT_THE_GANG_LEADER),
        TASK(MOD_P02, T09_FIND_RIZA_GLADE),
        TASK(MOD_P02, T10_FIND_RIZA_GLADE),
        TASK(MOD_P02, T11_DEFEAT_THE_CREATURES),
        TASK(MOD_P02, T12_TALK_TO_RIZA_GLADE),
        TASK(MOD_P02, T13_RETURN_TO_THE_UNDERWORLD),
        TASK(MOD_P03, T00_REPORT_TO_MEPHISTOPHELES),
        TASK(MOD_P03, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(MOD_P03, T02_FIND_JACOB_LOWE),
        TASK(MOD_P03, T03_FIND_JACOB_LOWE),
        TASK(MOD_P03, T04_FIND_JACOB_LOWE),
        TASK(MOD_P03, T05_EXIT_THE_OFFICE),
        TASK(MOD_P03, T06_ENTER_THE_VEHICLE),
        TASK(MOD_P03, T07_ESCAPE_FROM_SIGMANDURAS),
        TASK(MOD_P03, T08_ENTER_THE_FARM),
        TASK(MOD_P03, T09_ESCORT_JACOB_TO_A_SAFE_PLACE),
        TASK(MOD_P03, T10_DEFEAT_THE_GANG),
        TASK(MOD_P03, T11_DEFEAT_THE_MONSTER),
        TASK(MOD_P03, T12_FOLLOW_SIGMANDURAS),
        TASK(MOD_P03, T13_EXPLORE_THE_CAVE),
        TASK(MOD_P03, T14_DEFEAT_THE_GOLEM),
        TASK(MOD_P03, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(MOD_P04, T00_REPORT_TO_MEPHISTOPHELES),
        TASK(MOD_P04, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(MOD_P04, T02_FIND_THE_DEVICE),
        TASK(MOD_P04, T03_GO_TO_THE_BANK),
        TASK(MOD_P04, T04_FIND_THE_DEVICE),
        TASK(MOD_P04, T05_DEFEAT_THE_ENEMIES),
        TASK(MOD_P04, T06_EXIT_THE_BANK),
        TASK(MOD_P04, T07_ZAUTO_ON_START),
        TASK(MOD_P04, T08_ENTER_THE_VEHICLE),
        TASK(MOD_P04, T09_CHASE_SIGMANDURAS),
        TASK(MOD_P04, T10_ENTER_THE_PARKING_LOT),
        TASK(MOD_P04, T11_FIND_SIGMANDURAS),
        TASK(MOD_P04, T12_DEFEAT_THE_ENEMIES),
        TASK(MOD_P04, T13_ENTER_THE_PORTAL),
        TASK(MOD_P04, T14_EXPLORE_THE_DUNGEON),
        TASK(MOD_P04, T15_DEFEAT_SIGMANDURAS),
        TASK(MOD_P04, T16_RETURN_TO_THE_UNDERWORLD),
        TASK(MOD_P04, T17_CONFRONT_MEPHISTOPHELES),
        TASK(MOD_P04, T18_SPEAK_WITH_BRYCEAS),
        TASK(MOD_A05, T00_START),
        TASK(MOD_A05, T01_KILL_100_ZOMBIES),
        TASK(MOD_A05, T02_RETURN_TO_THE_REAL_WORLD),
        TASK(POS_P01, T00_SPEAK_TO_BRYCEAS),
        TASK(POS_P01, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(POS_P01, T02_ZAUTO_ON_START),
        TASK(POS_P01, T03_VISIT_THE_HUMAN_CAMP),
        TASK(POS_P01, T04_RESCUE_THE_MISSING_PEOPLE),
        TASK(POS_P01, T05_RESCUE_THE_MISSING_PEOPLE),
        TASK(POS_P01, T06_RESCUE_THE_MISSING_PEOPLE),
        TASK(POS_P01, T07_RETURN_TO_THE_HUMAN_CAMP),
        TASK(POS_P01, T08_SPEAK_WITH_ADAM),
        TASK(POS_P01, T09_REACH_THE_OTHER_CAMP),
        TASK(POS_P01, T10_DEFEAT_THE_ENEMIES),
        TASK(POS_P01, T11_ENTER_THE_QUARANTINE_ZONE),
        TASK(POS_P01, T12_FIND_THE_DEVICE),
        TASK(POS_P01, T13_DESTROY_THE_DEVICE),
        TASK(POS_P01, T14_DEFEAT_THE_ZOMBIE_BRUTE),
        TASK(POS_P01, T15_RETURN_TO_THE_UNDERWORLD),
        TASK(POS_P01, T16_REPORT_TO_BRYCEAS),
        TASK(SCI_P01, T00_SPEAK_TO_BRYCEAS),
        TASK(SCI_P01, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(SCI_P01, T02_ZAUTO_ON_START),
        TASK(SCI_P01, T03_ZAUTO_ON_START),
        TASK(SCI_P01, T04_TALK_TO_THE_COMMANDER),
        TASK(SCI_P01, T05_TRAVEL_TO_THE_ALIEN_PLANET),
        TASK(SCI_P01, T06_FIND_THE_ALIENS_BASE),
        TASK(SCI_P01, T07_DEFEAT_THE_ALIENS),
        TASK(SCI_P01, T08_RETURN_TO_THE_UNDERWORLD),
        TASK(SCI_P02, T00_SPEAK_TO_BRYCEAS),
        TASK(SCI_P02, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(SCI_P02, T02_REPORT_TO_COMMANDER_MARCUS),
        TASK(SCI_P02, T03_TRAVEL_TO_THE_SPACESHIP),
        TASK(SCI_P02, T04_FIND_THE_HOSTAGES),
        TASK(SCI_P02, T05_TALK_TO_THE_CAPTAIN),
        TASK(SCI_P02, T06_TAKE_A_SHIP_TO_THE_PLANET),
        TASK(SCI_P02, T07_FIND_THE_RENEGADES_BASE),
        TASK(SCI_P02, T08_DEFEAT_ALL_THE_ENEMIES),
        TASK(SCI_P02, T09_RETURN_TO_THE_UNDERWORLD),
        TASK(SCI_P03, T00_SPEAK_TO_BRYCEAS),
        TASK(SCI_P03, T01_RETURN_TO_THE_REAL_WORLD),
        TASK(SCI_P03, T02_TALK_TO_THE_COMMANDER),
        TASK(SCI_P03, T03_TRAVEL_TO_ELECTRA_HAVEN),
        TASK(SCI_P03, T04_ZAUTO_ON_START),
        TASK(SCI_P03, T05_CLEAR_THE_ENEMIES),
        TASK(SCI_P03, T06_DESTROY_THE_MECH),
        TASK(SCI_P03, T07_EXPLORE_THE_CITY),
        TASK(SCI_P03, T08_DESTROY_THE_MECH),
        TASK(SCI_P03, T09_RETURN_TO_THE_UNDERWORLD),
        TASK(SCI_P03, T10_MEET_WITH_DEATH),
        TASK(DAR_P01, T00_SPEAK_TO_BRYCEAS),
        TASK(DAR_P01, T01_ENTER_THE_ABYSS),
        TASK(DAR_P01, T02_EXPLORE_THE_AREA),
        TASK(DAR_P01, T03_DEFEAT_HECATE_AND_CHARON),
        TASK(DAR_P01, T04_DESCEND_INTO_THE_DARK),
        TASK(DAR_P01, T05_FIND_STHENO),
        TASK(DAR_P01, T06_KILL_THE_MONSTER),
        TASK(DAR_P01, T07_FIND_STHENO),
        TASK(DAR_P01, T08_DEFEAT_STHENO),
        TASK(DAR_P01, T09_RETURN_TO_THE_UNDERWORLD),
        TASK(DAR_P02, T00_SPEAK_TO_BRYCEAS),
        TASK(DAR_P02, T01_ENTER_THE_DARKNESS_WORLD),
        TASK(DAR_P02, T02_FIND_MEPHISTOPHELES),
        TASK(DAR_P02, T03_DEFEAT_THE_CREATURE),
        TASK(DAR_P02, T04_FIND_MEPHISTOPHELES),
        TASK(DAR_P02, T05_DEFEAT_MEPHISTOPHELES),
        TASK(DAR_P02, T06_DEFEAT_MEPHISTOPHELES),
        TASK(DAR_P02, T07_RETURN_TO_THE_UNDERWORLD),
        TASK(DAR_P02, T08_SPEAK_WITH_DEATH),
        TASK(FAN_P98, T00_RETURN_TO_THE_REAL_WORLD),
        TASK(FAN_P98, T01_REACH_THE_CASTLE),
        TASK(FAN_P99, T00_YOU_ARE_FREE),
    };
    // Closes the check from the other side. The loop below proves that each row is in its quest's
    // list; with equal totals and no row entered twice, no list can hold a task that the rows
    // lack. A new task therefore needs its row here and a higher count in the quest test.
    std::size_t listed = 0;
    for (const auto& q : ZTConsts::Quests::AllTasks) listed += q.taskCodes.size();
    EXPECT_EQ(listed, std::size(rows));
    for (const auto& r : rows) {
        // Quest and code are both needed in the trace, since T00_START alone would fit several
        // quests.
        SCOPED_TRACE(std::string(r.quest) + " " + std::string(r.code));
        // Catches a text copied from a neighbouring task and left unchanged, which the digit check
        // would miss if both had the same number in different quests.
        EXPECT_EQ(r.code, r.member);
        // The four shape checks stop the test because the steps after them depend on them. This
        // one comes first so that reading positions 0 to 3 stays inside the text; a shorter code
        // would be indexed past its end.
        ASSERT_GE(r.code.size(), 4u);
        ASSERT_EQ(r.code[0], 'T');
        ASSERT_EQ(r.code[3], '_');
        // std::isdigit is undefined for negative arguments, which a plain char can be, hence the
        // casts. Without digits in both places the arithmetic below would yield a meaningless
        // number.
        ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(r.code[1])) &&
                    std::isdigit(static_cast<unsigned char>(r.code[2])));
        // Subtracting '0' turns a digit character into its value: T23_REPORT_TO_SIGMANDURAS gives
        // 2 * 10 + 3 = 23. With two digits, a quest has room for tasks 00 to 99.
        EXPECT_EQ(r.seq, (r.code[1] - '0') * 10 + (r.code[2] - '0'));
        // Finds the quest's entry by comparing its id with the quest identifier taken from the
        // row. This works because each quest id has the same text as its constant's name, which
        // the quest test above confirms.
        const auto quest = std::find_if(ZTConsts::Quests::AllTasks.begin(), ZTConsts::Quests::AllTasks.end(),
                                        [&](const auto& q) { return q.questId == r.quest; });
        // Must stop the test: the iterator is dereferenced next, and the end iterator points at no
        // entry.
        ASSERT_NE(quest, ZTConsts::Quests::AllTasks.end());
        // The sequence check above does not stop the test, so a wrong number can still arrive here
        // and must not be used as an index. A negative one turns into a huge unsigned value in the
        // cast and fails this bound too.
        ASSERT_LT(static_cast<std::size_t>(r.seq), quest->taskCodes.size());
        // The sequence number must be the position in the list, so a task code can be reached by
        // indexing with its _SEQ constant. Two tasks listed in swapped order would fail in both of
        // their rows.
        EXPECT_EQ(quest->taskCodes[r.seq], r.code);
    }
}

#undef TASK

// An identifier as text beside the value of the constant it names. The two are expected to be
// equal for locations and answers.
struct NamedId {
    std::string_view member;
    std::string_view value;
};

// Works like TASK, but for a single constant in a group: NAMED(QuestAnswers, REAP) yields the text
// "REAP" and the value of ZTConsts::QuestAnswers::REAP. An id that no longer exists stops the
// build.
#define NAMED(group, id) \
    NamedId { #id, ZTConsts::group::id }

// Guards against a location or answer id whose value differs from its member name, and against the walkable
// lists missing or repeating an id.
TEST(ZTConstsQuests, LocationAndAnswerIdsAreTheirOwnNames) {
    // One array serves two lists: first the 61 locations in the order of QuestLocations::All, then
    // the 7 answers in the order of QuestAnswers::All. A new id must go in its own block at the
    // matching position, since the loops below compare by index.
    const NamedId rows[] = {
        NAMED(QuestLocations, TEST),
        NAMED(QuestLocations, TEST2),
        NAMED(QuestLocations, ENV_PORTAL),
        NAMED(QuestLocations, UWORLD_START),
        NAMED(QuestLocations, UWORLD_BASE),
        NAMED(QuestLocations, UWORLD_BASE2),
        NAMED(QuestLocations, FAN_CITY01),
        NAMED(QuestLocations, FAN_FIGHT01),
        NAMED(QuestLocations, FAN_TUTORIAL_QUEST),
        NAMED(QuestLocations, FAN_CAVE01),
        NAMED(QuestLocations, FAN_PATH_TO_BANDITS),
        NAMED(QuestLocations, FAN_BANDITCAMP1),
        NAMED(QuestLocations, FAN_DUNGEON01),
        NAMED(QuestLocations, FAN_PATH_TO_VIKINGS),
        NAMED(QuestLocations, FAN_VIK_CITY01),
        NAMED(QuestLocations, FAN_PATH_TO_CITY2),
        NAMED(QuestLocations, FAN_GOBLIN_CAMP),
        NAMED(QuestLocations, FAN_CITY02),
        NAMED(QuestLocations, FAN_HORSECHASE1),
        NAMED(QuestLocations, FAN_DARK_FOREST),
        NAMED(QuestLocations, FAN_GRAVEYARD01),
        NAMED(QuestLocations, FAN_DUNGEON_GRAVEYARD),
        NAMED(QuestLocations, FAN_DWARF_CAMP1),
        NAMED(QuestLocations, FAN_DWARF_DUNGEON1),
        NAMED(QuestLocations, FAN_DWARF_FORGE1),
        NAMED(QuestLocations, FAN_CITY01END),
        NAMED(QuestLocations, SAM_CITY),
        NAMED(QuestLocations, SAM_VILLAGE),
        NAMED(QuestLocations, SAM_CAVE),
        NAMED(QuestLocations, SAM_PATH_TO_TEMPLE),
        NAMED(QuestLocations, SAM_TEMPLE),
        NAMED(QuestLocations, SAM_FIGHT01),
        NAMED(QuestLocations, PIR_OPENWORLD),
        NAMED(QuestLocations, PIR_SKULL_ISLAND),
        NAMED(QuestLocations, PIR_FORT_DUNGEON),
        NAMED(QuestLocations, PIR_UNDERWORLD),
        NAMED(QuestLocations, PIR_FIGHT01),
        NAMED(QuestLocations, WES_OPENWORLD1),
        NAMED(QuestLocations, WES_DESERT_STORM),
        NAMED(QuestLocations, WES_NATIVES_CAMP),
        NAMED(QuestLocations, WES_OPENWORLD2),
        NAMED(QuestLocations, WES_MINES01),
        NAMED(QuestLocations, MOD_OPENWORLD),
        NAMED(QuestLocations, MOD_GANG),
        NAMED(QuestLocations, MOD_DOCKS),
        NAMED(QuestLocations, MOD_OFFICE),
        NAMED(QuestLocations, MOD_FARM),
        NAMED(QuestLocations, MOD_ICE_CAVE),
        NAMED(QuestLocations, MOD_BANK),
        NAMED(QuestLocations, MOD_SHOP),
        NAMED(QuestLocations, MOD_FIRE_DUNGEON),
        NAMED(QuestLocations, POS_OPENWORLD),
        NAMED(QuestLocations, POS_MILITARY),
        NAMED(QuestLocations, SCI_BASE),
        NAMED(QuestLocations, SCI_ALIEN_PLANET),
        NAMED(QuestLocations, SCI_DUNGEON),
        NAMED(QuestLocations, SCI_CORP_PLANET),
        NAMED(QuestLocations, SCI_CITY),
        NAMED(QuestLocations, DAR_DUNGEON1),
        NAMED(QuestLocations, DAR_DUNGEON2),
        NAMED(QuestLocations, DAR_DUNGEON3),
        NAMED(QuestAnswers, SPARE),
        NAMED(QuestAnswers, REAP),
        NAMED(QuestAnswers, AGREE),
        NAMED(QuestAnswers, DISAGREE),
        NAMED(QuestAnswers, WAR),
        NAMED(QuestAnswers, RAN),
        NAMED(QuestAnswers, WIZ),
    };
    // Runs over both groups, as the rule that value equals name is the same for each. It depends
    // neither on the order of the rows nor on the two lists.
    for (const auto& r : rows) EXPECT_EQ(r.value, r.member);
    const auto& locations = ZTConsts::QuestLocations::All;
    const auto& answers = ZTConsts::QuestAnswers::All;
    // Keeps both loops below inside the rows, whose length is the sum of the two lists. An id
    // moved from one list to the other leaves the sum alone but is caught afterwards: a 62nd
    // location would be compared with SPARE.
    ASSERT_EQ(locations.size() + answers.size(), std::size(rows));
    for (std::size_t i = 0; i < locations.size(); ++i) EXPECT_EQ(locations[i], rows[i].value);
    // The answers begin where the locations end, so answers[0] is compared with rows[61], the row
    // for SPARE.
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], rows[locations.size() + i].value);
    // The comparison by index would accept a location repeated at the same place in both the list
    // and the rows. Counting distinct texts rules that out, and also pins the number of locations,
    // which the sum above does not do alone.
    EXPECT_EQ(std::set<std::string_view>(locations.begin(), locations.end()).size(), 61u);
    // Here the value differs from the member name, so this id cannot go through NAMED and is
    // checked by its literal text.
    EXPECT_EQ(ZTConsts::QuestCharsIds::Hero, "CHS0");
    EXPECT_EQ(ZTConsts::QuestCharsIds::All.size(), 1u);
}

#undef NAMED

}  // namespace
}  // namespace kvl
