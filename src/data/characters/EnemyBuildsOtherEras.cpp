// Builds of the modern, western, pirate, samurai and underworld types 1 to 96. Items follow the order of the catalogue
// rows.

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/EnemyBuildRow.h"

namespace kvl {

namespace {

using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;
using Ctl = ZTConsts::CharacterControllers;
using Env = ZTConsts::Environments;
using Cls = ZTConsts::CharacterClasses;
using W = ZTConsts::EquipCardTypes;
using S = ZTConsts::SpellCardTypes;
using R = ZTConsts::AllyRarities;
using BloodColor = ZTConsts::BloodColors;

}  // namespace

// Turns a character type into a finished enemy build. ApplyOtherErasBuild at the end picks one
// static builder by type, the builder starts with a family helper like this one, and the helper
// sets what the family shares (controller, environment, polygon or custom animations) and returns
// the same row, so the builder can go on chaining its own values. Builders with several variants
// set the common values first and then switch on the row's variant for the rest. Nothing is kept
// between calls; the row passed in holds all the state.
static EnemyBuildRow& FamilyTown(EnemyBuildRow& row) { return row.Family(Ctl::Town, Env::Modern).Polygon(); }

// Sets the pattern for the unarmed townsfolk in these builders: a Passive value, enemy factors of
// 0.8 or less and NotAlly, with no weapons, class or rarity set. A builder that calls NotAlly sets
// neither a class nor ally factors, while the builders without NotAlly each set a class.
static void BuildModernTownNormal(EnemyBuildRow& row) {
    FamilyTown(row)
        .Models({"Character_Daughter_01(F)", "Character_Father_01", "Character_Father_02", "Character_Mother_01(F)",
                 "Character_Mother_02(F)", "Character_SchoolBoy_01", "Character_SchoolGirl_01(F)",
                 "Character_ShopKeeper_01", "Character_Son_01"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.55f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Uses one of the models that BuildModernTownNormal also lists, so a shopkeeper model alone does
// not tell the two types apart. The builds differ in the second enemy factor, 0.5 here against
// 0.55 there, and in the sound pattern, which is male here because the single model is.
static void BuildModernTownShop(EnemyBuildRow& row) {
    FamilyTown(row)
        .Models({"Character_ShopKeeper_01"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("HumanMale*");
}

// Shared by the city civilians and by the standard police, so a change here reaches armed guards
// as well as passers-by.
static EnemyBuildRow& FamilyCity(EnemyBuildRow& row) { return row.Family(Ctl::City, Env::Modern).Polygon(); }

static void BuildModernCityNormal(EnemyBuildRow& row) {
    FamilyCity(row)
        .Models({"Character_Female_Coat(F)", "Character_Female_Jacket(F)", "Character_Male_Hoodie",
                 "Character_Male_Jacket"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Same shape as the normal city build, but the second enemy factor is 0.6 instead of 0.5.
static void BuildModernCityBusiness(EnemyBuildRow& row) {
    FamilyCity(row)
        .Models({"Character_BusinessMan_Shirt", "Character_BusinessMan_Suit", "Character_BusinessWoman(F)"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.6f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Lowest of three police steps that share one weapon list. The enemy factors rise from
// 1.3/1.05/1.3 here to 1.4/1.05/1.5 for the FBI and 1.5/1.25/1.8 for SWAT, and the rarity rises
// from B_Normal through C_Elite to D_Legend. Keep that order when tuning one of them. This step
// uses the City controller, the other two use Heist.
static void BuildModernPoliceStd(EnemyBuildRow& row) {
    FamilyCity(row)
        .Models({"Character_Male_Police", "Character_Female_Police(F)"})
        .Weapons({W::ModernPistol, W::ModernRevolver, W::ModernSmg, W::ModernRifle, W::ModernShotgun})
        .Guard()
        .EnemyFactors(1.3f, 1.05f, 1.3f)
        .NotAlly()
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
}

// Used by gang members, lab workers and both gang bosses. How hostile they are is left to each
// builder, because the lab workers are passive and the others aggressive at different values.
static EnemyBuildRow& FamilyGang(EnemyBuildRow& row) { return row.Family(Ctl::Gang, Env::Modern).Polygon(); }

// Sets what the four branches have in common, then lets the variant choose class, models, weapons
// and factors. Models are not in the common part because the wizard branch uses a shorter list
// than the other three.
static void BuildModernGangBadGuys(EnemyBuildRow& row) {
    FamilyGang(row).Aggressive(20).Rarity(R::B_Normal).Sfx("Human-*");
    switch (row.Variant()) {
        // The only melee branch of this type, and so the only one with class dpsm. The default
        // branch below is ranged, unlike the default branches of the other variant builders that
        // set a class, which are melee.
        case V::warrior2:
            row.Class(Cls::dpsm)
                .Models({"SM_Chr_StreetGirl_01(F)", "SM_Chr_GangMember_Female_01(F)", "SM_Chr_GangMember_Male_01",
                         "SM_Chr_GangMember_Male_02", "SM_Chr_GangMember_Male_03"})
                .Weapons({W::ModernEnemyGangMelee})
                .EnemyFactors(0.95f, 1.05f, 1.05f);
            break;
        // Compared with the default branch, this trades the second and third enemy factors (0.85
        // each against 0.95 and 1) for a higher first one, 1.15 against 1.05, and adds a grenade
        // spell.
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"SM_Chr_StreetGirl_01(F)", "SM_Chr_GangMember_Female_01(F)", "SM_Chr_GangMember_Male_01",
                         "SM_Chr_GangMember_Male_02", "SM_Chr_GangMember_Male_03"})
                .Weapons({W::ModernRifle})
                .EnemyFactors(1.15f, 0.85f, 0.85f)
                .Spells({{S::ModernGranadeDamage, 60, 60, 20, 20}});
            // Needed to end the branch: without it the wizard values would be applied on top of
            // the ranger ones.
            break;
        // The only branch here that sets ally factors; the other three leave them as they are on
        // the row. Its models are the three male gang members, without the two female models the
        // other branches list.
        case V::wizard:
            row.Class(Cls::dpsr)
                .Models({"SM_Chr_GangMember_Male_01", "SM_Chr_GangMember_Male_02", "SM_Chr_GangMember_Male_03"})
                .Weapons({W::ModernRocket})
                .EnemyFactors(1.15f, 0.85f, 0.95f)
                .AllyFactors(0.95f, 0.8f, 0.8f)
                .Spells({{S::ModernGranadeStun, -1, 60, 20, 20}});
            break;
        // Takes every variant not named above, so a variant added to the enum later gets this
        // pistol, revolver, SMG and shotgun build without any error.
        default:
            row.Class(Cls::dpsr)
                .Models({"SM_Chr_StreetGirl_01(F)", "SM_Chr_GangMember_Female_01(F)", "SM_Chr_GangMember_Male_01",
                         "SM_Chr_GangMember_Male_02", "SM_Chr_GangMember_Male_03"})
                .Weapons({W::ModernPistol, W::ModernRevolver, W::ModernSmg, W::ModernShotgun})
                .EnemyFactors(1.05f, 0.95f, 1);
            break;
    }
}

// The exception among the passive modern types: these carry weapons and have a class and a rarity,
// and NotAlly is not called. Passive is 40 here, against 50 for the office staff and 80 for the
// town and city civilians.
static void BuildModernGangLabWorkers(EnemyBuildRow& row) {
    FamilyGang(row)
        .Class(Cls::dpsr)
        .Models({"SM_Chr_Cook_Male_01", "SM_Chr_Cook_Female_01(F)", "SM_Chr_Underwear_Male_01",
                 "SM_Chr_Underwear_Female_01(F)"})
        .Weapons({W::ModernPistol, W::ModernRevolver})
        .Passive(40)
        .Xp(1)
        .EnemyFactors(1.2f, 0.7f, 0.8f)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
}

// Enemy and ally sizes are set apart: the enemy scale is 1.1 while the ally scale is 1.05. The
// factors are split in the same way, with a third factor of 10 as an enemy but only 1.4 as an
// ally, so tuning the boss fight does not change the ally.
static void BuildModernGangBoss1(EnemyBuildRow& row) {
    FamilyGang(row)
        .Class(Cls::special)
        .Models({"SM_Chr_GangBoss_01"})
        .Weapons({W::ModernRifle})
        .Scale(1.1f, 1.1f)
        .AllyScale(1.05f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.2f, 1.2f, 10)
        .AllyFactors(1.45f, 1.1f, 1.4f)
        .Rarity(R::E_Special)
        .Sfx("HumanMale*")
        .Dialogue("CH63");
}

// Differs from the first gang boss in small steps: no scale is set, Xp is 3 instead of 5, the
// third enemy factor is 10.5 instead of 10, and all three ally factors are slightly higher,
// 1.55/1.15/1.45 against 1.45/1.1/1.4.
static void BuildModernGangBoss2(EnemyBuildRow& row) {
    FamilyGang(row)
        .Class(Cls::special)
        .Models({"SM_Chr_Italian_Gangster_01"})
        .Weapons({W::ModernRifle})
        .Aggressive(100)
        .Xp(3)
        .EnemyFactors(2.2f, 1.2f, 10.5f)
        .AllyFactors(1.55f, 1.15f, 1.45f)
        .Rarity(R::E_Special)
        .Sfx("HumanMale*")
        .Dialogue("CH80");
}

// Gives the FBI and SWAT builds a controller of their own, separate from the City controller of
// the standard police.
static EnemyBuildRow& FamilyHeist(EnemyBuildRow& row) { return row.Family(Ctl::Heist, Env::Modern).Polygon(); }

static void BuildModernPoliceFbi(EnemyBuildRow& row) {
    FamilyHeist(row)
        .Models({"Character_Male_FBI", "Character_Female_FBI(F)"})
        .Weapons({W::ModernPistol, W::ModernRevolver, W::ModernSmg, W::ModernRifle, W::ModernShotgun})
        .Guard()
        .EnemyFactors(1.4f, 1.05f, 1.5f)
        .NotAlly()
        .Rarity(R::C_Elite)
        .Sfx("Human-*");
}

// Top police step. It has a single male model, hence the male sound pattern where the two lower
// steps use the general human one.
static void BuildModernPoliceSwat(EnemyBuildRow& row) {
    FamilyHeist(row)
        .Models({"Character_Male_SWAT_01"})
        .Weapons({W::ModernPistol, W::ModernRevolver, W::ModernSmg, W::ModernRifle, W::ModernShotgun})
        .Guard()
        .EnemyFactors(1.5f, 1.25f, 1.8f)
        .NotAlly()
        .Rarity(R::D_Legend)
        .Sfx("HumanMale*");
}

static EnemyBuildRow& FamilyOffice(EnemyBuildRow& row) { return row.Family(Ctl::Office, Env::Modern).Polygon(); }

static void BuildModernOfficeNormal(EnemyBuildRow& row) {
    FamilyOffice(row)
        .Models({"SM_Chr_Business_Female_01(F)", "SM_Chr_Business_Female_02(F)", "SM_Chr_Business_Female_03(F)",
                 "SM_Chr_Business_Female_04(F)", "SM_Chr_Business_Male_01", "SM_Chr_Business_Male_02",
                 "SM_Chr_Business_Male_03", "SM_Chr_Business_Male_04"})
        .Passive(50)
        .EnemyFactors(0.8f, 0.55f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// The Western types are split over two controllers, this one and WesternFrontier, that share one
// environment. Moving a type between them means changing the helper its builder calls.
static EnemyBuildRow& FamilyWesternCity(EnemyBuildRow& row) {
    return row.Family(Ctl::WesternCity, Env::Western).Polygon();
}

static void BuildWesternCityPeasant(EnemyBuildRow& row) {
    FamilyWesternCity(row)
        .Models({"Character_Woman_01(F)", "Character_Business_Man_01"})
        .Passive(85)
        .EnemyFactors(0.8f, 0.55f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Sets both Guard and Passive(20), the only builder here that combines the two. It has a class and
// ally factors, so unlike the police guards it is not marked NotAlly.
static void BuildWesternCowboy(EnemyBuildRow& row) {
    FamilyWesternCity(row)
        .Class(Cls::dpsr)
        .Models({"Character_Cowgirl_01(F)", "Character_Cowboy_01"})
        .Weapons({W::WesternRevolver, W::WesternRifle, W::WesternShotgun})
        .Guard()
        .Passive(20)
        .EnemyFactors(1.1f, 0.95f, 1.3f)
        .AllyFactors(0.95f, 0.75f, 0.85f)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
}

// Unlike the gang bosses, this boss also sets Ai(2) and a spell. Spells takes a list of entries,
// so even a single spell needs the double braces.
static void BuildWesternBossBandit(EnemyBuildRow& row) {
    FamilyWesternCity(row)
        .Class(Cls::special)
        .Models({"Character_Badguy_01"})
        .Weapons({W::WesternRifle})
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.3f, 1.3f, 10)
        .AllyFactors(1.5f, 1.15f, 1.75f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("HumanMale*")
        .Spells({{S::WesternGranade, -1, 70, 20, 40}});
}

// Shared by civilians, soldiers, bandits, native and Mexican types and the captain boss. Only the
// environment and polygon setting are common to all of them besides the controller, so attitude
// and sounds stay in the builders.
static EnemyBuildRow& FamilyWesternFrontier(EnemyBuildRow& row) {
    return row.Family(Ctl::WesternFrontier, Env::Western).Polygon();
}

static void BuildWesternFrontierPeasant(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_Salesman_Male_01", "Character_Traveller_Female_01(F)"})
        .Passive(85)
        .EnemyFactors(0.8f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// The weakest first enemy factor of the Western civilians, 0.6, together with an Attack value of
// -0.2 that the other Western builders do not set.
static void BuildWesternMiner(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_GoldMiner_Male_01", "Character_GoldMiner_Male_02"})
        .Passive(90)
        .Attack(-0.2f)
        .EnemyFactors(0.6f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("HumanMale*");
}

static void BuildWesternMexicanPeasant(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_Mexican_Female_01(F)", "Character_Mexican_Male_01"})
        .Passive(75)
        .EnemyFactors(0.8f, 0.55f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// Both variants share one model, so the class, weapons and factors alone separate the ranged
// soldier from the swordsman.
static void BuildWesternSoldier(EnemyBuildRow& row) {
    FamilyWesternFrontier(row).Models({"Character_Soldier_Male_01"}).Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::WesternRevolver, W::WesternRifle, W::WesternShotgun})
                .EnemyFactors(1.05f, 0.85f, 0.9f)
                .AllyFactors(0, 0, 0.8f);
            break;
        // Any variant other than ranger ends here, warrior2 and wizard included, and becomes a
        // melee build. In both branches the first two ally factors are 0 and only the third
        // differs, 0.9 here against 0.8 for the ranger.
        default:
            row.Class(Cls::dpsm)
                .Weapons({W::WesternSwordClean1H})
                .EnemyFactors(0.95f, 1.1f, 1.05f)
                .AllyFactors(0, 0, 0.9f);
            break;
    }
}

// Close to the bandit boss in shape, with a lower third enemy factor (9.5 against 10) but a higher
// third ally factor (1.85 against 1.75), and one rarity step lower at D_Legend.
static void BuildWesternBossCaptain(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Class(Cls::special)
        .Models({"Character_Captain_Male_01"})
        .Weapons({W::WesternRifle})
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.3f, 1.2f, 9.5f)
        .AllyFactors(1.4f, 1.1f, 1.85f)
        .Ai(2)
        .Rarity(R::D_Legend)
        .Sfx("HumanMale*")
        .Spells({{S::WesternBossCaptainPowerAttack, -1, 80, 20, 40}});
}

// Models are set per branch because the ranger picks from three and the melee build from two:
// Character_Bandit_Male_01 appears only with firearms.
static void BuildWesternBandit(EnemyBuildRow& row) {
    FamilyWesternFrontier(row).Aggressive(100).Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"Character_Bandit_Male_01", "Character_Thug_Male_01", "Character_Thug_Male_02"})
                .Weapons({W::WesternRevolver, W::WesternRifle, W::WesternShotgun})
                .EnemyFactors(1.15f, 0.85f, 0.85f)
                .AllyFactors(0, 0, 0.85f);
            break;
        default:
            row.Class(Cls::dpsm)
                .Models({"Character_Thug_Male_01", "Character_Thug_Male_02"})
                .Weapons({W::WesternSwordDirty1H})
                .EnemyFactors(1.05f, 1.05f, 1.05f)
                .AllyFactors(0, 0, 0.9f);
            break;
    }
}

// Models and ally factors come before the switch, so both variants get the same 0, 0, 0.85 as
// allies. Only class, weapons, enemy factors and Ai depend on the variant.
static void BuildWesternNativeWarrior(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_NativeAmericanWarrior_Male_01", "Character_NativeAmericanWarrior_Male_02",
                 "Character_NativeAmericanWarrior_Male_03"})
        .AllyFactors(0, 0, 0.85f)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr).Weapons({W::WesternBow}).EnemyFactors(1.1f, 0.8f, 0.9f);
            break;
        // The melee build is a tank, not a dpsm as for the soldier and the bandit. That shows in
        // the factors: the third is 1.2 against the ranger's 0.9, while the second stays low at
        // 0.85.
        default:
            row.Class(Cls::tank)
                .Weapons({W::WesternAxe1H, W::WesternMace1H, W::WesternMace2H, W::WesternSpear2H})
                .EnemyFactors(1.2f, 0.85f, 1.2f)
                .Ai(1);
            break;
    }
}

static void BuildWesternNativePeasant(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_NativeAmericanElder_Female_01(F)", "Character_NativeAmerican_Female_01(F)"})
        .Passive(75)
        .EnemyFactors(0.75f, 0.5f, 0.6f)
        .NotAlly()
        .Sfx("HumanFemale*");
}

// Shares Character_Mexican_Male_01 with the Mexican peasant build, so the same model can appear
// both as an aggressive fighter and as a passive civilian.
static void BuildWesternMexicanWarrior(EnemyBuildRow& row) {
    FamilyWesternFrontier(row)
        .Models({"Character_Mexican_Male_01", "Character_Mexican_Male_02"})
        .Aggressive(100)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::WesternRevolver, W::WesternRifle, W::WesternShotgun})
                .EnemyFactors(0.95f, 0.85f, 0.75f);
            break;
        // Ally factors are set in this branch only; a ranger keeps whatever the row already holds
        // for them.
        default:
            row.Class(Cls::dpsm)
                .Weapons({W::WesternSwordDirty1H})
                .EnemyFactors(1.05f, 0.75f, 0.95f)
                .AllyFactors(0, 0, 0.9f);
            break;
    }
}

// Covers the human pirate types and the skeletons. The two darkness bosses share the environment
// but use FamilyDarkness.
static EnemyBuildRow& FamilyPirate(EnemyBuildRow& row) { return row.Family(Ctl::Pirate, Env::Pirate).Polygon(); }

static void BuildPiratePeasant(EnemyBuildRow& row) {
    FamilyPirate(row)
        .Models({"Character_Gentleman_01", "Character_Governors_Daughter_01(F)"})
        .Passive(85)
        .EnemyFactors(0.8f, 0.55f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// The same three models serve both variants, so they are set once before the switch. Neither
// branch sets ally factors.
static void BuildPiratePirateSoldier(EnemyBuildRow& row) {
    FamilyPirate(row)
        .Models({"Character_Pirate_Deckhand_01", "Character_Pirate_First_Mate_01", "Character_Pirate_Seaman_01"})
        .Aggressive(100)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
    switch (row.Variant()) {
        // The grenade spell belongs to the ranged variant only. The pirate captain boss has the
        // same spell with other numbers and with the enemy-only flag set.
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::PirateRevolver, W::PiratePistol, W::PirateRifle})
                .EnemyFactors(1.05f, 0.75f, 0.8f)
                .Spells({{S::PirateGranade, 75, 70, 30, 10}});
            break;
        default:
            row.Class(Cls::dpsm).Weapons({W::PirateSwordDirty1H}).EnemyFactors(1.25f, 0.85f, 0.95f);
            break;
    }
}

// The variant changes the model as well as the weapons: a ranger is Character_English_Soldier_01,
// any other variant is Character_English_Captain_01 with a sword. Guard is set for both, where the
// pirate soldiers are aggressive.
static void BuildPirateEnglishSoldier(EnemyBuildRow& row) {
    FamilyPirate(row).Guard().Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"Character_English_Soldier_01"})
                .Weapons({W::PirateRevolver, W::PiratePistol, W::PirateRifle})
                .EnemyFactors(1.3f, 1.1f, 1.3f)
                .AllyFactors(1.2f, 0.7f, 0.85f);
            break;
        default:
            row.Class(Cls::tank)
                .Models({"Character_English_Captain_01"})
                .Weapons({W::PirateSwordClean1H})
                .EnemyFactors(1.3f, 1.1f, 1.6f)
                .AllyFactors(1.1f, 0.95f, 1.05f);
            break;
    }
}

// Sound and the gray blood are set before the switch, so they hold for all three branches and need
// no repeating in a new one.
static void BuildPirateSkeleton(EnemyBuildRow& row) {
    FamilyPirate(row).Aggressive(100).Rarity(R::B_Normal).Sfx("Skeleton").Blood(BloodColor::Gray);
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"Character_Skeleton_02", "Character_Skeleton_03"})
                .Weapons({W::PirateRevolver, W::PiratePistol, W::PirateRifle})
                .EnemyFactors(1.1f, 0.9f, 0.8f);
            break;
        // Character_Skeleton_01 is kept for this branch and does not appear in the other two, so
        // the debuffer can be told from them by its model. All three enemy factors are the lowest
        // of the type, 0.9/0.8/0.7, and the slowing spell comes in addition.
        case V::wizard:
            row.Class(Cls::debuffer)
                .Models({"Character_Skeleton_01"})
                .Weapons({W::PirateRevolver, W::PiratePistol})
                .EnemyFactors(0.9f, 0.8f, 0.7f)
                .Spells({{S::PirateSkeletonSlow, -1, 60, 20, 20}});
            break;
        default:
            row.Class(Cls::dpsm)
                .Models({"Character_Skeleton_02", "Character_Skeleton_03"})
                .Weapons({W::PirateSwordDirty1H})
                .EnemyFactors(1.1f, 1, 0.85f)
                .Ai(1);
            break;
    }
}

