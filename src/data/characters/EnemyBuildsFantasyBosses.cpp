// Builds of the later fantasy bosses and dark families: the rivals (nomad chief, undead Sigmanduras,
// Charon, Hecate, the pig butcher, the orc), the demon creatures, Stheno, Mephisto, the demon skeletons,
// the camp goblins and the dark-fantasy family. Each build is written in the catalogue's row order so it
// can be read against the row; the dispatcher finishes the row.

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

// Opens the chain for the six rival builds and returns the same row, so each caller keeps adding
// to it. Only what all six share belongs here. The name stays with the callers because it differs:
// the nomad chief and Sigmanduras use "Rivals2", the other four "Rivals1".
static EnemyBuildRow& FamilyRivals(EnemyBuildRow& row) {
    return row.Family(Controllers::Rivals, Env::Fantasy).Polygon().SameFolder();
}

// One of two rivals, with the orc, that skip NotAlly; those two are also the only rivals that set
// a class and ally factors. The star in the sound name is passed on as part of the string.
static void BuildFantasyNomadChief(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals2")
        .Class(CharClass::sorcerer)
        .Models({"Character_Ancient_Warrior_01"})
        .Weapons({Equip::FantasyStaff2H})
        .Scale(1.2f, 1.2f)
        .AllyScale(1.1f)
        .Aggressive(100)
        .Xp(2)
        .Move(0.05f)
        .EnemyFactors(1.6f, 1.3f, 5.5f)
        .AllyFactors(1.3f, 1.2f, 1.4f)
        .Ai(2)
        .Rarity(AllyRarity::C_Elite)
        .Sfx("HumanMale*")
        .Blood(BloodColor::Black)
        .Spells({{Spell::NomadChiefFireTornado, -1, 70, 30, 20}});
}

// The sparsest rival: no weapon, class, sound, spell, aggression or AI call is made, so those
// fields keep whatever the row already holds. AllyScale is still given although NotAlly is set, as
// in the other rival bosses.
static void BuildFantasySigmandurasUndead(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals2")
        .Models({"Character_DarkElf_01"})
        .Scale(1, 1)
        .AllyScale(1)
        .EnemyFactors(1, 1, 3)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Dialogue("CH02");
}

