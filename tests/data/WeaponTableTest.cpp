/*
 * Builds equipment cards from a type and a level and compares the values they end up with against
 * expected numbers. One test walks the whole type list and sends each type to the armour checks,
 * the weapon checks or the small group without a row. The other tests pin exact results: damage
 * and attribute rounding, shield values by level, and the rows that differ from their family.
 * Where whole cards have to agree, CatalogueValues turns both into text and the texts are
 * compared. Each test builds its own cards, so none depends on the result of another.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/WeaponTestSupport.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {
namespace {

using T = ZTConsts::EquipCardTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;
using Env = ZTConsts::Environments;
using Dmg = ZTConsts::WeaponDamageTypes;
using Prof = ZTConsts::WeaponProficiencyCategories;
using Shake = ZTConsts::CameraShakeStrength;
using testing::CatalogueValues;
using testing::HasNoRow;
using testing::IsArmourType;

// The odd levels from 1 to 39, twenty in all. HandWeaponFamily compares these lists in full, so a
// changed, missing or reordered level fails there.
std::vector<int> ListA() { return {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39}; }
std::vector<int> ListC() { return {1, 3, 5, 7, 10, 15, 21, 27, 33, 37}; }
std::vector<int> ListS() { return {1, 10, 20, 30, 40}; }

// Checks one weapon row for the values every row of its kind must have.
void ExpectCompleteWeaponRow(T type) {
    // Adds the type's name to each failure reported below. The checks run in a loop over the
    // types, and without the name a failed line would not tell which row is at fault.
    SCOPED_TRACE(EnumName(type));
    const GameCardEquipment card(type, 1, 1);
    // Serves only the damage comparison further down: a row whose damage ignored the level would
    // give equal numbers at 1 and 20 and fail there.
    const GameCardEquipment higher(type, 1, 20);

    // Shields and firearms have categories of their own but go through the same weapon checks; the
    // blocks below split them again.
    EXPECT_TRUE(card.EquipmentCategory == Cat::Weapon || card.EquipmentCategory == Cat::Shield ||
                card.EquipmentCategory == Cat::Firearm);
    EXPECT_NE(card.EquipmentSubCategory, Sub::None);
    EXPECT_NE(card.EquipEnvironment, Env::None);
    EXPECT_NE(card.DamageType, Dmg::None);
    EXPECT_NE(card.ProfiencyCategory, Prof::None);
    EXPECT_GE(card.TotalVariants, 1);
    EXPECT_GT(card.CostFactor, 0.0f);
    // These two fields belong to armour rows, so a weapon row has to leave them at zero and empty.
    // ExpectCompleteArmourRow makes the opposite check on DmgFactor.
    EXPECT_EQ(card.ArmorFactor, 0.0f);
    EXPECT_TRUE(card.ModularPartName.empty());

    // Shields and attacking weapons exclude each other's values: a shield has block and armour but
    // no damage or animation, any other row the reverse. The 5 and 2 are the level 1 results;
    // ShieldsGetBlockAndArmourByLevel covers higher levels.
    if (card.EquipmentCategory == Cat::Shield) {
        EXPECT_EQ(card.Effects.Damage, 0);
        EXPECT_TRUE(card.AnimationCategory.empty());
        EXPECT_EQ(card.Effects.BlockPct, 5);
        EXPECT_EQ(card.Effects.Armor, 2);
    } else {
        EXPECT_FALSE(card.AnimationCategory.empty());
        EXPECT_GT(card.CooldownForDps, 0.0f);
        EXPECT_GT(card.DmgToVehicles, 0.0f);
        EXPECT_GT(card.Effects.Damage, 0);
        EXPECT_GT(higher.Effects.Damage, card.Effects.Damage);
        EXPECT_GE(card.Effects.SequentialAttacksMin, 1);
        EXPECT_GE(card.Effects.SequentialAttacksMax, card.Effects.SequentialAttacksMin);
        EXPECT_EQ(card.Effects.Armor, 0);
        EXPECT_EQ(card.Effects.BlockPct, 0);
    }

    // The projectile name decides here, not the category, because staffs and some creature attacks
    // also shoot. Rows with an empty name are not asked for a speed or a distance.
    if (!card.RangedStats.ProjectileStats.ProjectileType.empty()) {
        EXPECT_GT(card.RangedStats.ProjectileStats.ProjectileSpeed, 0.0f);
        EXPECT_GT(card.Effects.ZeroAccuracyDistance, 0);
    }
    if (card.EquipmentCategory == Cat::Firearm) {
        EXPECT_GT(card.Effects.ClipCapacity, 0);
        EXPECT_TRUE(card.UseCombatMode && card.IsTwoHanded);
        EXPECT_EQ(card.DamageType, Dmg::Bullet);
        // Compares two truth values, so it fails both ways: a rocket marked instant fails, and so
        // does a pistol that is not.
        EXPECT_EQ(card.RangedStats.ProjectileStats.IsInstant, card.EquipmentSubCategory != Sub::Rocket);
    }
    // Checked in this direction only. FantasyEnemySoulMelee has the Unarmed sub-category without
    // the IsUnarmed flag, so the reverse would not hold.
    if (card.IsUnarmed) {
        EXPECT_EQ(card.EquipmentSubCategory, Sub::Unarmed);
    }

    // A type never offered for sale is never dropped either; a sold type has a level for every variant.
    if (card.IsNotPurchasable) {
        // The list sizes are not compared in this branch, because a type that is not for sale may
        // still carry levels: FantasySpear2H has ten of them with a purchasable count of 0.
        EXPECT_FALSE(card.IsPurchasable);
        EXPECT_TRUE(card.IsNotDroppable);
    } else {
        EXPECT_TRUE(card.IsPurchasable);
        EXPECT_GE(card.MaxPurchasableVariants, 1);
        EXPECT_EQ(static_cast<int>(card.VariantsLevels.size()), card.MaxPurchasableVariants);
        EXPECT_EQ(static_cast<int>(card.SpecialsVariantsLevels.size()), card.SpecialVariants());
    }
    // Both lists follow the same rules, so the loop takes their addresses instead of copying them.
    // An empty list passes both checks, and equal neighbouring levels count as sorted.
    for (const auto* levels : {&card.VariantsLevels, &card.SpecialsVariantsLevels}) {
        EXPECT_TRUE(std::is_sorted(levels->begin(), levels->end()));
        EXPECT_TRUE(std::all_of(levels->begin(), levels->end(), [](int level) { return level >= 1; }));
    }

    // At level 1 a required attribute is exactly 10, and there is at most one.
    const StdStats& required = card.RequiredStats;
    // Counts how many of the three attributes are set. FantasyShield gives 10, 0, 0 and a count of
    // 1; bare hands give three zeros and a count of 0. Con is checked apart because no weapon may
    // require it.
    int requiredCount = 0;
    for (int value : {required.Str, required.Dex, required.Int}) {
        EXPECT_TRUE(value == 0 || value == 10) << value;
        if (value != 0) ++requiredCount;
    }
    EXPECT_LE(requiredCount, 1);
    EXPECT_EQ(required.Con, 0);
}

// Checks one armour row for the values every armour piece must have.
void ExpectCompleteArmourRow(T type) {
    SCOPED_TRACE(EnumName(type));
    const GameCardEquipment card(type, 1, 1);
    // The range check rests on the numeric order of the categories: the armour ones must lie
    // between Body and Belt. A category given a number inside that range would be accepted as
    // armour here.
    const int category = static_cast<int>(card.EquipmentCategory);
    EXPECT_TRUE(category >= static_cast<int>(Cat::Body) && category <= static_cast<int>(Cat::Belt));
    EXPECT_NE(card.ModularPartName.find("NN"), std::string::npos);
    EXPECT_GT(card.ModularPartVariant, 0);
    EXPECT_GT(card.CostFactor, 0.0f);
    EXPECT_GE(card.MaxPurchasableVariants, 1);
    EXPECT_EQ(static_cast<int>(card.VariantsLevels.size()), card.MaxPurchasableVariants);
    EXPECT_TRUE(std::is_sorted(card.VariantsLevels.begin(), card.VariantsLevels.end()));
    // Armour counts its variants through MaxPurchasableVariants alone, so TotalVariants stays 0,
    // while a weapon row needs at least 1.
    EXPECT_EQ(card.TotalVariants, 0);
    EXPECT_TRUE(card.SpecialsVariantsLevels.empty());
    EXPECT_EQ(card.DmgFactor, 0.0f);
    EXPECT_EQ(card.Effects.Damage, 0);
    EXPECT_TRUE(card.AnimationCategory.empty());
    EXPECT_EQ(card.EquipEnvironment, Env::None);

    const bool isJewellery = type == T::Belt || type == T::Accessories;
    // Both sides are truth values, so one line states two rules: belts and accessories have no
    // sub-category, and every other piece has one.
    EXPECT_EQ(card.EquipmentSubCategory == Sub::None, isJewellery);
    if (!isJewellery) {
        EXPECT_GT(card.Effects.Armor, 0);
        const StdStats& required = card.RequiredStats;
        // The sum is enough because the checks do not care which attribute a piece asks for, only
        // that the level 1 requirement comes to 10.
        EXPECT_EQ(required.Str + required.Dex + required.Int, 10);
    }
}

// Guards against a type of the list left without its row, a half-written row, or a name missing from the
// save-file table: every one of the 176 types must come out usable.
TEST(WeaponTableTest, EveryTypeYieldsACompleteRow) {
    const auto entries = EnumEntries<T>();
    // Stops the test at once on a wrong size, since the number check in the loop and the three
    // totals at the end are built on 176 entries.
    ASSERT_EQ(entries.size(), 176u);
    int weaponRows = 0;
    int armourRows = 0;
    int withoutRow = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const T type = entries[i].value;
        // The numbers must run from 0 to 175 without a gap, in list order. IsArmourType sorts
        // types by number, so after a mismatch the remaining types could land in the wrong group;
        // that is why this check ends the test.
        ASSERT_EQ(testing::TypeValue(type), static_cast<int>(i)) << entries[i].name;
        // Goes from value to name and back, so a missing name fails, and so does a name that leads
        // to another type.
        EXPECT_EQ(EnumFromName<T>(EnumName(type)), type);
        // The types without a row must be taken out first, because whatever is neither exempt nor
        // armour falls through to the weapon checks and would fail there.
        if (HasNoRow(type)) {
            ++withoutRow;
        } else if (IsArmourType(type)) {
            ExpectCompleteArmourRow(type);
            ++armourRows;
        } else {
            ExpectCompleteWeaponRow(type);
            ++weaponRows;
        }
    }
    // The totals add up to the list: 155 + 18 + 3 = 176. The 18 is the range 135 to 152 with both
    // ends included. A new type needs its total and the size above changed together.
    EXPECT_EQ(weaponRows, 155);
    EXPECT_EQ(armourRows, 18);
    EXPECT_EQ(withoutRow, 3);
}

// Guards against a default branch that writes something: the named types without a row get only the closing
// steps, which leave a fresh card as it was (bar the purchasable flag the card itself sets).
TEST(WeaponTableTest, TypesWithoutRowKeepAFreshCard) {
    GameCardEquipment blank;
    // The constructor that takes a type sets this flag even when no row matches, so the blank card
    // has to be given it before the texts can be equal.
    blank.IsPurchasable = true;
    blank.IsSellable = true;
    for (T type : {T::ModernMachinegun, T::PostApoMachinegun, T::FantasyEnemyAzuraDemonShield}) {
        // Level 7 is used so that a closing step which wrote a value growing with the level would
        // show up as a difference.
        EXPECT_EQ(CatalogueValues(GameCardEquipment(type, 1, 7)), CatalogueValues(blank)) << EnumName(type);
    }
    // The first number past the list, as the types end at 175. It shows that an unknown number is
    // treated like a named type without a row.
    const GameCardEquipment outside(static_cast<T>(176), 1, 7);
    EXPECT_EQ(CatalogueValues(outside), CatalogueValues(blank));
}

// One damage case: the card built from type and level must show exactly the expected whole number.
struct LevelValue {
    T type;
    int level;
    int expected;
};

// Guards against the damage formula computed in double or from decimal factors, or in another order: the
// single-precision product decides the halves (2.1 at level 1 is just below 52.5; 0.7 at level 1 is exactly
// 17.5 in float but just below it in double).
TEST(WeaponTableTest, BaseDamageRoundsTheSinglePrecisionProduct) {
    // The two level 1 cases from the comment above pull in opposite directions: FantasyAxe1H lands
    // just under 52.5 and becomes 52, while Unarmed is exactly 17.5 and becomes 18. The cases at
    // levels 10 and 40 check that the growth with level keeps the same rounding.
    const LevelValue cases[] = {
        {T::FantasyAxe1H, 1, 52},   {T::FantasyAxe2H, 3, 81},
        {T::FantasySword1H, 1, 50}, {T::Unarmed, 1, 18},
        {T::Unarmed, 2, 21},        {T::ModernRocket, 1, 158},
        {T::SciFiTurret1, 10, 39},  {T::PostApoZombieUnarmed, 40, 1320},
    };
    for (const LevelValue& c : cases) {
        EXPECT_EQ(GameCardEquipment(c.type, 1, c.level).Effects.Damage, c.expected)
            << EnumName(c.type) << " level " << c.level;
    }
}

// Guards against halves rounded to even or truncated in the required attribute: 2.5 must become 3.
TEST(WeaponTableTest, RequiredAttributeRoundsHalvesAwayFromZero) {
    struct Series {
        T type;
        int expected[8];  // levels 1 to 8
    };
    // The numbers follow 10 + k x (level - 1), rounded. For k 2.5, level 2 gives 12.5 and so 13,
    // level 3 gives 15, and level 4 gives 17.5 and so 18. Rounding halves to even would also give
    // 18 at level 4 but 12 at level 2, so level 2 tells the two apart. For k 1.3 the half comes at
    // level 6: 16.5 becomes 17.
    const Series series[] = {
        {T::FantasySword1H, {10, 12, 14, 15, 17, 19, 21, 23}},  // k 1.8
        {T::FantasySword2H, {10, 12, 15, 17, 20, 22, 24, 27}},  // k 2.4
        {T::FantasyAxe2H, {10, 13, 15, 18, 20, 23, 25, 28}},    // k 2.5
        {T::WesternMace2H, {10, 11, 13, 14, 15, 17, 18, 19}},   // k 1.3
    };
    for (const Series& s : series) {
        for (int level = 1; level <= 8; ++level) {
            // Levels start at 1 and the array at 0, hence the shift by one.
            EXPECT_EQ(GameCardEquipment(s.type, 1, level).RequiredStats.Str, s.expected[level - 1])
                << EnumName(s.type) << " level " << level;
        }
    }
    // The series above read only Str. These two show that a bow's requirement goes to Dex and a
    // staff's to Int.
    EXPECT_EQ(GameCardEquipment(T::FantasyBow, 3, 2).RequiredStats.Dex, 13);
    EXPECT_EQ(GameCardEquipment(T::FantasyStaff2H, 3, 2).RequiredStats.Int, 13);
    // At level 1 nothing has been added yet, so the result is 10 whatever the factor.
    EXPECT_EQ(GameCardEquipmentHelper::GetRequiredAttributeValue(1, 3.0f), 10);
}

// Guards against the shield step skipped for the enemy shield or computed with the wrong factors.
TEST(WeaponTableTest, ShieldsGetBlockAndArmourByLevel) {
    // The three arrays are read with the same index, so they must stay equally long. The block
    // values fit 5 + 0.4 x (level - 1), rounded: level 2 gives 5.4 and so 5, level 3 gives 5.8 and
    // so 6, level 50 gives 24.6 and so 25.
    const int levels[] = {1, 2, 3, 5, 10, 20, 50};
    const int block[] = {5, 5, 6, 7, 9, 13, 25};
    const int armor[] = {2, 2, 2, 3, 4, 7, 16};
    for (T type : {T::FantasyShield, T::FantasyEnemyGoblinShield}) {
        for (std::size_t i = 0; i < std::size(levels); ++i) {
            const GameCardEquipment card(type, 1, levels[i]);
            EXPECT_EQ(card.Effects.BlockPct, block[i]) << EnumName(type) << " level " << levels[i];
            EXPECT_EQ(card.Effects.Armor, armor[i]) << EnumName(type) << " level " << levels[i];
            // The row check looks at shield damage at level 1 only; here it must stay 0 at higher
            // levels too.
            EXPECT_EQ(card.Effects.Damage, 0);
        }
    }
}

// Guards against stale values after a level rise or a second run (arrays appended to, a value kept from
// the old level): re-initialising must give exactly what a fresh card of the new level has.
TEST(WeaponTableTest, ReinitialisingMatchesAFreshCard) {
    // Takes in the whole list, including armour and the types without a row, as they pass through
    // the same initialisation.
    for (const auto& entry : EnumEntries<T>()) {
        GameCardEquipment card(entry.value, 3, 4);
        // A second run at an unchanged level. A list that was appended to rather than replaced
        // would come out twice as long and show in the text.
        card.InitStatsAndEffect();
        EXPECT_EQ(CatalogueValues(card), CatalogueValues(GameCardEquipment(entry.value, 3, 4))) << entry.name;
        // The raise starts from a card already initialised twice and must end at level 5, equal to
        // a card built there directly. A value still held from level 4 would differ.
        card.IncreaseLevel();
        EXPECT_EQ(CatalogueValues(card), CatalogueValues(GameCardEquipment(entry.value, 3, 5))) << entry.name;
    }
}

// Guards against the bare-hands row losing one of the flags every unarmed character relies on.
TEST(WeaponTableTest, BareHandsRow) {
    const GameCardEquipment card(T::Unarmed);
    EXPECT_EQ(card.AnimationCategory, "Unarmed");
    EXPECT_EQ(card.EquipEnvironment, Env::Fantasy);
    EXPECT_EQ(card.EquipmentSubCategory, Sub::Unarmed);
    EXPECT_EQ(card.AttackOptions, 3);
    EXPECT_TRUE(card.IsUnarmed && card.IsTwoHanded && card.IsNotPurchasable && card.IsNotDroppable);
    // IsCharAttack separates bare hands from creature attacks: SciFiAlienRanged is unarmed as well
    // but has that flag set.
    EXPECT_FALSE(card.IsPurchasable || card.IsCharAttack || card.UseCombatMode);
    EXPECT_EQ(card.TotalVariants, 1);
    EXPECT_EQ(card.MaxPurchasableVariants, 0);
    EXPECT_EQ(card.DamageType, Dmg::CutBlunt);
    EXPECT_EQ(card.ProfiencyCategory, Prof::Melee);
    // Fractions are compared with a tolerance of a few float steps, while fields expected to be
    // untouched are compared with 0 exactly.
    EXPECT_FLOAT_EQ(card.DmgToVehicles, 0.3f);
    EXPECT_FLOAT_EQ(card.CooldownForDps, 0.54f);
    EXPECT_FLOAT_EQ(card.MeleeStats.ExtraRange, -0.7f);
    EXPECT_EQ(card.Effects.SequentialAttacksMin, 1);
    EXPECT_EQ(card.Effects.SequentialAttacksMax, 3);
    EXPECT_EQ(card.Effects.CameraShakeStrength, Shake::W1);
    // Bare hands are not for sale, with a purchasable count of 0, yet the row still lists level 1.
    EXPECT_EQ(card.VariantsLevels, std::vector<int>{1});
    EXPECT_TRUE(card.SpecialsVariantsLevels.empty());
    EXPECT_EQ(card.RequiredStats.Str + card.RequiredStats.Dex + card.RequiredStats.Int, 0);
}

// Guards against the hand-weapon family's shared values (damage kinds by sub-category, the level lists, the
// katana folders, what the shield leaves unwritten) drifting from the rows.
TEST(WeaponTableTest, HandWeaponFamily) {
    const GameCardEquipment axe(T::FantasyAxe1H);
    EXPECT_EQ(axe.VariantsLevels, ListA());
    EXPECT_EQ(axe.SpecialsVariantsLevels, ListS());
    EXPECT_EQ(axe.Effects.SplashPct, 10);
    EXPECT_EQ(axe.Effects.SplashAngle, 80);
    // An empty folder is the normal case in this family; the katana below is the row that names
    // one.
    EXPECT_TRUE(axe.PrefabFolder.empty());
    EXPECT_FALSE(axe.IsTwoHanded);

    const GameCardEquipment staff(T::FantasyStaff2H);
    EXPECT_EQ(staff.DamageType, Dmg::Magic);
    EXPECT_EQ(staff.ProfiencyCategory, Prof::Wands);
    EXPECT_TRUE(staff.UseCombatMode && staff.IsTwoHanded);
    EXPECT_EQ(staff.RangedStats.ProjectileStats.ProjectileType, "Staff2H_Default");
    EXPECT_FLOAT_EQ(staff.RangedStats.ProjectileStats.ProjectileSpeed, 1.8f);
    EXPECT_EQ(staff.Effects.ZeroAccuracyDistance, 16);
    EXPECT_EQ(staff.VariantsLevels.size(), 15u);

    const GameCardEquipment bow(T::FantasyBow);
    EXPECT_EQ(bow.DamageType, Dmg::CutBlunt);
    EXPECT_EQ(bow.ProfiencyCategory, Prof::Bows);
    EXPECT_EQ(bow.AttackOptions, 1);
    // The two bows do not share this value: the fantasy one has 1, the western one 0.
    EXPECT_EQ(GameCardEquipment(T::WesternBow).AttackOptions, 0);

    // Not for sale, yet the variant data stays: fifteen variants in total and the ten levels of
    // ListC. Code that reads the levels must not take them as a sign that the type is sold.
    const GameCardEquipment spear(T::FantasySpear2H);
    EXPECT_EQ(spear.TotalVariants, 15);
    EXPECT_EQ(spear.MaxPurchasableVariants, 0);
    EXPECT_EQ(spear.VariantsLevels, ListC());
    EXPECT_TRUE(spear.IsNotPurchasable && !spear.IsPurchasable);

    // The katana has its own folder and animation but counts as Sword2H, so rules that go by
    // sub-category treat it as a two-handed sword.
    const GameCardEquipment katana(T::SamuraiKatana2H);
    EXPECT_EQ(katana.PrefabFolder, "Katana2H");
    EXPECT_EQ(katana.AnimationCategory, "Katana2H");
    EXPECT_EQ(katana.EquipmentSubCategory, Sub::Sword2H);
    EXPECT_EQ(katana.EquipEnvironment, Env::Samurai);

    const GameCardEquipment shield(T::FantasyShield);
    EXPECT_EQ(shield.EquipmentCategory, Cat::Shield);
    EXPECT_EQ(shield.EquipmentSubCategory, Sub::Shield);
    EXPECT_EQ(shield.AttackOptions, 0);
    // Zero here means the shield's row leaves the field alone. Only the required attribute is
    // filled in as for other hand weapons.
    EXPECT_EQ(shield.DmgFactor, 0.0f);
    EXPECT_EQ(shield.CooldownForDps, 0.0f);
    EXPECT_EQ(shield.Effects.CameraShakeStrength, Shake::none);
    EXPECT_EQ(shield.RequiredStats.Str, 10);

    const GameCardEquipment pirate(T::PirateSwordClean1H);
    // The extra parentheses keep the macro from splitting the list at its comma into two
    // arguments; a list with one element does not need them.
    EXPECT_EQ(pirate.VariantsLevels, (std::vector<int>{13, 15}));
    EXPECT_EQ(pirate.SpecialsVariantsLevels, std::vector<int>{15});
    EXPECT_TRUE(pirate.IsPurchasable);
}

// Guards against a firearm missing its sub-category's shared values, or an era's difference not applied.
TEST(WeaponTableTest, FirearmsTakeTheirSubCategoryValuesUnlessTheyDiffer) {
    const GameCardEquipment pistol(T::ModernPistol);
    EXPECT_EQ(pistol.EquipmentCategory, Cat::Firearm);
    EXPECT_EQ(pistol.AnimationCategory, "Pistol");
    EXPECT_EQ(pistol.ProfiencyCategory, Prof::Firearms);
    EXPECT_FLOAT_EQ(pistol.CostFactor, 1.0f);
    EXPECT_FLOAT_EQ(pistol.DmgToVehicles, 0.4f);
    EXPECT_FLOAT_EQ(pistol.CooldownForDps, 0.4f);
    EXPECT_EQ(pistol.RangedStats.ProjectileStats.ProjectileType, "BulletPistol");
    EXPECT_FLOAT_EQ(pistol.RangedStats.ProjectileStats.ProjectileSpeed, 70.0f);
    EXPECT_EQ(pistol.Effects.SequentialAttacksMin, 2);
    EXPECT_EQ(pistol.Effects.SequentialAttacksMax, 6);
    EXPECT_EQ(pistol.Effects.ZeroAccuracyDistance, 13);
    EXPECT_EQ(pistol.Effects.ClipCapacity, 15);
    // A new card starts with a full clip, so the current ammunition equals ClipCapacity.
    EXPECT_EQ(pistol.CurrentAmmo, 15);
    EXPECT_EQ(pistol.Effects.CameraShakeStrength, Shake::B1);
    EXPECT_TRUE(pistol.Effects.CameraShakeOnStart && pistol.Effects.SkipCameraShakeOnHit);
    EXPECT_EQ(pistol.VariantsLevels, (std::vector<int>{19, 22, 24, 27}));
    EXPECT_EQ(pistol.SpecialsVariantsLevels, (std::vector<int>{20, 30}));
    EXPECT_EQ(pistol.AttackOptions, 0);
    EXPECT_EQ(pistol.RequiredStats.Str + pistol.RequiredStats.Dex + pistol.RequiredStats.Int, 0);

    // The rocket departs from the other firearms in several fields at once: it flies instead of
    // hitting instantly, has an area of effect, and shakes the camera on the hit as well as at the
    // start.
    const GameCardEquipment rocket(T::ModernRocket);
    EXPECT_FALSE(rocket.RangedStats.ProjectileStats.IsInstant);
    EXPECT_FLOAT_EQ(rocket.RangedStats.ProjectileStats.AoERange, 3.0f);
    EXPECT_FLOAT_EQ(rocket.RangedStats.ProjectileStats.ProjectileSpeed, 1.2f);
    EXPECT_FLOAT_EQ(rocket.DmgToVehicles, 25.0f);
    EXPECT_EQ(rocket.Effects.CameraShakeStrength, Shake::B3);
    EXPECT_TRUE(rocket.Effects.CameraShakeOnStart);
    EXPECT_FALSE(rocket.Effects.SkipCameraShakeOnHit);
    // Confirms that the area of effect belongs to the rocket and is not shared by the other
    // firearms.
    EXPECT_EQ(GameCardEquipment(T::ModernRifle).RangedStats.ProjectileStats.AoERange, 0.0f);

    // These two rifles use the shotgun animation but keep the Rifle sub-category. Their clip of 12
    // against 40 for ModernRifle shows that an era's own value replaces the shared one.
    for (T rifle : {T::WesternRifle, T::PirateRifle}) {
        const GameCardEquipment card(rifle);
        EXPECT_EQ(card.AnimationCategory, "Shotgun") << EnumName(rifle);
        EXPECT_EQ(card.EquipmentSubCategory, Sub::Rifle);
        EXPECT_EQ(card.Effects.SequentialAttacksMin, 2);
        EXPECT_EQ(card.Effects.SequentialAttacksMax, 6);
        EXPECT_EQ(card.Effects.ClipCapacity, 12);
        EXPECT_EQ(card.Effects.ZeroAccuracyDistance, 18);
    }
    EXPECT_EQ(GameCardEquipment(T::ModernRifle).AnimationCategory, "Rifle");
    EXPECT_EQ(GameCardEquipment(T::ModernRifle).Effects.ClipCapacity, 40);
    EXPECT_EQ(GameCardEquipment(T::PiratePistol).AnimationCategory, "Pistol1H");
    EXPECT_EQ(GameCardEquipment(T::PirateShotgun).Effects.ClipCapacity, 10);

    struct Speed {
        T type;
        float speed;
    };
    // The whole numbers are constants that float holds exactly, so the braces accept them without
    // a cast.
    const Speed speeds[] = {{T::SciFiRifle, 70},   {T::SciFiShotgun, 70},   {T::SciFiSniper, 70},
                            {T::PostApoRifle, 90}, {T::PostApoShotgun, 80}, {T::PostApoSniper, 100}};
    for (const Speed& s : speeds) {
        EXPECT_FLOAT_EQ(GameCardEquipment(s.type).RangedStats.ProjectileStats.ProjectileSpeed, s.speed)
            << EnumName(s.type);
    }
}

// Guards against the enemy family's shared values (never for sale, a model folder, fantasy and melee by
// default), and the rows that break the family pattern.
TEST(WeaponTableTest, EnemyWeaponsAndCreatureAttacks) {
    const GameCardEquipment goblinShield(T::FantasyEnemyGoblinShield);
    EXPECT_EQ(goblinShield.EquipmentCategory, Cat::Shield);
    EXPECT_EQ(goblinShield.EquipmentSubCategory, Sub::Shield);
    EXPECT_EQ(goblinShield.TotalVariants, 4);
    EXPECT_FLOAT_EQ(goblinShield.CostFactor, 1.0f);
    EXPECT_EQ(goblinShield.Effects.SequentialAttacksMin, 1);
    // A maximum below the minimum is allowed here because a shield does not attack; the row check
    // compares the two only for other weapons.
    EXPECT_EQ(goblinShield.Effects.SequentialAttacksMax, 0);
    EXPECT_EQ(goblinShield.PrefabFolder, "EnemyGoblinShield");

    const GameCardEquipment goblinSword(T::FantasyEnemyGoblinSword1H);
    EXPECT_EQ(goblinSword.EquipEnvironment, Env::Fantasy);
    EXPECT_EQ(goblinSword.DamageType, Dmg::CutBlunt);
    EXPECT_EQ(goblinSword.ProfiencyCategory, Prof::Melee);
    EXPECT_TRUE(goblinSword.IsNotPurchasable && goblinSword.IsNotDroppable && !goblinSword.IsPurchasable);
    EXPECT_FALSE(goblinSword.IsUnlockedOnEnemyKilled);
    EXPECT_TRUE(goblinSword.VariantsLevels.empty());
    EXPECT_EQ(goblinSword.MaxPurchasableVariants, 0);
    // The chief's axe breaks the family pattern: killing the enemy unlocks it, while the plain
    // goblin sword has no such flag.
    EXPECT_TRUE(GameCardEquipment(T::FantasyEnemyGoblinAxeChief).IsUnlockedOnEnemyKilled);

    // Animation and sub-category are set apart from each other: this staff moves as a one-handed
    // one but is classed as Staff2H.
    const GameCardEquipment charon(T::FantasyEnemyCharonStaff);
    EXPECT_EQ(charon.AnimationCategory, "Staff1H");
    EXPECT_EQ(charon.EquipmentSubCategory, Sub::Staff2H);
    EXPECT_EQ(charon.DamageType, Dmg::Magic);

    const GameCardEquipment soul(T::FantasyEnemySoulMelee);
    EXPECT_EQ(soul.EquipmentSubCategory, Sub::Unarmed);
    EXPECT_FALSE(soul.IsUnarmed || soul.IsCharAttack);
    EXPECT_TRUE(soul.IsTwoHanded);

    const GameCardEquipment gang(T::ModernEnemyGangMelee);
    EXPECT_EQ(gang.EquipEnvironment, Env::Modern);
    EXPECT_EQ(gang.TotalVariants, 4);

    const GameCardEquipment alien(T::SciFiAlienRanged);
    EXPECT_EQ(alien.RangedStats.ProjectileStats.ProjectileType, "SciFiAlienRanged");
    // Having a projectile does not change the damage kind: this attack stays with the family's cut
    // and blunt damage and melee proficiency, while SciFiAlienWizard has magic damage.
    EXPECT_EQ(alien.DamageType, Dmg::CutBlunt);
    EXPECT_EQ(alien.ProfiencyCategory, Prof::Melee);
    EXPECT_EQ(GameCardEquipment(T::SciFiAlienWizard).DamageType, Dmg::Magic);
    EXPECT_TRUE(alien.IsUnarmed && alien.IsCharAttack && alien.IsTwoHanded);
    EXPECT_EQ(alien.EquipmentSubCategory, Sub::Unarmed);
    EXPECT_EQ(alien.TotalVariants, 1);

    const GameCardEquipment turret(T::SciFiTurret2);
    EXPECT_EQ(turret.Effects.ClipCapacity, 10000);
    EXPECT_EQ(turret.CurrentAmmo, 10000);
    EXPECT_TRUE(turret.RangedStats.ProjectileStats.IsInstant);
    EXPECT_EQ(turret.DamageType, Dmg::Bullet);
    EXPECT_EQ(turret.ProfiencyCategory, Prof::Firearms);
    EXPECT_EQ(turret.Effects.CameraShakeStrength, Shake::B2);
    // The row check demands combat mode from the Firearm category, so the turret can only pass
    // both tests under another category, although it deals bullet damage and uses the Firearms
    // proficiency.
    EXPECT_FALSE(turret.UseCombatMode);
    EXPECT_TRUE(GameCardEquipment(T::SciFiMechMachinegun).UseCombatMode);

    const GameCardEquipment ghoul(T::UnderworldGhoulUnarmed);
    EXPECT_EQ(ghoul.EquipEnvironment, Env::Underworld);
    EXPECT_EQ(ghoul.PrefabFolder, "GhoulUnarmed");
    EXPECT_EQ(ghoul.AttackOptions, 3);

    // Creature rows can name an animation and a shake strength of their own: W2 here, W1 for bare
    // hands.
    const GameCardEquipment werewolf(T::FantasyWarewolfUnarmed);
    EXPECT_EQ(werewolf.AnimationCategory, "CustomWarewolfUnarmed");
    EXPECT_EQ(werewolf.Effects.CameraShakeStrength, Shake::W2);
}

}  // namespace
}  // namespace kvl
