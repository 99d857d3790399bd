// Builds of the fantasy types 1 to 96: vikings, dungeon goblins, skeletons and ghosts, the rivals bosses, peasants and
// citizens, bandits, knights and town guards, the nature creatures and the realms' dwarves, undead slaves and demon.
// Items follow the order of the catalogue rows.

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

// Fills in the build of one fantasy character, chosen by its type. ApplyFantasyBuild dispatches to
// a builder, which first calls its family helper for folder, era and model flags and then chains
// the type's own values; several builders go on to switch on the variant. Most calls write
// straight into the character or its build record, so a later call overrides an earlier one and
// anything not called keeps its former value. Spells are different: they collect in the row and
// reach the character only through EnemyBuildRow::Finish, which the code here leaves to the
// caller. Variant, level and kind must be set beforehand, because variant switches, spell levels
// and the enemy-only filter read them.
static EnemyBuildRow& FamilyViking(EnemyBuildRow& row) { return row.Family(Ctl::Viking, Env::Fantasy).Polygon(); }

// Rarity and sound are common to all variants. A variant without its own case, such as chief, gets
// the default build with axe or mace.
static void BuildFantasyVikingWarrior(EnemyBuildRow& row) {
    FamilyViking(row).Rarity(R::B_Normal).Sfx("VikingMale");
    switch (row.Variant()) {
        case V::ranger:
            // The spell's numbers are KeepPct 75, CastPct 60, CastPctRemovedPerUse 20 and
            // CastPctMin 40, in that order; 60 less one step of 20 is already the minimum.
            row.Class(Cls::dpsr)
                .Models({"Character_Viking_Grunt_02"})
                .Weapons({W::FantasyBow})
                .EnemyFactors(0.9f, 1, 1)
                .Spells({{S::VikingArcherAttackIce, 75, 60, 20, 40}});
            break;
        case V::wizard:
            // The -1 for KeepPct is handed on to EnemySpellStats unchanged, so it must not be
            // treated as an ordinary percentage here.
            row.Class(Cls::sorcerer)
                .Models({"Character_Viking_Warrior_02"})
                .Weapons({W::FantasyStaff1H})
                .EnemyFactors(0.9f, 0.75f, 0.85f)
                .Spells({{S::VikingWizardNovaIce, -1, 60, 10, 30}});
            break;
        default:
            // Lists no spells, so Finish replaces the character's spell list with an empty one.
            // Equal scale bounds of 1 fix the size, while the other two variants leave the scale
            // as it was.
            row.Class(Cls::tank)
                .Models({"Character_Viking_Warrior_01"})
                .Weapons({W::FantasyAxe1H, W::FantasyMace1H})
                .Scale(1, 1)
                .EnemyFactors(1, 1.5f, 1.25f)
                .Ai(1);
            break;
    }
}

// The variant is not read, so all variants come out the same. Class, weapons and rarity are not
// set and stay as the build record had them.
static void BuildFantasyVikingPeasant(EnemyBuildRow& row) {
    FamilyViking(row)
        .Models({"Character_Shieldmadien(F)", "Character_Viking_Grunt_01"})
        .Passive(40)
        .EnemyFactors(0.9f, 0.75f, 0.7f)
        .NotAlly()
        .Sfx("Viking-");
}

// Does not set SameFolder, unlike the Rivals and Realms helpers; the folder becomes the family's
// name, "Dungeon".
static EnemyBuildRow& FamilyDungeon(EnemyBuildRow& row) { return row.Family(Ctl::Dungeon, Env::Fantasy).Polygon(); }

// Rarity is set inside each case instead of up here because the chief is D_Legend while the others
// are B_Normal; a new case has to bring its own.
static void BuildFantasyGoblin(EnemyBuildRow& row) {
    FamilyDungeon(row).Aggressive(100).Sfx("Goblin");
    switch (row.Variant()) {
        case V::ranger:
            // In AllyFactors a 0 means the factor is left unset, not that it is zero: this ally
            // has a health factor of 0.8 and no damage or defence factor of its own.
            row.Class(Cls::dpsr)
                .Models({"Character_Goblin_Male", "Character_Goblin_Female"})
                .Weapons({W::FantasyEnemyGoblinBow})
                .Move(-0.05f)
                .EnemyFactors(1.15f, 0.7f, 0.75f)
                .AllyFactors(0, 0, 0.8f)
                .Rarity(R::B_Normal)
                .Spells({{S::GoblinArcherAttackFire, 75, 60, 20, 40}});
            break;
        case V::wizard:
            // The lowest defence and health factors of the goblin variants, 0.6 each as an
            // opponent. As an ally only health is given, at 0.7.
            row.Class(Cls::sorcerer)
                .Models({"Character_Goblin_Shaman"})
                .Weapons({W::FantasyEnemyGoblinStaff})
                .Move(-0.05f)
                .EnemyFactors(1.1f, 0.6f, 0.6f)
                .AllyFactors(0, 0, 0.7f)
                .Rarity(R::B_Normal)
                .Spells({{S::GoblinWizardAreaBeamFire, -1, 70, 30, 30}});
            break;
        case V::chief:
            // Opponent and ally values live in separate fields: the chief has a health factor of 5
            // and scale 1.3 as an opponent, but 1.6 and a maximum scale of 1.2 as an ally. Its
            // spell has a reduction of 0 per use and a minimum equal to the cast percentage, 70,
            // so there is nothing to lower.
            row.Class(Cls::dpsm)
                .Models({"Character_Goblin_WarChief"})
                .Weapons({W::FantasyEnemyGoblinAxeChief})
                .Shield(W::FantasyEnemyGoblinShield, 100)
                .Scale(1.3f, 1.3f)
                .AllyScale(1.2f)
                .Xp(5)
                .Move(-0.05f)
                .Attack(-0.05f)
                .EnemyFactors(1.6f, 1.2f, 5)
                .AllyFactors(1.25f, 1.1f, 1.6f)
                .Ai(2)
                .Rarity(R::D_Legend)
                .Dialogue("CH62")
                .Spells({{S::GoblinChiefPowerHit, -1, 70, 0, 70}});
            break;
        default:
            // The only goblin variant with a positive move modifier, 0.15 against -0.05 for the
            // rest. No ally factors are written, so those keep their previous values.
            row.Class(Cls::dpsm)
                .Models({"Character_Goblin_Warrior_Female", "Character_Goblin_Warrior_Male"})
                .Weapons({W::FantasyEnemyGoblinAxe1H})
                .Shield(W::FantasyEnemyGoblinShield, 50)
                .Scale(1, 1)
                .Move(0.15f)
                .EnemyFactors(1.05f, 0.8f, 1)
                .Rarity(R::B_Normal);
            break;
    }
}

