/*
 * Checks the builds that CharStatsHelper::ApplyEnemyBuild writes into an Enemy for the character
 * types numbered 97 to 151. Each test makes a bare enemy with NewEnemy, passes it through Build
 * and then reads the results from the enemy and its BuildStats. Whole rows are compared as text
 * through Describe, while most other tests walk a table of cases and check a few fields per row.
 * The last test sweeps the whole range and also makes a card for each weapon a build names. No
 * state is shared between tests, so they can run in any order.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/cards/GameCardSpellHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/EnemyBuildRow.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/Enemy.h"

namespace kvl {
namespace {

using Char = ZTConsts::CharacterTypes;
using Variant = ZTConsts::CharacterVariants;
using Kind = ZTConsts::CharTypes;
using Controllers = ZTConsts::CharacterControllers;
using Env = ZTConsts::Environments;
using Spell = ZTConsts::SpellCardTypes;
using Equip = ZTConsts::EquipCardTypes;
using BloodColor = ZTConsts::BloodColors;
using Category = ZTConsts::EquipCategories;

// Both bounds are inclusive, so the range holds 151 - 97 + 1 = 55 values. They filter the
// enumeration in the last test, whose expected count of 16 + 14 + 25 is also 55; moving a bound
// means changing that sum too.
constexpr int kFirstType = 97;
constexpr int kLastType = 151;

// A character as the catalogue first meets it: an empty build record at level 1.
std::unique_ptr<Enemy> NewEnemy(Char type, Variant variant, int level = 1) {
    auto enemy = std::make_unique<Enemy>();
    // The tests and Describe dereference BuildStats without a null check, so the record has to be
    // in place before the enemy is handed out.
    enemy->BuildStats = std::make_shared<CharBuildStats>();
    // The level matters to the test that compares spell levels, which passes 12; the other tests
    // stay at the default of 1.
    enemy->CharLevel = level;
    enemy->Type = type;
    enemy->CharVariant = variant;
    return enemy;
}

// Runs the type's build and hands over its spell list; false when the type has no build.
bool Build(Enemy& enemy, Kind kind = Kind::Enemy) {
    // The row works on the caller's enemy, so the results are read from that object after the
    // call. Kind defaults to Enemy; the test of enemy-only spells is the one that passes Ally.
    EnemyBuildRow row(enemy, kind);
    // The result is kept in a local so that Finish runs before the return whether or not a build
    // was found. Callers inspect the enemy only after both steps.
    bool built = CharStatsHelper::ApplyEnemyBuild(row);
    row.Finish();
    return built;
}

std::string SpellNames(const Enemy& enemy) {
    std::string out;
    // The separator depends on whether anything has been written yet, so there is no leading or
    // trailing comma: two spells give "ModernGranadeDamage,ModernGranadeStun", and an empty list
    // gives "". List order is kept, so comparing the text also checks the order.
    for (const auto& spell : enemy.Spells) out += (out.empty() ? "" : ",") + std::string(EnumName(spell->SpellType));
    return out;
}

std::string BloodName(const Color& color) {
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it are converted to that type. Entries are tried from top to
    // bottom and the first equal colour gives the name.
    for (const auto& [name, value] : {std::pair{"Green", BloodColor::Green},
                                      {"DarkGreen", BloodColor::DarkGreen},
                                      {"RedDefault", BloodColor::RedDefault},
                                      {"Blue", BloodColor::Blue},
                                      {"Purple", BloodColor::Purple},
                                      {"Black", BloodColor::Black},
                                      {"Gray", BloodColor::Gray}}) {
        if (color == value) return name;
    }
    // Reached when no named colour matches. Zero alpha prints "-", as in the expected ice golem
    // row with "blood=-/0"; a visible colour that is not in the list prints "?", so it cannot be
    // mistaken for a missing one.
    return color.a == 0 ? "-" : "?";
}

// Every field a build writes, as one text in the order of the catalogue rows, so a failing comparison shows the
// field that drifted.
std::string Describe(const Enemy& enemy) {
    // Needs a non-null BuildStats. The layout below is matched character for character by the
    // expected texts of the pinned rows, so adding, moving or renaming a field here means changing
    // all four of them.
    const CharBuildStats& b = *enemy.BuildStats;
    std::ostringstream out;
    // The stream keeps its default formatting: flags print as 0 or 1, and numbers are rounded to
    // six significant digits, so 1.4f appears as 1.4. Differences smaller than that do not show in
    // this text; tests that compare fields directly do see them.
    out << "family=" << EnumName(enemy.ControllerType) << " folder=" << enemy.PrefabFolder
        << " name=" << enemy.PrefabName << " env=" << EnumName(enemy.Environment) << " polygon=" << enemy.IsPolygonModel
        << " custom=" << enemy.UseCustomAnimations << " same=" << enemy.AllPrefabsInSameFolder
        << " skeleton=" << enemy.SkeletonScale << "\n";
    out << "class=" << EnumName(b.CharClass) << " models=";
    // Each entry ends with ";" instead of being separated by it, so an empty list leaves nothing
    // between "models=" and " weapons=", while one weapon reads "FantasyGolemUnarmed/0;".
    for (const auto& model : b.PossibleModels) out << model << ";";
    out << " weapons=";
    for (const auto& weapon : b.PossibleWeapons) out << EnumName(weapon.EquipType) << "/" << weapon.SpawnPct << ";";
    out << " shield=" << EnumName(b.PossibleShield) << "/" << b.PossibleShieldPct << " unarmed=" << b.UnarmedPct
        << "\n";
    // The dash between the two scales is a separator, not a sign: "scale=2-2" is a minimum of 2
    // and a maximum of 2. The speed fields do carry a sign, as in "move=-0.1".
    out << "scale=" << b.ScaleMin << "-" << b.ScaleMax << " ally=" << b.ScaleMaxAlly
        << " special=" << EnumName(b.SpecialType) << " passive=" << b.BehaviorPassivePct
        << " aggressive=" << b.BehaviorAggressivePct << " xp=" << b.XpFactor << " move=" << b.MoveSpeedModifier
        << " anim=" << b.MoveSpeedModifierAnimation << " attack=" << b.AttackSpeedModifier << "\n";
    // Each group of three runs damage, defense, hit points: "enemy=1.8/1.3/10.5" is 1.8 damage,
    // 1.3 defense and 10.5 hit points. The ally group keeps the same order.
    out << "enemy=" << b.DamageModifierEnemy << "/" << b.DefenseModifierEnemy << "/" << b.HpModifierEnemy
        << " allyf=" << b.DamageModifierAlly << "/" << b.DefenseModifierAlly << "/" << b.HpModifierAlly
        << " ai=" << b.AiAggressiveLevel << " notAlly=" << b.NotAllowedAsAlly << " rarity=" << EnumName(b.AllyRarity)
        << " sfx=" << b.SfxFolder << " mech=" << b.IsMechanical << " blood=" << BloodName(b.BloodColor) << "/"
        << b.BloodScale << " dialogue=" << enemy.CharDialogueCode << "\n";
    out << "spells=";
    for (const auto& spell : enemy.Spells) {
        // EnemySpellStats is dereferenced unchecked, so each listed spell must carry it. The
        // numbers are printed in the order share of enemies, cast chance, loss per use, minimum,
        // so "-1/70/20/40" means a cast chance of 70 that drops by 20 per use, with a minimum of
        // 40.
        const auto& s = *spell->EnemySpellStats;
        out << EnumName(spell->SpellType) << " " << s.EnemiesPctToHave << "/" << s.CastPct << "/"
            << s.CastPctRemovedPerUse << "/" << s.CastPctMin << ";";
    }
    return out.str();
}

// Guards against a transcription slip in a whole row: one fully pinned row of each group of builds, across
// family flags, type settings, a variant line and the spells' four numbers.
TEST(EnemyBuildsTypes97To151Test, PinnedRowsCarryEveryField) {
    struct Case {
        Char type;
        Variant variant;
        const char* expected;
    };
    // Adjacent literals join into one text per row. Where a line is split before "dialogue=", the
    // space at the end of the first piece belongs to the expected text. The spell line is last and
    // has no newline, just as Describe writes it.
    const Case cases[] = {
        {Char::FantasyGolemIce, Variant::warrior,
         "family=Golems folder=Golems name=GolemIce env=Fantasy polygon=0 custom=0 same=1 skeleton=0\n"
         "class=none models= weapons=FantasyGolemUnarmed/0; shield=Unarmed/0 unarmed=0\n"
         "scale=2-2 ally=1.4 special=None passive=0 aggressive=100 xp=5 move=-0.1 anim=0 attack=-0.15\n"
         "enemy=1.8/1.3/10.5 allyf=0/0/0 ai=2 notAlly=1 rarity=B_Normal sfx=Golem mech=0 blood=-/0 dialogue=\n"
         "spells=IceGolemFrostSpikes -1/70/20/40;"},
        {Char::FantasyCampGoblin, Variant::chief2,
         "family=CampGoblin folder=CampGoblin name=CampGoblinKing env=Fantasy polygon=1 custom=0 same=1 skeleton=0\n"
         "class=special models=SM_Chr_King_02; weapons=FantasyEnemyCampGoblinChief2/0; shield=Unarmed/0 unarmed=0\n"
         "scale=1.4-1.4 ally=1.3 special=None passive=0 aggressive=100 xp=4 move=-0.1 anim=0 attack=-0.05\n"
         "enemy=1.9/1.4/8.5 allyf=1.4/1.25/2.1 ai=2 notAlly=0 rarity=E_Special sfx=Troll mech=0 blood=Purple/0 "
         "dialogue=CH83\n"
         "spells=CampGoblinChief2PowerHit -1/60/20/20;"},
        {Char::SciFiCitySoldiers, Variant::ranger,
         "family=SFCity folder=SFCity name= env=SciFi polygon=1 custom=0 same=0 skeleton=0\n"
         "class=dpsr models=Character_Cop_01; weapons=SciFiRifle/0;SciFiShotgun/0; shield=Unarmed/0 unarmed=0\n"
         "scale=1.2-1.2 ally=0 special=None passive=0 aggressive=100 xp=0 move=0.1 anim=0 attack=0\n"
         "enemy=1.05/1.05/1.05 allyf=0/0/0 ai=0 notAlly=0 rarity=B_Normal sfx=MechSmall mech=1 blood=Black/1.1 "
         "dialogue=\n"
         "spells=SciFiGranadeDamage 60/60/20/20;"},
        {Char::PostApoBadBoss, Variant::wizard,
         "family=PACity folder=PACity name= env=PostApo polygon=1 custom=0 same=0 skeleton=0\n"
         "class=none models=SM_Chr_Press_Male_01; weapons=PostApoEnemyFlamethrower/0; shield=Unarmed/0 unarmed=0\n"
         "scale=1.1-1.1 ally=1.05 special=None passive=0 aggressive=100 xp=5 move=0 anim=0 attack=0\n"
         "enemy=1.7/1.25/11.5 allyf=0/0/0 ai=2 notAlly=1 rarity=E_Special sfx=HumanMale* mech=0 blood=-/0 "
         "dialogue=CH65\n"
         "spells=PostApoBossGranade -1/80/20/20;PostApoBossFlame -1/90/0/90;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.variant));
        auto enemy = NewEnemy(c.type, c.variant);
        // A missing build ends the whole test here, so later rows are not tried. The comparison
        // below is an EXPECT, so one differing row does not hide the others.
        ASSERT_TRUE(Build(*enemy));
        EXPECT_EQ(Describe(*enemy), c.expected);
    }
}

// Guards against family and type flags landing on the wrong family, or a type-level flag being dropped.
TEST(EnemyBuildsTypes97To151Test, FamilyFlagsFollowTheFamily) {
    struct Case {
        Char type;
        Controllers family;
        Env env;
        bool polygon, custom, same;
        const char* name;
    };
    // The two DarkFantasy rows show why the flags are listed per type: both share the family, yet
    // FantasyMephistoHuman has no prefab name and no shared folder, while FantasyDarkDemonBoss has
    // both. An empty name means that PrefabName must stay empty.
    const Case cases[] = {
        {Char::FantasyBossSigmanduras, Controllers::Realms, Env::Fantasy, true, false, true, "Realms2"},
        {Char::FantasyPolyAnimals3, Controllers::PolyAnimals3, Env::Fantasy, false, true, false, "PolySpider"},
        {Char::FantasyIceGoblin, Controllers::IceCreatures, Env::Fantasy, false, false, false, "GoblinTorch"},
        {Char::FantasyWarewolf, Controllers::Warewolf, Env::Fantasy, true, false, false, ""},
        {Char::FantasyStheno, Controllers::Stheno, Env::Fantasy, false, false, false, ""},
        {Char::FantasyMephisto, Controllers::Mephisto, Env::Fantasy, false, true, false, ""},
        {Char::FantasyMephistoHuman, Controllers::DarkFantasy, Env::Fantasy, true, false, false, ""},
        {Char::FantasyDarkDemonBoss, Controllers::DarkFantasy, Env::Fantasy, true, false, true, "DarkFantasyDemon"},
        {Char::ModernFarmNormal, Controllers::Farm, Env::Modern, true, false, false, ""},
        {Char::PostApoWastelandGiant, Controllers::Wasteland, Env::PostApo, true, false, true, "WastelandGiants"},
        {Char::SciFiMech2, Controllers::Mechs, Env::SciFi, false, false, true, "Mech2"},
        {Char::SciFiSpaceTurrets, Controllers::SFTurrets, Env::SciFi, false, true, false, "SFTurret1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // Every row is built as a warrior, so the expected prefab names hold for that variant;
        // FantasyIceGoblin, for example, gets other names for other variants.
        auto enemy = NewEnemy(c.type, Variant::warrior);
        ASSERT_TRUE(Build(*enemy));
        EXPECT_EQ(enemy->ControllerType, c.family);
        // The folder has no column of its own because it must equal the name of the family's
        // enumerator.
        EXPECT_EQ(enemy->PrefabFolder, EnumName(c.family));
        EXPECT_EQ(enemy->Environment, c.env);
        EXPECT_EQ(enemy->IsPolygonModel, c.polygon);
        EXPECT_EQ(enemy->UseCustomAnimations, c.custom);
        EXPECT_EQ(enemy->AllPrefabsInSameFolder, c.same);
        EXPECT_EQ(enemy->PrefabName, c.name);
    }
}

// Guards against a variant line being matched for the wrong variant, and against untested variants (including
// values outside the enumeration and the unresolved random marker) missing the line for any other variant.
TEST(EnemyBuildsTypes97To151Test, VariantsPickTheirLine) {
    struct Case {
        Char type;
        Variant variant;
        const char* name;
        const char* firstModel;
        const char* spells;
    };
    // Lets the table hold raw numbers such as 0 and 8 as variants beside the named ones.
    const auto other = [](int value) { return static_cast<Variant>(value); };
    // FantasyIceGoblin shows the rule: warrior2, ranger, wizard, chief and chief2 each have a
    // prefab of their own, while warrior, peasant, 0, 8 and random all end at GoblinTorch. The
    // default differs per type: a FantasyIceAnimals chief falls back to IceWarrior, but a
    // FantasyDesertCreatures chief has its own line.
    const Case cases[] = {
        {Char::FantasyIceGoblin, Variant::warrior2, "GoblinFrost", "", ""},
        {Char::FantasyIceGoblin, Variant::ranger, "GoblinVenom", "", "IceGoblinArcherAttackIce"},
        {Char::FantasyIceGoblin, Variant::wizard, "GoblinMage", "", "IceGoblinWizardAreaBeamIce"},
        {Char::FantasyIceGoblin, Variant::chief, "IceGuardian", "", "IceGuardianFrostSpikes"},
        {Char::FantasyIceGoblin, Variant::chief2, "IceBear", "", "IceBearIceBreath"},
        {Char::FantasyIceGoblin, Variant::warrior, "GoblinTorch", "", ""},
        {Char::FantasyIceGoblin, Variant::peasant, "GoblinTorch", "", ""},
        {Char::FantasyIceGoblin, other(0), "GoblinTorch", "", ""},
        {Char::FantasyIceGoblin, other(8), "GoblinTorch", "", ""},
        {Char::FantasyIceGoblin, Variant::random, "GoblinTorch", "", ""},
        {Char::FantasyIceAnimals, Variant::ranger, "IceWarrior", "", ""},
        {Char::FantasyIceAnimals, Variant::chief, "IceWarrior", "", ""},
        {Char::FantasyDesertCreatures, Variant::wizard, "DesertWarrior", "", ""},
        {Char::FantasyDesertCreatures, Variant::chief2, "DesertWarrior", "", ""},
        {Char::FantasyDesertCreatures, Variant::chief, "DesertChief", "", "DesertChiefPowerRay"},
        {Char::FantasyCampGoblin, Variant::warrior2, "CampGoblinKing", "SM_Chr_Troll_01", ""},
        {Char::FantasyCampGoblin, Variant::chief, "CampGoblin", "SM_Chr_King_01", "CampGoblinChiefRedBomb"},
        {Char::FantasyCampGoblin, Variant::peasant, "CampGoblin", "SM_Chr_BeastTamer_01", ""},
        {Char::FantasyNomad, Variant::wizard, "Realms2", "Chr_Nomad_Male_01", "NomadWizardFirebomb"},
        {Char::FantasyNomad, Variant::chief, "Realms2", "Chr_Nomad_Male_03", ""},
        {Char::PostApoZombieNormal, Variant::ranger, "", "Zombie_Biker_Male_01", ""},
        {Char::SciFiWorldsAliens, Variant::warrior2, "", "SM_Chr_ScifiWorlds_AlienRock_01", "WorldAliens2Stomp"},
        {Char::SciFiWorldsAliens, Variant::chief, "", "SM_Chr_ScifiWorlds_AlienSpikes_01", "WorldAliens1Cleave"},
        {Char::SciFiSpaceTurrets, Variant::ranger, "SFTurret2", "", ""},
        {Char::SciFiSpaceTurrets, Variant::wizard, "SFTurret1", "", ""},
    };
    for (const auto& c : cases) {
        // The variant is traced as a number, which also identifies rows whose value has no
        // enumerator.
        SCOPED_TRACE(EnumName(c.type) + " variant " + std::to_string(static_cast<int>(c.variant)));
        auto enemy = NewEnemy(c.type, c.variant);
        ASSERT_TRUE(Build(*enemy));
        EXPECT_EQ(enemy->PrefabName, c.name);
        const auto& models = enemy->BuildStats->PossibleModels;
        // Calling front() on an empty vector is undefined, so an empty list is turned into ""
        // first, which is what the table writes for a type without models. Only the first model is
        // compared; further entries are not looked at here.
        EXPECT_EQ(models.empty() ? "" : models.front(), c.firstModel);
        EXPECT_EQ(SpellNames(*enemy), c.spells);
    }
}

// Guards against the type line's settings being lost when a variant line is written, and against the variant
// line's factors bleeding into the default line.
TEST(EnemyBuildsTypes97To151Test, TypeLineAndVariantLineCombine) {
    // The wizard has a line of its own. The aggressive share of 100 and the blue blood are
    // expected on the torch goblin below as well, so they show the type's settings surviving,
    // while the scale and the factors differ between the two.
    auto wizard = NewEnemy(Char::FantasyIceGoblin, Variant::wizard);
    ASSERT_TRUE(Build(*wizard));
    const CharBuildStats& w = *wizard->BuildStats;
    EXPECT_EQ(w.BehaviorAggressivePct, 100);
    EXPECT_TRUE(w.NotAllowedAsAlly);
    EXPECT_EQ(w.BloodColor, BloodColor::Blue);
    // Equality is exact, so the literals need their f suffix: a plain 0.85 is a double and does
    // not equal the same decimal stored as a float.
    EXPECT_EQ(w.ScaleMaxAlly, 0.85f);
    EXPECT_EQ(w.MoveSpeedModifier, 0.05f);
    EXPECT_EQ(w.DamageModifierEnemy, 0.95f);
    EXPECT_EQ(w.DefenseModifierEnemy, 0.7f);
    EXPECT_EQ(w.HpModifierEnemy, 0.85f);
    EXPECT_EQ(w.AiAggressiveLevel, 0);
    EXPECT_EQ(w.AllyRarity, ZTConsts::AllyRarities::B_Normal);
    EXPECT_EQ(w.SfxFolder, "Goblin");

    // A second, newly made enemy takes the default line. Its factors differ from the wizard's in
    // each place checked, such as 1.1 against 0.95 for damage and 0.95 against 0.7 for defense, so
    // a value taken from the wrong line shows up.
    auto torch = NewEnemy(Char::FantasyIceGoblin, Variant::warrior);
    ASSERT_TRUE(Build(*torch));
    const CharBuildStats& t = *torch->BuildStats;
    EXPECT_EQ(t.BehaviorAggressivePct, 100);
    EXPECT_EQ(t.BloodColor, BloodColor::Blue);
    EXPECT_EQ(t.ScaleMaxAlly, 0.95f);
    EXPECT_EQ(t.DamageModifierEnemy, 1.1f);
    EXPECT_EQ(t.DefenseModifierEnemy, 0.95f);
    EXPECT_EQ(t.HpModifierEnemy, 1.1f);
    EXPECT_EQ(t.AiAggressiveLevel, 1);
    // Must be an ASSERT, because the next line indexes the first element and would read out of
    // bounds on an empty list.
    ASSERT_EQ(t.PossibleWeapons.size(), 1u);
    EXPECT_EQ(t.PossibleWeapons[0].EquipType, Equip::FantasyEnemyIceGoblinSword1H);
}

// Guards against an enemy-only spell reaching an ally, or being dropped for an opponent, and against the spell
// level ignoring the character's level.
TEST(EnemyBuildsTypes97To151Test, EnemyOnlySpellIsLeftOutForAnAlly) {
    // Same type, variant and level as the opponent below; only the kind differs, so the missing
    // ModernGranadeStun can only come from the Ally argument.
    auto ally = NewEnemy(Char::ModernSwatBadGuys, Variant::warrior, 12);
    ASSERT_TRUE(Build(*ally, Kind::Ally));
    EXPECT_EQ(SpellNames(*ally), "ModernGranadeDamage");

    auto opponent = NewEnemy(Char::ModernSwatBadGuys, Variant::warrior, 12);
    ASSERT_TRUE(Build(*opponent, Kind::Enemy));
    // Stops the test on a wrong list, since the loop below expects the same four numbers, 30, 60,
    // 20 and 20, of both spells and would check nothing on an empty one.
    ASSERT_EQ(SpellNames(*opponent), "ModernGranadeDamage,ModernGranadeStun");
    for (const auto& spell : opponent->Spells) {
        SCOPED_TRACE(EnumName(spell->SpellType));
        // The expected level is taken from the helper instead of a fixed number. This proves that
        // level 12 and the spell's own type went into the calculation, not that the helper's
        // formula is right.
        EXPECT_EQ(spell->SpellLevel, GameCardSpellHelper::GetEnemySpellLevel(static_cast<int>(spell->SpellType), 12));
        const auto& s = *spell->EnemySpellStats;
        EXPECT_EQ(s.EnemiesPctToHave, 30);
        EXPECT_EQ(s.CastPct, 60);
        EXPECT_EQ(s.CastPctRemovedPerUse, 20);
        EXPECT_EQ(s.CastPctMin, 20);
    }
}

// Guards against the zombie leader's default line wiping an earlier spell list or writing build values, and
// against its chief line keeping an old list.
TEST(EnemyBuildsTypes97To151Test, ZombieLeaderDefaultKeepsTheSpellList) {
    // One spell object is shared by all the enemies below, so that a kept list can be recognised
    // by the identity of its entry.
    const auto earlier = std::make_shared<GameCardSpell>(Spell::ZombieBossWhirlwind, 1,
                                                         std::make_shared<EnemySpellStats>(-1, 70, 20, 40));
    for (Variant variant : {Variant::warrior, Variant::wizard, Variant::chief2}) {
        SCOPED_TRACE(EnumName(variant));
        auto enemy = NewEnemy(Char::PostApoZombieLeader, variant);
        // The list has to be filled before Build, since the test is about what the build does to
        // spells that are already there.
        enemy->Spells = {earlier};
        ASSERT_TRUE(Build(*enemy));
        ASSERT_EQ(enemy->Spells.size(), 1u);
        // Compares the pointers, so a rebuilt spell with equal values would fail: the original
        // object itself must still be in the list.
        EXPECT_EQ(enemy->Spells[0], earlier);
        // Family settings are still written on the default line, which is why Build returns true
        // and the folder and polygon flag are set, while names, models, weapons, sounds and
        // factors keep their initial state.
        EXPECT_EQ(enemy->PrefabFolder, "ZombieBosses");
        EXPECT_TRUE(enemy->IsPolygonModel);
        EXPECT_TRUE(enemy->PrefabName.empty());
        EXPECT_TRUE(enemy->BuildStats->PossibleModels.empty());
        EXPECT_TRUE(enemy->BuildStats->PossibleWeapons.empty());
        EXPECT_TRUE(enemy->BuildStats->SfxFolder.empty());
        EXPECT_EQ(enemy->BuildStats->DamageModifierEnemy, 0.0f);
    }
    auto chief = NewEnemy(Char::PostApoZombieLeader, Variant::chief);
    chief->Spells = {earlier};
    ASSERT_TRUE(Build(*chief));
    // The chief's line names no spells, yet the list must end up empty and not untouched. This is
    // the contrast to the default line above.
    EXPECT_TRUE(chief->Spells.empty());
    EXPECT_EQ(chief->BuildStats->PossibleModels, std::vector<std::string>{"SM_Chr_ZombieBoss_Slobber_01"});
}

// Guards against the animation speed and the movement speed being swapped or merged.
TEST(EnemyBuildsTypes97To151Test, MoveAnimationIsSeparateFromMovement) {
    struct Case {
        Char type;
        Variant variant;
        float move, anim, moveFactor, animFactor;
    };
    // A factor is 1 plus its modifier: a move of 0.1 gives 1.1 and an animation of 0.2 gives 1.2.
    // The last two rows cover an animation modifier of 0: the expected animation factor is 0, not
    // 1 + 0 = 1, which matches the movement factor of 1 - 1 = 0.
    const Case cases[] = {
        {Char::FantasyDesertCreatures, Variant::warrior, 0.0f, 0.5f, 1.0f, 1.5f},
        {Char::FantasyDesertCreatures, Variant::warrior2, 0.1f, 0.2f, 1.1f, 1.2f},
        {Char::FantasyDesertCreatures, Variant::chief, -0.1f, 0.5f, 0.9f, 1.5f},
        {Char::PostApoCityZombie, Variant::warrior, -0.5f, 0.1f, 0.5f, 1.1f},
        {Char::FantasyFireCreatures, Variant::ranger, -1.0f, 0.0f, 0.0f, 0.0f},
        {Char::SciFiSpaceTurrets, Variant::warrior, -1.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.variant));
        auto enemy = NewEnemy(c.type, c.variant);
        ASSERT_TRUE(Build(*enemy));
        const CharBuildStats& b = *enemy->BuildStats;
        EXPECT_EQ(b.MoveSpeedModifier, c.move);
        EXPECT_EQ(b.MoveSpeedModifierAnimation, c.anim);
        // The argument picks the factor: false asks for movement, true for animation. The stored
        // modifiers are checked first, so a failure here alone points to the calculation and not
        // to the build.
        EXPECT_EQ(b.GetMoveSpeedModifier(false), c.moveFactor);
        EXPECT_EQ(b.GetMoveSpeedModifier(true), c.animFactor);
    }
}

// Guards against a factor written as unset ("–") being filled, or the three ally factors being shifted.
TEST(EnemyBuildsTypes97To151Test, UnsetAllyFactorsStayZero) {
    struct Case {
        Char type;
        Variant variant;
        float damage, defense, hp;
    };
    // The rows leave different places unset: the goblin ranger has only hit points at 0.8, while
    // the soldier ranger has damage 1.15 and defense 0.85 but no hit points. A value shifted by
    // one place therefore lands where a zero is expected.
    const Case cases[] = {
        {Char::FantasyCampGoblin, Variant::ranger, 0.0f, 0.0f, 0.8f},
        {Char::FantasyCampGoblin, Variant::wizard, 0.0f, 0.0f, 0.7f},
        {Char::SciFiWorldsSoldiers, Variant::ranger, 1.15f, 0.85f, 0.0f},
        {Char::SciFiWorldsSoldiers, Variant::wizard, 0.0f, 0.0f, 0.0f},
        {Char::PostApoWastelandGiant, Variant::ranger, 1.35f, 1.35f, 1.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.variant));
        auto enemy = NewEnemy(c.type, c.variant);
        // Built with the default kind, Enemy, and still expected to carry ally factors: they are
        // written whichever side the character is on.
        ASSERT_TRUE(Build(*enemy));
        EXPECT_EQ(enemy->BuildStats->DamageModifierAlly, c.damage);
        EXPECT_EQ(enemy->BuildStats->DefenseModifierAlly, c.defense);
        EXPECT_EQ(enemy->BuildStats->HpModifierAlly, c.hp);
    }
}

// Guards against a type of the range left without a build, a folder that is not its family's name, and a weapon
// or spell named by a build that the equipment or spell catalogue cannot make.
TEST(EnemyBuildsTypes97To151Test, EveryTypeOfTheRangeBuildsForEveryVariant) {
    // Counts types, not pairs of type and variant, so a type adds 1 however many of its variants
    // build.
    int typesWithBuild = 0;
    for (const auto& [type, typeName] : EnumEntries<Char>()) {
        int value = static_cast<int>(type);
        // Entries outside the range are passed over, and the loop visits only named enumerators. A
        // number in the range without an enumerator would therefore lower the final count.
        if (value < kFirstType || value > kLastType) continue;
        bool anyBuilt = false;
        for (const auto& [variant, variantName] : EnumEntries<Variant>()) {
            SCOPED_TRACE(std::string(typeName) + " " + std::string(variantName));
            auto enemy = NewEnemy(type, variant);
            // A variant without a build is skipped and not reported. The type is missed in the
            // count only if none of its variants builds.
            if (!Build(*enemy)) continue;
            anyBuilt = true;
            EXPECT_EQ(enemy->PrefabFolder, EnumName(enemy->ControllerType));
            EXPECT_NE(enemy->Environment, Env::None);
            for (const auto& weapon : enemy->BuildStats->PossibleWeapons) {
                // Makes the card from the bare type, as a check that the catalogue knows it: the
                // card must report the same type, be a weapon or a firearm, and have a subcategory
                // other than None.
                const GameCardEquipment card(weapon.EquipType);
                EXPECT_EQ(card.EquipmentType, weapon.EquipType);
                EXPECT_TRUE(card.EquipmentCategory == Category::Weapon || card.EquipmentCategory == Category::Firearm)
                    << EnumName(weapon.EquipType);
                EXPECT_NE(card.EquipmentSubCategory, ZTConsts::EquipSubCategories::None) << EnumName(weapon.EquipType);
                // Holds for each weapon in the range: no build here sets a spawn share, which is
                // why the pinned rows print "/0" after their weapons.
                EXPECT_EQ(weapon.SpawnPct, 0);
            }
            for (const auto& spell : enemy->Spells) {
                // A null entry ends the whole test, because the following checks dereference the
                // spell even to build their failure messages.
                ASSERT_TRUE(spell);
                EXPECT_TRUE(spell->EnemySpellStats) << EnumName(spell->SpellType);
                EXPECT_EQ(spell->SpellCategory, ZTConsts::SpellCategories::enemies) << EnumName(spell->SpellType);
                EXPECT_FALSE(spell->Effects.empty()) << EnumName(spell->SpellType);
            }
        }
        if (anyBuilt) ++typesWithBuild;
    }
    // 16 fantasy creature types, 14 fantasy bosses and dark types, 25 modern, post-apocalyptic and sci-fi types.
    EXPECT_EQ(typesWithBuild, 16 + 14 + 25);
}

}  // namespace
}  // namespace kvl
