// Builds of the later modern, post-apocalyptic and science-fiction types: farm, office and SWAT people,
// city survivors, raiders and zombies with their bosses, the wasteland giants, science-fiction city
// people, soldiers, crews, aliens, mechs and turrets. Each build is written in the catalogue's row order
// so it can be read against the row; the dispatcher finishes the row.

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/EnemyBuildRow.h"
#include "rules/characters/Enemy.h"

namespace kvl {

namespace {

using AllyRarity = ZTConsts::AllyRarities;
using BloodColor = ZTConsts::BloodColors;
using Char = ZTConsts::CharacterTypes;
using CharClass = ZTConsts::CharacterClasses;
using Controllers = ZTConsts::CharacterControllers;
using Env = ZTConsts::Environments;
using Equip = ZTConsts::EquipCardTypes;
using Spell = ZTConsts::SpellCardTypes;
using Variant = ZTConsts::CharacterVariants;

}  // namespace

// Returns the row by reference so that the build can continue the chain. As in the other family
// helpers below, what is set here applies to every type that uses the helper.
static EnemyBuildRow& FamilyFarm(EnemyBuildRow& row) { return row.Family(Controllers::Farm, Env::Modern).Polygon(); }

// A bystander build: it lists no weapons and calls Passive with 100 instead of Aggressive. Rarity
// is not set either. The variant is not read, so the three models are offered to every farmer.
static void BuildModernFarmNormal(EnemyBuildRow& row) {
    FamilyFarm(row)
        .Models({"SM_Chr_Farmer_Female_01(F)", "SM_Chr_Farmer_Male_01", "SM_Chr_Farmer_Male_Old_01"})
        .Passive(100)
        .EnemyFactors(0.8f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

static EnemyBuildRow& FamilyOffice(EnemyBuildRow& row) {
    return row.Family(Controllers::Office, Env::Modern).Polygon();
}

// Also unarmed and without a rarity, but with Passive 50 against the farmer's 100, and 0.8 for all
// three factors. Only one model is listed, so the look does not vary.
static void BuildModernOfficeNpc(EnemyBuildRow& row) {
    FamilyOffice(row)
        .Models({"SM_Chr_Developer_Male_02"})
        .Passive(50)
        .EnemyFactors(0.8f, 0.8f, 0.8f)
        .NotAlly()
        .Sfx("Human-*");
}

static EnemyBuildRow& FamilyHeist(EnemyBuildRow& row) { return row.Family(Controllers::Heist, Env::Modern).Polygon(); }

// Both grenades carry the same four numbers, 30, 60, 20 and 20. The stun entry adds a sixth field,
// true, which no other spell entry in this file gives; the rest rely on that field's default.
// Without a NotAlly call this is the one modern build here that does not rule out the ally side.
static void BuildModernSwatBadGuys(EnemyBuildRow& row) {
    FamilyHeist(row)
        .Class(CharClass::dpsr)
        .Models({"Character_Male_SWAT_01"})
        .Weapons({Equip::ModernRifle, Equip::ModernShotgun})
        .Aggressive(100)
        .EnemyFactors(1.15f, 1.15f, 0.9f)
        .Rarity(AllyRarity::D_Legend)
        .Sfx("HumanMale*")
        .Spells({{Spell::ModernGranadeDamage, 30, 60, 20, 20}, {Spell::ModernGranadeStun, 30, 60, 20, 20, true}});
}

// Shared by the city zombies, the good and bad survivors and the flamethrower boss, so a change
// here reaches all four builds, friend and foe alike.
static EnemyBuildRow& FamilyPACity(EnemyBuildRow& row) {
    return row.Family(Controllers::PACity, Env::PostApo).Polygon();
}

// The Move value of -0.5 comes with a MoveAnim of 0.1, the same pair as the warrior2 branch of the
// ordinary zombies. These zombies belong to the city family, not to the zombie family further
// down, and a change to one does not carry over to the other.
static void BuildPostApoCityZombie(EnemyBuildRow& row) {
    FamilyPACity(row)
        .Models({"SM_Chr_Zombie_Female_01(F)", "SM_Chr_Zombie_Female_02(F)", "SM_Chr_Zombie_Male_01",
                 "SM_Chr_Zombie_Male_02"})
        .Weapons({Equip::PostApoZombieUnarmed})
        .Aggressive(100)
        .Move(-0.5f)
        .MoveAnim(0.1f)
        .EnemyFactors(1.4f, 0.5f, 0.5f)
        .Ai(1)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Zombie-")
        .Blood(BloodColor::Gray);
}

// Has a weapon list but also calls Unarmed with 25 and Passive with 20, and makes no Aggressive
// call. The bad survivors are the reverse: Aggressive 100 and neither of the other two.
static void BuildPostApoGoodGuys(EnemyBuildRow& row) {
    FamilyPACity(row)
        .Class(CharClass::dpsr)
        .Models({"SM_Chr_Mechanic_Female_01(F)", "SM_Chr_Punk_Female_01(F)", "SM_Chr_Islander_Male_01",
                 "SM_Chr_Cool_Male_01"})
        .Weapons({Equip::PostApoPistol, Equip::PostApoRevolver, Equip::PostApoShotgun})
        .Unarmed(25)
        .Passive(20)
        .EnemyFactors(1.1f, 0.75f, 0.95f)
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Human-*");
}

// The shared line sets stance, rarity and sound. Class, models, weapons, factors and Ai come from
// the branch, so each new branch needs all five.
static void BuildPostApoBadGuys(EnemyBuildRow& row) {
    FamilyPACity(row).Aggressive(100).Rarity(AllyRarity::B_Normal).Sfx("Human-*");
    switch (row.Variant()) {
        // Lists the same three models as the default branch but pairs them with a melee weapon and
        // the dpsm class. The look therefore does not tell a player which of the two it is, and a
        // model added to one list has to be added to the other to keep them alike.
        case Variant::warrior2:
            row.Class(CharClass::dpsm)
                .Models({"SM_Chr_Biker_Male_01", "SM_Chr_Soldier_Female_01(F)", "SM_Chr_Criminal_Male_01"})
                .Weapons({Equip::PostApoEnemyZombieMelee})
                .EnemyFactors(1.3f, 0.7f, 0.8f)
                .Ai(2);
            break;
        case Variant::ranger:
            row.Class(CharClass::dpsr)
                .Models({"SM_Chr_Soldier_Male_01"})
                .Weapons({Equip::PostApoRifle})
                .EnemyFactors(1.2f, 1.05f, 0.95f)
                .Ai(1);
            break;
        // Takes every variant but warrior2 and ranger. The rifle is missing from this weapon list
        // because it belongs to the ranger branch.
        default:
            row.Class(CharClass::dpsr)
                .Models({"SM_Chr_Biker_Male_01", "SM_Chr_Soldier_Female_01(F)", "SM_Chr_Criminal_Male_01"})
                .Weapons({Equip::PostApoPistol, Equip::PostApoRevolver, Equip::PostApoSmg, Equip::PostApoShotgun})
                .EnemyFactors(1.15f, 0.75f, 0.85f)
                .Ai(1);
            break;
    }
}

static void BuildPostApoBadBoss(EnemyBuildRow& row) {
    FamilyPACity(row)
        .Models({"SM_Chr_Press_Male_01"})
        .Weapons({Equip::PostApoEnemyFlamethrower})
        .Scale(1.1f, 1.1f)
        .AllyScale(1.05f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.7f, 1.25f, 11.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("HumanMale*")
        .Dialogue("CH65")
        .Spells({{Spell::PostApoBossGranade, -1, 80, 20, 20}, {Spell::PostApoBossFlame, -1, 90, 0, 90}});
}

static EnemyBuildRow& FamilyZombie(EnemyBuildRow& row) {
    return row.Family(Controllers::Zombie, Env::PostApo).Polygon();
}

// Blood, sound and NotAlly are the same for all ordinary zombies. The branches differ above all in
// how they fight: unarmed with Aggressive 50, with guns at 100, or with melee weapons at 70.
// Rarity is not set in any branch.
static void BuildPostApoZombieNormal(EnemyBuildRow& row) {
    FamilyZombie(row).NotAlly().Sfx("Zombie-").Blood(BloodColor::Green);
    switch (row.Variant()) {
        // The fifteen models are repeated in the default branch in the same order, so the two
        // lists must be edited together if they are to stay equal. This is the branch without an
        // Xp call; the other two pass 1.
        case Variant::warrior2:
            row.Models({"Zombie_Businessman_Male_01", "Zombie_BusinessShirt_Male_01", "Zombie_Father_Male_02",
                        "Zombie_FastfoodWorker_Male_01", "Zombie_Business_Female_01(F)", "Zombie_Hipster_Male_01",
                        "Zombie_Hobo_Male_01", "Zombie_Jock_Male_01", "Zombie_Hoodie_Male_01", "Zombie_Tourist_Male_01",
                        "Zombie_SummerGirl_Female_01(F)", "Zombie_ShopKeeper_Male_01", "Zombie_SchoolBoy_Male_01",
                        "Zombie_Roadworker_Male_01", "Zombie_Underwear_Male_01"})
                .Weapons({Equip::PostApoZombieUnarmed})
                .Aggressive(50)
                .Move(-0.5f)
                .MoveAnim(0.1f)
                .EnemyFactors(0.75f, 0.5f, 0.65f)
                .Ai(2);
            break;
        case Variant::ranger:
            // Model names are plain strings that the compiler cannot check. They have to be kept
            // exactly as spelled, odd spellings included, because a corrected letter makes it a
            // different name.
            row.Models({"Zombie_Biker_Male_01", "Zombie_Prisinor_Male_01", "Zombie_Punk_Female_01(F)",
                        "Zombie_Punk_Male_01"})
                .Weapons({Equip::PostApoPistol, Equip::PostApoRevolver, Equip::PostApoSmg, Equip::PostApoShotgun,
                          Equip::PostApoRifle})
                .Aggressive(100)
                .Xp(1)
                .Move(-0.1f)
                .EnemyFactors(1.05f, 0.45f, 0.55f);
            break;
        // Covers every variant except warrior2 and ranger. Against warrior2 it has the same looks
        // but a melee weapon, Move -0.1 instead of -0.5, and factors of 0.95, 0.6 and 0.75 instead
        // of 0.75, 0.5 and 0.65.
        default:
            row.Models({"Zombie_Businessman_Male_01", "Zombie_BusinessShirt_Male_01", "Zombie_Father_Male_02",
                        "Zombie_FastfoodWorker_Male_01", "Zombie_Business_Female_01(F)", "Zombie_Hipster_Male_01",
                        "Zombie_Hobo_Male_01", "Zombie_Jock_Male_01", "Zombie_Hoodie_Male_01", "Zombie_Tourist_Male_01",
                        "Zombie_SummerGirl_Female_01(F)", "Zombie_ShopKeeper_Male_01", "Zombie_SchoolBoy_Male_01",
                        "Zombie_Roadworker_Male_01", "Zombie_Underwear_Male_01"})
                .Weapons({Equip::PostApoEnemyZombieMelee})
                .Aggressive(70)
                .Xp(1)
                .Move(-0.1f)
                .EnemyFactors(0.95f, 0.6f, 0.75f)
                .Ai(1);
            break;
    }
}

// Kept apart from the ordinary zombie family by its own controller. The brute and the zombie
// leader both use it.
static EnemyBuildRow& FamilyZombieBosses(EnemyBuildRow& row) {
    return row.Family(Controllers::ZombieBosses, Env::PostApo).Polygon();
}

// Carries separate numbers for the two sides, as there is no NotAlly call. As an enemy the factors
// are 2, 1.4 and 12; as an ally 1.6, 1.4 and 1.45. The third one drops the most, and the scale
// goes from 1.7 to 1.3. Raising the enemy values leaves the ally values as they are.
static void BuildPostApoZombieBossBrute(EnemyBuildRow& row) {
    FamilyZombieBosses(row)
        .Class(CharClass::special)
        .Models({"SM_Chr_ZombieBoss_Brute_01"})
        .Weapons({Equip::PostApoZombieBossUnarmed})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .EnemyFactors(2, 1.4f, 12)
        .AllyFactors(1.6f, 1.4f, 1.45f)
        .Ai(2)
        .Rarity(AllyRarity::E_Special)
        .Sfx("ZombieBoss")
        .Blood(BloodColor::Blue)
        .Spells({{Spell::ZombieBossWhirlwind, -1, 70, 20, 40}});
}

// The shared part sets nothing but the family, because just one variant has a build of its own
// here.
static void BuildPostApoZombieLeader(EnemyBuildRow& row) {
    FamilyZombieBosses(row);
    switch (row.Variant()) {
        case Variant::chief:
            row.Models({"SM_Chr_ZombieBoss_Slobber_01"})
                .Weapons({Equip::PostApoZombieBossUnarmed})
                .Scale(1.3f, 1.3f)
                .AllyScale(1.2f)
                .Aggressive(100)
                .Xp(3)
                .Move(-0.1f)
                .Attack(-0.1f)
                .EnemyFactors(1.6f, 1.2f, 6)
                .Ai(2)
                .NotAlly()
                .Sfx("ZombieMale")
                .Blood(BloodColor::Blue);
            break;
        // Not an empty fallback: every variant other than chief still gets the family settings and
        // this call, which appears nowhere else in the file. The row has no model, weapon or
        // factors from here, yet the dispatcher still reports true for it.
        default:
            row.SpellListUnchanged();
            break;
    }
}

// Combines Polygon with SameFolder, so the build below gives both a Name and a Models list. The
// other Polygon families in this file are used with Models alone.
static EnemyBuildRow& FamilyWasteland(EnemyBuildRow& row) {
    return row.Family(Controllers::Wasteland, Env::PostApo).Polygon().SameFolder();
}

// All three giants share class, stance, Xp, movement, enemy factors, rarity, sound and blood. As
// enemies they therefore have equal factors and differ in model, weapon and scale; the ally
// factors are what set them apart as allies.
static void BuildPostApoWastelandGiant(EnemyBuildRow& row) {
    FamilyWasteland(row)
        .Name("WastelandGiants")
        .Class(CharClass::dpsm)
        .Aggressive(100)
        .Xp(3)
        .Move(-0.15f)
        .Attack(-0.15f)
        .EnemyFactors(1.5f, 1.3f, 6)
        .Ai(2)
        .Rarity(AllyRarity::D_Legend)
        .Sfx("ZombieMale")
        .Blood(BloodColor::Green);
    // The ally factors follow a pattern that is worth keeping when they are tuned. The first two
    // add up to 2.7 in each branch (1.45 + 1.25, 1.35 + 1.35, 1.55 + 1.15), and the third is 0.05
    // above the second (1.3, 1.4, 1.2). More of the first thus costs an equal amount of the
    // second.
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Models({"SM_Chr_Mutant_Jar_Head_01"})
                .Weapons({Equip::PostApoEnemyZombieHammer})
                .Scale(1.3f, 1.3f)
                .AllyScale(1.2f)
                .AllyFactors(1.45f, 1.25f, 1.3f);
            break;
        case Variant::ranger:
            row.Models({"SM_Chr_Mutant_No_Face_01"})
                .Weapons({Equip::PostApoEnemyZombieSword})
                .Scale(1.4f, 1.4f)
                .AllyScale(1.2f)
                .AllyFactors(1.35f, 1.35f, 1.4f);
            break;
        default:
            row.Models({"SM_Chr_Mutant_Giant_01"})
                .Weapons({Equip::PostApoEnemyZombieAxe})
                .Scale(1.5f, 1.5f)
                .AllyScale(1.2f)
                .AllyFactors(1.55f, 1.15f, 1.2f);
            break;
    }
}

static EnemyBuildRow& FamilySFCity(EnemyBuildRow& row) { return row.Family(Controllers::SFCity, Env::SciFi).Polygon(); }

// The science-fiction counterpart of the farmer: no weapons, no rarity and the same factors of
// 0.8, 0.5 and 0.6, though with Passive 50 instead of 100.
static void BuildSciFiCityPedestrian(EnemyBuildRow& row) {
    FamilySFCity(row)
        .Models({"Character_Alien_Male_01", "Character_Alien_Male_02", "Character_Android_Female_01(F)",
                 "Character_Augmented_Male_01", "Character_CyberPunk_Male_01", "Character_Hacker_Female_01(F)",
                 "Character_Junky_Female_01(F)", "Character_Junky_Male_01"})
        .Passive(50)
        .EnemyFactors(0.8f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Mechanical, black blood and the blood scale of 1.1 are set before the switch, so they hold for
// the cop model as well as for the robot and the cyborg. A flesh-and-blood variant added here
// would inherit them too.
static void BuildSciFiCitySoldiers(EnemyBuildRow& row) {
    FamilySFCity(row)
        .Aggressive(100)
        .Move(0.1f)
        .Rarity(AllyRarity::B_Normal)
        .Sfx("MechSmall")
        .Mechanical()
        .Blood(BloodColor::Black)
        .BloodScale(1.1f);
    switch (row.Variant()) {
        case Variant::ranger:
            row.Class(CharClass::dpsr)
                .Models({"Character_Cop_01"})
                .Weapons({Equip::SciFiRifle, Equip::SciFiShotgun})
                .Scale(1.2f, 1.2f)
                .EnemyFactors(1.05f, 1.05f, 1.05f)
                .Spells({{Spell::SciFiGranadeDamage, 60, 60, 20, 20}});
            break;
        // The variant name does not decide the class: this wizard is a dpsr with pistols, while
        // the wizard of the space soldiers is a sorcerer. Its spell entry starts with -1 where the
        // ranger's starts with 60; the other three numbers are the same.
        case Variant::wizard:
            row.Class(CharClass::dpsr)
                .Models({"Character_Robot_01"})
                .Weapons({Equip::SciFiPistol, Equip::SciFiRevolver})
                .Scale(1.2f, 1.2f)
                .EnemyFactors(0.9f, 1.15f, 1.2f)
                .Spells({{Spell::SciFiGranadeStun, -1, 60, 20, 20}});
            break;
        // The melee branch, used for all variants but ranger and wizard. It is the one that calls
        // Ai and the one that lists no spell.
        default:
            row.Class(CharClass::dpsm)
                .Models({"Character_CyborgNinja_01"})
                .Weapons({Equip::SciFiEnemySciFiSword1H, Equip::SciFiEnemySciFiAxe1H, Equip::SciFiEnemySciFiAxe2H,
                          Equip::SciFiEnemySciFiHammer2H})
                .Scale(1.3f, 1.3f)
                .EnemyFactors(1.2f, 0.95f, 0.9f)
                .Ai(1);
            break;
    }
}

static EnemyBuildRow& FamilySFSpace(EnemyBuildRow& row) {
    return row.Family(Controllers::SFSpace, Env::SciFi).Polygon();
}

// All the base people share factors, sound and NotAlly. Only warrior2 has weapons, and it softens
// them with Unarmed 75 and Passive 30; the other branches list none and use Passive 50.
static void BuildSciFiSpaceBase(EnemyBuildRow& row) {
    FamilySFSpace(row).EnemyFactors(1.15f, 1, 0.9f).NotAlly().Sfx("Human-*");
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Models({"SM_Chr_SpaceSoldier_Female_01(F)", "SM_Chr_Medic_Male_01", "SM_Chr_SpaceSoldier_Male_01"})
                .Weapons({Equip::SciFiPistol, Equip::SciFiRevolver, Equip::SciFiRifle, Equip::SciFiShotgun})
                .Unarmed(75)
                .Passive(30)
                .Rarity(AllyRarity::B_Normal);
            break;
        case Variant::ranger:
            row.Models({"SM_Chr_Junker_Male_01", "SM_Chr_Junker_Female_01(F)"})
                .Passive(50)
                .Rarity(AllyRarity::B_Normal);
            break;
        // The crew is the one branch without a Rarity call. Moving rarity up into the shared line
        // would therefore change the crew too.
        default:
            row.Models({"SM_Chr_Crew_Male_01", "SM_Chr_Crew_Female_01(F)"}).Passive(50);
            break;
    }
}

// Two kinds of soldier share this type. The armoured ones, warrior2 and ranger, call NotAlly and
// set no stance; the psionic and the alien call Aggressive with 100 and are not barred as allies.
// That is why neither call sits in the shared line.
static void BuildSciFiSpaceSoldiers(EnemyBuildRow& row) {
    FamilySFSpace(row).Rarity(AllyRarity::B_Normal).Sfx("Human-*").Blood(BloodColor::Black);
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Models({"SM_Chr_SpaceSoldier_Armored_Male_01"})
                .Weapons({Equip::SciFiEnemySciFiAxe1H})
                .Scale(1.1f, 1.1f)
                .EnemyFactors(0.9f, 0.9f, 1.2f)
                .NotAlly();
            break;
        case Variant::ranger:
            row.Models({"SM_Chr_SpaceSoldier_Armored_Female_01(F)"})
                .Weapons({Equip::SciFiShotgun})
                .Scale(1, 1)
                .EnemyFactors(0.8f, 0.8f, 1)
                .NotAlly();
            break;
        // The one branch here with a spell and an Ai value, and the only sorcerer in this file. It
        // has a sword in its weapon list all the same, so the spell adds to the weapon and does
        // not replace it.
        case Variant::wizard:
            row.Class(CharClass::sorcerer)
                .Models({"SM_Chr_Psionic_01"})
                .Weapons({Equip::SciFiEnemySciFiSword1H})
                .Scale(1, 1.1f)
                .Aggressive(100)
                .EnemyFactors(1, 0.85f, 0.9f)
                .Ai(1)
                .Spells({{Spell::SpaceSoldierWizardTesla, -1, 70, 30, 30}});
            break;
        default:
            row.Class(CharClass::dpsm)
                .Models({"SM_Chr_Alien_01"})
                .Weapons({Equip::SciFiEnemySciFiAxe1H, Equip::SciFiEnemySciFiAxe2H, Equip::SciFiEnemySciFiHammer2H})
                .Scale(1.1f, 1.2f)
                .Aggressive(100)
                .EnemyFactors(1.2f, 0.85f, 0.85f);
            break;
    }
}

// Custom animations instead of Polygon, as for the turrets. The builds of both families give a
// Name and no Models list.
static EnemyBuildRow& FamilyPolyAliens(EnemyBuildRow& row) {
    return row.Family(Controllers::PolyAliens, Env::SciFi).CustomAnimations();
}

// Weapon, scale and sound are repeated per branch although several agree, so each branch can be
// changed by itself. Rarity stays B_Normal even for the leaders.
static void BuildSciFiPolyAliens(EnemyBuildRow& row) {
    FamilyPolyAliens(row).Aggressive(100).NotAlly().Rarity(AllyRarity::B_Normal).Blood(BloodColor::Purple);
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Name("AlienWarrior2")
                .Weapons({Equip::SciFiAlienUnarmed})
                .Scale(0.9f, 0.9f)
                .EnemyFactors(1.15f, 0.9f, 0.95f)
                .Ai(1)
                .Sfx("Spider");
            break;
        case Variant::ranger:
            row.Name("AlienRanger")
                .Weapons({Equip::SciFiAlienRanged})
                .Scale(0.9f, 0.9f)
                .Move(0.1f)
                .EnemyFactors(0.9f, 0.7f, 0.7f)
                .Sfx("AlienSmall");
            break;
        case Variant::wizard:
            row.Name("AlienWizard")
                .Weapons({Equip::SciFiAlienWizard})
                .Scale(0.9f, 0.9f)
                .Move(0.1f)
                .EnemyFactors(0.85f, 0.8f, 0.65f)
                .Sfx("AlienSmall");
            break;
        case Variant::chief:
            row.Name("AlienLeader1")
                .Weapons({Equip::SciFiAlienUnarmed})
                .Scale(0.9f, 0.9f)
                .Xp(3)
                .Move(-0.08f)
                .EnemyFactors(1.4f, 1.25f, 5)
                .Ai(2)
                .Sfx("AlienLarge");
            break;
        // Apart from its name and a scale of 1.1 instead of 0.9, this leader equals the one above,
        // down to the factors of 1.4, 1.25 and 5. To keep them a matched pair, change both.
        case Variant::chief2:
            row.Name("AlienLeader2")
                .Weapons({Equip::SciFiAlienUnarmed})
                .Scale(1.1f, 1.1f)
                .Xp(3)
                .Move(-0.08f)
                .EnemyFactors(1.4f, 1.25f, 5)
                .Ai(2)
                .Sfx("AlienLarge");
            break;
        // The factors of 1, 1, 1 are the reference for the family. Warrior2 trades some of the
        // second and third for the first, with 1.15, 0.9 and 0.95.
        default:
            row.Name("AlienWarrior")
                .Weapons({Equip::SciFiAlienUnarmed})
                .Scale(0.9f, 0.9f)
                .EnemyFactors(1, 1, 1)
                .Ai(1)
                .Sfx("Snake");
            break;
    }
}

// Serves the two alien bosses and the ordinary soldiers. A change made here for a boss also
// reaches the soldiers.
static EnemyBuildRow& FamilySFWorlds(EnemyBuildRow& row) {
    return row.Family(Controllers::SFWorlds, Env::SciFi).Polygon();
}

// The first of two bosses that can be on either side, so it has both enemy and ally factors. It
// makes up for having no spell with the higher second and third enemy factors: 1.45 and 12 against
// 1.25 and 11 for the second boss.
static void BuildSciFiAlienBoss1(EnemyBuildRow& row) {
    FamilySFWorlds(row)
        .Class(CharClass::special)
        .Models({"SM_Chr_ScifiWorlds_SpaceSuit_Alien_Male_01"})
        .Weapons({Equip::SciFiAlienBossUnarmed1})
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.8f, 1.45f, 12)
        .AllyFactors(1.5f, 1.4f, 1.45f)
        .Ai(2)
        .Rarity(AllyRarity::E_Special)
        .Sfx("AlienBoss1")
        .Blood(BloodColor::Blue)
        .Dialogue("CH72");
}

// Has the higher first factor on both sides, 1.9 as an enemy and 1.6 as an ally, against 1.8 and
// 1.5 for the first boss, and adds a bomb spell. Each boss has its own weapon, sound and dialogue
// id, which must stay paired with its model.
static void BuildSciFiAlienBoss2(EnemyBuildRow& row) {
    FamilySFWorlds(row)
        .Class(CharClass::special)
        .Models({"SM_Chr_ScifiWorlds_SpaceSuit_Alien_Female_01"})
        .Weapons({Equip::SciFiAlienBossUnarmed2})
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.9f, 1.25f, 11)
        .AllyFactors(1.6f, 1.2f, 1.35f)
        .Ai(2)
        .Rarity(AllyRarity::E_Special)
        .Sfx("AlienBoss2")
        .Blood(BloodColor::Blue)
        .Dialogue("CH73")
        .Spells({{Spell::AlienBoss2BlueBomb, -1, 80, 10, 50}});
}