// The sound folder is chosen per case because the chief uses "SkeletonBoss"; black blood and full
// aggressiveness hold for all variants.
static void BuildFantasySkeleton(EnemyBuildRow& row) {
    FamilyDungeon(row).Aggressive(100).Blood(BloodColor::Black);
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"Character_Skeleton_Slave_01"})
                .Weapons({W::FantasyBow})
                .Move(-0.05f)
                .Attack(-0.1f)
                .EnemyFactors(1.1f, 0.75f, 0.8f)
                .Rarity(R::B_Normal)
                .Sfx("Skeleton")
                .Spells({{S::SkeletonArcherAttackLightning, 75, 60, 20, 40}});
            break;
        case V::wizard:
            // Slightly weaker than the archer in all three opponent factors: 1.05, 0.65 and 0.7
            // against 1.1, 0.75 and 0.8.
            row.Class(Cls::sorcerer)
                .Models({"Character_Skeleton_Soldier_02"})
                .Weapons({W::FantasyStaff1H})
                .Move(-0.05f)
                .Attack(-0.1f)
                .EnemyFactors(1.05f, 0.65f, 0.7f)
                .Rarity(R::B_Normal)
                .Sfx("Skeleton")
                .Spells({{S::SkeletonWizardAreaBeamElectric, -1, 70, 30, 30}});
            break;
        case V::chief:
            // The summon is marked enemy only, so an opponent gets two spells in this order and an
            // ally gets just the power hit.
            row.Class(Cls::tank)
                .Models({"Character_Skeleton_Knight"})
                .Weapons({W::FantasyEnemySkeletonHammerChief})
                .Scale(1.3f, 1.3f)
                .AllyScale(1.2f)
                .Xp(5)
                .Move(-0.05f)
                .Attack(-0.05f)
                .EnemyFactors(1.6f, 1.5f, 5.5f)
                .AllyFactors(1.25f, 1.2f, 1.8f)
                .Ai(2)
                .Rarity(R::D_Legend)
                .Sfx("SkeletonBoss")
                .Dialogue("CH33")
                .Spells({{S::SkeletonChiefSummonSkeletons, -1, 80, 30, 20, true /* enemy only */},
                         {S::SkeletonChiefPowerHit, -1, 60, 20, 20}});
            break;
        default:
            // As an opponent the size lies between 1.1 and 1.15, while AllyScale sets the ally's
            // own maximum to 1, below that range.
            row.Class(Cls::dpsm)
                .Models({"Character_Skeleton_Soldier_01"})
                .Weapons({W::FantasyEnemySkeletonAxe1H, W::FantasyEnemySkeletonSword1H})
                .Scale(1.1f, 1.15f)
                .AllyScale(1)
                .Move(0.1f)
                .Attack(-0.1f)
                .EnemyFactors(1.05f, 0.85f, 0.9f)
                .Ai(1)
                .Rarity(R::B_Normal)
                .Sfx("Skeleton");
            break;
    }
}