// The only NotAlly rival with a spell. The double braces matter: the outer pair is the list, the
// inner pair one spell entry, so a second spell goes in as another inner group, as the Mephisto
// builds do.
static void BuildFantasyCharonBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Models({"Character_RedDemon_01"})
        .Weapons({Equip::FantasyEnemyCharonStaff})
        .Scale(1.6f, 1.6f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(0.1f)
        .EnemyFactors(1.9f, 1.2f, 7.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("DemonMale")
        .Dialogue("CH04")
        .Spells({{Spell::CharonFirebomb, -1, 60, 30, 30}});
}

// Shares scale, ally scale, AI and rarity with Charon, but adjusts Attack instead of Move and
// carries no spell.
static void BuildFantasyHecateBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Models({"Character_BarbarianGiant_01"})
        .Weapons({Equip::FantasyEnemyHecateAxe})
        .Scale(1.6f, 1.6f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Attack(-0.1f)
        .EnemyFactors(2.2f, 1.5f, 9)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("OrcBeast")
        .Dialogue("CH31");
}

// Follows the Hecate build closely, without a dialogue. Against Hecate the first enemy factor
// rises from 2.2 to 2.6, while the other two drop from 1.5 to 1.4 and from 9 to 8.5.
static void BuildFantasyPigButcherBoss(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Models({"Character_Pig_Butcher_01"})
        .Weapons({Equip::FantasyEnemyPigAxe})
        .Scale(1.6f, 1.6f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(4)
        .Attack(-0.15f)
        .EnemyFactors(2.6f, 1.4f, 8.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("Ogre");
}

// Unlike the four NotAlly rivals, this one has rarity B_Normal and ally factors, and it adjusts
// both Move and Attack. No Xp call is made, so that field stays as the row had it.
static void BuildFantasyOrc(EnemyBuildRow& row) {
    FamilyRivals(row)
        .Name("Rivals1")
        .Class(CharClass::tank)
        .Models({"Character_Big_Ork_01"})
        .Weapons({Equip::FantasyEnemyOrcHammer1H})
        .Scale(1.2f, 1.2f)
        .AllyScale(1.2f)
        .Aggressive(100)
        .Move(-0.1f)
        .Attack(-0.1f)
        .EnemyFactors(1.3f, 1.3f, 2)
        .AllyFactors(1.15f, 1.15f, 1.4f)
        .Ai(2)
        .Rarity(AllyRarity::B_Normal)
        .Sfx("OrcHuman");
}

// Demon creatures take CustomAnimations where the rivals take Polygon and SameFolder. The builder
// that follows passes no model list.
static EnemyBuildRow& FamilyDemonCreatures(EnemyBuildRow& row) {
    return row.Family(Controllers::DemonCreatures, Env::Fantasy).CustomAnimations();
}

// Works in two steps: the chain writes what every variant shares, then the switch adds name,
// weapon, factors and sound to the same row. The two sets of calls don't overlap, so no variant
// overrides a shared value; one that needs its own scale or AI has to set it after the chain.
static void BuildFantasyDemonCreatures(EnemyBuildRow& row) {
    FamilyDemonCreatures(row)
        .Scale(1, 1)
        .Aggressive(100)
        .Ai(1)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Blood(BloodColor::Purple);
    // The variant is read from the row, so it must be set before the build runs. Only warrior2 and
    // wizard have their own branch; any other value, chief for example, becomes a "DemonBone".
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Name("DemonLordKing")
                .Weapons({Equip::FantasyDemonLordKingUnarmed})
                .Move(-0.1f)
                .EnemyFactors(1.4f, 1.4f, 2)
                .Sfx("SkeletonBoss");
            break;
        case Variant::wizard:
            row.Name("DemonMage")
                .Weapons({Equip::FantasyDemonMageUnarmed})
                .EnemyFactors(0.9f, 0.9f, 0.8f)
                .Sfx("Ghost")
                .Spells({{Spell::DemonMageShield, -1, 70, 10, 50}});
            break;
        // The default also serves as the plain warrior, so an unlisted variant still gets a name
        // and a weapon.
        default:
            row.Name("DemonBone")
                .Weapons({Equip::FantasyDemonBoneUnarmed})
                .Move(0.1f)
                .EnemyFactors(1.2f, 1, 1)
                .Sfx("Skeleton");
            break;
    }
}

// The barest family helper here: it sets the controller and environment and adds neither Polygon
// nor CustomAnimations.
static EnemyBuildRow& FamilyStheno(EnemyBuildRow& row) { return row.Family(Controllers::Stheno, Env::Fantasy); }

// Makes no Name or Models call, unlike the rivals, so both stay as the row holds them.
static void BuildFantasyStheno(EnemyBuildRow& row) {
    FamilyStheno(row)
        .Weapons({Equip::FantasySthenoUnarmed})
        .Scale(1, 1)
        .Aggressive(100)
        .Xp(10)
        .Move(0.1f)
        .EnemyFactors(2.4f, 2, 14)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("UndeadKnight")
        .Dialogue("CH74")
        .Spells({{Spell::SthenoMultiBeamFire, -1, 70, 20, 20}});
}

// Covers only the FantasyMephisto type. The human form goes through FamilyDarkFantasy, so a change
// here doesn't reach it.
static EnemyBuildRow& FamilyMephisto(EnemyBuildRow& row) {
    return row.Family(Controllers::Mephisto, Env::Fantasy).CustomAnimations();
}

// Passes two spells in one Spells call, each with its own numbers. Weapon, factors, Xp and
// dialogue are separate from those in BuildFantasyMephistoHuman, so tuning one form leaves the
// other as it was.
static void BuildFantasyMephisto(EnemyBuildRow& row) {
    FamilyMephisto(row)
        .Weapons({Equip::FantasyMephistoUnarmed})
        .Scale(1, 1)
        .Aggressive(100)
        .Xp(1)
        .Move(0.1f)
        .EnemyFactors(2.4f, 2.2f, 16)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("DemonMale")
        .Blood(BloodColor::Purple)
        .Dialogue("CH50")
        .Spells({{Spell::MephistoPowerRay, -1, 70, 10, 50}, {Spell::MephistoPillars, -1, 70, 20, 30}});
}

static EnemyBuildRow& FamilyDemonSkeletons(EnemyBuildRow& row) {
    return row.Family(Controllers::DemonSkeletons, Env::Fantasy).CustomAnimations();
}

// Same two-step layout as the demon creatures, but with a branch for wizard only. A warrior2
// therefore lands in the default and becomes a "DemonSkeletonWarrior", whereas among the demon
// creatures it has its own build.
static void BuildFantasyDemonSkeletons(EnemyBuildRow& row) {
    FamilyDemonSkeletons(row)
        .Scale(1, 1)
        .Aggressive(100)
        .Ai(1)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Blood(BloodColor::Purple);
    switch (row.Variant()) {
        case Variant::wizard:
            row.Name("DemonSkeletonMage")
                .Weapons({Equip::FantasyDemonSkeletonMageUnarmed})
                .EnemyFactors(0.95f, 0.9f, 0.8f)
                .Sfx("Ghost")
                .Spells({{Spell::DemonSkeletonMagePlague, -1, 70, 30, 30}});
            break;
        default:
            row.Name("DemonSkeletonWarrior")
                .Weapons({Equip::FantasyDemonSkeletonWarriorUnarmed})
                .Move(0.1f)
                .EnemyFactors(1.2f, 1.2f, 1.2f)
                .Sfx("SkeletonBoss");
            break;
    }
}

// Same flags as the rivals, under a different controller. Name and models are left to the
// variants, which use two names.
static EnemyBuildRow& FamilyCampGoblin(EnemyBuildRow& row) {
    return row.Family(Controllers::CampGoblin, Env::Fantasy).Polygon().SameFolder();
}

// The shared part is kept to aggression and blood because class, rarity, scale and AI vary or are
// left out by variant. NotAlly is not called in any branch, so adding it to the chain would change
// all six.
static void BuildFantasyCampGoblin(EnemyBuildRow& row) {
    FamilyCampGoblin(row).Aggressive(100).Blood(BloodColor::Purple);
    switch (row.Variant()) {
        // Name and model go together: the troll and SM_Chr_King_02 use "CampGoblinKing", while the
        // other variants use "CampGoblin", including the chief with SM_Chr_King_01. Check both
        // when swapping a model.
        case Variant::warrior2:
            row.Name("CampGoblinKing")
                .Class(CharClass::dpsm)
                .Models({"SM_Chr_Troll_01"})
                .Weapons({Equip::FantasyEnemyCampGoblinTroll})
                .Scale(1.6f, 1.6f)
                .AllyScale(1.4f)
                .Xp(3)
                .Move(-0.1f)
                .Attack(-0.1f)
                .EnemyFactors(1.6f, 1.3f, 4.5f)
                .AllyFactors(1.15f, 1.15f, 1.35f)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("Ogre");
            break;
        // The spell entry has 75 in second place, where every other spell entry here has -1, so
        // don't copy it blindly to or from another build. Only the third ally factor is non-zero.
        case Variant::ranger:
            row.Name("CampGoblin")
                .Class(CharClass::dpsr)
                .Models({"SM_Chr_Archer_Female_01", "SM_Chr_Archer_Male_01"})
                .Weapons({Equip::FantasyEnemyCampGoblinBow})
                .Move(-0.05f)
                .EnemyFactors(1.15f, 0.7f, 0.75f)
                .AllyFactors(0, 0, 0.8f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin")
                .Spells({{Spell::GoblinArcherAttackFire, 75, 60, 20, 40}});
            break;
        // Laid out like the ranger, with a single model and lower enemy factors: 1.1, 0.6 and 0.6
        // against 1.15, 0.7 and 0.75.
        case Variant::wizard:
            row.Name("CampGoblin")
                .Class(CharClass::sorcerer)
                .Models({"SM_Chr_Shaman_01"})
                .Weapons({Equip::FantasyEnemyCampGoblinStaff})
                .Move(-0.05f)
                .EnemyFactors(1.1f, 0.6f, 0.6f)
                .AllyFactors(0, 0, 0.7f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin")
                .Spells({{Spell::GoblinWizardAreaBeamFire, -1, 70, 30, 30}});
            break;
        case Variant::chief:
            row.Name("CampGoblin")
                .Class(CharClass::special)
                .Models({"SM_Chr_King_01"})
                .Weapons({Equip::FantasyEnemyCampGoblinChief1})
                .Scale(1.2f, 1.2f)
                .AllyScale(1.2f)
                .Xp(4)
                .Move(0.1f)
                .EnemyFactors(2.2f, 1.1f, 7.5f)
                .AllyFactors(1.6f, 1.1f, 1.8f)
                .Ai(2)
                .Rarity(AllyRarity::E_Special)
                .Sfx("ZombieMale")
                .Dialogue("CH82")
                .Spells({{Spell::CampGoblinChiefRedBomb, -1, 70, 30, 30}});
            break;
        // Compared with the first chief, this one is larger (1.4 against 1.2), has a negative Move
        // where the other's is positive, and trades a lower first enemy factor (1.9 against 2.2)
        // for higher second and third ones.
        case Variant::chief2:
            row.Name("CampGoblinKing")
                .Class(CharClass::special)
                .Models({"SM_Chr_King_02"})
                .Weapons({Equip::FantasyEnemyCampGoblinChief2})
                .Scale(1.4f, 1.4f)
                .AllyScale(1.3f)
                .Xp(4)
                .Move(-0.1f)
                .Attack(-0.05f)
                .EnemyFactors(1.9f, 1.4f, 8.5f)
                .AllyFactors(1.4f, 1.25f, 2.1f)
                .Ai(2)
                .Rarity(AllyRarity::E_Special)
                .Sfx("Troll")
                .Dialogue("CH83")
                .Spells({{Spell::CampGoblinChief2PowerHit, -1, 60, 20, 20}});
            break;
        // Takes every variant not listed above. It sets no ally factors, Xp or AI, so those keep
        // the row's values.
        default:
            row.Name("CampGoblin")
                .Class(CharClass::dpsm)
                .Models({"SM_Chr_BeastTamer_01", "SM_Chr_Warrior_Male_01"})
                .Weapons({Equip::FantasyEnemyCampGoblinAxe1H})
                .Scale(1, 1)
                .Move(0.15f)
                .EnemyFactors(1.05f, 0.8f, 1)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin");
            break;
    }
}

// Leaves out SameFolder because only the dark demon boss wants it and adds it itself; putting it
// here would also change the other two builds that start from this helper.
static EnemyBuildRow& FamilyDarkFantasy(EnemyBuildRow& row) {
    return row.Family(Controllers::DarkFantasy, Env::Fantasy).Polygon();
}

// Everything but model, weapon, scales, factors, sound and spell is common, so it sits in the
// chain. No name is set in any branch.
static void BuildFantasyDarkFantasy(EnemyBuildRow& row) {
    FamilyDarkFantasy(row).Aggressive(100).Xp(1).Ai(1).NotAlly().Rarity(AllyRarity::B_Normal).Blood(BloodColor::Black);
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Models({"SM_Chr_Demon_Male_01"})
                .Weapons({Equip::FantasyDarkFantasyWarriorUnarmed2})
                .Scale(1, 1.1f)
                .AllyScale(1)
                .EnemyFactors(1.1f, 1, 1.2f)
                .Sfx("Skeleton");
            break;
        case Variant::wizard:
            row.Models({"SM_Chr_Priest_Female_01"})
                .Weapons({Equip::FantasyDarkFantasyWizardUnarmed})
                .Scale(1, 1)
                .AllyScale(1)
                .EnemyFactors(1.4f, 0.8f, 0.8f)
                .Sfx("HumanFemale*")
                .Spells({{Spell::DarkFantasyWizardSlow, -1, 80, 20, 20}});
            break;
        // Identical to the warrior2 branch except for the weapon, so a balance change meant for
        // both warriors has to be made in both places.
        default:
            row.Models({"SM_Chr_Demon_Male_01"})
                .Weapons({Equip::FantasyDarkFantasyWarriorUnarmed})
                .Scale(1, 1.1f)
                .AllyScale(1)
                .EnemyFactors(1.1f, 1, 1.2f)
                .Sfx("Skeleton");
            break;
    }
}

// Shares only the family helper with BuildFantasyDarkFantasy. Aggression, AI, rarity and blood are
// therefore set again here, and AI and rarity differ: 2 and E_Special instead of 1 and B_Normal.
static void BuildFantasyMephistoHuman(EnemyBuildRow& row) {
    FamilyDarkFantasy(row)
        .Models({"SM_Chr_DarkLord_Male_01"})
        .Weapons({Equip::FantasyMephistoHumanUnarmed})
        .Scale(1.3f, 1.3f)
        .AllyScale(1.3f)
        .Aggressive(100)
        .Xp(10)
        .Move(0.1f)
        .EnemyFactors(2.6f, 2.3f, 18)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("UndeadKnight")
        .Blood(BloodColor::Black)
        .Dialogue("CH79")
        .Spells({{Spell::MephistoHumanSummon, -1, 60, 20, 30}, {Spell::MephistoHumanShield, -1, 70, 20, 10}});
}

// The one build of this family that sets a name and SameFolder, and its blood is purple where the
// other two use black.
static void BuildFantasyDarkDemonBoss(EnemyBuildRow& row) {
    FamilyDarkFantasy(row)
        .Name("DarkFantasyDemon")
        .SameFolder()
        .Models({"SM_Chr_Demon_01"})
        .Weapons({Equip::FantasyDarkDemonBossUnarmed})
        .Scale(1.6f, 1.6f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(4)
        .EnemyFactors(2.4f, 1.4f, 8.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("DemonMale")
        .Blood(BloodColor::Purple)
        .Spells({{Spell::DarkDemonBossSpikes, -1, 60, 20, 20}});
}

// Picks the builder by character type; the variant matters only inside the demon creature, demon
// skeleton, camp goblin and dark-fantasy builders. For example, FantasyCampGoblin with chief2 ends
// up as "CampGoblinKing" at scale 1.4 with AI 2. The builders are static and return nothing, so a
// new one takes effect only through a case here, and its result is the changed row.
bool CharStatsHelper::ApplyFantasyBossesBuild(EnemyBuildRow& row) {
    switch (row.Character().Type) {
        case Char::FantasyNomadChief:
            BuildFantasyNomadChief(row);
            return true;
        case Char::FantasySigmandurasUndead:
            BuildFantasySigmandurasUndead(row);
            return true;
        case Char::FantasyCharonBoss:
            BuildFantasyCharonBoss(row);
            return true;
        case Char::FantasyHecateBoss:
            BuildFantasyHecateBoss(row);
            return true;
        case Char::FantasyPigButcherBoss:
            BuildFantasyPigButcherBoss(row);
            return true;
        case Char::FantasyOrc:
            BuildFantasyOrc(row);
            return true;
        case Char::FantasyDemonCreatures:
            BuildFantasyDemonCreatures(row);
            return true;
        case Char::FantasyStheno:
            BuildFantasyStheno(row);
            return true;
        case Char::FantasyMephisto:
            BuildFantasyMephisto(row);
            return true;
        case Char::FantasyDemonSkeletons:
            BuildFantasyDemonSkeletons(row);
            return true;
        case Char::FantasyCampGoblin:
            BuildFantasyCampGoblin(row);
            return true;
        case Char::FantasyDarkFantasy:
            BuildFantasyDarkFantasy(row);
            return true;
        case Char::FantasyMephistoHuman:
            BuildFantasyMephistoHuman(row);
            return true;
        case Char::FantasyDarkDemonBoss:
            BuildFantasyDarkDemonBoss(row);
            return true;
        // No builder has run at this point, so false tells the caller that the row was left
        // unchanged.
        default:
            return false;
    }
}

}  // namespace kvl