// Each branch sets its own class, models, weapons and enemy factors. The ranger is the one branch
// that gives ally factors as well, although no branch calls NotAlly.
static void BuildSciFiWorldsSoldiers(EnemyBuildRow& row) {
    FamilySFWorlds(row).Aggressive(100).Rarity(AllyRarity::B_Normal).Sfx("Human-*");
    switch (row.Variant()) {
        case Variant::ranger:
            row.Class(CharClass::dpsr)
                .Models({"SM_Chr_ScifiWorlds_Soldier_Male_01", "SM_Chr_ScifiWorlds_Scavenger_03(F)"})
                .Weapons({Equip::SciFiPistol, Equip::SciFiRevolver, Equip::SciFiRifle, Equip::SciFiShotgun})
                .EnemyFactors(1.25f, 0.9f, 0.95f)
                .AllyFactors(1.15f, 0.85f, 0);
            break;
        case Variant::wizard:
            row.Class(CharClass::dpsr)
                .Models({"SM_Chr_ScifiWorlds_Strider_Male_01"})
                .Weapons({Equip::SciFiSniper})
                .EnemyFactors(1.25f, 0.7f, 0.75f)
                .Ai(1);
            break;
        // The only tank in this file. The class goes with the highest second factor of the three
        // branches, 1.4 against 0.9 and 0.7, and the lowest first factor, 1.05 against 1.25.
        default:
            row.Class(CharClass::tank)
                .Models({"SM_Chr_ScifiWorlds_Soldier_Male_02", "SM_Chr_ScifiWorlds_Soldier_Female_02(F)"})
                .Weapons({Equip::SciFiEnemySciFiSword1H, Equip::SciFiEnemySciFiAxe1H, Equip::SciFiEnemySciFiAxe2H,
                          Equip::SciFiEnemySciFiHammer2H})
                .Scale(1, 1.1f)
                .EnemyFactors(1.05f, 1.4f, 1.2f);
            break;
    }
}