// Ghosts are barred from being allies, so no ally values are given. No case sets a class or
// spells; wizard and chief fall into the melee default.
static void BuildFantasyGhost(EnemyBuildRow& row) {
    FamilyDungeon(row).Aggressive(100).Move(0.1f).NotAlly().Rarity(R::B_Normal).Sfx("Ghost");
    switch (row.Variant()) {
        case V::ranger:
            // The ranged ghosts have slightly lower factors and a narrower size range than the
            // melee ones, and leave the AI level untouched.
            row.Models({"Character_Ghost_02", "Character_Skeleton_Soldier_02_Ghost",
                        "Character_Hero_Knight_Female_Ghost", "Character_Goblin_Male_Ghost"})
                .Weapons({W::FantasyGhostRanged})
                .Scale(1.1f, 1.2f)
                .EnemyFactors(1, 0.9f, 0.9f);
            break;
        default:
            // Weapons clears the list before filling it, so the single entry here is the only
            // weapon the record can hold afterwards.
            row.Models({"Character_Ghost_01", "Character_Skeleton_Soldier_01_Ghost", "Character_Hero_Knight_Male_Ghost",
                        "Character_Goblin_Warrior_Male_Ghost"})
                .Weapons({W::FantasyGhostMelee})
                .Scale(1.1f, 1.3f)
                .EnemyFactors(1.1f, 1, 1)
                .Ai(1);
            break;
    }
}

// Builders that use this must also call Name: several models share the family, and AnchorsOf
// selects the hand anchors by whether the name is "Rivals2".
static EnemyBuildRow& FamilyRivals(EnemyBuildRow& row) {
    return row.Family(Ctl::Rivals, Env::Fantasy).Polygon().SameFolder();
}

// A single build for all variants. Equal scale bounds fix the opponent at 1.7, and AllyScale caps
// the ally at 1.4. The opponent's health factor of 8.5 compares with 2.1 for the ally.
static void BuildFantasyTrollBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_Troll_01"})
        .Weapons({W::FantasyEnemyOrcHammer1H})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(2.3f, 1.4f, 8.5f)
        .AllyFactors(1.65f, 1.25f, 2.1f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("Ogre")
        .Spells({{S::TrollBossPowerHit, -1, 80, 10, 50}});
}

// The 0 in the middle of AllyFactors leaves the ally's defence factor unset; damage 1.35 and
// health 2 are given.
static void BuildFantasyOrcBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_Big_Ork_01"})
        .Weapons({W::FantasyEnemyOrcHammer2H})
        .Scale(1.4f, 1.4f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.15f)
        .Attack(-0.15f)
        .EnemyFactors(1.3f, 1.2f, 5)
        .AllyFactors(1.35f, 0, 2)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("OrcHuman")
        .Dialogue("CH17")
        .Spells({{S::OrcBossPowerHit, -1, 80, 10, 50}});
}

// The whirlwind is left out for an ally, whose list then holds only the power ray.
static void BuildFantasyMechGolemBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_MechanicalGolem_01"})
        .Weapons({W::FantasyEnemyMechGolemSaw})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(2.6f, 1.4f, 11)
        .AllyFactors(1.75f, 1.5f, 2.4f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("GolemMech")
        .Spells(
            {{S::MechGolemPowerRay, -1, 80, 10, 50}, {S::MechGolemWhirlwind, -1, 70, 20, 20, true /* enemy only */}});
}

// Slows movement and attacks by the same -0.05, less than the -0.1 and -0.15 of the troll and
// golem bosses.
static void BuildFantasyUndeadKnightBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_Slayer_01"})
        .Weapons({W::FantasyEnemyUndeadKnightSword})
        .Scale(1.6f, 1.6f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.05f)
        .Attack(-0.05f)
        .EnemyFactors(2.3f, 1.4f, 9.5f)
        .AllyFactors(1.7f, 1.3f, 2.1f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("UndeadKnight")
        .Spells({{S::UndeadKnightPowerHit, -1, 80, 10, 50}});
}

// An ally keeps the frost spikes and loses the summoning of minions, which is marked enemy only.
static void BuildFantasyRockGolemBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_ElementalGolem_01"})
        .Weapons({W::FantasyEnemyRockGolemHammer})
        .Scale(1.8f, 1.8f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(2.6f, 1.4f, 10.5f)
        .AllyFactors(1.7f, 1.45f, 2.3f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("GolemRock")
        .Spells({{S::RockGolemFrostSpikesCone, -1, 70, 10, 40},
                 {S::RockGolemSummonMinions, -1, 70, 20, 20, true /* enemy only */}});
}

// The enemy-only spell comes first here. Spells skips it for an ally and carries on, so the ally's
// list starts with the power hit rather than ending empty.
static void BuildFantasyFortGolemBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_FortGolem_01"})
        .Weapons({W::FantasyEnemyFortGolemHammer})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(1.9f, 1.25f, 7)
        .AllyFactors(1.55f, 1.4f, 2.2f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("Golem")
        .Spells(
            {{S::FortGolemWhirlwind, -1, 70, 10, 50, true /* enemy only */}, {S::FortGolemPowerHit, -1, 90, 10, 50}});
}

// No scale, move or attack modifier is written, so these keep the record's earlier values. The
// name "Rivals2" also selects the second set of Rivals hand anchors, which this model's weapon
// placement depends on.
static void BuildFantasyWitchBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals2")
        .Class(Cls::special)
        .Models({"Character_ForestWitch_01"})
        .Weapons({W::FantasyEnemyForestWitchWand})
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.85f, 1.1f, 7.5f)
        .AllyFactors(0, 1.05f, 1.75f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("HumanFemale*")
        .Blood(BloodColor::Black)
        .Spells(
            {{S::WitchSummonSkeletons, -1, 60, 20, 30, true /* enemy only */}, {S::WitchBlackHole, -1, 60, 10, 40}});
}

