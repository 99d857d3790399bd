// Builds of the fantasy creature families among the later character types: golems, nomads and the
// Sigmanduras boss, the poly animals, ice, fire and desert creatures, the dungeon's rock minion and
// tormented soul, and the werewolf. Each build is written in the catalogue's row order so it can be
// read against the row; the dispatcher finishes the row.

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

// Sets the controller and environment that the four golem builds share and returns the row by
// reference, so a build can go straight on with its own calls. The other family helpers below work
// the same way. A build that switches on the variant drops the returned reference and goes back to
// its row parameter, which relies on the chain handing back that same row.
static EnemyBuildRow& FamilyGolems(EnemyBuildRow& row) {
    return row.Family(Controllers::Golems, Env::Fantasy).SameFolder();
}

// Never reads the variant, so each variant of this type gets the same golem. The four golem builds
// repeat their common values (AllyScale 1.4, Aggressive 100, Move -0.1, Attack -0.15, Ai 2)
// instead of taking them from the family helper, so a change meant for all golems has to be made
// four times. This is the golem without a Spells call.
static void BuildFantasyGolemForest(EnemyBuildRow& row) {
    FamilyGolems(row)
        .Name("GolemForest")
        .Weapons({Equip::FantasyGolemTrunk})
        .Scale(1.8f, 1.8f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(4)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(1.3f, 1, 5.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Golem");
}

// Differs from the forest golem in its weapon, a scale of 1.9 instead of 1.8, a third enemy factor
// of 6.5 instead of 5.5, and its stomp spell. The ice golem uses the same unarmed weapon entry, so
// a change to that entry reaches both.
static void BuildFantasyGolemDesert(EnemyBuildRow& row) {
    FamilyGolems(row)
        .Name("GolemDesert")
        .Weapons({Equip::FantasyGolemUnarmed})
        .Scale(1.9f, 1.9f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(4)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(1.3f, 1, 6.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Golem")
        .Spells({{Spell::DesertGolemStomp, -1, 60, 30, 30}});
}

// The smallest golem, at scale 1.7, with the lowest third enemy factor of the four (4.5) but a
// first factor of 1.4, above the 1.3 of the forest and desert golems.
static void BuildFantasyGolemFire(EnemyBuildRow& row) {
    FamilyGolems(row)
        .Name("GolemFire")
        .Weapons({Equip::FantasyGolemRanged})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(4)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(1.4f, 1, 4.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Golem")
        .Spells({{Spell::FireGolemCleave, -1, 70, 20, 40}});
}

// The top of the golem range: scale 2, Xp 5 where the others have 4, and the one golem whose
// second enemy factor is not 1. Its factors of 1.8, 1.3 and 10.5 compare with 1.3, 1 and 5.5 for
// the forest golem. The spell entry carries the same four numbers as the fire golem's, so the two
// differ there in the spell alone.
static void BuildFantasyGolemIce(EnemyBuildRow& row) {
    FamilyGolems(row)
        .Name("GolemIce")
        .Weapons({Equip::FantasyGolemUnarmed})
        .Scale(2, 2)
        .AllyScale(1.4f)
        .Aggressive(100)
        .Xp(5)
        .Move(-0.1f)
        .Attack(-0.15f)
        .EnemyFactors(1.8f, 1.3f, 10.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Golem")
        .Spells({{Spell::IceGolemFrostSpikes, -1, 70, 20, 40}});
}

// Shared by the nomads and by Sigmanduras. Both builds then pass the name Realms2 and pick the
// character through Models, so a change here, or to what that name refers to, touches the boss as
// well as the ordinary nomads.
static EnemyBuildRow& FamilyRealms(EnemyBuildRow& row) {
    return row.Family(Controllers::Realms, Env::Fantasy).Polygon().SameFolder();
}

// Settings common to all nomads go in first, then the variant adds class, models, weapons,
// movement, factors and either a spell or an Ai value. NotAlly is not called here, unlike in every
// other build of this file, and these are also the builds here that set a class.
static void BuildFantasyNomad(EnemyBuildRow& row) {
    FamilyRealms(row).Name("Realms2").Aggressive(100).Rarity(AllyRarity::B_Normal).Sfx("Human-*");
    // A new branch must bring its own Class, Models, Weapons, Move and EnemyFactors, because the
    // shared line above sets none of them.
    switch (row.Variant()) {
        case Variant::ranger:
            row.Class(CharClass::dpsr)
                .Models({"Chr_Nomad_Male_02", "Chr_Nomad_Female_02(F)"})
                .Weapons({Equip::FantasyBow})
                .Move(-0.05f)
                .EnemyFactors(1.3f, 0.75f, 0.8f)
                .Spells({{Spell::NomadArcherAttackLight, 75, 60, 20, 40}});
            break;
        case Variant::wizard:
            row.Class(CharClass::sorcerer)
                .Models({"Chr_Nomad_Male_01"})
                .Weapons({Equip::FantasyStaff1H})
                .Move(-0.1f)
                .EnemyFactors(1.3f, 0.7f, 0.75f)
                .Spells({{Spell::NomadWizardFirebomb, -1, 70, 20, 40}});
            break;
        // Takes every variant except ranger and wizard, so a nomad asked for as chief or warrior2
        // also becomes this melee build. It makes no Spells call and is the one nomad branch that
        // calls Ai.
        default:
            row.Class(CharClass::dpsm)
                .Models({"Chr_Nomad_Male_03", "Chr_Nomad_Female_01(F)"})
                .Weapons({Equip::FantasySword1H, Equip::FantasyAxe1H, Equip::FantasyMace1H})
                .Move(0.1f)
                .EnemyFactors(1.3f, 0.8f, 0.85f)
                .Ai(1);
            break;
    }
}

// A single fixed build whatever the variant. It sets itself apart from the nomads of the same
// family with its own model, scale 1.7, Ai 2 and a third enemy factor of 12.5, against 0.75 to
// 0.85 for them. It is the one build in this file with two spells and the one with the E_Special
// rarity.
static void BuildFantasyBossSigmanduras(EnemyBuildRow& row) {
    FamilyRealms(row)
        .Name("Realms2")
        .Models({"Chr_Undead_Knight_01"})
        .Weapons({Equip::FantasyEnemySigmandurasSword})
        .Scale(1.7f, 1.7f)
        .AllyScale(1.2f)
        .Aggressive(100)
        .Xp(5)
        .EnemyFactors(1.9f, 1.5f, 12.5f)
        .Ai(2)
        .NotAlly()
        .Rarity(AllyRarity::E_Special)
        .Sfx("OrcBeast")
        .Blood(BloodColor::Black)
        .Dialogue("CH02")
        .Spells({{Spell::SigmandurasPowerHit, -1, 70, 10, 50}, {Spell::SigmandurasGuard, -1, 60, 20, 20}});
}

// These creatures use the custom animation setting instead of Polygon, and their builds give a
// Name with no Models list. The name is therefore what tells one creature from another within the
// family.
static EnemyBuildRow& FamilyPolyAnimals1(EnemyBuildRow& row) {
    return row.Family(Controllers::PolyAnimals1, Env::Fantasy).CustomAnimations();
}

// The shared line holds what the three creatures have in common. Name, weapon, factors, sound and
// blood are set in each branch, so a new branch that leaves one out gets no value for it from this
// build.
static void BuildFantasyPolyAnimals1(EnemyBuildRow& row) {
    FamilyPolyAnimals1(row).Aggressive(100).NotAlly().Rarity(AllyRarity::B_Normal);
    switch (row.Variant()) {
        case Variant::ranger:
            row.Name("NatureRanger")
                .Weapons({Equip::FantasyNatureGoo2})
                .EnemyFactors(1, 0.9f, 0.75f)
                .Sfx("Insect")
                .Blood(BloodColor::Purple);
            break;
        case Variant::chief:
            row.Name("NatureLeader")
                .Weapons({Equip::FantasyNatureUnarmed})
                .Scale(1.5f, 1.5f)
                .Xp(2)
                .Move(-0.08f)
                .EnemyFactors(1.5f, 1.25f, 3.5f)
                .Ai(2)
                .Sfx("Snake")
                .Blood(BloodColor::Purple);
            break;
        // Reached by every variant other than ranger and chief, wizard included. The factors of 1,
        // 1, 1 make this warrior the yardstick for its family: the chief has 1.5, 1.25 and 3.5,
        // the ranger 1, 0.9 and 0.75.
        default:
            row.Name("NatureWarrior")
                .Weapons({Equip::FantasyNatureUnarmed})
                .EnemyFactors(1, 1, 1)
                .Ai(1)
                .Sfx("Spider")
                .Blood(BloodColor::Green);
            break;
    }
}

static EnemyBuildRow& FamilyPolyAnimals2(EnemyBuildRow& row) {
    return row.Family(Controllers::PolyAnimals2, Env::Fantasy).CustomAnimations();
}

// There is no switch, so all variants come out as the same wolf. Its Move value of 0.25 is the
// highest in this file.
static void BuildFantasyPolyAnimals2(EnemyBuildRow& row) {
    FamilyPolyAnimals2(row)
        .Name("PolyWolf")
        .Weapons({Equip::FantasyNatureUnarmed})
        .Scale(1.2f, 1.2f)
        .Aggressive(100)
        .Move(0.25f)
        .EnemyFactors(1.1f, 1, 1.1f)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Wolf")
        .Blood(BloodColor::Blue);
}

static EnemyBuildRow& FamilyPolyAnimals3(EnemyBuildRow& row) {
    return row.Family(Controllers::PolyAnimals3, Env::Fantasy).CustomAnimations();
}

// Weapon and sound are shared here because both branches are spiders; the first poly animal family
// sets them per branch. Name, factors, Ai and blood still depend on the variant.
static void BuildFantasyPolyAnimals3(EnemyBuildRow& row) {
    FamilyPolyAnimals3(row)
        .Weapons({Equip::FantasyNatureUnarmed})
        .Aggressive(100)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Spider");
    switch (row.Variant()) {
        case Variant::chief:
            row.Name("PolyLeaderSpider")
                .Scale(1.05f, 1.05f)
                .Xp(2)
                .EnemyFactors(1.6f, 1.4f, 4.5f)
                .Ai(2)
                .Blood(BloodColor::Purple);
            break;
        // Everything but the chief lands here. A ranger, for example, becomes PolySpider with
        // factors 1.05, 1.15 and 0.9, and keeps the unarmed weapon from the shared part.
        default:
            row.Name("PolySpider").Move(0.05f).EnemyFactors(1.05f, 1.15f, 0.9f).Ai(1).Blood(BloodColor::Green);
            break;
    }
}

// Sets controller and environment and nothing more. It is the one family helper in this file that
// adds neither Polygon, SameFolder nor CustomAnimations.
static EnemyBuildRow& FamilyIceCreatures(EnemyBuildRow& row) {
    return row.Family(Controllers::IceCreatures, Env::Fantasy);
}

// One character type covers four goblins and two much stronger chiefs. Rarity is left to the
// branches because the chiefs take D_Legend while the goblins take B_Normal. Blood and NotAlly
// hold for all six, so they stay in the shared line.
static void BuildFantasyIceGoblin(EnemyBuildRow& row) {
    FamilyIceCreatures(row).Aggressive(100).NotAlly().Blood(BloodColor::Blue);
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Name("GoblinFrost")
                .Weapons({Equip::FantasyEnemyIceGoblinAxe1H})
                .AllyScale(0.95f)
                .Move(0.15f)
                .EnemyFactors(1.15f, 1.2f, 1.25f)
                .Ai(1)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin");
            break;
        // The bow is the plain goblin entry, not an ice goblin one like the weapons of the other
        // three goblins, so a change to that bow reaches beyond this family. The first number of
        // the spell entry is 75, as for the nomad archer, where the other spells in this file have
        // -1.
        case Variant::ranger:
            row.Name("GoblinVenom")
                .Weapons({Equip::FantasyEnemyGoblinBow})
                .AllyScale(0.9f)
                .Move(0.1f)
                .EnemyFactors(1, 0.8f, 0.9f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin")
                .Spells({{Spell::IceGoblinArcherAttackIce, 75, 60, 20, 40}});
            break;
        case Variant::wizard:
            row.Name("GoblinMage")
                .Weapons({Equip::FantasyEnemyIceGoblinStaff})
                .AllyScale(0.85f)
                .Move(0.05f)
                .EnemyFactors(0.95f, 0.7f, 0.85f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin")
                .Spells({{Spell::IceGoblinWizardAreaBeamIce, -1, 70, 30, 20}});
            break;
        // The two chiefs are separate creatures, not two strengths of one. The guardian has
        // factors 2, 1.6 and 6, a dialogue id and no Scale call; the bear in the next branch has
        // 2, 2 and 7, scale 1.4 and no dialogue.
        case Variant::chief:
            row.Name("IceGuardian")
                .Weapons({Equip::FantasyIceGuardianUnarmed})
                .Xp(4)
                .EnemyFactors(2, 1.6f, 6)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("Ghost")
                .Dialogue("CH61")
                .Spells({{Spell::IceGuardianFrostSpikes, -1, 60, 30, 30}});
            break;
        case Variant::chief2:
            row.Name("IceBear")
                .Weapons({Equip::FantasyIceBearUnarmed})
                .Scale(1.4f, 1.4f)
                .Xp(4)
                .EnemyFactors(2, 2, 7)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("BearBeast")
                .Spells({{Spell::IceBearIceBreath, -1, 70, 30, 20}});
            break;
        // The fallback is a full goblin with its own weapon and factors, so an unlisted variant
        // still gives a complete character instead of a row with the shared settings alone.
        default:
            row.Name("GoblinTorch")
                .Weapons({Equip::FantasyEnemyIceGoblinSword1H})
                .AllyScale(0.95f)
                .Move(0.15f)
                .EnemyFactors(1.1f, 0.95f, 1.1f)
                .Ai(1)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Goblin");
            break;
    }
}

static EnemyBuildRow& FamilyIceAnimals(EnemyBuildRow& row) {
    return row.Family(Controllers::IceAnimals, Env::Fantasy).CustomAnimations();
}

// Rarity and blood can sit in the shared line because no branch departs from them. Each creature
// uses one number for all three enemy factors: 1.3 for warrior2, 0.9 for the wizard, 1.1 for the
// rest. There is no chief branch, so a chief becomes the ordinary IceWarrior.
static void BuildFantasyIceAnimals(EnemyBuildRow& row) {
    FamilyIceAnimals(row).Aggressive(100).NotAlly().Rarity(AllyRarity::B_Normal).Blood(BloodColor::Blue);
    switch (row.Variant()) {
        case Variant::warrior2:
            row.Name("IceWarrior2")
                .Weapons({Equip::FantasyIceWarrior2Unarmed})
                .EnemyFactors(1.3f, 1.3f, 1.3f)
                .Ai(1)
                .Sfx("Wolf");
            break;
        case Variant::wizard:
            row.Name("IceWizard").Weapons({Equip::FantasyIceWizardUnarmed}).EnemyFactors(0.9f, 0.9f, 0.9f).Sfx("Gnome");
            break;
        default:
            row.Name("IceWarrior")
                .Weapons({Equip::FantasyIceWarriorUnarmed})
                .EnemyFactors(1.1f, 1.1f, 1.1f)
                .Sfx("Spider");
            break;
    }
}

static EnemyBuildRow& FamilyFireCreatures(EnemyBuildRow& row) {
    return row.Family(Controllers::FireCreatures, Env::Fantasy).CustomAnimations();
}

// Rarity and scale are set in every branch and not up front, since the two chiefs need D_Legend
// and the body sizes differ. Blood is purple for all five.
static void BuildFantasyFireCreatures(EnemyBuildRow& row) {
    FamilyFireCreatures(row).Aggressive(100).NotAlly().Blood(BloodColor::Purple);
    switch (row.Variant()) {
        // The Move value of -1 stands far from the others in this file, which run from -0.1 to
        // 0.25. Keep it in mind before copying this branch for another creature.
        case Variant::ranger:
            row.Name("FireRanger")
                .Weapons({Equip::FantasyFireRangerUnarmed})
                .Scale(1.2f, 1.2f)
                .Move(-1)
                .EnemyFactors(1.3f, 1.3f, 1.3f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Treant");
            break;
        case Variant::wizard:
            row.Name("FireWizard")
                .Weapons({Equip::FantasyFireWizardUnarmed})
                .Scale(1, 1.1f)
                .EnemyFactors(0.9f, 0.9f, 0.9f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("PlantRanged");
            break;
        case Variant::chief:
            row.Name("FireCreeper")
                .Weapons({Equip::FantasyFireCreeperUnarmed})
                .Scale(1, 1)
                .Xp(3)
                .EnemyFactors(2, 1.6f, 6)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("Spider");
            break;
        // Xp, scale, Ai, rarity and all three factors (2, 1.6, 6) repeat those of the chief above.
        // The power hit spell, the name, the weapon and the sound are what separate the two, so a
        // balance change to one probably belongs in both.
        case Variant::chief2:
            row.Name("FireGuardian")
                .Weapons({Equip::FantasyFireGuardianUnarmed})
                .Scale(1, 1)
                .Xp(3)
                .EnemyFactors(2, 1.6f, 6)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("DemonMale")
                .Spells({{Spell::FireGuardianPowerHit, -1, 70, 30, 30}});
            break;
        default:
            row.Name("FireWarrior")
                .Weapons({Equip::FantasyFireWarriorUnarmed})
                .Scale(1.1f, 1.2f)
                .EnemyFactors(1.1f, 1.1f, 1.1f)
                .Ai(1)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Spider");
            break;
    }
}

static EnemyBuildRow& FamilyDesertCreatures(EnemyBuildRow& row) {
    return row.Family(Controllers::DesertCreatures, Env::Fantasy).CustomAnimations();
}

// Scale 1 is shared by all four creatures, while blood and rarity are set in each branch because
// they vary. A new branch has to supply both.
static void BuildFantasyDesertCreatures(EnemyBuildRow& row) {
    FamilyDesertCreatures(row).Scale(1, 1).Aggressive(100).NotAlly();
    switch (row.Variant()) {
        // Move and MoveAnim are set independently: here 0.1 and 0.2, for the chief -0.1 and 0.5,
        // and the default warrior gives MoveAnim 0.5 with no Move at all. Changing one does not
        // adjust the other in this code.
        case Variant::warrior2:
            row.Name("DesertWarrior2")
                .Weapons({Equip::FantasyDesertWarrior2Unarmed})
                .Move(0.1f)
                .MoveAnim(0.2f)
                .EnemyFactors(1.3f, 1.3f, 1.3f)
                .Ai(1)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Wolf")
                .Blood(BloodColor::Purple);
            break;
        case Variant::ranger:
            row.Name("DesertRanger")
                .Weapons({Equip::FantasyDesertRangerUnarmed})
                .EnemyFactors(0.9f, 0.9f, 0.9f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Spider")
                .Blood(BloodColor::Purple);
            break;
        case Variant::chief:
            row.Name("DesertChief")
                .Weapons({Equip::FantasyDesertChiefUnarmed})
                .Xp(2)
                .Move(-0.1f)
                .MoveAnim(0.5f)
                .EnemyFactors(1.6f, 1.3f, 4.5f)
                .Ai(2)
                .Rarity(AllyRarity::D_Legend)
                .Sfx("GolemMech")
                .Blood(BloodColor::Black)
                .Spells({{Spell::DesertChiefPowerRay, -1, 60, 30, 30}});
            break;
        default:
            row.Name("DesertWarrior")
                .Weapons({Equip::FantasyDesertWarriorUnarmed})
                .MoveAnim(0.5f)
                .EnemyFactors(1.1f, 1.1f, 1.1f)
                .Rarity(AllyRarity::B_Normal)
                .Sfx("Treant")
                .Blood(BloodColor::Blue);
            break;
    }
}

// Used by the rock minion and the tormented soul. Neither build calls Name; both pick their look
// through Models.
static EnemyBuildRow& FamilyDungeon(EnemyBuildRow& row) {
    return row.Family(Controllers::Dungeon, Env::Fantasy).Polygon();
}

// Factors of 0.4 in all three places are the lowest in this file. Variant is not read, so each
// request for this type gives the same minion.
static void BuildFantasyRockMinion(EnemyBuildRow& row) {
    FamilyDungeon(row)
        .Models({"Character_Rock_Golem"})
        .Weapons({Equip::FantasyRockMinionUnarmed})
        .Scale(0.8f, 0.8f)
        .Aggressive(100)
        .Move(0.2f)
        .Attack(0.2f)
        .EnemyFactors(0.4f, 0.4f, 0.4f)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("Skeleton")
        .Blood(BloodColor::Black);
}

// Model, Move, rarity and blood are common to both souls; the variant decides weapon, scale,
// factors and sound. For a ranger that means the ranged weapon with factors 1, 0.8 and 0.8. Any
// other variant gets the melee weapon with 1.2, 1 and 1, and also Ai 1.
static void BuildFantasyTormentedSoul(EnemyBuildRow& row) {
    FamilyDungeon(row)
        .Models({"Character_Tormented_Soul"})
        .Aggressive(100)
        .Move(0.1f)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Blood(BloodColor::Purple);
    switch (row.Variant()) {
        case Variant::ranger:
            row.Weapons({Equip::FantasyEnemySoulRanged}).Scale(1, 1.1f).EnemyFactors(1, 0.8f, 0.8f).Sfx("Ghost");
            break;
        default:
            row.Weapons({Equip::FantasyEnemySoulMelee}).Scale(1.1f, 1.2f).EnemyFactors(1.2f, 1, 1).Ai(1).Sfx("Wraith");
            break;
    }
}

static EnemyBuildRow& FamilyWarewolf(EnemyBuildRow& row) {
    return row.Family(Controllers::Warewolf, Env::Fantasy).Polygon();
}

// The model string is spelled Werewolf while the enum entries use Warewolf. The compiler checks
// the enum names but not the string, so a rename of one must leave the other alone.
static void BuildFantasyWarewolf(EnemyBuildRow& row) {
    FamilyWarewolf(row)
        .Models({"SM_Werewolf_Mesh_01"})
        .Weapons({Equip::FantasyWarewolfUnarmed})
        .Scale(1.5f, 1.5f)
        .Aggressive(100)
        .Xp(3)
        .Move(0.2f)
        .Attack(0.2f)
        .EnemyFactors(1.8f, 1.4f, 9)
        .NotAlly()
        .Rarity(AllyRarity::B_Normal)
        .Sfx("BearBeast")
        .Dialogue("CH81");
}

// Routes by character type alone; the build it calls looks at the variant if it needs to. A wizard
// of type FantasyIceGoblin, for example, gets the ice family, the shared goblin line and the
// GoblinMage branch, and the result is true. Each case must return, since falling through would
// lay a second creature's settings over the same row.
bool CharStatsHelper::ApplyFantasyCreaturesBuild(EnemyBuildRow& row) {
    switch (row.Character().Type) {
        case Char::FantasyGolemForest:
            BuildFantasyGolemForest(row);
            return true;
        case Char::FantasyGolemDesert:
            BuildFantasyGolemDesert(row);
            return true;
        case Char::FantasyGolemFire:
            BuildFantasyGolemFire(row);
            return true;
        case Char::FantasyGolemIce:
            BuildFantasyGolemIce(row);
            return true;
        case Char::FantasyNomad:
            BuildFantasyNomad(row);
            return true;
        case Char::FantasyBossSigmanduras:
            BuildFantasyBossSigmanduras(row);
            return true;
        case Char::FantasyPolyAnimals1:
            BuildFantasyPolyAnimals1(row);
            return true;
        case Char::FantasyPolyAnimals2:
            BuildFantasyPolyAnimals2(row);
            return true;
        case Char::FantasyPolyAnimals3:
            BuildFantasyPolyAnimals3(row);
            return true;
        case Char::FantasyIceGoblin:
            BuildFantasyIceGoblin(row);
            return true;
        case Char::FantasyIceAnimals:
            BuildFantasyIceAnimals(row);
            return true;
        case Char::FantasyFireCreatures:
            BuildFantasyFireCreatures(row);
            return true;
        case Char::FantasyDesertCreatures:
            BuildFantasyDesertCreatures(row);
            return true;
        case Char::FantasyRockMinion:
            BuildFantasyRockMinion(row);
            return true;
        case Char::FantasyTormentedSoul:
            BuildFantasyTormentedSoul(row);
            return true;
        case Char::FantasyWarewolf:
            BuildFantasyWarewolf(row);
            return true;
        // False means that the type does not belong to this group and the row was left as it came
        // in. A build added above without a matching case still ends here, with no error raised.
        default:
            return false;
    }
}

}  // namespace kvl