// Has class dpsr, where the other bosses that set a class use special. Enemy and ally scale are
// both 1.2, so unlike the gang boss this one keeps its size as an ally.
static void BuildPirateBossCaptain(EnemyBuildRow& row) {
    FamilyPirate(row)
        .Class(Cls::dpsr)
        .Models({"Character_Pirate_Captain_01"})
        .Weapons({W::PirateShotgun})
        .Scale(1.2f, 1.2f)
        .AllyScale(1.2f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.9f, 1.3f, 8.5f)
        .AllyFactors(1.35f, 0.95f, 1.55f)
        .Ai(2)
        .Rarity(R::D_Legend)
        .Sfx("HumanMale*")
        .Dialogue("CH43")
        .Spells({{S::PirateBossCaptainPowerAttack, -1, 80, 20, 40},
                 {S::PirateGranade, -1, 50, 10, 30, true /* enemy only */}});
}

// Uses custom animations in place of the polygon setting. The builders on such families give no
// model list.
static EnemyBuildRow& FamilyDarkness(EnemyBuildRow& row) {
    return row.Family(Ctl::Darkness, Env::Pirate).CustomAnimations();
}

// The Lich and the Worm share controller and environment, so each sets its own Name to be told
// apart. The last value in the spell entry marks it as enemy only; entries that leave it out use
// its default.
static void BuildPirateBossDarknessLich(EnemyBuildRow& row) {
    FamilyDarkness(row)
        .Name("DarknessLich")
        .Weapons({W::PirateDarknessLichRanged})
        .Aggressive(100)
        .Xp(5)
        .Move(-0.05f)
        .EnemyFactors(1.9f, 1.2f, 10.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(R::E_Special)
        .Sfx("Wraith")
        .Blood(BloodColor::Green)
        .Spells({{S::DarknessLichSummonWorm, -1, 100, 10, 50, true /* enemy only */}});
}

// Differs from the Lich in more than the name: no Xp and no spells are set, Move is -1 instead of
// -0.05, and the third enemy factor is 2 instead of 10.5.
static void BuildPirateBossDarknessWorm(EnemyBuildRow& row) {
    FamilyDarkness(row)
        .Name("DarknessWorm")
        .Weapons({W::PirateDarknessWormUnarmed})
        .Aggressive(100)
        .Move(-1)
        .EnemyFactors(1.55f, 1, 2)
        .Ai(2)
        .NotAlly()
        .Rarity(R::E_Special)
        .Sfx("Dragon")
        .Blood(BloodColor::Green);
}

// Used by every Samurai type except the demon boss, which has its own family because it needs
// custom animations.
static EnemyBuildRow& FamilySamurai(EnemyBuildRow& row) { return row.Family(Ctl::Samurai, Env::Samurai).Polygon(); }

static void BuildSamuraiPeasant(EnemyBuildRow& row) {
    FamilySamurai(row)
        .Models({"Character_Village_Man", "Character_Village_Woman(F)"})
        .Passive(85)
        .EnemyFactors(0.8f, 0.6f, 0.6f)
        .NotAlly()
        .Sfx("Human-*");
}

// The only build with Passive(100), and its factors of 0.7/0.5/0.5 are below those of the Samurai
// peasant in all three places.
static void BuildSamuraiGeisha(EnemyBuildRow& row) {
    FamilySamurai(row)
        .Models({"Character_Geisha"})
        .Passive(100)
        .Attack(-0.2f)
        .EnemyFactors(0.7f, 0.5f, 0.5f)
        .NotAlly()
        .Sfx("HumanFemale*");
}

// Looks the same as BuildSamuraiBadWarrior, since both use Character_Samurai_Grunt; Guard here and
// Aggressive(100) there separate them. NotAlly applies to both variants, so the branches set no
// class.
static void BuildSamuraiGuard(EnemyBuildRow& row) {
    FamilySamurai(row).Models({"Character_Samurai_Grunt"}).Guard().NotAlly().Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Weapons({W::SamuraiBow}).EnemyFactors(1.1f, 1, 1.3f);
            break;
        // The melee guard is well above the bad warrior with the same model: 1.3/1.25/1.8 against
        // 1.15/1.1/1.15.
        default:
            row.Weapons({W::SamuraiKatana1H, W::SamuraiKatana2H, W::SamuraiSpear2H}).EnemyFactors(1.3f, 1.25f, 1.8f);
            break;
    }
}