// Only health, 2.35, is given for the ally; damage and defence are passed as 0 and count as unset.
// Blood is dark green instead of the record's former colour.
static void BuildFantasyWitchTrollBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(Cls::special)
        .Models({"Character_MutantGuy_01"})
        .Weapons({W::FantasyEnemyMutantGuyHammer})
        .Scale(1.8f, 1.8f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.05f)
        .EnemyFactors(1.65f, 1.15f, 10.5f)
        .AllyFactors(0, 0, 2.35f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("Ogre")
        .Blood(BloodColor::DarkGreen)
        .Spells({{S::WitchTrollBossPowerHit, -1, 80, 10, 50}});
}

// Not allowed as an ally, so ally factors are absent, though the ally scale is still written.
// Neither spell is marked enemy only. The class is not set, unlike in the boss rows above.
static void BuildFantasyBossAzura(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals2")
        .Models({"Character_Medusa_01"})
        .Weapons({W::FantasyEnemyAzuraStaff})
        .Scale(1.1f, 1.1f)
        .AllyScale(1.1f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.5f, 1.5f, 13)
        .Ai(2)
        .NotAlly()
        .Rarity(R::E_Special)
        .Sfx("DemonFemale")
        .Blood(BloodColor::Black)
        .Dialogue("CH09")
        .Spells({{S::AzuraDarkEnergySphere, -1, 70, 10, 50}, {S::AzuraDarknessShield, -1, 90, 20, 50}});
}

// Like the row above, it sets no class and no ally factors. The name has to stay "Rivals2" for the
// anchors to match that model set.
static void BuildFantasyBossCasey(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals2")
        .Models({"Character_Mystic_01"})
        .Weapons({W::FantasyCaseyUnarmed})
        .Scale(1.4f, 1.4f)
        .AllyScale(1.2f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.2f, 1.3f, 11)
        .Ai(2)
        .NotAlly()
        .Rarity(R::E_Special)
        .Sfx("HumanMale*")
        .Spells({{S::CaseyBlueBomb, -1, 70, 10, 40}});
}

// This family has no name rule in AnchorsOf: its members take the common anchor row whatever their
// PrefabName is.
static EnemyBuildRow& FamilyFantasyCharacters(EnemyBuildRow& row) {
    return row.Family(Ctl::FantasyCharacters, Env::Fantasy).Polygon();
}

// Calls neither Weapons nor Class, so both stay as they came in. Passive(90) writes the passive
// percentage and does not touch the aggressive one.
static void BuildFantasyCharPeasant(EnemyBuildRow& row) {
    FamilyFantasyCharacters(row)
        .Models({"Character_Male_Peasant_01", "Character_Female_Peasant_01(F)", "Character_Female_Peasant_02(F)"})
        .Passive(90)
        .EnemyFactors(0.8f, 0.5f, 0.5f)
        .NotAlly()
        .Sfx("Human-*");
}

// Same factors as the peasants, with a passive percentage of 80 instead of 90. The listed models
// are the whole choice, since Models replaces the earlier list.
static void BuildFantasyCharCitizen(EnemyBuildRow& row) {
    FamilyFantasyCharacters(row)
        .Models({"Character_Male_Baird", "Character_Male_Rouge_01", "Character_Male_Sorcerer"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.5f, 0.5f)
        .NotAlly()
        .Sfx("HumanMale*");
}

// The skeleton scale of 100 goes together with the hero anchor row that AnchorsOf returns for this
// family, whose offsets are about a hundred times the usual ones (9.1 against 0.09). Changing one
// without the other would misplace weapons in the hands.
static EnemyBuildRow& FamilyModularChars(EnemyBuildRow& row) {
    return row.Family(Ctl::ModularChars, Env::Fantasy).Polygon().SameFolder().SkeletonScale(100);
}

// Each variant is told apart by its PrefabName; Models is not called, so the model list in the
// record stays unchanged.
static void BuildFantasyBanditM(EnemyBuildRow& row) {
    FamilyModularChars(row).Aggressive(100).Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::ranger:
            // A size range from 0.95 to 1 lets these come out slightly smaller than the warriors,
            // which range from 1 to 1.05.
            row.Name("BanditRangerM")
                .Class(Cls::dpsr)
                .Weapons({W::FantasyBow})
                .Scale(0.95f, 1)
                .EnemyFactors(1.05f, 0.85f, 0.8f)
                .AllyFactors(0, 0, 0.85f)
                .Rarity(R::B_Normal)
                .Spells({{S::BanditArcherAttackNature, 75, 60, 20, 40}});
            break;
        case V::wizard:
            // Classed as buffer, not sorcerer, and its one spell is a healing one. It is not
            // marked enemy only, so an ally gets it too.
            row.Name("BanditWizardM")
                .Class(Cls::buffer)
                .Weapons({W::FantasyStaff1H})
                .Scale(0.95f, 1)
                .EnemyFactors(1.05f, 0.7f, 0.7f)
                .AllyFactors(0, 0, 0.75f)
                .Rarity(R::B_Normal)
                .Spells({{S::BanditWizardHealing, -1, 80, 10, 30}});
            break;
        case V::chief:
            // Elite rather than legend: the XP factor is 2 and the opponent's health 2.5, against
            // 5 and 5 for the goblin chief.
            row.Name("BanditWarrior2M")
                .Class(Cls::dpsm)
                .Weapons({W::FantasySword2H})
                .Shield(W::FantasyShield, 100)
                .Scale(1.2f, 1.2f)
                .AllyScale(1.1f)
                .Xp(2)
                .Move(-0.05f)
                .EnemyFactors(1.35f, 1.25f, 2.5f)
                .AllyFactors(1.3f, 1.2f, 1.4f)
                .Ai(2)
                .Rarity(R::C_Elite)
                .Spells({{S::BanditChiefPowerHit, -1, 70, 20, 30}});
            break;
        default:
            // All five weapons get weight 0, which the row's notation takes as an even draw, so
            // each has a chance of one in five.
            row.Name("BanditWarrior1M")
                .Class(Cls::tank)
                .Weapons({W::FantasySword1H, W::FantasyAxe1H, W::FantasyMace1H, W::FantasyAxe2H, W::FantasyMace2H})
                .Scale(1, 1.05f)
                .EnemyFactors(1.05f, 0.95f, 1.3f)
                .AllyFactors(0, 0, 1.2f)
                .Ai(1)
                .Rarity(R::B_Normal);
            break;
    }
}

