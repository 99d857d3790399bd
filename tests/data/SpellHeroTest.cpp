/*
 * Builds spell cards through GameCardSpellHelper::InitSpell and compares the filled fields with
 * expected values. Some tests pin exact numbers for chosen spells and levels, while others walk a
 * whole range of type numbers and check rules that must hold between fields. Most cards come from
 * the Spell helpers, which set type and level before initialising. The tests share no mutable
 * state, so they can run in any order. Per-level values follow one line throughout: the level 1
 * value plus the step times (level - 1).
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"

namespace kvl {
namespace {

using Type = ZTConsts::SpellCardTypes;
using Cat = ZTConsts::SpellCategories;
using Sub = ZTConsts::EquipSubCategories;
using Trigger = GameCardSpellTypes::EffectTriggers;
using Target = GameCardSpellTypes::SpellTargets;
using Effect = GameCardSpellTypes::EffectTypes;
using Length = GameCardSpellTypes::SpellLengths;
using Pos = GameCardSpellTypes::ParticlePositions;

// Hero spells have type numbers 0 to 33. The hero loops stop before this value and the enemy loop
// starts at it, so a new hero type means changing it together with the ranges in FamilyOf.
constexpr int kHeroSpells = 34;

// Type and level are written first because InitSpell receives nothing but the card and has to read
// both from it. For a type without a row the card comes back with its default values.
std::shared_ptr<GameCardSpell> Spell(Type type, int level) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->SpellType = type;
    spell->SpellLevel = level;
    GameCardSpellHelper::InitSpell(*spell);
    return spell;
}

// Lets tests count through type numbers, and also pass numbers that no type has, such as 500.
std::shared_ptr<GameCardSpell> Spell(int type, int level) { return Spell(static_cast<Type>(type), level); }

// Returns the first effect triggered on hitting the target, whatever its position in the list. The
// reference points into the card, so the card must outlive it.
const GameCardSpellEffect& MainHit(const GameCardSpell& spell) {
    for (const auto& effect : spell.Effects) {
        if (effect->EffectTrigger == Trigger::OnHitTarget) return *effect;
    }
    // ADD_FAILURE marks the test as failed but carries on, and a function that returns a value
    // cannot use the fatal FAIL. Something must therefore still be returned, here the first
    // effect.
    ADD_FAILURE() << "no on-hit effect";
    return *spell.Effects.front();
}

// The checks run in ascending order, so each one covers only the numbers the earlier ones let
// through: 6 to 13 are elemental, 20 to 28 ranger. The last five numbers go back to earlier
// families: 29 to 31 combat, 32 ranger, 33 elemental.
Cat FamilyOf(int type) {
    if (type <= 5) return Cat::combat;
    if (type <= 13) return Cat::elemental;
    if (type <= 19) return Cat::holy;
    if (type <= 28) return Cat::ranger;
    if (type <= 31) return Cat::combat;
    return type == 32 ? Cat::ranger : Cat::elemental;
}

// Guards against a transcription slip in the numbers the catalogue promises for single spells.
TEST(SpellHeroTest, PromisedNumbersAtChosenLevels) {
    auto slash1 = Spell(Type::HeroCombatSwordSlash, 1);
    EXPECT_EQ(slash1->MinHeroLevel, 1);
    EXPECT_EQ(slash1->MagicCost, 90);
    EXPECT_EQ(MainHit(*slash1).EffectType, Effect::DirectDamage);
    EXPECT_FLOAT_EQ(MainHit(*slash1).Value, 4.0f);
    // Level 5 is four steps above level 1: hero level 1 + 4 × 3 = 13, cost 90 + 4 × 5 = 110,
    // damage 4.0 + 4 × 0.3 = 5.2.
    auto slash5 = Spell(Type::HeroCombatSwordSlash, 5);
    EXPECT_EQ(slash5->MinHeroLevel, 13);
    EXPECT_EQ(slash5->MagicCost, 110);
    EXPECT_FLOAT_EQ(MainHit(*slash5).Value, 5.2f);

    auto lightning = Spell(Type::HeroElementalLightning, 6);
    // Five steps of one target each bring the count to 8 at level 6, so the line starts at 3.
    EXPECT_EQ(MainHit(*lightning).TargetsCount, 8);
    EXPECT_EQ(MainHit(*lightning).TargetsCountPerLevel, 1);
    EXPECT_FLOAT_EQ(MainHit(*lightning).Value, 3.25f);
    EXPECT_EQ(MainHit(*lightning).SpecialEffect, ZTConsts::SpellSpecialEffects::Bounce);
    EXPECT_FLOAT_EQ(MainHit(*lightning).SpecialEffectValue, 6.0f);

    auto multishot = Spell(Type::HeroRangerMultishot, 5);
    // Fatal on purpose, since the lines below index the first effect. At level 5 the factor has
    // fallen four steps of 0.05, from 0.8 to 0.6, while the arrow count has risen to 7.
    ASSERT_EQ(multishot->Effects.size(), 1u);
    EXPECT_EQ(multishot->Effects[0]->EffectType, Effect::MultiArrows);
    EXPECT_EQ(multishot->Effects[0]->TargetsCount, 7);
    EXPECT_FLOAT_EQ(multishot->Effects[0]->Value, 0.6f);
    EXPECT_FLOAT_EQ(multishot->Effects[0]->ValuePerLevel, -0.05f);

    // The factor is negative and moves further from zero with each level: -0.25 + 5 × -0.05 = -0.5
    // at level 6. Distance and duration stay the same at both levels.
    for (auto [level, value] : {std::pair{1, -0.25f}, std::pair{6, -0.5f}}) {
        auto cry = Spell(Type::HeroCombatBattleCry, level);
        const GameCardSpellEffect& first = *cry->Effects.at(0);
        EXPECT_EQ(first.EffectType, Effect::IncreaseDamageFactor);
        EXPECT_EQ(first.Target, Target::Enemy);
        EXPECT_FLOAT_EQ(first.Distance, 6.0f);
        EXPECT_FLOAT_EQ(first.Value, value);
        EXPECT_FLOAT_EQ(first.ValuePerLevel, -0.05f);
        EXPECT_EQ(first.Length, Length::OverTime);
        EXPECT_FLOAT_EQ(first.LengthTime, 10.0f);
    }

    for (auto [level, heroLevel] : {std::pair{1, 10}, std::pair{2, 14}, std::pair{3, 18}}) {
        auto resurrection = Spell(Type::HeroHolyResurrection, level);
        EXPECT_EQ(resurrection->MaxSpellLevel, 3);
        EXPECT_EQ(resurrection->MinHeroLevel, heroLevel);
    }
}

// Guards against clamping the level lines at the highest level or skewing them below it.
TEST(SpellHeroTest, LevelLinesContinuePastTheHighestLevel) {
    // Level 7 is six steps up although the spell ends at level 5: hero level 1 + 6 × 3 = 19 and
    // cost 90 + 6 × 5 = 120. The highest level itself must still read 5.
    auto slash = Spell(Type::HeroCombatSwordSlash, 7);
    EXPECT_EQ(slash->MaxSpellLevel, 5);
    EXPECT_EQ(slash->MinHeroLevel, 19);
    EXPECT_EQ(slash->MagicCost, 120);
    EXPECT_FLOAT_EQ(MainHit(*slash).Value, 4.0f + 0.3f * 6.0f);
    // Compared exactly, not within a tolerance, so the helper has to yield the same float as this
    // expression. Level 3 means two steps.
    EXPECT_EQ(GameCardSpellHelper::GetLevelValue(0.25f, 0.025f, 3), 0.25f + 0.025f * 2.0f);
    // At level 1 no step is added, which leaves only the rounding: halves go away from zero on
    // both sides. Rounding half to even would give 2 and -2.
    EXPECT_EQ(GameCardSpellHelper::GetLevelValueInt(2.5f, 0, 1), 3);
    EXPECT_EQ(GameCardSpellHelper::GetLevelValueInt(-2.5f, 0, 1), -3);
}

// Guards against re-initialisation piling up effects and particles or reusing effect ids.
TEST(SpellHeroTest, ReinitialisingBuildsFreshEffects) {
    // This constructor already fills the card, so the effect exists before the second
    // initialisation below.
    GameCardSpell spell(Type::HeroRangerArrowsIce, 2);
    // Kept as a copy, because the effect that owns the id is replaced by the next call.
    const std::string firstId = spell.Effects.at(0)->EffectId;
    spell.InitStatsAndEffect(true);
    ASSERT_EQ(spell.Effects.size(), 1u);
    EXPECT_EQ(spell.Effects[0]->TargetEffects.size(), 2u);
    EXPECT_NE(spell.Effects[0]->EffectId, firstId);
    EXPECT_FLOAT_EQ(spell.Effects[0]->Value, -0.2f);
}

// Guards against a type without a row writing anything into the card.
TEST(SpellHeroTest, TypesWithoutRowLeaveTheCard) {
    // One number below the first type, the first one past the last type (117), and one far
    // outside.
    for (int type : {-1, 118, 500}) {
        SCOPED_TRACE(type);
        auto spell = Spell(type, 1);
        EXPECT_TRUE(spell->Effects.empty());
        EXPECT_TRUE(spell->CasterEffects.empty());
        EXPECT_TRUE(spell->ProjectileStats.ProjectileType.empty());
        EXPECT_EQ(spell->MagicCost, 0);
        EXPECT_EQ(spell->MaxSpellLevel, 0);
    }
}

// Guards against rows breaking the rules every hero row shares, at each of its levels.
TEST(SpellHeroTest, EveryHeroRowKeepsTheSharedRules) {
    for (int type = 0; type < kHeroSpells; ++type) {
        SCOPED_TRACE(EnumName(static_cast<Type>(type)));
        auto first = Spell(type, 1);
        EXPECT_EQ(first->SpellCategory, FamilyOf(type));
        ASSERT_GT(first->MaxSpellLevel, 0);
        ASSERT_FALSE(first->Effects.empty());
        EXPECT_GE(first->TreeRow, 1);
        EXPECT_GE(first->TreeCol, 1);
        // The attack sound is tied to the caster animation in both directions: a row with an
        // animation has the flag, a row without one must not.
        EXPECT_EQ(first->PlaySfxAttackOnCast, !first->CasterAnimation.empty());
        const auto& projectile = first->ProjectileStats;
        EXPECT_EQ(projectile.IsSpell, !projectile.ProjectileType.empty());
        // Goes one level past the highest, so a clamp at MaxSpellLevel would show up here for any
        // value that changes with level.
        for (int level = 1; level <= first->MaxSpellLevel + 1; ++level) {
            auto spell = Spell(type, level);
            EXPECT_EQ(spell->IncreaseEveryCharLevels, first->IncreaseEveryCharLevels);
            EXPECT_EQ(spell->MinHeroLevel, first->MinHeroLevel + first->IncreaseEveryCharLevels * (level - 1));
            // Fatal, because the loop below uses the same index in both lists.
            ASSERT_EQ(spell->Effects.size(), first->Effects.size());
            for (std::size_t i = 0; i < spell->Effects.size(); ++i) {
                const GameCardSpellEffect& e = *spell->Effects[i];
                const GameCardSpellEffect& e1 = *first->Effects[i];
                const float steps = static_cast<float>(level - 1);
                // The tolerance absorbs float rounding in the steps. The counts further down are
                // integers and must match exactly.
                EXPECT_NEAR(e.Value, e1.Value + e.ValuePerLevel * steps, 1e-5f);
                EXPECT_NEAR(e.LengthTime, e1.LengthTime + e.LengthTimePerLevel * steps, 1e-5f);
                EXPECT_EQ(e.TargetsCount, e1.TargetsCount + e.TargetsCountPerLevel * (level - 1));
                // Holds both ways and at each level: an effect over time needs a positive
                // duration, and any other length must not carry one.
                EXPECT_EQ(e.Length == Length::OverTime, e.LengthTime > 0);
            }
        }
    }
}

// Guards against two spells sharing a tree cell or a spell hanging below an empty cell.
TEST(SpellHeroTest, SpellTreesHoldEachCellOnceAndDependOnTheCellAbove) {
    std::set<std::tuple<Cat, int, int>> cells;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    for (int type = 0; type < kHeroSpells; ++type) {
        auto spell = Spell(type, 1);
        // insert reports false when the cell is already taken. The category is part of the key, so
        // spells of different trees may share a row and column.
        EXPECT_TRUE(cells.insert({spell->SpellCategory, spell->TreeRow, spell->TreeCol}).second)
            << EnumName(spell->SpellType);
        spells.push_back(spell);
    }
    // A second pass is needed because the spell in the cell above may have a higher type number
    // and be collected later.
    for (const auto& spell : spells) {
        // Row 1 has no cell above it, and IgnoreDependency exempts a spell from the rule. All
        // others need a spell one row up in the same column.
        if (spell->TreeRow == 1 || spell->IgnoreDependency) continue;
        EXPECT_TRUE(cells.count({spell->SpellCategory, spell->TreeRow - 1, spell->TreeCol}))
            << EnumName(spell->SpellType);
    }
}

// Guards against toggles that fail to exclude one another, or a multishot that would switch them off.
TEST(SpellHeroTest, ArrowTogglesShareOneGroupAndMultishotStandsApart) {
    for (Type type : {Type::HeroRangerArrowsFire, Type::HeroRangerArrowsIce, Type::HeroRangerArrowsLightning,
                      Type::HeroRangerArrowsPoison}) {
        auto spell = Spell(type, 1);
        EXPECT_TRUE(spell->IsToggle);
        EXPECT_EQ(spell->ToggleGroup, "elem1");
        EXPECT_EQ(spell->MagicCost, 10);
        EXPECT_TRUE(spell->CasterAnimation.empty());
    }
    auto multishot = Spell(Type::HeroRangerMultishot, 1);
    EXPECT_TRUE(multishot->IsToggle);
    EXPECT_TRUE(multishot->ToggleGroup.empty());
    for (int type = 20; type <= 28; ++type) {
        // Compares the whole list, so an additional weapon kind fails just as a missing bow does.
        EXPECT_EQ(Spell(type, 1)->RequiredWeaponCategories, std::vector<Sub>{Sub::Bow});
    }
}

// Guards against a mastery that counts for the wrong weapons or that could be cast.
TEST(SpellHeroTest, MasteriesArePassiveBonusesForTheirWeaponKinds) {
    const std::pair<Type, std::vector<Sub>> masteries[] = {
        {Type::HeroMasteriesSword, {Sub::Sword1H, Sub::Sword2H}}, {Type::HeroMasteriesAxe, {Sub::Axe1H, Sub::Axe2H}},
        {Type::HeroMasteriesMace, {Sub::Mace1H, Sub::Mace2H}},    {Type::HeroMasteriesBow, {Sub::Bow}},
        {Type::HeroMasteriesStaff, {Sub::Staff1H, Sub::Staff2H}},
    };
    for (const auto& [type, weapons] : masteries) {
        SCOPED_TRACE(EnumName(type));
        // Level 3 shows that the hero level and the bonus are scaled while the cost stays 0.
        auto spell = Spell(type, 3);
        // The order of the weapon kinds counts too, since vectors are compared element by element.
        EXPECT_EQ(spell->RequiredWeaponCategories, weapons);
        EXPECT_TRUE(spell->IsPassive);
        EXPECT_EQ(spell->MinHeroLevel, 13);
        EXPECT_EQ(spell->MagicCost, 0);
        EXPECT_EQ(spell->AITarget, Target::Self);
        ASSERT_EQ(spell->Effects.size(), 1u);
        EXPECT_EQ(spell->Effects[0]->Target, Target::Passive);
        EXPECT_EQ(spell->Effects[0]->EffectType, Effect::IncreaseDamageFactor);
        EXPECT_FLOAT_EQ(spell->Effects[0]->Value, 0.2f);
    }
}

// Guards against particles losing their order or their follow, scale and mute marks.
TEST(SpellHeroTest, ParticlesKeepOrderAndMarks) {
    auto ice = Spell(Type::HeroRangerArrowsIce, 1);
    const auto& particles = ice->Effects.at(0)->TargetEffects;
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].EffectName, "ArrowIceExplosion");
    EXPECT_EQ(particles[0].Position, Pos::MiddleRandom);
    EXPECT_EQ(particles[1].EffectName, "DebuffSlowIce");
    EXPECT_EQ(particles[1].Position, Pos::Feet);
    EXPECT_TRUE(particles[1].FollowTarget);

    auto fireball = Spell(Type::HeroElementalFireball, 1);
    // The second effect's particle carries the marks; the first effect's particle, checked below,
    // must keep an unscaled size and not follow, so marks cannot spill from one to the other.
    const auto& splash = fireball->Effects.at(1)->TargetEffects.at(0);
    EXPECT_EQ(splash.EffectName, "*");
    EXPECT_TRUE(splash.FollowTarget);
    EXPECT_FLOAT_EQ(splash.EffectScaleFactor, 0.5f);
    EXPECT_TRUE(splash.NoAudio);
    const auto& direct = fireball->Effects.at(0)->TargetEffects.at(0);
    EXPECT_FALSE(direct.FollowTarget);
    EXPECT_FLOAT_EQ(direct.EffectScaleFactor, 1.0f);

    auto fire = Spell(Type::HeroRangerAttackFire, 1);
    ASSERT_EQ(fire->CasterEffects.size(), 1u);
    EXPECT_EQ(fire->CasterEffects[0].Position, Pos::TipWeapon);
    EXPECT_FLOAT_EQ(fire->CasterEffects[0].EffectScaleFactor, 0.7f);
}

// Guards against a projectile row losing its shape, placement or timing.
TEST(SpellHeroTest, ProjectileRowsKeepTheirFields) {
    auto spear = Spell(Type::HeroCombatChargedAttack, 1);
    const auto& p = spear->ProjectileStats;
    EXPECT_EQ(p.ProjectileType, "LineSpearAttack");
    EXPECT_EQ(p.ProjectileSpecial, ZTConsts::ProjectileSpecials::Line);
    EXPECT_EQ(p.ProjectileSpawnPosition, GameCardSpellTypes::ProjectilePositions::GroundOnCaster);
    EXPECT_FLOAT_EQ(p.ProjectileSpawnOffset.y, 0.95f);
    EXPECT_FLOAT_EQ(p.ProjectileSize, 4.5f);
    EXPECT_FLOAT_EQ(p.ProjectileSpawnDelayFactor, 0.5f);
    EXPECT_FLOAT_EQ(p.ProjectileLifetime, 1.5f);
    EXPECT_FLOAT_EQ(p.ProjectileColliderDelay, 0.1f);
    EXPECT_FLOAT_EQ(p.ProjectileColliderLifetime, 0.3f);
    EXPECT_EQ(spear->RequiredWeaponCategories.size(), 6u);

    auto bounce = Spell(Type::HeroRangerArrowsLightning, 1);
    EXPECT_EQ(bounce->ProjectileStats.ProjectileType, "ProjectileArrowLightningBounce");
    EXPECT_TRUE(bounce->ProjectileStats.IsSpell);
    // This spell fires a projectile but has no caster animation, so the attack sound must stay
    // off.
    EXPECT_FALSE(bounce->PlaySfxAttackOnCast);
}

// Guards against the dispatch skipping the enemy rows: every row names its category and highest level.
TEST(SpellHeroTest, EnemyTypesReachTheirRows) {
    // Covers 34 to 117 inclusive. A type that misses its row would keep a highest level of 0,
    // which the second check catches. Neither check is fatal, so one run names each failing type.
    for (int type = kHeroSpells; type <= 117; ++type) {
        auto spell = Spell(type, 1);
        EXPECT_EQ(spell->SpellCategory, Cat::enemies) << EnumName(spell->SpellType);
        EXPECT_GT(spell->MaxSpellLevel, 0) << EnumName(spell->SpellType);
    }
}

}  // namespace
}  // namespace kvl
