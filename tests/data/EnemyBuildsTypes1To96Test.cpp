/*
 * Builds enemies of the types numbered 1 to 96 from their type, variant and kind, then compares
 * the filled character with literal expectations. Data takes one path: NewEnemy makes a blank
 * character, ApplyBuild runs the builder over it through an EnemyBuildRow, and the tests read the
 * result from the Enemy and its BuildStats. Build joins these steps and gives each case its own
 * character, so the cases share no state. The first tests pin chosen lines field by field, and the
 * last sweeps the whole range with rules that every build must meet.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/characters/CharStatsHelper.h"
#include "data/characters/EnemyBuildRow.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/Enemy.h"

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
using Kind = ZTConsts::CharTypes;
using Cat = ZTConsts::EquipCategories;

// A fresh character of the type and variant after its build alone (no common ending, so no draws).
struct Built {
    // Shared ownership: a copied Built points to the same character, not to a second one.
    std::shared_ptr<Enemy> Chr;
    bool HasBuild = false;
    // Returns a reference into the character, so the Built must stay in a variable for as long as
    // the reference is used. BuildStats must not be null, which NewEnemy ensures.
    const CharBuildStats& Stats() const { return *Chr->BuildStats; }
};

// Sets by hand what a build starts from. Level 1 is the same for all, so two results can differ
// only through type, variant and kind.
std::shared_ptr<Enemy> NewEnemy(T type, V variant) {
    auto chr = std::make_shared<Enemy>();
    // Needed even for types without a build: Stats() dereferences this pointer when a test checks
    // that nothing was filled in.
    chr->BuildStats = std::make_shared<CharBuildStats>();
    chr->CharLevel = 1;
    chr->Type = type;
    chr->CharVariant = variant;
    return chr;
}

// Runs one build on an existing character and tells whether the type has one. The kind reaches the
// build only through the row, as nothing is set on the character itself to mark it as an ally.
// Calling it twice on one character is allowed and is how the spell list test works.
bool ApplyBuild(Enemy& chr, Kind kind) {
    EnemyBuildRow row(chr, kind);
    bool built = CharStatsHelper::ApplyEnemyBuild(row);
    // Runs whatever the builder answered, so the test of types without a build also covers that
    // finishing an empty row leaves the folder, models and weapons empty.
    row.Finish();
    return built;
}

// The kind defaults to Enemy, so a test that is about allies has to pass Kind::Ally itself.
Built Build(T type, V variant, Kind kind = Kind::Enemy) {
    Built b{NewEnemy(type, variant)};
    b.HasBuild = ApplyBuild(*b.Chr, kind);
    return b;
}

// Names rather than values, so that a failure reads as the row does.
std::vector<std::string> Names(const std::vector<W>& types) {
    // Keeps order and duplicates, so comparing two results also compares the order of the lists.
    // The element type picks the overload; a bare empty list would fit both and not compile, so an
    // expectation of nothing needs a typed vector or a check with empty().
    std::vector<std::string> names;
    for (W type : types) names.push_back(EnumName(type));
    return names;
}

std::vector<std::string> Names(const std::vector<S>& types) {
    std::vector<std::string> names;
    for (S type : types) names.push_back(EnumName(type));
    return names;
}

// Gives only the equipment types, in list order. Other fields of a weapon entry, such as SpawnPct,
// need a check of their own.
std::vector<std::string> WeaponTypes(const CharBuildStats& stats) {
    std::vector<std::string> names;
    for (const auto& w : stats.PossibleWeapons) names.push_back(EnumName(w.EquipType));
    return names;
}

// Reads through each spell pointer without a null check, so the list must hold no null entries.
std::vector<std::string> SpellTypes(const Enemy& chr) {
    std::vector<std::string> names;
    for (const auto& s : chr.Spells) names.push_back(EnumName(s->SpellType));
    return names;
}

// Returns each declared variant followed by the raw numbers 0 and 8, which a builder has to answer
// like any variant it does not test for.
std::vector<V> AllVariantsAndStrays() {
    std::vector<V> variants;
    for (const auto& e : EnumEntries<V>()) variants.push_back(e.value);
    variants.push_back(static_cast<V>(0));
    variants.push_back(static_cast<V>(8));
    return variants;
}

// Compares the numeric value with both ends included: 1 and 96 pass, 0 and 97 do not. Numbers
// without a member pass too, but the caller only hands in declared members.
bool InTypes1To96(T type) { return static_cast<int>(type) >= 1 && static_cast<int>(type) <= 96; }

// Guards against a family helper with the wrong folder, era or flags, or a type filed under the wrong family.
TEST(EnemyBuildsTypes1To96, FamilyLinesSetFolderEraAndFlags) {
    struct Case {
        T type;
        Ctl family;
        Env env;
        // In the table below the first two flags are always opposite, while sameFolder is set only
        // for the Rivals, ModularChars and Realms rows.
        bool polygon, customAnimations, sameFolder;
        float skeletonScale;
    };
    // One type stands for each family, and no family appears twice. A new family needs a row here
    // to have its flags and scale checked, since the sweep at the end compares neither.
    const Case cases[] = {
        {T::FantasyVikingPeasant, Ctl::Viking, Env::Fantasy, true, false, false, 0},
        {T::FantasyGhost, Ctl::Dungeon, Env::Fantasy, true, false, false, 0},
        {T::FantasyBossCasey, Ctl::Rivals, Env::Fantasy, true, false, true, 0},
        {T::FantasyCharCitizen, Ctl::FantasyCharacters, Env::Fantasy, true, false, false, 0},
        {T::FantasySigmanduras, Ctl::ModularChars, Env::Fantasy, true, false, true, 100},
        {T::FantasyKnight, Ctl::Knight, Env::Fantasy, true, false, false, 0},
        {T::FantasyTownCitizen, Ctl::Kingdom, Env::Fantasy, true, false, false, 0},
        {T::FantasyPolyNature1, Ctl::PolyNature1, Env::Fantasy, false, true, false, 0},
        {T::FantasyPolyNature2, Ctl::PolyNature2, Env::Fantasy, false, true, false, 0},
        {T::FantasyBossAzuraDemon, Ctl::Realms, Env::Fantasy, true, false, true, 0},
        {T::ModernTownShop, Ctl::Town, Env::Modern, true, false, false, 0},
        {T::ModernPoliceStd, Ctl::City, Env::Modern, true, false, false, 0},
        {T::ModernGangBoss2, Ctl::Gang, Env::Modern, true, false, false, 0},
        {T::ModernPoliceSwat, Ctl::Heist, Env::Modern, true, false, false, 0},
        {T::ModernOfficeNormal, Ctl::Office, Env::Modern, true, false, false, 0},
        {T::WesternBossBandit, Ctl::WesternCity, Env::Western, true, false, false, 0},
        {T::WesternMexicanWarrior, Ctl::WesternFrontier, Env::Western, true, false, false, 0},
        {T::PirateBossCaptain, Ctl::Pirate, Env::Pirate, true, false, false, 0},
        {T::PirateBossDarknessWorm, Ctl::Darkness, Env::Pirate, false, true, false, 0},
        {T::SamuraiBadBossHuman, Ctl::Samurai, Env::Samurai, true, false, false, 0},
        {T::SamuraiBadBossDemon, Ctl::GiantDemon, Env::Samurai, false, true, false, 0},
        {T::UnderworldGhoul, Ctl::Ghoul, Env::Underworld, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        auto b = Build(c.type, V::warrior);
        // A failed ASSERT leaves the whole test function, so the remaining families are not
        // checked in that run. The EXPECT lines below let the loop go on.
        ASSERT_TRUE(b.HasBuild);
        EXPECT_EQ(b.Chr->ControllerType, c.family);
        // The folder must be spelled exactly like the family's enum member: Ctl::Viking requires
        // "Viking". Renaming a member therefore changes the folder that is expected.
        EXPECT_EQ(b.Chr->PrefabFolder, EnumName(c.family));
        EXPECT_EQ(b.Chr->Environment, c.env);
        EXPECT_EQ(b.Chr->IsPolygonModel, c.polygon);
        EXPECT_EQ(b.Chr->UseCustomAnimations, c.customAnimations);
        EXPECT_EQ(b.Chr->AllPrefabsInSameFolder, c.sameFolder);
        EXPECT_EQ(b.Chr->SkeletonScale, c.skeletonScale);
    }
}

// Guards against a variant line that loses or misplaces a field: the goblin chief sets nearly every item.
TEST(EnemyBuildsTypes1To96, GoblinChiefLineSetsEveryItem) {
    // Kept in a named variable because s below refers to stats owned by this character.
    auto b = Build(T::FantasyGoblin, V::chief);
    const auto& s = b.Stats();
    EXPECT_EQ(s.CharClass, Cls::dpsm);
    EXPECT_EQ(s.PossibleModels, std::vector<std::string>{"Character_Goblin_WarChief"});
    EXPECT_EQ(WeaponTypes(s), Names({W::FantasyEnemyGoblinAxeChief}));
    // at() throws on an empty list instead of reading past its end. That matters because the
    // EXPECT above does not stop the test when the weapon is missing.
    EXPECT_EQ(s.PossibleWeapons.at(0).SpawnPct, 0);
    EXPECT_EQ(s.PossibleShield, W::FantasyEnemyGoblinShield);
    EXPECT_EQ(s.PossibleShieldPct, 100);
    // The f suffix is needed: the comparison is exact, and a float holding 1.3f is not equal to
    // the double 1.3. Equal minimum and maximum leave the chief a single size, and the ally
    // maximum of 1.2 lies below that minimum.
    EXPECT_EQ(s.ScaleMin, 1.3f);
    EXPECT_EQ(s.ScaleMax, 1.3f);
    EXPECT_EQ(s.ScaleMaxAlly, 1.2f);
    EXPECT_EQ(s.BehaviorAggressivePct, 100);
    EXPECT_EQ(s.BehaviorPassivePct, 0);
    EXPECT_EQ(s.XpFactor, 5.0f);
    EXPECT_EQ(s.MoveSpeedModifier, -0.05f);
    EXPECT_EQ(s.AttackSpeedModifier, -0.05f);
    // Enemy and ally factors all differ from their counterparts (1.6 and 1.25, 1.2 and 1.1, 5 and
    // 1.6), so swapping the two groups would show up here.
    EXPECT_EQ(s.DamageModifierEnemy, 1.6f);
    EXPECT_EQ(s.DefenseModifierEnemy, 1.2f);
    EXPECT_EQ(s.HpModifierEnemy, 5.0f);
    EXPECT_EQ(s.DamageModifierAlly, 1.25f);
    EXPECT_EQ(s.DefenseModifierAlly, 1.1f);
    EXPECT_EQ(s.HpModifierAlly, 1.6f);
    EXPECT_EQ(s.AiAggressiveLevel, 2);
    EXPECT_EQ(s.AllyRarity, R::D_Legend);
    EXPECT_EQ(s.SfxFolder, "Goblin");
    EXPECT_EQ(b.Chr->CharDialogueCode, "CH62");
    // Must be an ASSERT, because the next line indexes the list and would be undefined on an empty
    // one.
    ASSERT_EQ(b.Chr->Spells.size(), 1u);
    const auto& spell = *b.Chr->Spells[0];
    EXPECT_EQ(spell.SpellType, S::GoblinChiefPowerHit);
    ASSERT_NE(spell.EnemySpellStats, nullptr);
    // -1 is also the lowest value that the sweep over all builds accepts for this field.
    EXPECT_EQ(spell.EnemySpellStats->EnemiesPctToHave, -1);
    EXPECT_EQ(spell.EnemySpellStats->CastPct, 70);
    EXPECT_EQ(spell.EnemySpellStats->CastPctRemovedPerUse, 0);
    // Equal to CastPct, the highest minimum the sweep allows, as it requires CastPctMin not to
    // exceed CastPct.
    EXPECT_EQ(spell.EnemySpellStats->CastPctMin, 70);
}

// Guards against an untested variant (or a stray value) missing the default line, or picking up a tested one.
TEST(EnemyBuildsTypes1To96, UntestedVariantsTakeTheDefaultLine) {
    // Ranger and wizard are absent from this list; the ranger is built after the loop to show that
    // a line of its own gives a different class, weapon and spell.
    for (V variant :
         {V::warrior, V::warrior2, V::peasant, V::chief, V::chief2, V::random, static_cast<V>(0), static_cast<V>(8)}) {
        // Traced as a number so that the stray values 0 and 8 can be told apart in a failure.
        SCOPED_TRACE(static_cast<int>(variant));
        auto b = Build(T::FantasyVikingWarrior, variant);
        const auto& s = b.Stats();
        EXPECT_EQ(s.CharClass, Cls::tank);
        EXPECT_EQ(s.PossibleModels, std::vector<std::string>{"Character_Viking_Warrior_01"});
        EXPECT_EQ(WeaponTypes(s), Names({W::FantasyAxe1H, W::FantasyMace1H}));
        EXPECT_EQ(s.ScaleMin, 1.0f);
        EXPECT_EQ(s.ScaleMax, 1.0f);
        EXPECT_EQ(s.DamageModifierEnemy, 1.0f);
        EXPECT_EQ(s.DefenseModifierEnemy, 1.5f);
        EXPECT_EQ(s.HpModifierEnemy, 1.25f);
        EXPECT_EQ(s.AiAggressiveLevel, 1);
        EXPECT_EQ(s.AllyRarity, R::B_Normal);
        EXPECT_EQ(s.SfxFolder, "VikingMale");
        EXPECT_TRUE(b.Chr->Spells.empty());
    }
    // The tested ranger line of the same type, for contrast.
    auto ranger = Build(T::FantasyVikingWarrior, V::ranger);
    EXPECT_EQ(ranger.Stats().CharClass, Cls::dpsr);
    EXPECT_EQ(WeaponTypes(ranger.Stats()), Names({W::FantasyBow}));
    EXPECT_EQ(SpellTypes(*ranger.Chr), Names({S::VikingArcherAttackIce}));
}

// Guards against an enemy-only spell reaching an ally, or the spell order changing around it.
TEST(EnemyBuildsTypes1To96, EnemyOnlySpellsAreLeftOutForAllies) {
    struct Case {
        T type;
        V variant;
        std::vector<S> asEnemy;
        std::vector<S> asAlly;
    };
    // The enemy-only spell stands first for the skeleton chief and second for the dwarf mini boss,
    // so leaving it out is checked at both ends of the list. The lich has no other spell, so its
    // ally list must be empty.
    const Case cases[] = {
        {T::FantasySkeleton,
         V::chief,
         {S::SkeletonChiefSummonSkeletons, S::SkeletonChiefPowerHit},
         {S::SkeletonChiefPowerHit}},
        {T::FantasyFortGolemBoss, V::warrior, {S::FortGolemWhirlwind, S::FortGolemPowerHit}, {S::FortGolemPowerHit}},
        {T::FantasyDwarfMiniBoss,
         V::warrior,
         {S::DwarMinibossPowerHit, S::DwarMinibossBombs},
         {S::DwarMinibossPowerHit}},
        {T::PirateBossCaptain,
         V::warrior,
         {S::PirateBossCaptainPowerAttack, S::PirateGranade},
         {S::PirateBossCaptainPowerAttack}},
        {T::PirateBossDarknessLich, V::warrior, {S::DarknessLichSummonWorm}, {}},
        {T::SamuraiBadBossHuman, V::warrior, {S::SamuraiHumanCombo, S::SamuraiHumanTeleport}, {S::SamuraiHumanCombo}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The temporary Built lives until the end of the full expression, and SpellTypes returns
        // its own strings, so nothing dangles. Each kind gets a separate character, so the ally
        // result cannot hold spells left from the enemy build.
        EXPECT_EQ(SpellTypes(*Build(c.type, c.variant, Kind::Enemy).Chr), Names(c.asEnemy));
        EXPECT_EQ(SpellTypes(*Build(c.type, c.variant, Kind::Ally).Chr), Names(c.asAlly));
    }
}

// Guards against a build that leaves an earlier spell list in place: every row of these types sets the list.
TEST(EnemyBuildsTypes1To96, BuildReplacesAnEarlierSpellList) {
    // Uses NewEnemy and ApplyBuild directly, because Build would start from a new character whose
    // list is empty anyway.
    auto chr = NewEnemy(T::FantasyBanditM, V::ranger);
    ASSERT_TRUE(ApplyBuild(*chr, Kind::Enemy));
    // Without this spell in place the later check for an empty list would prove nothing, hence the
    // ASSERT.
    ASSERT_EQ(SpellTypes(*chr), Names({S::BanditArcherAttackNature}));
    chr->CharVariant = V::warrior;
    ASSERT_TRUE(ApplyBuild(*chr, Kind::Enemy));
    // The ranger left one spell and the warrior has none. A build that only appended, or skipped
    // the list when it had nothing to add, would still show BanditArcherAttackNature here.
    EXPECT_TRUE(chr->Spells.empty());
    // Shows that the second build really applied the warrior line and did not merely clear the
    // spells.
    EXPECT_EQ(chr->PrefabName, "BanditWarrior1M");
}

// Guards against "–" factors being written as something other than 0, and a type line's fields being lost
// when a variant line is applied after it.
TEST(EnemyBuildsTypes1To96, UnsetFactorsStayZeroAndTypeLineSurvivesVariantLine) {
    auto goblin = Build(T::FantasyGoblin, V::ranger);
    EXPECT_EQ(goblin.Stats().DamageModifierAlly, 0.0f);
    EXPECT_EQ(goblin.Stats().DefenseModifierAlly, 0.0f);
    EXPECT_EQ(goblin.Stats().HpModifierAlly, 0.8f);
    // The chief of the same type is expected to have these same two values, although its variant
    // line differs in weapons, scale and factors.
    EXPECT_EQ(goblin.Stats().BehaviorAggressivePct, 100);
    EXPECT_EQ(goblin.Stats().SfxFolder, "Goblin");

    auto orc = Build(T::FantasyOrcBoss, V::warrior);
    EXPECT_EQ(orc.Stats().DamageModifierAlly, 1.35f);
    // The zero sits between two set factors (1.35, 0, 2), so a value shifted by one place would be
    // caught.
    EXPECT_EQ(orc.Stats().DefenseModifierAlly, 0.0f);
    EXPECT_EQ(orc.Stats().HpModifierAlly, 2.0f);

    auto guard = Build(T::SamuraiGuard, V::ranger);
    EXPECT_EQ(guard.Stats().CharClass, Cls::none);
    EXPECT_EQ(guard.Stats().SpecialType, ZTConsts::CharSpecialTypes::Guard);
    EXPECT_TRUE(guard.Stats().NotAllowedAsAlly);
    EXPECT_EQ(WeaponTypes(guard.Stats()), Names({W::SamuraiBow}));

    auto worm = Build(T::PirateBossDarknessWorm, V::warrior);
    EXPECT_EQ(worm.Chr->PrefabName, "DarknessWorm");
    EXPECT_EQ(worm.Stats().MoveSpeedModifier, -1.0f);
    EXPECT_EQ(worm.Stats().BloodColor, ZTConsts::BloodColors::Green);
}

// Guards against a no-build type (or a value that is no member) being answered by a builder of these groups.
TEST(EnemyBuildsTypes1To96, TypesWithoutBuildLeaveTheCharacterAlone) {
    // 0 lies outside the range that the sweep visits, so only this list covers it.
    for (int value : {0, 4, 7, 8, 17, 18, 22, 57, 59, 60, 82}) {
        SCOPED_TRACE(value);
        auto b = Build(static_cast<T>(value), V::warrior);
        EXPECT_FALSE(b.HasBuild);
        EXPECT_TRUE(b.Chr->PrefabFolder.empty());
        EXPECT_TRUE(b.Stats().PossibleModels.empty());
        EXPECT_TRUE(b.Stats().PossibleWeapons.empty());
    }
}

// Guards against any row of types 1 to 96 naming a family folder, weapon, shield or spell that the other
// catalogues cannot build, and against types gained or lost in transcription.
TEST(EnemyBuildsTypes1To96, EveryBuildIsComplete) {
    // Counts types, not builds: a type adds one however many of its variants and kinds have a
    // build.
    int typesWithBuild = 0;
    for (const auto& entry : EnumEntries<T>()) {
        if (!InTypes1To96(entry.value)) continue;
        bool typeHasBuild = false;
        for (V variant : AllVariantsAndStrays()) {
            for (Kind kind : {Kind::Enemy, Kind::Ally}) {
                SCOPED_TRACE(std::string(entry.name) + " variant " + std::to_string(static_cast<int>(variant)) +
                             (kind == Kind::Ally ? " ally" : " enemy"));
                auto b = Build(entry.value, variant, kind);
                // Not a failure by itself. A type that loses its build in every combination is
                // noticed only through the total at the end.
                if (!b.HasBuild) continue;
                typeHasBuild = true;
                const auto& chr = *b.Chr;
                const auto& s = b.Stats();
                EXPECT_FALSE(chr.PrefabFolder.empty());
                // Applies the folder rule of the family test to every variant and kind, not just
                // to the one warrior per family.
                EXPECT_EQ(chr.PrefabFolder, EnumName(chr.ControllerType));
                EXPECT_NE(chr.ControllerType, Ctl::_PlayerHero);
                EXPECT_NE(chr.Environment, Env::None);
                for (const auto& w : s.PossibleWeapons) {
                    // Constructing the card from the type looks it up in the equipment data. A
                    // type listed as a weapon must come out as Weapon or Firearm, with a damage
                    // factor above 0 as the sign that it has a row.
                    GameCardEquipment card(w.EquipType);
                    EXPECT_TRUE(card.EquipmentCategory == Cat::Weapon || card.EquipmentCategory == Cat::Firearm)
                        << EnumName(w.EquipType);
                    EXPECT_GT(card.DmgFactor, 0.0f) << EnumName(w.EquipType) << " has no weapon row";
                }
                // PossibleShield is only checked when a shield can appear; at 0 percent its value
                // is not looked at.
                if (s.PossibleShieldPct > 0) {
                    GameCardEquipment shield(s.PossibleShield);
                    EXPECT_EQ(shield.EquipmentCategory, Cat::Shield) << EnumName(s.PossibleShield);
                }
                for (const auto& model : s.PossibleModels) EXPECT_FALSE(model.empty());
                for (const auto& spell : chr.Spells) {
                    ASSERT_NE(spell, nullptr);
                    EXPECT_TRUE(EnumIsDefined(spell->SpellType));
                    EXPECT_FALSE(spell->Effects.empty()) << EnumName(spell->SpellType);
                    // ASSERT again, because the two checks below read through this pointer.
                    ASSERT_NE(spell->EnemySpellStats, nullptr);
                    EXPECT_GE(spell->EnemySpellStats->EnemiesPctToHave, -1);
                    EXPECT_LE(spell->EnemySpellStats->CastPctMin, spell->EnemySpellStats->CastPct);
                }
            }
        }
        // Stands after the variant loop, so the flag has gathered the answers of all combinations.
        if (typeHasBuild) ++typesWithBuild;
    }
    // 77 members from 1 to 96, of which ModernGangBoss3, ModernGangBoss4, FantasyCharShopMagic,
    // FantasyTownShopEquipment, FantasyTownShopMagic and ModernOfficeGuard have no build: 32 fantasy types and
    // 39 of the other eras.
    EXPECT_EQ(typesWithBuild, 71);
}

}  // namespace
}  // namespace kvl