// Runs parallel to BuildFantasyBanditM with the same factors, spells and rarities, so a balance
// change normally belongs in both. The differences lie in names, sounds, the lower size bound of
// ranger and wizard (0.9 instead of 0.95) and the warrior's weapons.
static void BuildFantasyBanditF(EnemyBuildRow& row) {
    FamilyModularChars(row).Aggressive(100).Sfx("HumanFemale*");
    switch (row.Variant()) {
        case V::ranger:
            row.Name("BanditRangerF")
                .Class(Cls::dpsr)
                .Weapons({W::FantasyBow})
                .Scale(0.9f, 1)
                .EnemyFactors(1.05f, 0.85f, 0.8f)
                .AllyFactors(0, 0, 0.85f)
                .Rarity(R::B_Normal)
                .Spells({{S::BanditArcherAttackNature, 75, 60, 20, 40}});
            break;
        case V::wizard:
            row.Name("BanditWizardF")
                .Class(Cls::buffer)
                .Weapons({W::FantasyStaff1H})
                .Scale(0.9f, 1)
                .EnemyFactors(1.05f, 0.7f, 0.7f)
                .AllyFactors(0, 0, 0.75f)
                .Rarity(R::B_Normal)
                .Spells({{S::BanditWizardHealing, -1, 80, 10, 30}});
            break;
        case V::chief:
            row.Name("BanditWarrior2F")
                .Class(Cls::dpsm)
                .Weapons({W::FantasySword2H})
                .Shield(W::FantasyShield, 100)
                .Scale(1.2f, 1.2f)
                .AllyScale(1.1f)
                .Xp(2)
                .Move(-0.05f)
                .EnemyFactors(1.35f, 1.25f, 2.5f)
                .AllyFactors(1.3f, 1.2f, 1.4f)
                .Ai(2)
                .Rarity(R::C_Elite)
                .Spells({{S::BanditChiefPowerHit, -1, 70, 20, 30}});
            break;
        default:
            // Has three one-handed weapons where the male warrior has five, and sets no scale, so
            // the record's size range stays in force.
            row.Name("BanditWarrior1F")
                .Class(Cls::tank)
                .Weapons({W::FantasySword1H, W::FantasyAxe1H, W::FantasyMace1H})
                .EnemyFactors(1.05f, 0.95f, 1.3f)
                .AllyFactors(0, 0, 1.2f)
                .Ai(1)
                .Rarity(R::B_Normal);
            break;
    }
}

// The variant is ignored and no spells are listed, so the spell list ends up empty at Finish.
// Being in the ModularChars family, this character uses the large hero anchor offsets.
static void BuildFantasySigmanduras(EnemyBuildRow& row) {
    FamilyModularChars(row)
        .Name("Sigmanduras_Fantasy")
        .Weapons({W::FantasyEnemyShyte1H})
        .Scale(1, 1)
        .AllyScale(1)
        .EnemyFactors(1, 1, 3)
        .NotAlly()
        .Rarity(R::E_Special)
        .Dialogue("CH02");
}

static EnemyBuildRow& FamilyKnight(EnemyBuildRow& row) { return row.Family(Ctl::Knight, Env::Fantasy).Polygon(); }