// The ranger gets a fire arrow spell and the other variants get Ai(1) with class tank. The melee
// weapons are the two-handed sword and the spear, without the one-handed katana that the guard may
// also carry.
static void BuildSamuraiBadWarrior(EnemyBuildRow& row) {
    FamilySamurai(row).Models({"Character_Samurai_Grunt"}).Aggressive(100).Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::SamuraiBow})
                .EnemyFactors(1, 0.8f, 0.85f)
                .Spells({{S::SamuraiArcherAttackFire, 60, 60, 20, 40}});
            break;
        default:
            row.Class(Cls::tank)
                .Weapons({W::SamuraiKatana2H, W::SamuraiSpear2H})
                .EnemyFactors(1.15f, 1.1f, 1.15f)
                .Ai(1);
            break;
    }
}

static void BuildSamuraiBadNinja(EnemyBuildRow& row) {
    FamilySamurai(row).Models({"Character_Ninja"}).Aggressive(100).Rarity(R::B_Normal).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::SamuraiBow})
                .EnemyFactors(1.1f, 0.75f, 0.85f)
                .Spells({{S::SamuraiNinjaArcherAttackDark, 60, 60, 20, 40}});
            break;
        default:
            row.Class(Cls::dpsm).Weapons({W::SamuraiKatana1H}).EnemyFactors(1.25f, 0.95f, 1.05f).Ai(1);
            break;
    }
}