static EnemyBuildRow& FamilySFMonsters(EnemyBuildRow& row) {
    return row.Family(Controllers::SFMonsters, Env::SciFi).Polygon();
}

// Everything but model, factors and spell is shared, including the golem weapon and sound and the
// scale of 1.9. The switch has to supply EnemyFactors in every branch, because the shared chain
// leaves them out.
static void BuildSciFiWorldsAliens(EnemyBuildRow& row) {
    FamilySFMonsters(row)
        .Weapons({Equip::SciFiGolemUnarmed})
        .Scale(1.9f, 1.9f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.1f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("Golem");
    switch (row.Variant()) {
        // The digits in the spell names follow the variant: warrior2 takes the WorldAliens2 spell
        // and all others the WorldAliens1 spell. The four numbers are the same in both entries, so
        // swapping the spells would change the ability but not those values.
        case Variant::warrior2:
            row.Models({"SM_Chr_ScifiWorlds_AlienRock_01"})
                .EnemyFactors(1.9f, 1.7f, 12)
                .Spells({{Spell::WorldAliens2Stomp, -1, 70, 30, 30}});
            break;
        default:
            row.Models({"SM_Chr_ScifiWorlds_AlienSpikes_01"})
                .EnemyFactors(1.8f, 1.7f, 11)
                .Spells({{Spell::WorldAliens1Cleave, -1, 70, 30, 30}});
            break;
    }
}

static EnemyBuildRow& FamilySFSpaceAllies(EnemyBuildRow& row) {
    return row.Family(Controllers::SFSpaceAllies, Env::SciFi).Polygon();
}

// Despite the name of the type, NotAlly is in the shared line and so holds for all three variants.
// Stance, sound and the mechanical settings are left to the branches because the robot differs
// from the suited people.
static void BuildSciFiSpaceAllies(EnemyBuildRow& row) {
    FamilySFSpaceAllies(row).NotAlly().Rarity(AllyRarity::B_Normal);
    switch (row.Variant()) {
        // Mechanical, black blood and blood scale belong to this branch alone; in the shared line
        // they would turn the two suit wearers, which use human sounds, into machines. It is also
        // the one branch with an Aggressive call.
        case Variant::warrior2:
            row.Models({"SM_Chr_BR_War_Robot_01"})
                .Weapons({Equip::SciFiRifle, Equip::SciFiShotgun})
                .Scale(1.5f, 1.5f)
                .Aggressive(100)
                .EnemyFactors(1.6f, 1.25f, 5)
                .Sfx("MechSmall")
                .Mechanical()
                .Blood(BloodColor::Black)
                .BloodScale(1.2f);
            break;
        case Variant::ranger:
            row.Models({"SM_Chr_BR_EVA_Suit_01(F)"})
                .Weapons({Equip::SciFiRifle})
                .Scale(1.2f, 1.2f)
                .EnemyFactors(0.8f, 0.8f, 1)
                .Sfx("Human-*");
            break;
        default:
            row.Models({"SM_Chr_BR_EVA_Suit_01"})
                .Weapons({Equip::SciFiEnemySciFiSword1H})
                .Scale(1.3f, 1.3f)
                .EnemyFactors(0.9f, 0.9f, 1.2f)
                .Sfx("Human-*");
            break;
    }
}

// Has SameFolder without Polygon, so each mech is picked by its Name and no Models list is given.
// Each of the three mechs is a character type of its own, not a variant.
static EnemyBuildRow& FamilyMechs(EnemyBuildRow& row) {
    return row.Family(Controllers::Mechs, Env::SciFi).SameFolder();
}

// The three mechs step up in the first factor alone, 2.1, 2.2 and 2.3, while the second and third
// stay at 2 and 13. This one lowers Attack by 0.1 where the other two pass that value to Move.
static void BuildSciFiMech1(EnemyBuildRow& row) {
    FamilyMechs(row)
        .Name("Mech1")
        .Weapons({Equip::SciFiMechUnarmed})
        .Scale(0.7f, 0.7f)
        .Aggressive(100)
        .Xp(5)
        .Attack(-0.1f)
        .EnemyFactors(2.1f, 2, 13)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("MechLarge")
        .Mechanical()
        .Blood(BloodColor::Black)
        .BloodScale(1.3f)
        .Spells({{Spell::Mech1PowerRay, -1, 70, 10, 40}});
}

// Same frame as the first mech, with a rifle, Move -0.1 instead of Attack -0.1, and a shield spell
// in place of the power ray.
static void BuildSciFiMech2(EnemyBuildRow& row) {
    FamilyMechs(row)
        .Name("Mech2")
        .Weapons({Equip::SciFiMechRifle})
        .Scale(0.7f, 0.7f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .EnemyFactors(2.2f, 2, 13)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("MechLarge")
        .Mechanical()
        .Blood(BloodColor::Black)
        .BloodScale(1.3f)
        .Spells({{Spell::Mech2Shield, -1, 80, 30, 30}});
}

// The mech with the highest first factor, 2.3, is also the one without a spell. The settings
// common to the three mechs are written out in each build, so a common change has to be made three
// times.
static void BuildSciFiMech3(EnemyBuildRow& row) {
    FamilyMechs(row)
        .Name("Mech3")
        .Weapons({Equip::SciFiMechMachinegun})
        .Scale(0.7f, 0.7f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .EnemyFactors(2.3f, 2, 13)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("MechLarge")
        .Mechanical()
        .Blood(BloodColor::Black)
        .BloodScale(1.3f);
}

static EnemyBuildRow& FamilySFTurrets(EnemyBuildRow& row) {
    return row.Family(Controllers::SFTurrets, Env::SciFi).CustomAnimations();
}

// The switch picks the name and the weapon and nothing else, so both turrets behave by the same
// shared numbers. Move is -1, the lowest value in this file, and no Sfx call is made in either
// branch.
static void BuildSciFiSpaceTurrets(EnemyBuildRow& row) {
    FamilySFTurrets(row)
        .Scale(1, 1)
        .Aggressive(100)
        .Xp(2)
        .Move(-1)
        .EnemyFactors(1, 1, 2)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Mechanical()
        .Blood(BloodColor::Black)
        .BloodScale(0.5f);
    switch (row.Variant()) {
        case Variant::ranger:
            row.Name("SFTurret2").Weapons({Equip::SciFiTurret2});
            break;
        // Every variant but ranger gives the first turret. Name and weapon carry the same digit
        // and have to be changed together.
        default:
            row.Name("SFTurret1").Weapons({Equip::SciFiTurret1});
            break;
    }
}

// Looks at the type and hands the row to one build, which reads the variant itself where it has a
// switch. For PostApoWastelandGiant with variant ranger, the shared giant settings go in first,
// then the No_Face model with the sword and scale 1.4, and the result is true. Each build gets the
// same row object, so its settings are in place for the caller on return.
bool CharStatsHelper::ApplyModernSciFiBuild(EnemyBuildRow& row) {
    switch (row.Character().Type) {
        case Char::ModernFarmNormal:
            BuildModernFarmNormal(row);
            return true;
        case Char::ModernOfficeNpc:
            BuildModernOfficeNpc(row);
            return true;
        case Char::ModernSwatBadGuys:
            BuildModernSwatBadGuys(row);
            return true;
        case Char::PostApoCityZombie:
            BuildPostApoCityZombie(row);
            return true;
        case Char::PostApoGoodGuys:
            BuildPostApoGoodGuys(row);
            return true;
        case Char::PostApoBadGuys:
            BuildPostApoBadGuys(row);
            return true;
        case Char::PostApoBadBoss:
            BuildPostApoBadBoss(row);
            return true;
        case Char::PostApoZombieNormal:
            BuildPostApoZombieNormal(row);
            return true;
        case Char::PostApoZombieBossBrute:
            BuildPostApoZombieBossBrute(row);
            return true;
        case Char::PostApoZombieLeader:
            BuildPostApoZombieLeader(row);
            return true;
        case Char::PostApoWastelandGiant:
            BuildPostApoWastelandGiant(row);
            return true;
        case Char::SciFiCityPedestrian:
            BuildSciFiCityPedestrian(row);
            return true;
        case Char::SciFiCitySoldiers:
            BuildSciFiCitySoldiers(row);
            return true;
        case Char::SciFiSpaceBase:
            BuildSciFiSpaceBase(row);
            return true;
        case Char::SciFiSpaceSoldiers:
            BuildSciFiSpaceSoldiers(row);
            return true;
        case Char::SciFiPolyAliens:
            BuildSciFiPolyAliens(row);
            return true;
        case Char::SciFiAlienBoss1:
            BuildSciFiAlienBoss1(row);
            return true;
        case Char::SciFiAlienBoss2:
            BuildSciFiAlienBoss2(row);
            return true;
        case Char::SciFiWorldsSoldiers:
            BuildSciFiWorldsSoldiers(row);
            return true;
        case Char::SciFiWorldsAliens:
            BuildSciFiWorldsAliens(row);
            return true;
        case Char::SciFiSpaceAllies:
            BuildSciFiSpaceAllies(row);
            return true;
        case Char::SciFiMech1:
            BuildSciFiMech1(row);
            return true;
        case Char::SciFiMech2:
            BuildSciFiMech2(row);
            return true;
        case Char::SciFiMech3:
            BuildSciFiMech3(row);
            return true;
        case Char::SciFiSpaceTurrets:
            BuildSciFiSpaceTurrets(row);
            return true;
        // Types outside this group give false with the row untouched. True means that a build ran,
        // not that it filled every field, as the zombie leader's default branch shows.
        default:
            return false;
    }
}

}  // namespace kvl