// All variants are guards. Only warrior2 and ranger have their own case, so chief and wizard get
// the default soldier.
static void BuildFantasyKnight(EnemyBuildRow& row) {
    FamilyKnight(row).Guard().Sfx("HumanMale*");
    switch (row.Variant()) {
        case V::warrior2:
            // The strongest knight variant, with health factor 2.2 as an opponent and 1.6 as an
            // ally, and the only one that lists a spell.
            row.Class(Cls::dpsm)
                .Models({"Character_Knight_02", "Character_Knight_03"})
                .Weapons({W::FantasySword1H, W::FantasySword2H})
                .Shield(W::FantasyShield, 75)
                .Scale(1, 1)
                .Move(-0.05f)
                .EnemyFactors(1.25f, 1.5f, 2.2f)
                .AllyFactors(1.15f, 1.5f, 1.6f)
                .Rarity(R::C_Elite)
                .Spells({{S::KnightWarrior2Combo, -1, 70, 20, 30}});
            break;
        case V::ranger:
            // The ally factors of 1 are real values, unlike a 0, which would leave damage and
            // defence unset.
            row.Class(Cls::dpsr)
                .Models({"Character_Soldier_02"})
                .Weapons({W::FantasyBow})
                .EnemyFactors(1.1f, 1.1f, 1)
                .AllyFactors(1, 1, 0.9f)
                .Rarity(R::B_Normal);
            break;
        default:
            // The ally factors are set a little below the opponent's: 1.05, 1.25 and 1.4 against
            // 1.15, 1.35 and 1.7.
            row.Class(Cls::tank)
                .Models({"Character_Soldier_01"})
                .Weapons({W::FantasySword1H, W::FantasyAxe1H})
                .Scale(1, 1)
                .EnemyFactors(1.15f, 1.35f, 1.7f)
                .AllyFactors(1.05f, 1.25f, 1.4f)
                .Ai(1)
                .Rarity(R::B_Normal);
            break;
    }
}

static EnemyBuildRow& FamilyKingdom(EnemyBuildRow& row) { return row.Family(Ctl::Kingdom, Env::Fantasy).Polygon(); }

// One build for all variants. The shield is stored with a percentage of 75, apart from the weapon
// list, so it does not take part in the weapon draw.
static void BuildFantasyTownGuard(EnemyBuildRow& row) {
    FamilyKingdom(row)
        .Models({"SM_Chr_Soldier_Female_01(F)", "SM_Chr_Soldier_Male_01"})
        .Weapons({W::FantasySword1H})
        .Shield(W::FantasyShield, 75)
        .Guard()
        .EnemyFactors(1.25f, 1.25f, 1.7f)
        .NotAlly()
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
}

// Uses the same numbers as the peasants of the FantasyCharacters family; only the family and the
// models differ.
static void BuildFantasyTownPeasant(EnemyBuildRow& row) {
    FamilyKingdom(row)
        .Models({"SM_Chr_Peasant_Female_01(F)", "SM_Chr_Peasant_Male_01"})
        .Passive(90)
        .EnemyFactors(0.8f, 0.5f, 0.5f)
        .NotAlly()
        .Sfx("Human-*");
}

// More willing to act than the town peasants, with a passive percentage of 80 instead of 90, but
// with equal combat factors.
static void BuildFantasyTownCitizen(EnemyBuildRow& row) {
    FamilyKingdom(row)
        .Models({"SM_Chr_Bartender_01", "SM_Chr_FortuneTeller_01(F)", "SM_Chr_Princess_01(F)", "SM_Chr_Merchant_01"})
        .Passive(80)
        .EnemyFactors(0.8f, 0.5f, 0.5f)
        .NotAlly()
        .Sfx("Human-*");
}

// Does not call Polygon, and SetupEnemyVisual checks that flag, so this row does not ask for the
// default capsule and the three hand anchors.
static EnemyBuildRow& FamilyPolyNature1(EnemyBuildRow& row) {
    return row.Family(Ctl::PolyNature1, Env::Fantasy).CustomAnimations();
}

// No case calls Models; the model is given by PrefabName. A ranger has no case in this family and
// becomes a NatureWarrior.
static void BuildFantasyPolyNature1(EnemyBuildRow& row) {
    FamilyPolyNature1(row).Aggressive(100).NotAlly().Rarity(R::B_Normal).Blood(BloodColor::Green);
    switch (row.Variant()) {
        case V::wizard:
            row.Name("NatureWizard")
                .Weapons({W::FantasyNatureFairy})
                .Move(0.1f)
                .EnemyFactors(0.8f, 0.8f, 0.6f)
                .Sfx("Fairy");
            break;
        case V::chief:
            // Both scale bounds are 1.2, so the leader has a fixed size; the other two variants do
            // not set one.
            row.Name("NatureLeader")
                .Weapons({W::FantasyNatureUnarmed})
                .Scale(1.2f, 1.2f)
                .Xp(2)
                .Move(-0.08f)
                .EnemyFactors(1.5f, 1.25f, 3.5f)
                .Ai(2)
                .Sfx("Treant");
            break;
        default:
            row.Name("NatureWarrior").Weapons({W::FantasyNatureUnarmed}).EnemyFactors(1, 1, 1).Ai(1).Sfx("Gnome");
            break;
    }
}

static EnemyBuildRow& FamilyPolyNature2(EnemyBuildRow& row) {
    return row.Family(Ctl::PolyNature2, Env::Fantasy).CustomAnimations();
}

