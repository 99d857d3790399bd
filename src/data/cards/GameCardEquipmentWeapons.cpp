/*
 * Fills a weapon card from a built-in catalogue and then works out the numbers that grow with its
 * level. InitWeapon hands the card to a large switch on its EquipmentType; the chosen row goes to
 * one of four family builders, which write the family's common values first and then let ApplyRow
 * copy the columns the row names. Damage, block and armour are computed last, because they need
 * the factor and category the row has just written. EquipmentType and EquipLevel must therefore be
 * set before the call, and a field that neither row nor builder names keeps what the card held.
 * Nothing is remembered between calls: the rows are built afresh each time and the card is the
 * sole thing changed.
 */
#include "data/cards/GameCardEquipmentHelper.h"

#include <utility>
#include <vector>

#include "core/helpers/ZTHelper.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

namespace {

using T = ZTConsts::EquipCardTypes;
using Env = ZTConsts::Environments;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;
using Dmg = ZTConsts::WeaponDamageTypes;
using Prof = ZTConsts::WeaponProficiencyCategories;
using Shake = ZTConsts::CameraShakeStrength;

// Flags a row switches on; a row never switches one off.
enum RowFlags : unsigned {
    // Each flag is a bit of its own, so a row can join several with a bitwise or. The enum is
    // unscoped with an unsigned base, which lets the result go straight into WeaponRow::flags
    // without a cast. A new flag needs the next free bit and its own test in ApplyRow; without
    // that test it is accepted in a row and has no effect.
    TwoHanded = 1u << 0,       // IsTwoHanded
    CombatMode = 1u << 1,      // UseCombatMode
    BareHanded = 1u << 2,      // IsUnarmed
    CharAttack = 1u << 3,      // IsCharAttack
    NeverForSale = 1u << 4,    // IsNotPurchasable and IsNotDroppable, and the card is not purchasable
    UnlockedOnKill = 1u << 5,  // IsUnlockedOnEnemyKilled
    Instant = 1u << 6,         // the projectile hits at once
    ShakeOnStart = 1u << 7,    // Effects.CameraShakeOnStart
    NoShakeOnHit = 1u << 8,    // Effects.SkipCameraShakeOnHit
};

// The attribute a wielder must have to use the weapon. A row can name one at most, and None means
// that ApplyRow writes no requirement at all.
enum class Attribute { None, Str, Dex, Int };

// The factor is the number of attribute points added for each level above the first, on top of a
// base of 10. Factor 2.0 at level 5 asks for 10 + 4 * 2.0 = 18. The factor is read only when an
// attribute is named.
struct Required {
    Attribute attribute = Attribute::None;
    float factor = 0;
};

// The two counts are tested one by one in ApplyRow, so {15, 0} writes a total of 15 and leaves
// MaxPurchasableVariants as it was; the 0 is not written. In the firearm rows the total is the
// number of entries in levels plus those in specials, and the second count is the number of
// entries in levels.
struct Variants {
    int total = 0;
    int maxPurchasable = 0;
};

// Written as a pair, with the type as the switch: when the type is named, the proficiency is
// copied too, even if it is None. A row that wants another damage type must therefore repeat the
// proficiency it wants to keep.
struct DamageKind {
    Dmg type = Dmg::None;
    Prof proficiency = Prof::None;
};

// Unlike the damage pair, the three parts are tested separately. A firearm row can give just
// {"BulletRifle"} and keep the speed and range its class wrote before.
struct Projectile {
    const char* type = nullptr;
    float speed = 0;
    int range = 0;  // Effects.ZeroAccuracyDistance
};

// Both ends are copied as soon as either is non-zero, so a zero at one end is a real value here.
// Only {0, 0} counts as not named.
struct Burst {
    int min = 0;
    int max = 0;
};

// The percentage is the switch for both values. {10, 0} writes an angle of 0, while an angle given
// with a percentage of 0 would be ignored.
struct Splash {
    int pct = 0;
    int angle = 0;
};

// One row of the weapon table, in the columns of the catalogue. Zero, None and null stand for a value the row
// does not name: that field of the card is left as it is. The family builders below write the values a whole
// family shares before the row's own.
struct WeaponRow {
    // The rows below use designated initialisers, which C++ accepts only in the order of
    // declaration. Moving a member here breaks the rows that name it; a new member can go in
    // anywhere, since rows that do not name it take the default written beside it. It also needs a
    // line in ApplyRow to reach the card.
    Env era = Env::None;
    // A null pointer is the mark for not named, so an empty string would count as a value and be
    // copied. The texts used in this table are string literals, which live as long as the program,
    // so a row can hold bare pointers to them.
    const char* prefabFolder = nullptr;
    const char* animation = nullptr;
    Cat category = Cat::Weapon;  // Weapon is the families' own default; a row only ever names Shield
    Sub subCategory = Sub::None;
    int attackOptions = 0;
    // Bits from RowFlags. The builders add their own bits to this value or set the card's fields
    // directly, so a row lists what its family does not already give it.
    unsigned flags = 0;
    Variants variants = {};
    DamageKind damage = {};
    Required required = {};
    float cost = 0;
    float dmg = 0;
    float veh = 0;
    float cooldown = 0;
    // May be negative: ApplyRow tests for not equal to zero, and the bare hands use -0.7 to
    // shorten the range.
    float reach = 0;
    Projectile projectile = {};
    float aoe = 0;
    Burst burst = {};
    int clip = 0;
    Splash splash = {};
    // Because none is the mark for not named, a row has no way to ask for the shake to be switched
    // off on a card that already has one.
    Shake shake = Shake::none;
    // Copied to the card as a whole list that replaces the old one; nothing is appended. An empty
    // list leaves the card's list alone, and the same holds for specials.
    std::vector<int> levels = {};
    std::vector<int> specials = {};
};

// Unlock levels shared by several rows.
std::vector<int> ListA() { return {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39}; }
// Fifteen levels, used by the two fantasy staves. With the five entries of ListS they make the 20
// variants those rows give as their total, 15 of them purchasable. Adding or dropping a level here
// means changing the counts in both rows.
std::vector<int> ListB() { return {1, 3, 5, 7, 10, 13, 16, 19, 22, 24, 27, 30, 33, 36, 38}; }
// Ten levels, used by the fantasy spear and the fantasy shield, whose total of 15 is these ten
// plus the five of ListS.
std::vector<int> ListC() { return {1, 3, 5, 7, 10, 15, 21, 27, 33, 37}; }
// The special levels of the fantasy hand weapons, staves, bow and shield. Together with the twenty
// entries of ListA they give the 25 in rows such as FantasyAxe1H. Like the other lists it is
// returned by value, so each row owns its copy.
std::vector<int> ListS() { return {1, 10, 20, 30, 40}; }

// Copies to the card the columns the row names and skips the rest. Since zero, None and null mean
// skip, a row cannot reset a field to zero, apart from the second halves of the damage, burst and
// splash pairs. This is also what makes layering work: calling it twice with different rows lets
// the second override the first column by column, as SetFirearm does. Values from an earlier fill
// of the same card would survive where the new row is silent.
void ApplyRow(GameCardEquipment& card, const WeaponRow& row) {
    if (row.era != Env::None) card.EquipEnvironment = row.era;
    if (row.prefabFolder) card.PrefabFolder = row.prefabFolder;
    if (row.animation) card.AnimationCategory = row.animation;
    // Weapon doubles as the default of this column, so it cannot be told from a column left out.
    // The builder has written the family's category before this point; skipping Weapon here is
    // what keeps a firearm's Cat::Firearm in place.
    if (row.category != Cat::Weapon) card.EquipmentCategory = row.category;
    if (row.subCategory != Sub::None) card.EquipmentSubCategory = row.subCategory;
    if (row.attackOptions != 0) card.AttackOptions = row.attackOptions;

    // From here the bits are only ever turned into true, apart from the purchase field below. With
    // two rows applied in turn the card ends up with the flags of both, so the second row cannot
    // take away a flag the first one gave.
    if (row.flags & TwoHanded) card.IsTwoHanded = true;
    if (row.flags & CombatMode) card.UseCombatMode = true;
    if (row.flags & BareHanded) card.IsUnarmed = true;
    if (row.flags & CharAttack) card.IsCharAttack = true;
    // One bit sets three fields that have to agree: two say what is forbidden, and IsPurchasable
    // says what is allowed and so goes to false.
    if (row.flags & NeverForSale) {
        card.IsNotPurchasable = true;
        card.IsNotDroppable = true;
        card.IsPurchasable = false;
    }
    if (row.flags & UnlockedOnKill) card.IsUnlockedOnEnemyKilled = true;
    if (row.flags & Instant) card.RangedStats.ProjectileStats.IsInstant = true;
    if (row.flags & ShakeOnStart) card.Effects.CameraShakeOnStart = true;
    if (row.flags & NoShakeOnHit) card.Effects.SkipCameraShakeOnHit = true;

    // Separate tests, so rows such as {1, 0} or {1} set the total and leave the purchasable limit
    // untouched.
    if (row.variants.total != 0) card.TotalVariants = row.variants.total;
    if (row.variants.maxPurchasable != 0) card.MaxPurchasableVariants = row.variants.maxPurchasable;
    // The builders have already written the family's usual damage kind, so this replaces it only
    // for rows that differ, such as an enemy's staff that does magic damage and counts as a wand.
    if (row.damage.type != Dmg::None) {
        card.DamageType = row.damage.type;
        card.ProfiencyCategory = row.damage.proficiency;
    }

    if (row.required.attribute != Attribute::None) {
        // Uses the level the card has at this moment. If EquipLevel changes afterwards the
        // requirement does not follow it, so the level has to be in place before the row is
        // applied.
        const int value = GameCardEquipmentHelper::GetRequiredAttributeValue(card.EquipLevel, row.required.factor);
        // At most one of the three tests holds, as the row names a single attribute. The other two
        // requirements keep their values; they are not cleared.
        if (row.required.attribute == Attribute::Str) card.RequiredStats.Str = value;
        if (row.required.attribute == Attribute::Dex) card.RequiredStats.Dex = value;
        if (row.required.attribute == Attribute::Int) card.RequiredStats.Int = value;
    }

    if (row.cost != 0) card.CostFactor = row.cost;
    // Stores the factor, not the damage itself. InitWeapon multiplies it by the level's base
    // damage after the row has been written.
    if (row.dmg != 0) card.DmgFactor = row.dmg;
    if (row.veh != 0) card.DmgToVehicles = row.veh;
    // Copied for use elsewhere and plays no part in the damage worked out by InitWeapon. That is
    // why slow attacks carry a high factor of their own in the table, such as 6.0 with a cooldown
    // of 2.0 for PostApoZombieUnarmed.
    if (row.cooldown != 0) card.CooldownForDps = row.cooldown;
    if (row.reach != 0) card.MeleeStats.ExtraRange = row.reach;

    // A reference, so the lines below write into the card itself; a copy would lose the projectile
    // values on return.
    ProjectileStats& projectile = card.RangedStats.ProjectileStats;
    if (row.projectile.type) projectile.ProjectileType = row.projectile.type;
    if (row.projectile.speed != 0) projectile.ProjectileSpeed = row.projectile.speed;
    // The range of the projectile column ends up under Effects, not with the other projectile
    // values, so it is set through the card and not through the reference.
    if (row.projectile.range != 0) card.Effects.ZeroAccuracyDistance = row.projectile.range;
    if (row.aoe != 0) projectile.AoERange = row.aoe;

    // A burst is named as a pair; the shield's "1 to 0" is kept as it stands.
    if (row.burst.min != 0 || row.burst.max != 0) {
        // Copying both ends together keeps a pair from mixing one end of the class with one end of
        // the row. For WesternRifle the class first writes 3 and 10, then the row replaces them
        // with 2 and 6.
        card.Effects.SequentialAttacksMin = row.burst.min;
        card.Effects.SequentialAttacksMax = row.burst.max;
    }
    if (row.clip != 0) card.Effects.ClipCapacity = row.clip;
    if (row.splash.pct != 0) {
        // The angle is copied without a test of its own. The two-handed rows rely on this: {10, 0}
        // has to write the 0, where the one-handed rows write 80.
        card.Effects.SplashPct = row.splash.pct;
        card.Effects.SplashAngle = row.splash.angle;
    }
    if (row.shake != Shake::none) card.Effects.CameraShakeStrength = row.shake;

    // The lists are replaced after the counts above were written, and nothing here compares the
    // two. Keeping the number of entries in step with the variants column is up to whoever edits a
    // row.
    if (!row.levels.empty()) card.VariantsLevels = row.levels;
    if (!row.specials.empty()) card.SpecialsVariantsLevels = row.specials;
}

// Bare hands, hand weapons, staves, bows and the shield: cut-and-blunt melee damage, except the staves
// (magic, wands) and the bows (cut-and-blunt, bows).
void SetHandWeapon(GameCardEquipment& card, const WeaponRow& row) {
    // Written first because ApplyRow passes over Cat::Weapon. For the shield the row's own
    // category then replaces it.
    card.EquipmentCategory = Cat::Weapon;
    // Chooses the damage kind from the sub-category, so that hand weapon rows need no damage
    // column. It runs before ApplyRow, which means a row that did name a damage kind would still
    // win.
    switch (row.subCategory) {
        case Sub::Staff1H:
        case Sub::Staff2H:
            // Sets magic damage for both staff sizes. The enemies' staves do not pass through this
            // switch and have to name the same pair in their rows.
            card.DamageType = Dmg::Magic;
            card.ProfiencyCategory = Prof::Wands;
            break;
        case Sub::Bow:
            card.DamageType = Dmg::CutBlunt;
            card.ProfiencyCategory = Prof::Bows;
            break;
        // Takes in axes, maces, swords and spears, but also bare hands and the shield, which
        // thereby get a damage kind although the shield row names no damage factor.
        default:
            card.DamageType = Dmg::CutBlunt;
            card.ProfiencyCategory = Prof::Melee;
            break;
    }
    // Has to come last, since the values above are defaults that the row may replace.
    ApplyRow(card, row);
}

// The values every firearm of a sub-category shares, whatever its era.
// clang-format off
WeaponRow FirearmClass(Sub subCategory) {
    // The result is an ordinary row with gaps left on purpose: era, projectile type, variants and
    // levels are for the weapon's own row to fill. Damage kind and category are missing too, as
    // SetFirearm writes those directly. A change to a number here reaches the weapons of that
    // sub-category in each era, except where their rows name the same column.
    switch (subCategory) {
        case Sub::Pistol:
            // The null projectile type leaves that column for the weapon's row, while the 70.0 and
            // 13 after it become the default speed and range. A pistol at level 1 does 25 * 1.1 =
            // 27.5 before conversion to a whole number.
            return {.animation = "Pistol", .subCategory = Sub::Pistol, .flags = Instant | ShakeOnStart | NoShakeOnHit,
                    .cost = 1.0f, .dmg = 1.1f, .veh = 0.4f, .cooldown = 0.4f, .projectile = {nullptr, 70.0f, 13},
                    .burst = {2, 6}, .clip = 15, .shake = Shake::B1};
        case Sub::Revolver:
            // The animation is not simply the sub-category's name: the revolver uses "Pistol1H".
            // Against the pistol it has a larger factor, 2.7 to 1.1, with a longer cooldown and a
            // smaller clip.
            return {.animation = "Pistol1H", .subCategory = Sub::Revolver,
                    .flags = Instant | ShakeOnStart | NoShakeOnHit, .cost = 1.05f, .dmg = 2.7f, .veh = 0.9f,
                    .cooldown = 0.79f, .projectile = {nullptr, 70.0f, 14}, .burst = {1, 5}, .clip = 9,
                    .shake = Shake::B2};
        case Sub::Smg:
            // The lowest damage factor of the classes, 0.55, goes with the shortest cooldown,
            // 0.18, and the largest burst, 5 to 15. These columns balance one another, so changing
            // one alone shifts the weapon's strength.
            return {.animation = "Smg", .subCategory = Sub::Smg, .flags = Instant | ShakeOnStart | NoShakeOnHit,
                    .cost = 1.1f, .dmg = 0.55f, .veh = 0.4f, .cooldown = 0.18f, .projectile = {nullptr, 90.0f, 12},
                    .burst = {5, 15}, .clip = 25, .shake = Shake::B1};
        case Sub::Rifle:
            // Its animation, burst and clip are the columns that the Western and Pirate rifles
            // replace; the factor, cooldown, speed and range here apply to those two as well.
            return {.animation = "Rifle", .subCategory = Sub::Rifle, .flags = Instant | ShakeOnStart | NoShakeOnHit,
                    .cost = 1.15f, .dmg = 0.7f, .veh = 0.75f, .cooldown = 0.22f, .projectile = {nullptr, 90.0f, 18},
                    .burst = {3, 10}, .clip = 40, .shake = Shake::B1};
        case Sub::Shotgun:
            // The burst of at most 2 and the clip of 8 belong to the class. PirateShotgun replaces
            // the clip and still gets this burst.
            return {.animation = "Shotgun", .subCategory = Sub::Shotgun, .flags = Instant | ShakeOnStart | NoShakeOnHit,
                    .cost = 1.1f, .dmg = 1.9f, .veh = 2.5f, .cooldown = 0.59f, .projectile = {nullptr, 80.0f, 12},
                    .burst = {1, 2}, .clip = 8, .shake = Shake::B2};
        case Sub::Rocket:
            // The one class without Instant and NoShakeOnHit, and the one with an area of effect.
            // Flags can only be added by a later row, so leaving those two out here is what keeps
            // a rocket as a travelling projectile that also shakes the camera on its hit.
            return {.animation = "Rocket", .subCategory = Sub::Rocket, .flags = ShakeOnStart, .cost = 1.2f, .dmg = 6.3f,
                    .veh = 25.0f, .cooldown = 1.7f, .projectile = {nullptr, 1.2f, 20}, .aoe = 3.0f, .burst = {1, 1},
                    .clip = 1, .shake = Shake::B3};
        case Sub::Sniper:
            // Minimum and maximum of the burst are both 1, so the shots come singly. The range of
            // 25 is the greatest of the classes.
            return {.animation = "Sniper", .subCategory = Sub::Sniper, .flags = Instant | ShakeOnStart | NoShakeOnHit,
                    .cost = 1.1f, .dmg = 2.9f, .veh = 2.5f, .cooldown = 0.92f, .projectile = {nullptr, 100.0f, 25},
                    .burst = {1, 1}, .clip = 5, .shake = Shake::B2};
        default:
            // An empty row: applying it changes nothing, so a firearm of a sub-category not listed
            // above would get just the common settings and what its own row names. Such a row
            // would have to give cost, damage and the other numbers itself.
            return {};
    }
}
// clang-format on

// Firearms: two-handed, in combat mode, bullet damage; the sub-category's values unless the row differs.
void SetFirearm(GameCardEquipment& card, const WeaponRow& row) {
    // Stays in force through both calls of ApplyRow below, because the rows leave the category at
    // Weapon and that value is passed over.
    card.EquipmentCategory = Cat::Firearm;
    card.UseCombatMode = true;
    // Set for the whole family, pistols included; the rows have no means of setting it back to
    // false.
    card.IsTwoHanded = true;
    card.DamageType = Dmg::Bullet;
    card.ProfiencyCategory = Prof::Firearms;
    // The class goes on first and the weapon's row second. Turned round, the class would overwrite
    // whatever makes a weapon differ, for example the 12 rounds of WesternRifle with the class's
    // 40.
    ApplyRow(card, FirearmClass(row.subCategory));
    ApplyRow(card, row);
}

// Weapons held by enemies: never for sale, fantasy unless the row names an era, cut-and-blunt melee unless it
// names a damage kind.
void SetEnemyWeapon(GameCardEquipment& card, WeaponRow row) {
    // A default that ApplyRow replaces if the row names an era, so the fantasy rows leave the
    // column out and the Modern, PostApo and SciFi ones have to name theirs.
    card.EquipEnvironment = Env::Fantasy;
    card.EquipmentCategory = Cat::Weapon;
    // The same default whatever the sub-category is, unlike in SetHandWeapon. An enemy's bow or
    // staff therefore has to name its damage pair, or it would count as a melee weapon.
    card.DamageType = Dmg::CutBlunt;
    card.ProfiencyCategory = Prof::Melee;
    // Added to the row's own flags, not assigned, so that flags such as UnlockedOnKill remain. The
    // row is taken by value because it is changed here.
    row.flags |= NeverForSale;
    ApplyRow(card, row);
}

// Attacks of creatures and bosses: the body is the weapon, so an enemy weapon of one variant, sub-category
// Unarmed, bare-handed, a character attack and two-handed.
void SetCreatureAttack(GameCardEquipment& card, WeaponRow row) {
    // Assigned without looking at what the row holds. A sub-category named in a creature's row
    // would be lost, which is why those rows have no such column, even where the animation is that
    // of a sword or an axe.
    row.subCategory = Sub::Unarmed;
    // Also overwrites the row. {1} sets the total to 1 and the purchasable count to 0, and that 0
    // means ApplyRow leaves the card's own limit alone.
    row.variants = {1};
    // Two-handed is part of the family, so creature rows do not repeat it. NeverForSale joins
    // these bits one step later, in SetEnemyWeapon.
    row.flags |= BareHanded | CharAttack | TwoHanded;
    // The changes above must be made before this call, since it writes the card. The local row is
    // not used again, so it is moved and its lists need not be copied.
    SetEnemyWeapon(card, std::move(row));
}

// Rows stay packed, one block per type, so that they read like the catalogue; the formatter would spread each
// over twenty lines.
// clang-format off
// One case per type with a weapon row; the others keep what they hold.
void WriteWeaponRow(GameCardEquipment& card) {
    // Each case returns straight after its builder, so there is no falling through from one row to
    // the next. The temporary row lives until the builder has returned, which is long enough, as
    // its columns are copied to the card in that call. A new weapon type needs a case here and a
    // choice of builder; that choice decides which columns the row may leave out.
    switch (card.EquipmentType) {
        // ---- bare hands: every character without a weapon gets a card of this type at its own level
        case T::Unarmed:  // 0
            // The reach of -0.7 is written like any other value, as it is not zero. No attribute
            // is required, so the card's requirements stay as they were, and the damage kind comes
            // from the default branch of SetHandWeapon: cut-and-blunt, melee.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Unarmed", .subCategory = Sub::Unarmed,
                .attackOptions = 3, .flags = BareHanded | TwoHanded | NeverForSale, .variants = {1}, .cost = 1.0f,
                .dmg = 0.7f, .veh = 0.3f, .cooldown = 0.54f, .reach = -0.7f, .burst = {1, 3}, .shake = Shake::W1,
                .levels = {1}});
        // ---- hand weapons, staves, bows and the shield
        case T::FantasyAxe1H:  // 1
            // The counts follow from the lists: ListA has 20 entries and ListS has 5, hence {25,
            // 20}. The requirement at level 20 is 10 + 19 * 2.0 = 48 strength.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Axe1H", .subCategory = Sub::Axe1H,
                .attackOptions = 4, .variants = {25, 20}, .required = {Attribute::Str, 2.0f}, .cost = 1.0f, .dmg = 2.1f,
                .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .splash = {10, 80}, .shake = Shake::W1,
                .levels = ListA(), .specials = ListS()});
        case T::FantasyAxe2H:  // 2
            // TwoHanded has to be named, since SetHandWeapon does not derive it from the
            // sub-category. With the factor 2.5 a level 21 axe asks for 10 + 20 * 2.5 = 60
            // strength, where the one-handed axe of that level asks for 50. The splash angle of 0
            // is written because the percentage is not zero.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Axe2H", .subCategory = Sub::Axe2H,
                .attackOptions = 4, .flags = TwoHanded, .variants = {25, 20}, .required = {Attribute::Str, 2.5f},
                .cost = 1.1f, .dmg = 2.3f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {1, 4},
                .splash = {10, 0}, .shake = Shake::W2, .levels = ListA(), .specials = ListS()});
        case T::FantasyMace1H:  // 3
            // Uses the axe's animation and the same numbers as FantasyAxe1H; the sub-category is
            // what tells the two apart. The rows are not linked, so a new balance for one has to
            // be repeated in the other if they are to stay equal.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Axe1H", .subCategory = Sub::Mace1H,
                .attackOptions = 4, .variants = {25, 20}, .required = {Attribute::Str, 2.0f}, .cost = 1.0f, .dmg = 2.1f,
                .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .splash = {10, 80}, .shake = Shake::W1,
                .levels = ListA(), .specials = ListS()});
        case T::FantasyMace2H:  // 4
            // Stands to FantasyAxe2H as the one-handed mace stands to its axe: same animation and
            // numbers, with a different sub-category.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Axe2H", .subCategory = Sub::Mace2H,
                .attackOptions = 4, .flags = TwoHanded, .variants = {25, 20}, .required = {Attribute::Str, 2.5f},
                .cost = 1.1f, .dmg = 2.3f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {1, 4},
                .splash = {10, 0}, .shake = Shake::W2, .levels = ListA(), .specials = ListS()});
        case T::FantasySword1H:  // 5
            // Slightly less damage than the one-handed axe for a shorter cooldown. At level 11 the
            // base is 10 * 5 + 25 = 75, and the factor 2.0 makes it 150 damage.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Sword1H", .subCategory = Sub::Sword1H,
                .attackOptions = 4, .variants = {25, 20}, .required = {Attribute::Str, 1.8f}, .cost = 1.0f, .dmg = 2.0f,
                .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .splash = {10, 80}, .shake = Shake::W1,
                .levels = ListA(), .specials = ListS()});
        case T::FantasySword2H:  // 6
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Sword2H", .subCategory = Sub::Sword2H,
                .attackOptions = 4, .flags = TwoHanded, .variants = {25, 20}, .required = {Attribute::Str, 2.4f},
                .cost = 1.1f, .dmg = 2.3f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {1, 4},
                .splash = {10, 0}, .shake = Shake::W2, .levels = ListA(), .specials = ListS()});
        case T::FantasyStaff1H:  // 7
            // CombatMode without TwoHanded; the two are independent flags. Magic damage and the
            // wand proficiency come from the sub-category in SetHandWeapon. The speed of 1.8
            // belongs to a projectile that is not marked Instant.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Staff1H", .subCategory = Sub::Staff1H,
                .attackOptions = 1, .flags = CombatMode, .variants = {20, 15}, .required = {Attribute::Int, 2.0f},
                .cost = 1.0f, .dmg = 2.3f, .veh = 1.0f, .cooldown = 0.665f, .projectile = {"Staff1H_Default", 1.8f, 13},
                .burst = {1, 2}, .shake = Shake::W1, .levels = ListB(), .specials = ListS()});
        case T::FantasyStaff2H:  // 8
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Staff2H", .subCategory = Sub::Staff2H,
                .attackOptions = 1, .flags = CombatMode | TwoHanded, .variants = {20, 15},
                .required = {Attribute::Int, 2.5f}, .cost = 1.1f, .dmg = 2.6f, .veh = 1.0f, .cooldown = 0.765f,
                .projectile = {"Staff2H_Default", 1.8f, 16}, .burst = {1, 2}, .shake = Shake::W1, .levels = ListB(),
                .specials = ListS()});
        case T::FantasySpear2H:  // 9
            // The purchasable count is 0, which ApplyRow does not write; it is NeverForSale that
            // keeps the spear out of the shop. The total of 15 is the ten entries of ListC plus
            // five specials.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Spear2H", .subCategory = Sub::Spear2H,
                .attackOptions = 3, .flags = TwoHanded | NeverForSale, .variants = {15, 0},
                .required = {Attribute::Str, 2.5f}, .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 0.9f,
                .reach = 0.5f, .burst = {1, 3}, .shake = Shake::W2, .levels = ListC(), .specials = ListS()});
        case T::FantasyBow:  // 10
            // The bow asks for dexterity: at level 5 that is 10 + 4 * 2.5 = 20. Its proficiency,
            // Bows, is supplied by the sub-category.
            return SetHandWeapon(card, {.era = Env::Fantasy, .animation = "Bow", .subCategory = Sub::Bow,
                .attackOptions = 1, .flags = CombatMode | TwoHanded, .variants = {25, 20},
                .required = {Attribute::Dex, 2.5f}, .cost = 1.05f, .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.576f,
                .projectile = {"ArrowStd", 4.0f, 18}, .burst = {1, 3}, .shake = Shake::W1, .levels = ListA(),
                .specials = ListS()});
        case T::FantasyShield:  // 11
            // Names neither animation nor damage factor, so those fields keep the card's values.
            // Naming Cat::Shield is what makes InitWeapon work out block and armour for it. At
            // level 11 it asks for 10 + 10 * 3.0 = 40 strength.
            return SetHandWeapon(card, {.era = Env::Fantasy, .category = Cat::Shield, .subCategory = Sub::Shield,
                .variants = {15, 10}, .required = {Attribute::Str, 3.0f}, .cost = 1.0f, .levels = ListC(),
                .specials = ListS()});
        case T::SamuraiKatana1H:  // 33
            // The two katanas are the hand weapon rows that name a prefab folder; the others leave
            // the field alone. They remain swords by sub-category, so only folder and animation
            // set them apart from other swords in kind. One ordinary level and one special level,
            // both 10, make up the total of 2.
            return SetHandWeapon(card, {.era = Env::Samurai, .prefabFolder = "Katana1H", .animation = "Katana1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .variants = {2, 1}, .required = {Attribute::Str, 1.8f},
                .cost = 1.0f, .dmg = 1.9f, .veh = 1.0f, .cooldown = 0.48f, .burst = {1, 4}, .splash = {10, 80},
                .shake = Shake::W1, .levels = {10}, .specials = {10}});
        case T::SamuraiKatana2H:  // 34
            return SetHandWeapon(card, {.era = Env::Samurai, .prefabFolder = "Katana2H", .animation = "Katana2H",
                .subCategory = Sub::Sword2H, .attackOptions = 4, .flags = TwoHanded, .variants = {2, 1},
                .required = {Attribute::Str, 2.4f}, .cost = 1.1f, .dmg = 2.3f, .veh = 1.5f, .cooldown = 0.6f,
                .reach = 0.5f, .burst = {1, 4}, .splash = {10, 0}, .shake = Shake::W2, .levels = {10},
                .specials = {10}});
        case T::SamuraiSpear2H:  // 35
            // Both variants are ordinary ones, at levels 10 and 13. As there is no specials
            // column, the card's list of special levels is not touched.
            return SetHandWeapon(card, {.era = Env::Samurai, .animation = "Spear2H", .subCategory = Sub::Spear2H,
                .attackOptions = 3, .flags = TwoHanded | NeverForSale, .variants = {2, 0},
                .required = {Attribute::Str, 2.5f}, .cost = 1.1f, .dmg = 3.4f, .veh = 1.5f, .cooldown = 0.9f,
                .reach = 0.5f, .burst = {1, 3}, .splash = {10, 0}, .shake = Shake::W2, .levels = {10, 13}});
        case T::SamuraiBow:  // 36
            return SetHandWeapon(card, {.era = Env::Samurai, .animation = "Bow", .subCategory = Sub::Bow,
                .attackOptions = 1, .flags = CombatMode | TwoHanded, .variants = {1, 1},
                .required = {Attribute::Dex, 3.0f}, .cost = 1.05f, .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.576f,
                .projectile = {"ArrowStd", 4.0f, 18}, .burst = {1, 3}, .shake = Shake::W1, .levels = {10}});
        case T::WesternAxe1H:  // 40
            // The factor of 1.0 asks for much less strength than the fantasy axe: 20 at level 11
            // instead of 30. No splash is named, so the card keeps its own percentage and angle.
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Axe1H", .subCategory = Sub::Axe1H,
                .attackOptions = 4, .flags = NeverForSale, .variants = {1, 0}, .required = {Attribute::Str, 1.0f},
                .cost = 1.0f, .dmg = 2.1f, .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1,
                .levels = {1}});
        case T::WesternMace1H:  // 41
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Axe1H", .subCategory = Sub::Mace1H,
                .attackOptions = 4, .flags = NeverForSale, .variants = {1, 0}, .required = {Attribute::Str, 1.0f},
                .cost = 1.0f, .dmg = 2.1f, .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1,
                .levels = {1}});
        case T::WesternMace2H:  // 42
            // The animation is again the two-handed axe's. Requirement factor and cost factor both
            // happen to be 1.3 but go separate ways: the first is used at once to compute
            // strength, the second is stored as it is.
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Axe2H", .subCategory = Sub::Mace2H,
                .attackOptions = 4, .flags = TwoHanded | NeverForSale, .variants = {1, 0},
                .required = {Attribute::Str, 1.3f}, .cost = 1.3f, .dmg = 2.3f, .veh = 1.5f, .cooldown = 0.6f,
                .reach = 0.5f, .burst = {1, 4}, .splash = {10, 0}, .shake = Shake::W2, .levels = {1}});
        case T::WesternSpear2H:  // 43
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Spear2H", .subCategory = Sub::Spear2H,
                .attackOptions = 3, .flags = TwoHanded | NeverForSale, .variants = {1, 0},
                .required = {Attribute::Str, 1.3f}, .cost = 1.3f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 0.9f,
                .reach = 0.5f, .burst = {1, 3}, .shake = Shake::W2, .levels = {1}});
        case T::WesternBow:  // 44
            // With the factor 1.5 the bow asks for 10 + 10 * 1.5 = 25 dexterity at level 11,
            // against 35 for FantasyBow. The arrow has the same type, speed and range in both.
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Bow", .subCategory = Sub::Bow,
                .flags = CombatMode | TwoHanded, .variants = {1, 1}, .required = {Attribute::Dex, 1.5f}, .cost = 1.5f,
                .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.576f, .projectile = {"ArrowStd", 4.0f, 18}, .burst = {1, 3},
                .shake = Shake::W1, .levels = {17}});
        case T::WesternSwordDirty1H:  // 45
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Sword1H", .subCategory = Sub::Sword1H,
                .attackOptions = 4, .flags = NeverForSale, .variants = {3, 0}, .required = {Attribute::Str, 1.0f},
                .cost = 1.0f, .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1,
                .levels = {12, 14, 16, 18}, .specials = {12}});
        case T::WesternSwordClean1H:  // 46
            return SetHandWeapon(card, {.era = Env::Western, .animation = "Sword1H", .subCategory = Sub::Sword1H,
                .attackOptions = 4, .flags = NeverForSale, .variants = {2, 0}, .required = {Attribute::Str, 1.0f},
                .cost = 1.0f, .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1,
                .levels = {12, 14, 16, 18}, .specials = {12}});
        case T::PirateAxe1H:  // 51
            // Has the numbers of WesternAxe1H but the stronger-numbered shake, W2 instead of W1.
            return SetHandWeapon(card, {.era = Env::Pirate, .animation = "Axe1H", .subCategory = Sub::Axe1H,
                .attackOptions = 4, .flags = NeverForSale, .variants = {1, 0}, .required = {Attribute::Str, 1.0f},
                .cost = 1.0f, .dmg = 2.1f, .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W2,
                .levels = {1}});
        case T::PirateSpear2H:  // 52
            return SetHandWeapon(card, {.era = Env::Pirate, .animation = "Spear2H", .subCategory = Sub::Spear2H,
                .attackOptions = 3, .flags = TwoHanded | NeverForSale, .variants = {1, 0},
                .required = {Attribute::Str, 1.3f}, .cost = 1.3f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 0.9f,
                .reach = 0.5f, .burst = {1, 3}, .shake = Shake::W2, .levels = {1}});
        case T::PirateSwordDirty1H:  // 53
            // Can be bought, unlike the Western swords: NeverForSale is absent. Four ordinary
            // levels and one special level give the total of 5 and the purchasable count of 4.
            return SetHandWeapon(card, {.era = Env::Pirate, .animation = "Sword1H", .subCategory = Sub::Sword1H,
                .attackOptions = 4, .variants = {5, 4}, .required = {Attribute::Str, 1.0f}, .cost = 1.0f, .dmg = 2.0f,
                .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1, .levels = {12, 14, 16, 18},
                .specials = {12}});
        case T::PirateSwordClean1H:  // 54
            return SetHandWeapon(card, {.era = Env::Pirate, .animation = "Sword1H", .subCategory = Sub::Sword1H,
                .attackOptions = 4, .variants = {3, 2}, .required = {Attribute::Str, 1.0f}, .cost = 1.0f, .dmg = 2.0f,
                .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1, .levels = {13, 15},
                .specials = {15}});
        // ---- firearms
        case T::ModernPistol:  // 12
            // Shows how little a firearm's row needs. The class gives animation, flags, factors,
            // speed 70, range 13, burst and clip; this row adds the era, the bullet and the
            // variants. Four levels plus two specials make the total of 6, and the four are the
            // purchasable ones.
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Pistol, .variants = {6, 4},
                .projectile = {"BulletPistol"}, .levels = {19, 22, 24, 27}, .specials = {20, 30}});
        case T::ModernRevolver:  // 13
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Revolver, .variants = {5, 3},
                .projectile = {"BulletRevolver"}, .levels = {20, 23, 25}, .specials = {20, 30}});
        case T::ModernSmg:  // 14
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Smg, .variants = {5, 3},
                .projectile = {"BulletSmg"}, .levels = {18, 21, 23}, .specials = {20, 30}});
        case T::ModernRifle:  // 15
            // Seven ordinary levels and three specials, hence {10, 7}. The projectile column gives
            // the type alone, so the class's speed of 90 and range of 18 stand.
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Rifle, .variants = {10, 7},
                .projectile = {"BulletRifle"}, .levels = {19, 21, 23, 25, 28, 32, 38}, .specials = {20, 30, 40}});
        case T::ModernShotgun:  // 16
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Shotgun, .variants = {6, 4},
                .projectile = {"BulletShotgun"}, .levels = {19, 22, 24, 27}, .specials = {20, 30}});
        case T::ModernRocket:  // 18
            // Equal counts, because both variants are ordinary and there are no specials. The area
            // of effect of 3.0 and the clip of 1 come from the class.
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Rocket, .variants = {2, 2},
                .projectile = {"RocketMissileOrange"}, .levels = {20, 30}});
        case T::ModernSniper:  // 19
            return SetFirearm(card, {.era = Env::Modern, .subCategory = Sub::Sniper, .variants = {5, 3},
                .projectile = {"BulletSniper"}, .levels = {20, 23, 28}, .specials = {20, 30}});
        case T::PostApoPistol:  // 20
            // A single variant at level 30. Apart from era, counts and level it is the same weapon
            // as ModernPistol, bullet included, since both draw on the pistol class.
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Pistol, .variants = {1, 1},
                .projectile = {"BulletPistol"}, .levels = {30}});
        case T::PostApoRevolver:  // 21
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Revolver, .variants = {1, 1},
                .projectile = {"BulletRevolver"}, .levels = {31}});
        case T::PostApoSmg:  // 22
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Smg, .variants = {3, 2},
                .projectile = {"BulletSmg"}, .levels = {30, 33}, .specials = {30}});
        case T::PostApoRifle:  // 23
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Rifle, .variants = {6, 4},
                .projectile = {"BulletRifle"}, .levels = {30, 33, 36, 38}, .specials = {30, 40}});
        case T::PostApoShotgun:  // 24
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Shotgun, .variants = {2, 1},
                .projectile = {"BulletShotgun"}, .levels = {31}, .specials = {35}});
        case T::PostApoRocket:  // 26
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Rocket, .variants = {1, 1},
                .projectile = {"RocketMissileOrange"}, .levels = {30}});
        case T::PostApoSniper:  // 27
            // Five ordinary levels and two specials, hence {7, 5}. The numbers are those of the
            // sniper class, so they match ModernSniper at the same card level.
            return SetFirearm(card, {.era = Env::PostApo, .subCategory = Sub::Sniper, .variants = {7, 5},
                .projectile = {"BulletSniper"}, .levels = {30, 33, 35, 37, 39}, .specials = {30, 40}});
        case T::SciFiPistol:  // 28
            // Replaces the bullet but no speed; the pistol class already stands at 70.0.
            return SetFirearm(card, {.era = Env::SciFi, .subCategory = Sub::Pistol, .variants = {7, 5},
                .projectile = {"ScifiPistol1"}, .levels = {34, 36, 37, 39, 41}, .specials = {30, 40}});
        case T::SciFiRevolver:  // 29
            return SetFirearm(card, {.era = Env::SciFi, .subCategory = Sub::Revolver, .variants = {2, 1},
                .projectile = {"ScifiRevolver1"}, .levels = {36}, .specials = {40}});
        case T::SciFiRifle:  // 30
            // Names a speed of 70.0 to replace the class's 90.0. The range is left at zero in the
            // braces and so remains 18.
            return SetFirearm(card, {.era = Env::SciFi, .subCategory = Sub::Rifle, .variants = {8, 6},
                .projectile = {"ScifiRifle1", 70.0f}, .levels = {30, 33, 35, 37, 39, 41}, .specials = {30, 40}});
        case T::SciFiShotgun:  // 31
            // Here 70.0 replaces the 80.0 of the shotgun class; the range of 12 stays.
            return SetFirearm(card, {.era = Env::SciFi, .subCategory = Sub::Shotgun, .variants = {6, 4},
                .projectile = {"ScifiShotgun1", 70.0f}, .levels = {33, 35, 37, 39}, .specials = {30, 40}});
        case T::SciFiSniper:  // 32
            // The largest change of the three slower energy weapons: 70.0 instead of the sniper
            // class's 100.0, with the range still at 25.
            return SetFirearm(card, {.era = Env::SciFi, .subCategory = Sub::Sniper, .variants = {3, 2},
                .projectile = {"ScifiSniper1", 70.0f}, .levels = {35, 38}, .specials = {40}});
        case T::WesternRevolver:  // 37
            return SetFirearm(card, {.era = Env::Western, .subCategory = Sub::Revolver, .variants = {3, 2},
                .projectile = {"BulletRevolver"}, .levels = {15, 18}, .specials = {15}});
        case T::WesternRifle:  // 38
            // Overrides three columns of the rifle class: the animation becomes "Shotgun", the
            // burst 2 to 6 instead of 3 to 10, and the clip 12 instead of 40. The damage factor
            // 0.7, cooldown 0.22, speed 90 and range 18 are still the class's.
            return SetFirearm(card, {.era = Env::Western, .animation = "Shotgun", .subCategory = Sub::Rifle,
                .variants = {3, 2}, .projectile = {"BulletRifle"}, .burst = {2, 6}, .clip = 12, .levels = {16, 21},
                .specials = {15}});
        case T::WesternShotgun:  // 39
            return SetFirearm(card, {.era = Env::Western, .subCategory = Sub::Shotgun, .variants = {3, 2},
                .projectile = {"BulletShotgun"}, .levels = {16, 21}, .specials = {15}});
        case T::PiratePistol:  // 47
            // Takes the one-handed animation, which is the revolver class's own, in place of
            // "Pistol". The sub-category stays Pistol, so the numbers are the pistol's and not the
            // revolver's.
            return SetFirearm(card, {.era = Env::Pirate, .animation = "Pistol1H", .subCategory = Sub::Pistol,
                .variants = {5, 4}, .projectile = {"BulletPistol"}, .levels = {12, 14, 16, 18}, .specials = {12}});
        case T::PirateRevolver:  // 48
            return SetFirearm(card, {.era = Env::Pirate, .subCategory = Sub::Revolver, .variants = {3, 2},
                .projectile = {"BulletRevolver"}, .levels = {13, 15}, .specials = {15}});
        case T::PirateShotgun:  // 49
            // The clip of 10 replaces the class's 8. The burst is not named and stays at 1 to 2.
            return SetFirearm(card, {.era = Env::Pirate, .subCategory = Sub::Shotgun, .variants = {2, 1},
                .projectile = {"BulletShotgun"}, .clip = 10, .levels = {13}, .specials = {15}});
        case T::PirateRifle:  // 50
            // Makes the same three changes to the rifle class as WesternRifle. They are written
            // out in both rows, so changing one does not change the other.
            return SetFirearm(card, {.era = Env::Pirate, .animation = "Shotgun", .subCategory = Sub::Rifle,
                .variants = {2, 1}, .projectile = {"BulletRifle"}, .burst = {2, 6}, .clip = 12, .levels = {13},
                .specials = {12}});
        // ---- weapons held by enemies
        case T::FantasyEnemyGoblinSword1H:  // 55
            // The enemies' rows name no requirement and no levels, so those fields stay as the
            // card had them. The high factor goes with the slow cooldown of 1.2: at level 1 it
            // makes 25 * 4.0 = 100 damage.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinSword1H", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Sword1H, .attackOptions = 3, .variants = {2}, .cost = 0.5f, .dmg = 4.0f,
                .veh = 1.0f, .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyGoblinAxe1H:  // 56
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinAxe1H", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .variants = {4}, .cost = 0.5f, .dmg = 4.0f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyGoblinBow:  // 57
            // The damage pair has to be given although the type equals the family's default:
            // without it the proficiency would stay Melee. The arrow is the player's "ArrowStd"
            // but flies at 1.5 instead of 4.0 and has range 13 instead of 18.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinBow", .animation = "Bow", .subCategory = Sub::Bow,
                .flags = CombatMode | TwoHanded, .variants = {1}, .damage = {Dmg::CutBlunt, Prof::Bows}, .cost = 0.5f,
                .dmg = 1.8f, .veh = 1.0f, .cooldown = 0.576f, .projectile = {"ArrowStd", 1.5f, 13}, .burst = {1, 3},
                .shake = Shake::W1});
        case T::FantasyEnemyGoblinStaff:  // 58
            // Magic and Wands are named here because SetEnemyWeapon does not look at the
            // sub-category. No attack options are given, so the card's value stays.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinStaff", .animation = "Staff1H",
                .subCategory = Sub::Staff1H, .flags = CombatMode, .variants = {1}, .damage = {Dmg::Magic, Prof::Wands},
                .cost = 0.5f, .dmg = 1.6f, .veh = 1.0f, .cooldown = 0.665f,
                .projectile = {"FantasyGoblinWizard", 1.5f, 10}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyEnemyGoblinAxeChief:  // 59
            // UnlockedOnKill is joined with the family's NeverForSale, so the weapon is out of the
            // shop and marked as unlocked by a kill. Its burst starts at 2, where the common
            // goblins' starts at 1.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinAxeChief", .animation = "Axe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 2.0f, .veh = 1.0f, .cooldown = 0.56f, .reach = 0.3f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyGoblinShield:  // 60
            // The category replaces the Weapon written by SetEnemyWeapon, and InitWeapon then
            // computes block and armour as for the player's shield. The burst {1, 0} is written in
            // full, as one end is not zero. No damage factor is named, so the card's own one
            // decides whether damage is computed.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyGoblinShield", .category = Cat::Shield,
                .subCategory = Sub::Shield, .variants = {4}, .cost = 1.0f, .burst = {1, 0}});
        case T::FantasyEnemySkeletonSword1H:  // 61
            return SetEnemyWeapon(card, {.prefabFolder = "EnemySkeletonSword1H", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Sword1H, .attackOptions = 3, .variants = {1}, .cost = 0.5f, .dmg = 4.0f,
                .veh = 1.0f, .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemySkeletonAxe1H:  // 62
            return SetEnemyWeapon(card, {.prefabFolder = "EnemySkeletonAxe1H", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .variants = {3}, .cost = 0.5f, .dmg = 4.0f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemySkeletonHammerChief:  // 63
            return SetEnemyWeapon(card, {.prefabFolder = "EnemySkeletonHammerChief", .animation = "Axe2H",
                .subCategory = Sub::Mace2H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 2.6f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4}, .splash = {10, 0},
                .shake = Shake::W2});
        case T::FantasyEnemyOrcHammer1H:  // 70
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyOrcHammer1H", .animation = "CustomTrollHammer",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.0f, .veh = 1.0f, .cooldown = 1.1f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyOrcHammer2H:  // 71
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyOrcHammer2H", .animation = "Axe2H",
                .subCategory = Sub::Mace2H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 2.6f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4}, .splash = {10, 0},
                .shake = Shake::W2});
        case T::FantasyEnemyShyte1H:  // 72
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyShyte1H", .animation = "Axe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 2.2f, .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        case T::FantasyEnemyFortGolemHammer:  // 75
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyFortGolemHammer", .animation = "CustomGolemTrunk",
                .subCategory = Sub::Mace1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.7f, .veh = 1.5f, .cooldown = 1.3f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyUndeadKnightSword:  // 76
            // Animation and sub-category are separate columns and need not agree: this sword moves
            // with the two-handed axe's animation. TwoHanded is named because nothing derives it
            // from Sword2H.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyUndeadKnightSword", .animation = "Axe2H",
                .subCategory = Sub::Sword2H, .attackOptions = 4, .flags = TwoHanded | UnlockedOnKill, .variants = {1},
                .cost = 1.0f, .dmg = 2.8f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4},
                .splash = {10, 0}, .shake = Shake::W2});
        case T::FantasyEnemyMechGolemSaw:  // 79
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyMechGolemSaw", .animation = "EnemyAxe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 2.1f, .veh = 1.5f, .cooldown = 0.56f, .reach = 0.2f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyRockGolemHammer:  // 80
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyRockGolemHammer", .animation = "CustomGolemTrunk",
                .subCategory = Sub::Mace1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.7f, .veh = 1.5f, .cooldown = 1.3f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyMutantGuyHammer:  // 81
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyMutantGuyHammer", .animation = "CustomGolemHammer",
                .subCategory = Sub::Mace1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 3.5f, .veh = 1.5f, .cooldown = 1.0f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyForestWitchWand:  // 82
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyForestWitchWand", .animation = "Staff1H",
                .subCategory = Sub::Staff1H, .flags = CombatMode | UnlockedOnKill, .variants = {1},
                .damage = {Dmg::Magic, Prof::Wands}, .cost = 1.0f, .dmg = 1.8f, .veh = 1.5f, .cooldown = 0.665f,
                .projectile = {"FantasyWitchRanged", 1.5f, 15}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyEnemyAzuraDemonSword1H:  // 86
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyAzuraDemonSword1H", .animation = "EnemySword1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 1.6f, .veh = 1.5f, .cooldown = 0.45f, .reach = 0.2f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyAzuraStaff:  // 88
            // The enemies' two-handed staff animation with a projectile type of its own. Its
            // factor 3.3 is higher than the 2.6 of the player's FantasyStaff2H, with the same
            // cooldown of 0.765.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyAzuraStaff", .animation = "Staff2H",
                .subCategory = Sub::Staff2H, .flags = CombatMode | UnlockedOnKill, .variants = {1},
                .damage = {Dmg::Magic, Prof::Wands}, .cost = 1.0f, .dmg = 3.3f, .veh = 1.5f, .cooldown = 0.765f,
                .projectile = {"AzuraStaff", 1.5f, 15}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyEnemyIceGoblinSword1H:  // 92
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyIceGoblinSword1H", .animation = "Sword1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .variants = {1}, .cost = 0.5f, .dmg = 1.5f,
                .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1});
        case T::FantasyEnemyIceGoblinAxe1H:  // 93
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyIceGoblinAxe1H", .animation = "Axe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .variants = {1}, .cost = 0.5f, .dmg = 2.0f, .veh = 1.0f,
                .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        case T::FantasyEnemyIceGoblinStaff:  // 94
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyIceGoblinStaff", .animation = "Staff1H",
                .subCategory = Sub::Staff1H, .flags = CombatMode, .variants = {1}, .damage = {Dmg::Magic, Prof::Wands},
                .cost = 0.5f, .dmg = 1.6f, .veh = 1.0f, .cooldown = 0.665f,
                .projectile = {"FantasyIceGoblinWizard", 1.5f, 10}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyEnemySigmandurasSword:  // 109
            return SetEnemyWeapon(card, {.prefabFolder = "EnemySigmandurasSword", .animation = "Sword2H",
                .subCategory = Sub::Sword2H, .attackOptions = 4, .flags = TwoHanded | UnlockedOnKill, .variants = {1},
                .cost = 1.0f, .dmg = 2.7f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4},
                .splash = {10, 0}, .shake = Shake::W2});
        case T::FantasyEnemyHecateAxe:  // 110
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyHecateAxe", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Mace1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.0f, .veh = 1.5f, .cooldown = 1.2f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyPigAxe:  // 114
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyPigAxe", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.0f, .veh = 1.0f, .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyCharonStaff:  // 115
            // Counts as a two-handed staff by sub-category but uses the one-handed animation and
            // the one-handed staff's cooldown of 0.665. A change of sub-category would alter
            // neither, as both are plain columns.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCharonStaff", .animation = "Staff1H",
                .subCategory = Sub::Staff2H, .flags = CombatMode | UnlockedOnKill, .variants = {1},
                .damage = {Dmg::Magic, Prof::Wands}, .cost = 1.0f, .dmg = 2.0f, .veh = 1.5f, .cooldown = 0.665f,
                .projectile = {"CharonStaff", 1.5f, 15}, .burst = {1, 2}, .shake = Shake::W1});
        case T::ModernEnemyGangMelee:  // 116
            // The era is named, so it replaces the Fantasy that SetEnemyWeapon has just written.
            // Four variants in total; no purchasable count and no level list are written.
            return SetEnemyWeapon(card, {.era = Env::Modern, .prefabFolder = "EnemyGangMelee", .animation = "Axe1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .variants = {4}, .cost = 1.0f, .dmg = 2.0f,
                .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        case T::PostApoEnemyZombieMelee:  // 118
            return SetEnemyWeapon(card, {.era = Env::PostApo, .prefabFolder = "EnemyZombieMelee",
                .animation = "CustomSkeletonOneHanded", .subCategory = Sub::Sword1H, .attackOptions = 3,
                .variants = {8}, .cost = 1.0f, .dmg = 4.0f, .veh = 1.0f, .cooldown = 1.2f, .burst = {1, 3},
                .shake = Shake::W1});
        case T::SciFiEnemySciFiSword1H:  // 120
            // The burst starts at 2 instead of the 1 of the fantasy one-handed swords, with a
            // lower factor of 1.7 and the same cooldown of 0.475.
            return SetEnemyWeapon(card, {.era = Env::SciFi, .prefabFolder = "EnemySciFiSword1H", .animation = "Sword1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .variants = {3}, .cost = 1.0f, .dmg = 1.7f,
                .veh = 1.0f, .cooldown = 0.475f, .burst = {2, 4}, .shake = Shake::W1});
        case T::SciFiEnemySciFiAxe1H:  // 121
            return SetEnemyWeapon(card, {.era = Env::SciFi, .prefabFolder = "EnemySciFiAxe1H", .animation = "Axe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .variants = {3}, .cost = 1.0f, .dmg = 2.0f, .veh = 1.0f,
                .cooldown = 0.56f, .burst = {2, 4}, .shake = Shake::W1});
        case T::SciFiEnemySciFiAxe2H:  // 122
            return SetEnemyWeapon(card, {.era = Env::SciFi, .prefabFolder = "EnemySciFiAxe2H", .animation = "Axe2H",
                .subCategory = Sub::Axe2H, .attackOptions = 4, .variants = {3}, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::SciFiEnemySciFiHammer2H:  // 123
            return SetEnemyWeapon(card, {.era = Env::SciFi, .prefabFolder = "EnemySciFiHammer2H", .animation = "Axe2H",
                .subCategory = Sub::Mace2H, .attackOptions = 4, .variants = {3}, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemySoulMelee:  // 155
            // Of sub-category Unarmed but built as an enemy weapon, not as a creature attack. The
            // flags for bare hands and character attack are therefore not set, and TwoHanded has
            // to be named in the row.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemySoulMelee", .animation = "CustomGhostShyte",
                .subCategory = Sub::Unarmed, .attackOptions = 4, .flags = TwoHanded, .variants = {1}, .cost = 1.0f,
                .dmg = 1.9f, .veh = 1.0f, .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        case T::FantasyEnemyCampGoblinStaff:  // 160
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinStaff", .animation = "Staff1H",
                .subCategory = Sub::Staff1H, .flags = CombatMode, .variants = {1}, .damage = {Dmg::Magic, Prof::Wands},
                .cost = 0.5f, .dmg = 1.8f, .veh = 1.0f, .cooldown = 0.665f,
                .projectile = {"FantasyGoblinWizard", 1.5f, 10}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyEnemyCampGoblinBow:  // 161
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinBow", .animation = "Bow",
                .subCategory = Sub::Bow, .flags = CombatMode | TwoHanded, .variants = {2},
                .damage = {Dmg::CutBlunt, Prof::Bows}, .cost = 0.5f, .dmg = 1.8f, .veh = 1.0f, .cooldown = 0.576f,
                .projectile = {"ArrowStd", 1.5f, 13}, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyCampGoblinChief1:  // 162
            // Shares its projectile type with the row of FantasyEnemyCharonStaff, so a change to
            // that projectile shows in both.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinChief1", .animation = "Staff2H",
                .subCategory = Sub::Staff2H, .flags = CombatMode | UnlockedOnKill, .variants = {1},
                .damage = {Dmg::Magic, Prof::Wands}, .cost = 1.0f, .dmg = 3.5f, .veh = 1.5f, .cooldown = 0.765f,
                .projectile = {"CharonStaff", 1.5f, 15}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyEnemyCampGoblinAxe1H:  // 163
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinAxe1H", .animation = "CustomSkeletonOneHanded",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .variants = {4}, .cost = 0.5f, .dmg = 4.0f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyEnemyCampGoblinChief2:  // 164
            // Apart from the prefab folder this row equals that of FantasyEnemyAzuraDemonSword1H.
            // The two are kept separately, so a balance change to one has to be made in the other
            // as well if they are to stay alike.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinChief2", .animation = "EnemySword1H",
                .subCategory = Sub::Sword1H, .attackOptions = 4, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 1.6f, .veh = 1.5f, .cooldown = 0.45f, .reach = 0.2f, .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyEnemyCampGoblinTroll:  // 165
            // Repeats the row of FantasyEnemyOrcHammer1H with another prefab folder.
            return SetEnemyWeapon(card, {.prefabFolder = "EnemyCampGoblinTroll", .animation = "CustomTrollHammer",
                .subCategory = Sub::Axe1H, .attackOptions = 3, .flags = UnlockedOnKill, .variants = {1}, .cost = 1.0f,
                .dmg = 4.0f, .veh = 1.0f, .cooldown = 1.1f, .burst = {1, 3}, .shake = Shake::W1});
        case T::PostApoEnemyZombieHammer:  // 172
            return SetEnemyWeapon(card, {.era = Env::PostApo, .prefabFolder = "EnemyZombieHammer", .animation = "Axe1H",
                .subCategory = Sub::Mace1H, .attackOptions = 4, .variants = {1}, .cost = 1.0f, .dmg = 2.0f, .veh = 1.0f,
                .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        case T::PostApoEnemyZombieSword:  // 173
            return SetEnemyWeapon(card, {.era = Env::PostApo, .prefabFolder = "EnemyZombieSword",
                .animation = "Sword1H", .subCategory = Sub::Sword1H, .attackOptions = 4, .variants = {1}, .cost = 1.0f,
                .dmg = 1.6f, .veh = 1.0f, .cooldown = 0.475f, .burst = {1, 4}, .shake = Shake::W1});
        case T::PostApoEnemyZombieAxe:  // 174
            return SetEnemyWeapon(card, {.era = Env::PostApo, .prefabFolder = "EnemyZombieAxe", .animation = "Axe1H",
                .subCategory = Sub::Axe1H, .attackOptions = 4, .variants = {1}, .cost = 1.0f, .dmg = 2.0f, .veh = 1.0f,
                .cooldown = 0.56f, .burst = {1, 4}, .shake = Shake::W1});
        // ---- attacks of creatures and bosses
        case T::FantasyNatureFairy:  // 64
            // Creature rows give neither sub-category nor variants, as SetCreatureAttack
            // overwrites both. Melee is repeated in the damage pair because the pair is copied as
            // a whole: leaving it out would put None in place of the family's Melee.
            return SetCreatureAttack(card, {.prefabFolder = "NatureFairy", .animation = "FantasyNatureFairy",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.7f, .veh = 1.0f, .cooldown = 0.9f,
                .projectile = {"FantasyNatureFairy", 1.7f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyNatureGoo1:  // 65
            return SetCreatureAttack(card, {.prefabFolder = "NatureGoo1", .animation = "FantasyNatureGoo1",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.5f, .veh = 1.0f, .cooldown = 0.81f,
                .projectile = {"FantasyNatureGoo", 1.8f, 10}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyNatureGoo2:  // 66
            return SetCreatureAttack(card, {.prefabFolder = "NatureGoo2", .animation = "FantasyNatureGoo2",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.5f, .veh = 1.0f, .cooldown = 0.81f,
                .projectile = {"FantasyNaturePoison", 1.8f, 10}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyNatureMagma:  // 67
            return SetCreatureAttack(card, {.prefabFolder = "NatureMagma", .animation = "FantasyNatureMagma",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.2f, .veh = 1.0f, .cooldown = 0.72f,
                .projectile = {"FantasyNatureMagma", 1.7f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyNatureUnarmed:  // 68
            // No damage column, so it keeps the cut-and-blunt melee kind of the enemy family. No
            // projectile is named either, and those fields of the card stay as they were.
            return SetCreatureAttack(card, {.prefabFolder = "NatureUnarmed", .animation = "FantasyNatureUnarmed",
                .cost = 1.0f, .dmg = 2.5f, .veh = 1.0f, .cooldown = 0.81f, .burst = {1, 3}, .shake = Shake::W1});
        case T::UnderworldGhoulUnarmed:  // 69
            return SetCreatureAttack(card, {.era = Env::Underworld, .prefabFolder = "GhoulUnarmed",
                .animation = "UnderworldGhoulUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 1.5f, .veh = 1.0f,
                .cooldown = 0.9f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyGolemUnarmed:  // 73
            return SetCreatureAttack(card, {.prefabFolder = "GolemUnarmed", .animation = "CustomGolemUnarmed",
                .attackOptions = 3, .cost = 1.0f, .dmg = 4.4f, .veh = 1.0f, .cooldown = 1.2f, .burst = {1, 3},
                .shake = Shake::W2});
        case T::FantasyGolemRanged:  // 74
            // Shares its animation with FantasyGolemUnarmed, yet has one attack option instead of
            // three, magic damage and a projectile. The burst of {1, 1} fixes the attack at a
            // single one.
            return SetCreatureAttack(card, {.prefabFolder = "GolemRanged", .animation = "CustomGolemUnarmed",
                .attackOptions = 1, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 4.2f, .veh = 1.0f,
                .cooldown = 1.2f, .projectile = {"FantasyFireRed", 1.3f, 15}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyGhostMelee:  // 77
            return SetCreatureAttack(card, {.prefabFolder = "GhostMelee", .animation = "CustomGhostUnarmed",
                .cost = 1.0f, .dmg = 2.9f, .veh = 1.0f, .cooldown = 0.9f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyGhostRanged:  // 78
            return SetCreatureAttack(card, {.prefabFolder = "GhostRanged", .animation = "CustomGhostUnarmed",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.7f, .veh = 1.0f, .cooldown = 0.9f,
                .projectile = {"FantasyGhostBlue", 1.5f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::SamuraiDemonMelee:  // 83
            return SetCreatureAttack(card, {.era = Env::Samurai, .prefabFolder = "DemonMelee",
                .animation = "SamuraiDemonMelee", .cost = 1.0f, .dmg = 3.8f, .veh = 1.0f, .cooldown = 1.08f,
                .burst = {1, 3}, .shake = Shake::W2});
        case T::PirateDarknessLichRanged:  // 84
            return SetCreatureAttack(card, {.era = Env::Pirate, .prefabFolder = "DarknessLichRanged",
                .animation = "PirateDarknessLichRanged", .attackOptions = 1, .damage = {Dmg::Magic, Prof::Melee},
                .cost = 1.0f, .dmg = 3.2f, .veh = 1.0f, .cooldown = 1.0f, .projectile = {"PirateLichRanged", 1.8f, 15},
                .burst = {1, 2}, .shake = Shake::W1});
        case T::PirateDarknessWormUnarmed:  // 85
            return SetCreatureAttack(card, {.era = Env::Pirate, .prefabFolder = "DarknessWormUnarmed",
                .animation = "PirateDarknessWormUnarmed", .attackOptions = 1, .cost = 1.0f, .dmg = 3.9f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 2}, .shake = Shake::W2});
        case T::FantasyCaseyUnarmed:  // 89
            // Two attack options and a burst of up to 2, with the projectile type that
            // FantasyGhostRanged uses as well, at the same speed but with range 15 instead of 12.
            return SetCreatureAttack(card, {.prefabFolder = "CaseyUnarmed", .animation = "CustomMageUnarmed",
                .attackOptions = 2, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 3.1f, .veh = 1.0f,
                .cooldown = 0.9f, .projectile = {"FantasyGhostBlue", 1.5f, 15}, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyCreatureUnarmed:  // 90
            return SetCreatureAttack(card, {.prefabFolder = "CreatureUnarmed", .animation = "CustomCreatureUnarmed",
                .attackOptions = 2, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f, .cooldown = 0.81f, .burst = {1, 3},
                .shake = Shake::W2});
        case T::FantasyGolemTrunk:  // 91
            return SetCreatureAttack(card, {.prefabFolder = "GolemTrunk", .animation = "CustomGolemTrunk",
                .attackOptions = 3, .cost = 1.0f, .dmg = 4.0f, .veh = 1.0f, .cooldown = 1.3f, .burst = {1, 3},
                .shake = Shake::W2});
        case T::FantasyIceGuardianUnarmed:  // 95
            return SetCreatureAttack(card, {.prefabFolder = "IceGuardianUnarmed",
                .animation = "CustomIceGuardianUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f,
                .cooldown = 1.0f, .burst = {1, 3}, .shake = Shake::W2});
        case T::FantasyIceWarriorUnarmed:  // 96
            return SetCreatureAttack(card, {.prefabFolder = "IceWarriorUnarmed",
                .animation = "FantasyIceWarriorUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyIceWarrior2Unarmed:  // 97
            return SetCreatureAttack(card, {.prefabFolder = "IceWarrior2Unarmed",
                .animation = "FantasyIceWarrior2Unarmed", .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f, .cooldown = 0.81f,
                .burst = {1, 3}, .shake = Shake::W2});
        case T::FantasyIceWizardUnarmed:  // 98
            return SetCreatureAttack(card, {.prefabFolder = "IceWizardUnarmed", .animation = "FantasyIceWizardUnarmed",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.9f, .veh = 1.0f, .cooldown = 0.9f,
                .projectile = {"FantasyIceAnimalWizard", 1.5f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyFireWarriorUnarmed:  // 99
            return SetCreatureAttack(card, {.prefabFolder = "FireWarriorUnarmed",
                .animation = "FantasyFireWarriorUnarmed", .attackOptions = 2, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyFireRangerUnarmed:  // 100
            return SetCreatureAttack(card, {.prefabFolder = "FireRangerUnarmed",
                .animation = "FantasyFireRangerUnarmed", .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.9f,
                .veh = 1.0f, .cooldown = 0.9f, .projectile = {"FantasyFireCreatureRanger", 1.5f, 12}, .burst = {1, 2},
                .shake = Shake::W1});
        case T::FantasyFireWizardUnarmed:  // 101
            return SetCreatureAttack(card, {.prefabFolder = "FireWizardUnarmed",
                .animation = "FantasyFireWizardUnarmed", .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.9f,
                .veh = 1.0f, .cooldown = 0.9f, .projectile = {"FantasyFireCreatureWizard", 1.5f, 12}, .burst = {1, 1},
                .shake = Shake::W1});
        case T::FantasyFireCreeperUnarmed:  // 102
            return SetCreatureAttack(card, {.prefabFolder = "FireCreeperUnarmed",
                .animation = "FantasyFireCreeperUnarmed", .attackOptions = 2, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .burst = {1, 3}, .shake = Shake::W2});
        case T::FantasyFireGuardianUnarmed:  // 103
            return SetCreatureAttack(card, {.prefabFolder = "FireGuardianUnarmed",
                .animation = "FantasyFireGuardianUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .burst = {1, 3}, .shake = Shake::W2});
        case T::FantasyDesertWarriorUnarmed:  // 104
            return SetCreatureAttack(card, {.prefabFolder = "DesertWarriorUnarmed",
                .animation = "FantasyDesertWarriorUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .burst = {1, 3}, .shake = Shake::W1});
        case T::FantasyDesertWarrior2Unarmed:  // 105
            return SetCreatureAttack(card, {.prefabFolder = "DesertWarrior2Unarmed",
                .animation = "FantasyDesertWarrior2Unarmed", .attackOptions = 2, .cost = 1.0f, .dmg = 3.0f, .veh = 1.0f,
                .cooldown = 0.9f, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyDesertRangerUnarmed:  // 106
            return SetCreatureAttack(card, {.prefabFolder = "DesertRangerUnarmed",
                .animation = "FantasyDesertRangerUnarmed", .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f,
                .dmg = 3.0f, .veh = 1.0f, .cooldown = 0.9f, .projectile = {"FantasyFireCreatureRanger", 1.5f, 15},
                .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyDesertChiefUnarmed:  // 107
            return SetCreatureAttack(card, {.prefabFolder = "DesertChiefUnarmed",
                .animation = "FantasyDesertChiefUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f,
                .cooldown = 1.08f, .burst = {1, 3}, .shake = Shake::W2});
        case T::FantasyRockMinionUnarmed:  // 108
            return SetCreatureAttack(card, {.prefabFolder = "RockMinionUnarmed", .animation = "CustomRockMinionUnarmed",
                .attackOptions = 1, .cost = 1.0f, .dmg = 3.2f, .veh = 1.0f, .cooldown = 0.99f, .burst = {1, 1},
                .shake = Shake::W1});
        case T::FantasyDemonMageUnarmed:  // 111
            return SetCreatureAttack(card, {.prefabFolder = "DemonMageUnarmed", .animation = "CustomDemonMageUnarmed",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 3.4f, .veh = 1.0f, .cooldown = 1.0f,
                .projectile = {"FantasyDemonMage", 1.5f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyDemonBoneUnarmed:  // 112
            return SetCreatureAttack(card, {.prefabFolder = "DemonBoneUnarmed", .animation = "CustomDemonBoneUnarmed",
                .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 1.0f, .burst = {1, 2}, .shake = Shake::W2});
        case T::FantasyDemonLordKingUnarmed:  // 113
            return SetCreatureAttack(card, {.prefabFolder = "DemonLordKingUnarmed",
                .animation = "CustomDemonLordKingUnarmed", .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 1.0f,
                .burst = {1, 1}, .shake = Shake::W2});
        case T::PostApoZombieUnarmed:  // 117
            // The highest damage factor and the longest cooldown among the creature rows. At level
            // 1 it does 25 * 6.0 = 150 damage, at level 11 75 * 6.0 = 450.
            return SetCreatureAttack(card, {.era = Env::PostApo, .prefabFolder = "ZombieUnarmed",
                .animation = "CustomZombieUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 6.0f, .veh = 1.0f,
                .cooldown = 2.0f, .burst = {1, 3}, .shake = Shake::W1});
        case T::PostApoZombieBossUnarmed:  // 119
            return SetCreatureAttack(card, {.era = Env::PostApo, .prefabFolder = "ZombieBossUnarmed",
                .animation = "CustomGolemTrunk", .attackOptions = 3, .cost = 1.0f, .dmg = 4.6f, .veh = 1.0f,
                .cooldown = 1.3f, .burst = {1, 3}, .shake = Shake::W2});
        case T::SciFiAlienUnarmed:  // 124
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "AlienUnarmed",
                .animation = "SciFiAlienUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 3.1f, .veh = 1.0f,
                .cooldown = 0.9f, .burst = {1, 3}, .shake = Shake::W1});
        case T::SciFiAlienRanged:  // 125
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "AlienRanged",
                .animation = "SciFiAlienRanged", .attackOptions = 1, .cost = 1.0f, .dmg = 2.8f, .veh = 1.0f,
                .cooldown = 0.81f, .projectile = {"SciFiAlienRanged", 1.5f, 15}, .burst = {1, 1}, .shake = Shake::W1});
        case T::SciFiAlienWizard:  // 126
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "AlienWizard",
                .animation = "SciFiAlienWizard", .attackOptions = 1, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f,
                .dmg = 2.8f, .veh = 1.0f, .cooldown = 0.81f, .projectile = {"SciFiAlienWizard", 1.7f, 15},
                .burst = {1, 1}, .shake = Shake::W1});
        case T::SciFiAlienBossUnarmed1:  // 127
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "AlienBossUnarmed1",
                .animation = "CustomMageUnarmed", .attackOptions = 2, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f,
                .dmg = 3.0f, .veh = 1.0f, .cooldown = 0.9f, .projectile = {"SciFiAlienRangedBoss1", 1.8f, 15},
                .burst = {1, 2}, .shake = Shake::W1});
        case T::SciFiAlienBossUnarmed2:  // 128
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "AlienBossUnarmed2",
                .animation = "CustomMageUnarmed", .attackOptions = 2, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f,
                .dmg = 3.0f, .veh = 1.0f, .cooldown = 0.9f, .projectile = {"SciFiAlienRangedBoss2", 1.8f, 15},
                .burst = {1, 2}, .shake = Shake::W1});
        case T::SciFiGolemUnarmed:  // 129
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "GolemUnarmed",
                .animation = "CustomGolemUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 4.2f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W2});
        case T::SciFiMechUnarmed:  // 130
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "MechUnarmed",
                .animation = "CustomGolemUnarmed", .attackOptions = 3, .cost = 1.0f, .dmg = 4.2f, .veh = 1.0f,
                .cooldown = 1.2f, .burst = {1, 3}, .shake = Shake::W2});
        case T::SciFiMechRifle:  // 131
            // A gun built as a creature attack, so FirearmClass plays no part and the row has to
            // name what a firearm would inherit: combat mode, the shake flags, Instant, the bullet
            // damage kind and the clip. Its category stays Weapon, and a change to the rifle class
            // does not reach it.
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "MechRifle", .animation = "Rifle",
                .flags = CombatMode | ShakeOnStart | NoShakeOnHit | Instant, .damage = {Dmg::Bullet, Prof::Firearms},
                .cost = 1.0f, .dmg = 0.6f, .veh = 1.0f, .cooldown = 0.2f, .projectile = {"ScifiMechRifle1", 60.0f, 18},
                .burst = {3, 10}, .clip = 40, .shake = Shake::B1});
        case T::SciFiMechMachinegun:  // 132
            // Built like the rifle above, with less damage a shot, 0.45, a shorter cooldown, a
            // burst of 10 to 20 and a clip of 100.
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "MechMachinegun",
                .animation = "Machinegun", .flags = CombatMode | ShakeOnStart | NoShakeOnHit | Instant,
                .damage = {Dmg::Bullet, Prof::Firearms}, .cost = 1.0f, .dmg = 0.45f, .veh = 1.0f, .cooldown = 0.16f,
                .projectile = {"ScifiMechMachinegun1", 70.0f, 18}, .burst = {10, 20}, .clip = 100, .shake = Shake::B1});
        case T::SciFiTurret1:  // 133
            // Names the firearm flags without CombatMode, so that field keeps the card's value.
            // The clip of 10000 has no special treatment here: it is copied as a number like the
            // others.
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "Turret1", .animation = "CustomTurrets",
                .flags = ShakeOnStart | NoShakeOnHit | Instant, .damage = {Dmg::Bullet, Prof::Firearms}, .cost = 1.0f,
                .dmg = 0.55f, .veh = 1.0f, .cooldown = 0.2f, .projectile = {"ScifiTurret1", 60.0f, 18}, .burst = {4, 6},
                .clip = 10000, .shake = Shake::B1});
        case T::SciFiTurret2:  // 134
            // Differs from the first turret in the projectile type, half the speed, a burst of 2
            // to 4 instead of 4 to 6, and the shake B2.
            return SetCreatureAttack(card, {.era = Env::SciFi, .prefabFolder = "Turret2", .animation = "CustomTurrets",
                .flags = ShakeOnStart | NoShakeOnHit | Instant, .damage = {Dmg::Bullet, Prof::Firearms}, .cost = 1.0f,
                .dmg = 0.55f, .veh = 1.0f, .cooldown = 0.2f, .projectile = {"ScifiTurret2", 30.0f, 18}, .burst = {2, 4},
                .clip = 10000, .shake = Shake::B2});
        case T::FantasySthenoUnarmed:  // 153
            // Moves like a two-handed sword but is stored as Unarmed, because SetCreatureAttack
            // sets the sub-category for the whole family. At level 11 the factor 2.5 gives 75 *
            // 2.5 = 187.5 before conversion.
            return SetCreatureAttack(card, {.prefabFolder = "SthenoUnarmed", .animation = "Sword2H", .attackOptions = 4,
                .cost = 1.0f, .dmg = 2.5f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f, .burst = {2, 4},
                .splash = {10, 0}, .shake = Shake::W2});
        case T::FantasyMephistoUnarmed:  // 154
            return SetCreatureAttack(card, {.prefabFolder = "MephistoUnarmed", .animation = "CustomMephistoUnarmed",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 3.3f, .veh = 1.0f, .cooldown = 1.0f,
                .projectile = {"MephistoUnarmed", 1.5f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyEnemySoulRanged:  // 156
            // Has the same animation and numbers as FantasyGhostRanged; the prefab folder is what
            // differs.
            return SetCreatureAttack(card, {.prefabFolder = "EnemySoulRanged", .animation = "CustomGhostUnarmed",
                .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 2.7f, .veh = 1.0f, .cooldown = 0.9f,
                .projectile = {"FantasyGhostBlue", 1.5f, 12}, .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyDemonSkeletonMageUnarmed:  // 157
            return SetCreatureAttack(card, {.prefabFolder = "DemonSkeletonMageUnarmed",
                .animation = "CustomDemonSkeletonMageUnarmed", .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f,
                .dmg = 3.3f, .veh = 1.0f, .cooldown = 1.0f, .projectile = {"FantasyDemonSkeletonMage", 1.5f, 12},
                .burst = {1, 1}, .shake = Shake::W1});
        case T::FantasyDemonSkeletonWarriorUnarmed:  // 158
            return SetCreatureAttack(card, {.prefabFolder = "DemonSkeletonWarriorUnarmed",
                .animation = "CustomDemonSkeletonWarriorUnarmed", .attackOptions = 2, .cost = 1.0f, .dmg = 3.5f,
                .veh = 1.0f, .cooldown = 1.0f, .burst = {1, 2}, .shake = Shake::W2});
        case T::FantasyIceBearUnarmed:  // 159
            return SetCreatureAttack(card, {.prefabFolder = "IceBearUnarmed", .animation = "CustomIceBearUnarmed",
                .attackOptions = 3, .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 1.0f, .burst = {1, 3},
                .shake = Shake::W2});
        case T::FantasyDarkDemonBossUnarmed:  // 166
            return SetCreatureAttack(card, {.prefabFolder = "DarkDemonBossUnarmed", .animation = "Axe2H",
                .attackOptions = 4, .cost = 1.0f, .dmg = 2.5f, .veh = 1.0f, .cooldown = 0.6f, .reach = 0.5f,
                .burst = {2, 4}, .shake = Shake::W2});
        case T::FantasyDarkFantasyWarriorUnarmed:  // 167
            return SetCreatureAttack(card, {.prefabFolder = "DarkFantasyWarriorUnarmed", .animation = "Axe1H",
                .attackOptions = 4, .cost = 1.0f, .dmg = 1.9f, .veh = 1.5f, .cooldown = 0.56f, .reach = 0.5f,
                .burst = {2, 4}, .splash = {10, 0}, .shake = Shake::W1});
        case T::FantasyMephistoHumanUnarmed:  // 168
            return SetCreatureAttack(card, {.prefabFolder = "MephistoHumanUnarmed", .animation = "Sword2H",
                .attackOptions = 4, .cost = 1.0f, .dmg = 2.4f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f,
                .burst = {2, 4}, .splash = {10, 0}, .shake = Shake::W2});
        case T::FantasyDarkFantasyWizardUnarmed:  // 169
            // Uses the staff's animation, combat mode and cooldown, but its proficiency is Melee
            // and not Wands, in line with the other magic attacks of creatures.
            return SetCreatureAttack(card, {.prefabFolder = "DarkFantasyWizardUnarmed", .animation = "Staff1H",
                .flags = CombatMode, .damage = {Dmg::Magic, Prof::Melee}, .cost = 1.0f, .dmg = 1.9f, .veh = 1.0f,
                .cooldown = 0.665f, .projectile = {"FantasyDarkFantasyWizard", 1.5f, 15}, .burst = {1, 1},
                .shake = Shake::W1});
        case T::FantasyDarkFantasyWarriorUnarmed2:  // 170
            return SetCreatureAttack(card, {.prefabFolder = "DarkFantasyWarriorUnarmed2", .animation = "Axe2H",
                .attackOptions = 4, .cost = 1.0f, .dmg = 2.5f, .veh = 1.5f, .cooldown = 0.6f, .reach = 0.5f,
                .burst = {2, 4}, .splash = {10, 0}, .shake = Shake::W2});
        case T::PostApoEnemyFlamethrower:  // 171
            return SetCreatureAttack(card, {.era = Env::PostApo, .prefabFolder = "EnemyFlamethrower",
                .animation = "MachinegunMelee", .attackOptions = 2, .cost = 1.0f, .dmg = 2.9f, .veh = 1.0f,
                .cooldown = 0.9f, .burst = {1, 2}, .shake = Shake::W1});
        case T::FantasyWarewolfUnarmed:  // 175
            // Same numbers as FantasyIceBearUnarmed, with its own folder and animation.
            return SetCreatureAttack(card, {.prefabFolder = "WarewolfUnarmed", .animation = "CustomWarewolfUnarmed",
                .attackOptions = 3, .cost = 1.0f, .dmg = 3.5f, .veh = 1.0f, .cooldown = 1.0f, .burst = {1, 3},
                .shake = Shake::W2});
        // ModernMachinegun, PostApoMachinegun and FantasyEnemyAzuraDemonShield are named but have no row; armour
        // is the armour table's.
        default:
            // Leaves the card as it is and reports nothing. InitWeapon still carries on after
            // this, so a card without a row gets its damage, block and armour from whatever factor
            // and category it already holds.
            return;
    }
}
// clang-format on

}  // namespace

// Gives the attribute points a card of this level asks for. Level 1 gives 10 whatever the factor
// is, since the growth is counted from the level above it. ApplyRow calls it with the row's
// factor.
int GameCardEquipmentHelper::GetRequiredAttributeValue(int equipLevel, float factor) {
    // One is taken off before the multiplication, so the factor counts steps above level 1. Level
    // 11 with the factor 2.5 gives 10 * 2.5 = 25, and the method returns 35.
    const float x = static_cast<float>(equipLevel - 1) * factor;
    // Only the growth is converted to a whole number; the base of 10 is added afterwards as an
    // integer.
    return 10 + ZTHelper::ToInt(x);
}

// The entry point for weapon cards. It needs EquipmentType to choose the row and EquipLevel for
// each of the computed values. Changing the level later means running it again, as requirement,
// damage, block and armour are stored results.
void GameCardEquipmentHelper::InitWeapon(GameCardEquipment& card) {
    // Must run before the two steps below: it writes the DmgFactor that the first one multiplies
    // and the category that the second one tests.
    WriteWeaponRow(card);

    // Base damage, in single precision and in this order: the float product decides the halves (2.1 at level 1
    // lands just below 52.5 and gives 52).
    if (card.DmgFactor != 0) {
        // The base damage is 25 at level 1 and grows by 5 for each level after it, independent of
        // the weapon. For level 11 that is 10 * 5 = 50 here, 75 after the next line, and with a
        // factor of 2.0 the result is 150.
        float x = static_cast<float>(card.EquipLevel - 1) * 5.0f;
        x = x + 25.0f;
        // The factor comes in after the sum, so it scales the starting 25 as well as the growth.
        // Merging these lines or computing in double could change the last bit of the product and
        // with it the whole number on the card.
        x = card.DmgFactor * x;
        card.Effects.Damage = ZTHelper::ToInt(x);
    }

    // Tests the category and not the type, so it covers the player's shield and the goblins'
    // alike, as well as a card without a row that came in as a shield. For other weapons block and
    // armour are left untouched.
    if (card.EquipmentCategory == Cat::Shield) {
        const float levelSteps = static_cast<float>(card.EquipLevel - 1);
        // Block starts at 5 and gains 0.4 for each level above the first. At level 6 there are 5
        // steps, which gives 5 * 0.4 + 5 = 7.
        const float block = levelSteps * 0.4f + 5.0f;
        card.Effects.BlockPct = ZTHelper::ToInt(block);
        // Two points per step on top of 10, of which 15 percent count, so armour rises by 0.3 a
        // level. At level 6 this is (5 + 5 + 10) * 0.15 = 3. The result is converted on its own,
        // so the fraction lost or gained for block has no influence on it.
        const float armor = (levelSteps + levelSteps + 10.0f) * 0.15f;
        card.Effects.Armor = ZTHelper::ToInt(armor);
    }
}

}  // namespace kvl