// Largest scale of these builds, 1.5 as an enemy and 1.3 as an ally. The combo spell carries no
// enemy-only flag, while the teleport does, so the two entries must not be merged or have their
// flags swapped.
static void BuildSamuraiBadBossHuman(EnemyBuildRow& row) {
    FamilySamurai(row)
        .Class(Cls::special)
        .Models({"Character_Samurai_Warrior"})
        .Weapons({W::SamuraiKatana2H})
        .Scale(1.5f, 1.5f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.8f, 1.35f, 9.5f)
        .AllyFactors(0, 0, 2)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("HumanMale*")
        .Dialogue("CH59")
        .Spells(
            {{S::SamuraiHumanCombo, -1, 80, 20, 20}, {S::SamuraiHumanTeleport, -1, 70, 10, 30, true /* enemy only */}});
}

// One type uses this family, so its builder needs no Name, unlike the two darkness bosses.
static EnemyBuildRow& FamilyGiantDemon(EnemyBuildRow& row) {
    return row.Family(Ctl::GiantDemon, Env::Samurai).CustomAnimations();
}

// Compared with the human Samurai boss, the first enemy factor is lower (1.6 against 1.8), while
// the second and third are higher (1.45 against 1.35 and 10.5 against 9.5).
static void BuildSamuraiBadBossDemon(EnemyBuildRow& row) {
    FamilyGiantDemon(row)
        .Weapons({W::SamuraiDemonMelee})
        .Scale(1.4f, 1.4f)
        .AllyScale(1.1f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.05f)
        .EnemyFactors(1.6f, 1.45f, 10.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(R::E_Special)
        .Sfx("OrcBeast")
        .Spells({{S::SamuraiDemonShards, -1, 80, 10, 50}});
}

// The only family here in the Underworld environment.
static EnemyBuildRow& FamilyGhoul(EnemyBuildRow& row) {
    return row.Family(Ctl::Ghoul, Env::Underworld).CustomAnimations();
}

// Aggressive(100) but weak: factors of 0.8/0.6/0.6 equal those of the Samurai peasant, and both
// Move and Attack are negative.
static void BuildUnderworldGhoul(EnemyBuildRow& row) {
    FamilyGhoul(row)
        .Weapons({W::UnderworldGhoulUnarmed})
        .Aggressive(100)
        .Move(-0.05f)
        .Attack(-0.2f)
        .EnemyFactors(0.8f, 0.6f, 0.6f)
        .NotAlly()
        .Rarity(R::B_Normal)
        .Sfx("Ghoul")
        .Blood(BloodColor::Purple);
}

// Returns true once a builder has filled the row, and false for a type this function does not
// handle. In the false case no builder runs and no setter is called, so the caller can still pass
// the same row on elsewhere. The row must already carry its character, because the type is read
// from it here and the variant inside the builders.
bool CharStatsHelper::ApplyOtherErasBuild(EnemyBuildRow& row) {
    // The builders are static, so this switch is the only way to reach them from other source
    // files. A new type needs both a builder and a case.
    switch (row.Character().Type) {
        case T::ModernTownNormal:
            BuildModernTownNormal(row);
            return true;
        case T::ModernTownShop:
            BuildModernTownShop(row);
            return true;
        case T::ModernCityNormal:
            BuildModernCityNormal(row);
            return true;
        case T::ModernCityBusiness:
            BuildModernCityBusiness(row);
            return true;
        case T::ModernPoliceStd:
            BuildModernPoliceStd(row);
            return true;
        case T::ModernGangBadGuys:
            BuildModernGangBadGuys(row);
            return true;
        case T::ModernGangLabWorkers:
            BuildModernGangLabWorkers(row);
            return true;
        case T::ModernGangBoss1:
            BuildModernGangBoss1(row);
            return true;
        case T::ModernGangBoss2:
            BuildModernGangBoss2(row);
            return true;
        case T::ModernPoliceFbi:
            BuildModernPoliceFbi(row);
            return true;
        case T::ModernPoliceSwat:
            BuildModernPoliceSwat(row);
            return true;
        case T::ModernOfficeNormal:
            BuildModernOfficeNormal(row);
            return true;
        case T::WesternCityPeasant:
            BuildWesternCityPeasant(row);
            return true;
        case T::WesternCowboy:
            BuildWesternCowboy(row);
            return true;
        case T::WesternBossBandit:
            BuildWesternBossBandit(row);
            return true;
        case T::WesternFrontierPeasant:
            BuildWesternFrontierPeasant(row);
            return true;
        case T::WesternMiner:
            BuildWesternMiner(row);
            return true;
        case T::WesternMexicanPeasant:
            BuildWesternMexicanPeasant(row);
            return true;
        case T::WesternSoldier:
            BuildWesternSoldier(row);
            return true;
        case T::WesternBossCaptain:
            BuildWesternBossCaptain(row);
            return true;
        case T::WesternBandit:
            BuildWesternBandit(row);
            return true;
        case T::WesternNativeWarrior:
            BuildWesternNativeWarrior(row);
            return true;
        case T::WesternNativePeasant:
            BuildWesternNativePeasant(row);
            return true;
        case T::WesternMexicanWarrior:
            BuildWesternMexicanWarrior(row);
            return true;
        case T::PiratePeasant:
            BuildPiratePeasant(row);
            return true;
        case T::PiratePirateSoldier:
            BuildPiratePirateSoldier(row);
            return true;
        case T::PirateEnglishSoldier:
            BuildPirateEnglishSoldier(row);
            return true;
        case T::PirateSkeleton:
            BuildPirateSkeleton(row);
            return true;
        case T::PirateBossCaptain:
            BuildPirateBossCaptain(row);
            return true;
        case T::PirateBossDarknessLich:
            BuildPirateBossDarknessLich(row);
            return true;
        case T::PirateBossDarknessWorm:
            BuildPirateBossDarknessWorm(row);
            return true;
        case T::SamuraiPeasant:
            BuildSamuraiPeasant(row);
            return true;
        case T::SamuraiGeisha:
            BuildSamuraiGeisha(row);
            return true;
        case T::SamuraiGuard:
            BuildSamuraiGuard(row);
            return true;
        case T::SamuraiBadWarrior:
            BuildSamuraiBadWarrior(row);
            return true;
        case T::SamuraiBadNinja:
            BuildSamuraiBadNinja(row);
            return true;
        case T::SamuraiBadBossHuman:
            BuildSamuraiBadBossHuman(row);
            return true;
        case T::SamuraiBadBossDemon:
            BuildSamuraiBadBossDemon(row);
            return true;
        case T::UnderworldGhoul:
            BuildUnderworldGhoul(row);
            return true;
        // Because of this default, a compiler's usual check for unhandled enum values stays
        // silent: a type whose case was forgotten shows up only as a false result at run time.
        default:
            return false;
    }
}

}  // namespace kvl