// The cases differ from the first nature family: here ranger has its own build, and it is wizard
// that falls into the warrior default.
static void BuildFantasyPolyNature2(EnemyBuildRow& row) {
    FamilyPolyNature2(row).Aggressive(100).NotAlly().Rarity(R::B_Normal).Blood(BloodColor::Green);
    switch (row.Variant()) {
        case V::ranger:
            row.Name("NatureRanger").Weapons({W::FantasyNatureGoo1}).EnemyFactors(1, 0.9f, 0.75f).Sfx("PlantRanged");
            break;
        case V::chief:
            // Same factors as the leader of PolyNature1, but with a fixed scale of 1.5 instead of
            // 1.2. The name "NatureLeader" is the same in both families; the folder set by the
            // family helper keeps them apart.
            row.Name("NatureLeader")
                .Weapons({W::FantasyNatureUnarmed})
                .Scale(1.5f, 1.5f)
                .Xp(2)
                .Move(-0.08f)
                .EnemyFactors(1.5f, 1.25f, 3.5f)
                .Ai(2)
                .Sfx("PlantRanged");
            break;
        default:
            row.Name("NatureWarrior").Weapons({W::FantasyNatureUnarmed}).EnemyFactors(1, 1, 1).Ai(1).Sfx("Spider");
            break;
    }
}

// As with Rivals, each builder must add a Name: AnchorsOf gives "Realms2" its own right-hand
// anchor and treats any other name as the first set.
static EnemyBuildRow& FamilyRealms(EnemyBuildRow& row) {
    return row.Family(Ctl::Realms, Env::Fantasy).Polygon().SameFolder();
}

// The dwarf's small build is made by scale, 0.75 to 0.8. No weapon or class is given, so the
// record's earlier ones remain.
static void BuildFantasyDwarfPeasant(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms1")
        .Models({"Chr_Dwarf_Casual_Female_01(F)", "Chr_Dwarf_Casual_Male_01"})
        .Scale(0.75f, 0.8f)
        .Passive(50)
        .Move(-0.1f)
        .EnemyFactors(0.85f, 0.8f, 0.7f)
        .NotAlly()
        .Sfx("Human-*");
}

// Rated C_Elite, where the town guard is B_Normal, and somewhat tougher: defence 1.35 and health
// 1.8 against 1.25 and 1.7.
static void BuildFantasyDwarfGuard(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms1")
        .Models({"Chr_Dwarf_Casual_Male_01"})
        .Weapons({W::FantasySword1H, W::FantasyAxe1H})
        .Shield(W::FantasyShield, 50)
        .Scale(0.8f, 0.85f)
        .Guard()
        .Move(-0.05f)
        .EnemyFactors(1.25f, 1.35f, 1.8f)
        .NotAlly()
        .Rarity(R::C_Elite)
        .Sfx("Human-*");
}

// Models, size, rarity and sound come before the switch because both builds share them; the cases
// add class, weapons and factors. Any variant other than ranger is built as a tank.
static void BuildFantasyDwarfWarrior(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms1")
        .Models({"Chr_Dwarf_Soldier_Female_01(F)", "Chr_Dwarf_Soldier_Male_01"})
        .Scale(0.8f, 0.85f)
        .Aggressive(100)
        .Rarity(R::B_Normal)
        .Sfx("Human-*");
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Weapons({W::FantasyBow})
                .Move(-0.05f)
                .EnemyFactors(1.05f, 1.2f, 0.8f)
                .Spells({{S::DwarfArcherAttackIce, 75, 60, 20, 40}});
            break;
        default:
            // No spells are listed, so only the archer variant ends up with one.
            row.Class(Cls::tank)
                .Weapons({W::FantasySword1H, W::FantasySword2H, W::FantasyAxe1H})
                .Shield(W::FantasyShield, 50)
                .Move(-0.1f)
                .EnemyFactors(1.15f, 1.25f, 1.25f)
                .Ai(1);
            break;
    }
}

static void BuildFantasyDwarfMiniBoss(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms1")
        .Class(Cls::tank)
        .Models({"Chr_Dwarf_Miner_01"})
        .Weapons({W::FantasyAxe2H})
        .Scale(0.92f, 0.95f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.05f)
        .EnemyFactors(1.7f, 1.5f, 8)
        .AllyFactors(1.25f, 1.35f, 1.9f)
        .Ai(2)
        .Rarity(R::D_Legend)
        .Sfx("Human-*")
        .Dialogue("CH38")
        .Spells(
            {{S::DwarMinibossPowerHit, -1, 60, 30, 30}, {S::DwarMinibossBombs, -1, 80, 20, 20, true /* enemy only */}});
}

// The name "Realms2" is set once for all variants and selects the right-hand anchor of that model
// set, x 0.081 instead of 0.157 for "Realms1".
static void BuildFantasyUndeadSlave(EnemyBuildRow& row) {
    FamilyRealms(row).Name("Realms2").Aggressive(100).Rarity(R::B_Normal).Sfx("Skeleton").Blood(BloodColor::Black);
    switch (row.Variant()) {
        case V::ranger:
            row.Class(Cls::dpsr)
                .Models({"Chr_Skeleton_03"})
                .Weapons({W::FantasyBow})
                .Move(-0.05f)
                .EnemyFactors(1.2f, 0.75f, 0.8f)
                .Spells({{S::SlaveArcherAttackDarkness, 75, 60, 20, 40}});
            break;
        case V::wizard:
            // The slowest variant, at -0.1. Its single spell is a slowing one, with a cast
            // percentage of 60, a step of 20 and a minimum of 20.
            row.Class(Cls::debuffer)
                .Models({"Chr_Skeleton_02"})
                .Weapons({W::FantasyStaff1H})
                .Move(-0.1f)
                .EnemyFactors(1.1f, 0.7f, 0.75f)
                .Spells({{S::SlaveWizardSlow, -1, 60, 20, 20}});
            break;
        default:
            // Trades toughness for damage: factor 1.3 for damage but only 0.8 for defence and 0.85
            // for health, with a move modifier of 0.1.
            row.Class(Cls::dpsm)
                .Models({"Chr_Skeleton_01"})
                .Weapons({W::FantasySword1H, W::FantasyAxe1H, W::FantasyMace1H})
                .Move(0.1f)
                .EnemyFactors(1.3f, 0.8f, 0.85f)
                .Ai(1);
            break;
    }
}

// May serve as an ally, unlike BuildFantasyBossAzura: the ally factors 1.7, 1.5 and 2.65 stand
// beside 2.4, 1.5 and 12.5 as an opponent. The defence factor is the same in both roles.
static void BuildFantasyBossAzuraDemon(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms1")
        .Class(Cls::special)
        .Models({"Chr_Demon_01"})
        .Weapons({W::FantasyEnemyAzuraDemonSword1H})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(2.4f, 1.5f, 12.5f)
        .AllyFactors(1.7f, 1.5f, 2.65f)
        .Ai(2)
        .Rarity(R::E_Special)
        .Sfx("OrcBeast")
        .Blood(BloodColor::Black)
        .Spells({{S::AzuraDemonPowerHit, -1, 80, 10, 50}});
}

// Returns true when a builder for the type has run and false when the type has no case here. A new
// type needs both a builder and a case, otherwise its builder is never reached.
bool CharStatsHelper::ApplyFantasyBuild(EnemyBuildRow& row) {
    // Only the type decides here; the variant is left to the builders, so an unexpected variant
    // still gives true and a default build.
    switch (row.Character().Type) {
        case T::FantasyVikingWarrior:
            BuildFantasyVikingWarrior(row);
            return true;
        case T::FantasyVikingPeasant:
            BuildFantasyVikingPeasant(row);
            return true;
        case T::FantasyGoblin:
            BuildFantasyGoblin(row);
            return true;
        case T::FantasySkeleton:
            BuildFantasySkeleton(row);
            return true;
        case T::FantasyGhost:
            BuildFantasyGhost(row);
            return true;
        case T::FantasyTrollBoss:
            BuildFantasyTrollBoss(row);
            return true;
        case T::FantasyOrcBoss:
            BuildFantasyOrcBoss(row);
            return true;
        case T::FantasyMechGolemBoss:
            BuildFantasyMechGolemBoss(row);
            return true;
        case T::FantasyUndeadKnightBoss:
            BuildFantasyUndeadKnightBoss(row);
            return true;
        case T::FantasyRockGolemBoss:
            BuildFantasyRockGolemBoss(row);
            return true;
        case T::FantasyFortGolemBoss:
            BuildFantasyFortGolemBoss(row);
            return true;
        case T::FantasyWitchBoss:
            BuildFantasyWitchBoss(row);
            return true;
        case T::FantasyWitchTrollBoss:
            BuildFantasyWitchTrollBoss(row);
            return true;
        case T::FantasyBossAzura:
            BuildFantasyBossAzura(row);
            return true;
        case T::FantasyBossCasey:
            BuildFantasyBossCasey(row);
            return true;
        case T::FantasyCharPeasant:
            BuildFantasyCharPeasant(row);
            return true;
        case T::FantasyCharCitizen:
            BuildFantasyCharCitizen(row);
            return true;
        case T::FantasyBanditM:
            BuildFantasyBanditM(row);
            return true;
        case T::FantasyBanditF:
            BuildFantasyBanditF(row);
            return true;
        case T::FantasySigmanduras:
            BuildFantasySigmanduras(row);
            return true;
        case T::FantasyKnight:
            BuildFantasyKnight(row);
            return true;
        case T::FantasyTownGuard:
            BuildFantasyTownGuard(row);
            return true;
        case T::FantasyTownPeasant:
            BuildFantasyTownPeasant(row);
            return true;
        case T::FantasyTownCitizen:
            BuildFantasyTownCitizen(row);
            return true;
        case T::FantasyPolyNature1:
            BuildFantasyPolyNature1(row);
            return true;
        case T::FantasyPolyNature2:
            BuildFantasyPolyNature2(row);
            return true;
        case T::FantasyDwarfPeasant:
            BuildFantasyDwarfPeasant(row);
            return true;
        case T::FantasyDwarfGuard:
            BuildFantasyDwarfGuard(row);
            return true;
        case T::FantasyDwarfWarrior:
            BuildFantasyDwarfWarrior(row);
            return true;
        case T::FantasyDwarfMiniBoss:
            BuildFantasyDwarfMiniBoss(row);
            return true;
        case T::FantasyUndeadSlave:
            BuildFantasyUndeadSlave(row);
            return true;
        case T::FantasyBossAzuraDemon:
            BuildFantasyBossAzuraDemon(row);
            return true;
        default:
            // Nothing has been written to the character or the row at this point, so after false
            // the caller can still offer the same row to another builder.
            return false;
    }
}

}  // namespace kvl
