/*
 * Checks the data that GameCardSpellHelper writes into enemy spell cards, types 34 to 117, by
 * building cards in memory and comparing their fields with expected values. The Enemy functions
 * build a card for a type and level, Fx picks one of its effects, and SameCard compares two whole
 * cards through SameEffect and SameParticles. Some tests sweep the whole type range for rules that
 * hold for every row, some pin the numbers of single rows, and some compare two cards that must
 * agree. The tests keep no state between them; each builds the cards it needs.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"

namespace kvl {
namespace {

using Type = ZTConsts::SpellCardTypes;
using Shake = ZTConsts::CameraShakeStrength;
using Special = ZTConsts::ProjectileSpecials;
using Trigger = GameCardSpellTypes::EffectTriggers;
using Target = GameCardSpellTypes::SpellTargets;
using Area = GameCardSpellTypes::SpellAreas;
using Effect = GameCardSpellTypes::EffectTypes;
using Length = GameCardSpellTypes::SpellLengths;
using Pos = GameCardSpellTypes::ParticlePositions;

// Both ends are inclusive, so a full sweep covers 117 - 34 + 1 = 84 types. The tests below also
// use bare type numbers in their sets and loops, so renumbering the enum means updating these two
// constants and those numbers together.
constexpr int kFirstEnemy = 34;
constexpr int kLastEnemy = 117;

// A card prepared as its constructor prepares it, filled by the enemy rows only.
std::shared_ptr<GameCardSpell> Enemy(int type, int level = 1) {
    auto spell = std::make_shared<GameCardSpell>();
    // Type and level must be in place before InitEnemySpell runs: the row is found by type, and
    // the plague row works out its damage from the level. Taking an int lets callers loop over a
    // range and also pass numbers outside it, such as 118 or -1.
    spell->SpellType = static_cast<Type>(type);
    spell->SpellLevel = level;
    // SameCard compares this field as well, so a card built by another route, as in
    // SpellTableReachesTheEnemyRows, must end up with the same value to count as equal.
    spell->IncreaseEveryCharLevels = 1;
    GameCardSpellHelper::InitEnemySpell(*spell);
    return spell;
}

// Lets a test name a row by its enumerator. The cast to int is what selects the overload above;
// passing the Type straight on would call this function again without end.
std::shared_ptr<GameCardSpell> Enemy(Type type, int level = 1) { return Enemy(static_cast<int>(type), level); }

// Effects are numbered from 1 here, so Fx(card, 2) reads Effects[1]. A number past the end, or 0,
// which wraps to a huge index, makes at() throw and fails the test. The reference points into the
// card: with a temporary card, as in Fx(*Enemy(type), 2).Value, it is valid only until the end of
// that full expression.
const GameCardSpellEffect& Fx(const GameCardSpell& spell, size_t number) { return *spell.Effects.at(number - 1); }

// Order counts: the same particles in a different order are not equal. The size check comes first
// so that b[i] stays in range, and two empty lists are equal.
bool SameParticles(const std::vector<GameCardSpellParticle>& a, const std::vector<GameCardSpellParticle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].EffectName != b[i].EffectName || a[i].FollowTarget != b[i].FollowTarget ||
            a[i].Position != b[i].Position || a[i].EffectScaleFactor != b[i].EffectScaleFactor ||
            a[i].NoAudio != b[i].NoAudio)
            return false;
    }
    return true;
}

// Floats are compared with ==, without tolerance, so two rows must arrive at identical values and
// not merely close ones. EffectId is left out because CopiedRowsMatchTheirOriginals expects it to
// differ between otherwise equal cards. A new effect field that rows can set has to be added here,
// or the comparing tests will not notice it.
bool SameEffect(const GameCardSpellEffect& a, const GameCardSpellEffect& b) {
    return a.EffectTrigger == b.EffectTrigger && a.Target == b.Target && a.Area == b.Area &&
           a.EffectType == b.EffectType && a.Value == b.Value && a.ValuePerLevel == b.ValuePerLevel &&
           a.Distance == b.Distance && a.DistancePerLevel == b.DistancePerLevel && a.TargetsCount == b.TargetsCount &&
           a.TargetsCountPerLevel == b.TargetsCountPerLevel && a.Length == b.Length && a.LengthTime == b.LengthTime &&
           a.LengthTimePerLevel == b.LengthTimePerLevel && SameParticles(a.TargetEffects, b.TargetEffects) &&
           a.TargetCameraShake == b.TargetCameraShake && a.TargetEffectsDelayFactor == b.TargetEffectsDelayFactor &&
           a.WakeUpTargets == b.WakeUpTargets && a.ResetTimeIfExists == b.ResetTimeIfExists &&
           a.SpecialEffect == b.SpecialEffect && a.SpecialEffectValue == b.SpecialEffectValue &&
           a.PlayImpactSfx == b.PlayImpactSfx && a.ReApplyAfterTime == b.ReApplyAfterTime &&
           a.CreateOnlyIfTargetHit == b.CreateOnlyIfTargetHit && a.TargetToastText == b.TargetToastText &&
           a.SummonCharacterType == b.SummonCharacterType && a.SummonCharacterVariant == b.SummonCharacterVariant &&
           a.SummonCreaturesCount == b.SummonCreaturesCount && a.DontSkipTarget == b.DontSkipTarget &&
           a.EffectScale == b.EffectScale;
}

// Every table field of the two cards agrees, the projectile type only when asked to; effect ids never count.
bool SameCard(const GameCardSpell& a, const GameCardSpell& b, bool compareProjectileType = true) {
    // SpellType and SpellLevel are not part of the comparison, because callers pass cards that
    // differ in them: a copied row and its original, or one type at levels 1 and 5.
    const ProjectileStats& p = a.ProjectileStats;
    const ProjectileStats& q = b.ProjectileStats;
    bool same = a.SpellCategory == b.SpellCategory && a.MaxSpellLevel == b.MaxSpellLevel &&
                a.IncreaseEveryCharLevels == b.IncreaseEveryCharLevels && a.MagicCost == b.MagicCost &&
                a.CooldownTime == b.CooldownTime && a.CasterAnimation == b.CasterAnimation &&
                a.CasterAnimationTargetLength == b.CasterAnimationTargetLength &&
                a.CasterEffectsDelayFactor == b.CasterEffectsDelayFactor && a.CastCameraShake == b.CastCameraShake &&
                SameParticles(a.CasterEffects, b.CasterEffects) && a.SfxCast == b.SfxCast &&
                a.SfxImmediate == b.SfxImmediate && a.PlaySfxAttackOnCast == b.PlaySfxAttackOnCast &&
                a.SfxOnColliderActivated == b.SfxOnColliderActivated && a.AITarget == b.AITarget &&
                a.AIDistance == b.AIDistance && a.ForceExplosionOnExpiration == b.ForceExplosionOnExpiration &&
                (!compareProjectileType || p.ProjectileType == q.ProjectileType) &&
                p.ProjectileSpecial == q.ProjectileSpecial && p.ProjectileSpeed == q.ProjectileSpeed &&
                p.ProjectilesCount == q.ProjectilesCount && p.ProjectilesSpawnRadius == q.ProjectilesSpawnRadius &&
                p.ProjectileSize == q.ProjectileSize && p.ProjectileSpawnPosition == q.ProjectileSpawnPosition &&
                p.ProjectileSpawnOffset.x == q.ProjectileSpawnOffset.x &&
                p.ProjectileSpawnOffset.y == q.ProjectileSpawnOffset.y &&
                p.ProjectileSpawnOffset.z == q.ProjectileSpawnOffset.z &&
                p.ProjectileSpawnDelayFactor == q.ProjectileSpawnDelayFactor &&
                p.ProjectileLifetime == q.ProjectileLifetime &&
                p.ProjectileColliderDelay == q.ProjectileColliderDelay &&
                p.ProjectileColliderDelays == q.ProjectileColliderDelays &&
                p.ProjectileColliderLifetime == q.ProjectileColliderLifetime && p.IsSpell == q.IsSpell &&
                a.Effects.size() == b.Effects.size();
    // The effect counts were compared in the chain above, and the loop runs only while same holds,
    // so b.Effects[i] cannot go past the end. Effects are matched by position. The result is a
    // bare bool that does not tell which field differed, which is why the callers print the enum
    // name.
    for (size_t i = 0; same && i < a.Effects.size(); ++i) same = SameEffect(*a.Effects[i], *b.Effects[i]);
    return same;
}

// Guards against a row that forgets the flat enemy card fields or writes a hero-only one, at any level.
TEST(SpellEnemyTest, EveryEnemyRowIsAOneLevelEnemyCard) {
    // Types that must have PlaySfxAttackOnCast off; for the rest of the range it must be on. For
    // type 35 count() is 1, so false is expected; for type 36 it is 0, so true is expected.
    const std::set<int> noAttackSfx = {35, 62, 80, 84, 108};
    for (int type = kFirstEnemy; type <= kLastEnemy; ++type) {
        // Level 4 repeats the checks above level 1, so a field that wrongly grows with the level
        // shows up, such as a MaxSpellLevel that does not stay at 1.
        for (int level : {1, 4}) {
            SCOPED_TRACE(EnumName(static_cast<Type>(type)) + " level " + std::to_string(level));
            auto spell = Enemy(type, level);
            EXPECT_EQ(spell->SpellCategory, ZTConsts::SpellCategories::enemies);
            EXPECT_EQ(spell->MaxSpellLevel, 1);
            EXPECT_EQ(spell->IncreaseEveryCharLevels, 1);
            EXPECT_EQ(spell->MagicCost, 30);
            EXPECT_EQ(spell->MinHeroLevel, 0);
            EXPECT_EQ(spell->TreeRow, 0);
            EXPECT_FALSE(spell->IsPassive || spell->IsToggle || spell->IgnoreDependency);
            EXPECT_TRUE(spell->RequiredWeaponCategories.empty());
            EXPECT_GT(spell->CooldownTime, 0);
            EXPECT_GT(spell->AIDistance, 0);
            EXPECT_FALSE(spell->CasterAnimation.empty());
            EXPECT_GT(spell->CasterAnimationTargetLength, 0);
            EXPECT_EQ(spell->PlaySfxAttackOnCast, noAttackSfx.count(type) == 0);
            EXPECT_FALSE(spell->Effects.empty());
            // The two fields must agree both ways: a card with a projectile type is marked as a
            // spell projectile, and a card without one, such as a summon, is not.
            EXPECT_EQ(spell->ProjectileStats.IsSpell, !spell->ProjectileStats.ProjectileType.empty());
            EXPECT_FALSE(spell->ProjectileStats.IsInstant);
            EXPECT_EQ(spell->ProjectileStats.AoERange, 0);
            // AITarget is separate from the Target of the effects. No type may have Self here,
            // although five cards tested further down, three summons and two shields, have a first
            // effect aimed at Self.
            const Target expected = type == 44 ? Target::AllyOrSelf : type == 91 ? Target::Ally : Target::Enemy;
            EXPECT_EQ(spell->AITarget, expected);
            for (const auto& effect : spell->Effects) {
                // An effect without particles passes; only a particle entry with an empty name
                // fails.
                for (const auto& particle : effect->TargetEffects) EXPECT_FALSE(particle.EffectName.empty());
            }
        }
    }
}

// Guards the type-to-group table: every enemy spell type is listed once, nothing else is, and each finds a
// row in its group (a type listed for a group without a row of its own would silently build nothing).
TEST(SpellEnemyTest, EveryEnemyTypeIsListedOnceAndResolves) {
    std::set<int> listed;
    for (Type type : GameCardSpellHelper::EnemySpellTypes()) {
        // insert() returns false in second when the value is already in the set, which is how a
        // duplicate is caught. With the range checks below and the presence check in the next
        // loop, the list must hold exactly the 84 enemy types, in any order.
        EXPECT_TRUE(listed.insert(static_cast<int>(type)).second) << EnumName(type) << " is listed twice";
        EXPECT_GE(static_cast<int>(type), kFirstEnemy) << EnumName(type);
        EXPECT_LE(static_cast<int>(type), kLastEnemy) << EnumName(type);
    }
    for (int t = kFirstEnemy; t <= kLastEnemy; ++t) {
        // The card carries nothing but its type, so resolving a row must not depend on the level
        // or on other fields being filled first.
        GameCardSpell spell;
        spell.SpellType = static_cast<Type>(t);
        EXPECT_TRUE(listed.count(t)) << EnumName(spell.SpellType) << " is not listed";
        EXPECT_TRUE(GameCardSpellHelper::ResolveEnemySpell(spell)) << EnumName(spell.SpellType) << " has no row";
    }
    // Type 33, the last one before the enemy range, must be refused, so a result that is true for
    // every card would fail here.
    GameCardSpell hero;
    hero.SpellType = static_cast<Type>(kFirstEnemy - 1);
    EXPECT_FALSE(GameCardSpellHelper::ResolveEnemySpell(hero));
}

// Guards against a hero type or an unknown value being filled by the enemy rows.
TEST(SpellEnemyTest, OtherTypesAreLeftAlone) {
    // 33 and 118 sit directly outside the two ends of the range, so an off-by-one in a range check
    // is caught; 0 and -1 lie further out.
    for (int type : {0, 33, 118, -1}) {
        auto spell = Enemy(type);
        EXPECT_TRUE(spell->Effects.empty()) << type;
        EXPECT_TRUE(spell->CasterEffects.empty()) << type;
        EXPECT_TRUE(spell->ProjectileStats.ProjectileType.empty()) << type;
        // Every enemy row sets a cost of 30, so a 0 here shows that the flat fields shared by the
        // rows were not written either.
        EXPECT_EQ(spell->MagicCost, 0) << type;
    }
}

// Guards against the dispatch of the spell table skipping the enemy rows.
TEST(SpellEnemyTest, SpellTableReachesTheEnemyRows) {
    for (int type = kFirstEnemy; type <= kLastEnemy; ++type) {
        // This card skips the Enemy function and leaves IncreaseEveryCharLevels alone. As SameCard
        // compares that field, it must still match the 1 found on enemy cards once InitSpell
        // returns.
        GameCardSpell spell;
        spell.SpellType = static_cast<Type>(type);
        spell.SpellLevel = 1;
        GameCardSpellHelper::InitSpell(spell);
        EXPECT_TRUE(SameCard(spell, *Enemy(type))) << EnumName(spell.SpellType);
    }
}

// Guards against the shared rows drifting apart from the rows they copy.
TEST(SpellEnemyTest, CopiedRowsMatchTheirOriginals) {
    struct Case {
        Type copy, original;
        // False means that the projectile types must differ, not that they may. SameCard then
        // ignores the field, and the separate check in the loop demands the difference.
        bool sameProjectileType;
    };
    const Case cases[] = {
        {Type::WorldAliens1Cleave, Type::FireGolemCleave, true},
        {Type::WorldAliens2Stomp, Type::DesertGolemStomp, true},
        {Type::DarkFantasyWizardSlow, Type::SlaveWizardSlow, true},
        {Type::MephistoHumanShield, Type::AzuraDarknessShield, true},
        {Type::SciFiGranadeDamage, Type::ModernGranadeDamage, false},
        {Type::SciFiGranadeStun, Type::ModernGranadeStun, false},
    };
    for (const Case& c : cases) {
        auto copy = Enemy(c.copy);
        auto original = Enemy(c.original);
        EXPECT_TRUE(SameCard(*copy, *original, c.sameProjectileType)) << EnumName(c.copy);
        // Compares two booleans: whether the projectile types are equal, and whether the case says
        // they should be. A SciFi grenade that took over the Modern projectile type would pass
        // SameCard but fail here.
        EXPECT_EQ(copy->ProjectileStats.ProjectileType == original->ProjectileStats.ProjectileType,
                  c.sameProjectileType)
            << EnumName(c.copy);
        // A copied row still needs effect ids of its own. Only the first effect of each card is
        // checked.
        EXPECT_NE(copy->Effects.front()->EffectId, original->Effects.front()->EffectId);
    }
    // The second golem combo is the first with a shorter cooldown and a lighter blow.
    auto sigmanduras = Enemy(Type::SigmandurasPowerHit);
    auto golem = Enemy(Type::FortGolemPowerHit);
    EXPECT_FLOAT_EQ(sigmanduras->CooldownTime, 25);
    EXPECT_FLOAT_EQ(Fx(*sigmanduras, 2).Value, 4);
    // Overwriting the two known differences with the golem's values leaves nothing that may
    // differ, so a third difference fails the final SameCard. Effects[1] is the effect that Fx
    // calls number 2; it is indexed directly because Fx returns a const reference.
    sigmanduras->CooldownTime = golem->CooldownTime;
    sigmanduras->Effects[1]->Value = golem->Effects[1]->Value;
    EXPECT_TRUE(SameCard(*sigmanduras, *golem));
}

// Guards against the wake, shake and impact marks of the caster-centred rows being mixed up.
TEST(SpellEnemyTest, CasterCentredRowsWakeShakeAndSoundAsMarked) {
    // Three views of the same group: combos lists cards whose first effect must not wake targets,
    // and noShake lists cards whose hit must not shake the target's camera. Type 35 is only in
    // combos, so it expects no wake on effect 1 and shake S2 on effect 2. Type 84 is only in
    // noShake, so it expects a wake and no shake.
    const std::set<int> combos = {35, 46, 66, 80, 82, 108};
    const std::set<int> noShake = {84, 36, 61, 81, 94, 111};
    const std::set<int> casterCentred = {34, 35, 37, 38, 39, 43, 46,  50,  59, 60, 65, 66, 70, 73, 77, 80,  82,
                                         84, 86, 89, 93, 96, 99, 108, 114, 36, 61, 81, 78, 79, 83, 94, 111, 115};
    // A set silently drops repeated numbers, so a type typed twice in place of another would
    // shrink the coverage unnoticed. The count has to be changed whenever a type is added or
    // removed.
    ASSERT_EQ(casterCentred.size(), 34u);
    for (int type : casterCentred) {
        SCOPED_TRACE(EnumName(static_cast<Type>(type)));
        auto spell = Enemy(type);
        EXPECT_EQ(Fx(*spell, 1).EffectTrigger, Trigger::OnCast);
        // Type 83 is the one card outside combos whose first effect must not wake targets. The
        // second effect has no such exception: its hit must wake them for the whole group.
        EXPECT_EQ(Fx(*spell, 1).WakeUpTargets, combos.count(type) == 0 && type != 83);
        const GameCardSpellEffect& hit = Fx(*spell, 2);
        EXPECT_EQ(hit.EffectType, Effect::DirectDamage);
        EXPECT_EQ(hit.Target, Target::Enemy);
        EXPECT_EQ(hit.SpecialEffect, ZTConsts::SpellSpecialEffects::Unstoppable);
        EXPECT_TRUE(hit.WakeUpTargets);
        // Type 65 is the single exception, whose hit plays no impact sound.
        EXPECT_EQ(hit.PlayImpactSfx, type != 65);
        EXPECT_EQ(hit.TargetCameraShake, noShake.count(type) ? Shake::none : Shake::S2);
        EXPECT_EQ(hit.TargetEffects.size(), 1u);
        EXPECT_EQ(hit.TargetEffects.at(0).Position, Pos::MiddleRandom);
        EXPECT_TRUE(hit.TargetEffects.at(0).FollowTarget);
        EXPECT_EQ(spell->ProjectileStats.ProjectilesCount, 0);
        EXPECT_EQ(spell->ProjectileStats.ProjectileSpeed, 0);
    }
}

// Guards against a slip in the numbers of single rows, one or two per kind of row.
TEST(SpellEnemyTest, RowsCarryTheirNumbers) {
    // EXPECT_FLOAT_EQ accepts a difference of up to 4 units in the last place, while EXPECT_EQ on
    // floats is exact. The list of collider delays is compared exactly, so its literals need the f
    // suffix and the row's own order.
    auto golem = Enemy(Type::FortGolemPowerHit);
    EXPECT_EQ(golem->SfxImmediate, "char_fortgolem_spell1");
    EXPECT_EQ(golem->SfxCast, "CastingOneHandedCombo1");
    EXPECT_EQ(golem->ProjectileStats.ProjectileSpecial, Special::Line);
    EXPECT_EQ(golem->ProjectileStats.ProjectileSpawnPosition,
              GameCardSpellTypes::ProjectilePositions::DefaultFollowCaster);
    EXPECT_EQ(golem->ProjectileStats.ProjectileColliderDelays, (std::vector<float>{1.7f, 2.4f, 3.2f}));
    EXPECT_FLOAT_EQ(golem->ProjectileStats.ProjectileColliderLifetime, 0.4f);
    // This value lies above the collider lifetime of 0.4 and below the smallest gap between the
    // collider delays, 2.4 - 1.7 = 0.7, so look at all three when one of them changes.
    EXPECT_FLOAT_EQ(Fx(*golem, 2).ReApplyAfterTime, 0.5f);
    // An ASSERT, because the next line indexes with [], which has no bounds check; an EXPECT would
    // carry on and read from an empty vector.
    ASSERT_EQ(golem->CasterEffects.size(), 1u);
    EXPECT_FLOAT_EQ(golem->CasterEffects[0].EffectScaleFactor, 1.2f);

    // The power-hit line: on the caster's ground, half a metre ahead.
    auto orc = Enemy(Type::OrcBossPowerHit);
    const ProjectileStats& line = orc->ProjectileStats;
    EXPECT_EQ(line.ProjectileType, "LinePowerHit1");
    EXPECT_EQ(line.ProjectileSpawnPosition, GameCardSpellTypes::ProjectilePositions::GroundOnCaster);
    EXPECT_FLOAT_EQ(line.ProjectileSpawnOffset.z, 0.5f);
    EXPECT_FLOAT_EQ(line.ProjectileSize, 4.5f);
    EXPECT_FLOAT_EQ(line.ProjectileSpawnDelayFactor, 0.35f);
    EXPECT_FLOAT_EQ(line.ProjectileLifetime, 2);
    EXPECT_FLOAT_EQ(line.ProjectileColliderLifetime, 0.5f);
    EXPECT_FLOAT_EQ(Fx(*orc, 2).Value, 5);

    auto zombie = Enemy(Type::ZombieBossWhirlwind);
    // Pins the exact number of effects, so an extra one added to the row fails as well as a
    // missing third one.
    ASSERT_EQ(zombie->Effects.size(), 3u);
    EXPECT_EQ(Fx(*zombie, 3).EffectType, Effect::SpeedFactor);
    // The minus sign is part of the check: SpeedFactor rows such as this one and the ninja archer
    // below store negative values.
    EXPECT_FLOAT_EQ(Fx(*zombie, 3).Value, -0.5f);
    EXPECT_EQ(Fx(*zombie, 3).Length, Length::OverTime);
    EXPECT_FLOAT_EQ(Fx(*zombie, 3).LengthTime, 3);
    EXPECT_FALSE(Fx(*zombie, 3).WakeUpTargets);

    auto beam = Enemy(Type::SkeletonWizardAreaBeamElectric);
    EXPECT_EQ(beam->SfxOnColliderActivated, "ImpactLightning01");
    EXPECT_FLOAT_EQ(beam->ProjectileStats.ProjectileSpawnOffset.y, 0.1f);
    EXPECT_FLOAT_EQ(beam->ProjectileStats.ProjectileColliderDelay, 0.9f);
    // In this row the first effect already covers an area; the archers further down have theirs on
    // the second.
    EXPECT_EQ(Fx(*beam, 1).Area, Area::AoE);

    auto pillars = Enemy(Type::MephistoPillars);
    EXPECT_EQ(pillars->ProjectileStats.ProjectilesCount, 5);
    EXPECT_FLOAT_EQ(pillars->ProjectileStats.ProjectilesSpawnRadius, 6);

    // Archers: the shot's own blast does not follow; the splash does, smaller and silent.
    auto archer = Enemy(Type::GoblinArcherAttackFire);
    EXPECT_FLOAT_EQ(archer->ProjectileStats.ProjectileSpeed, 2);
    EXPECT_FLOAT_EQ(archer->ProjectileStats.ProjectileSpawnDelayFactor, 0.6f);
    EXPECT_FALSE(Fx(*archer, 1).TargetEffects.at(0).FollowTarget);
    EXPECT_EQ(Fx(*archer, 1).TargetEffects.at(0).EffectName, "*");
    EXPECT_EQ(Fx(*archer, 2).Area, Area::AoE);
    EXPECT_FLOAT_EQ(Fx(*archer, 2).Distance, 2.5f);
    EXPECT_TRUE(Fx(*archer, 2).TargetEffects.at(0).NoAudio);
    auto ninja = Enemy(Type::SamuraiNinjaArcherAttackDark);
    EXPECT_EQ(Fx(*ninja, 2).EffectType, Effect::SpeedFactor);
    EXPECT_FLOAT_EQ(Fx(*ninja, 2).Value, -0.6f);
    EXPECT_FLOAT_EQ(Fx(*ninja, 2).LengthTime, 4);
    // The slowing effect is tied to a hit, so the flag has to be on in addition to the right value
    // and time.
    EXPECT_TRUE(Fx(*ninja, 2).CreateOnlyIfTargetHit);

    auto poison = Enemy(Type::PirateSkeletonSlow);
    EXPECT_TRUE(Fx(*poison, 2).DontSkipTarget);
    EXPECT_FLOAT_EQ(Fx(*poison, 2).Distance, 2);
    auto charon = Enemy(Type::CharonFirebomb);
    EXPECT_FLOAT_EQ(charon->ProjectileStats.ProjectileSpawnOffset.x, -0.3f);
    EXPECT_FLOAT_EQ(charon->ProjectileStats.ProjectileSize, 1.2f);
    EXPECT_FLOAT_EQ(charon->ProjectileStats.ProjectileLifetime, 2.5f);

    auto stun = Enemy(Type::ModernGranadeStun);
    EXPECT_EQ(stun->ProjectileStats.ProjectileSpecial, Special::Granade);
    // The first effect has no type of its own; the stun sits on the second, which has to reach a
    // distance of 4 and leave WakeUpTargets off.
    EXPECT_EQ(Fx(*stun, 1).EffectType, Effect::None);
    EXPECT_EQ(Fx(*stun, 2).EffectType, Effect::Stun);
    EXPECT_FLOAT_EQ(Fx(*stun, 2).Distance, 4);
    EXPECT_FALSE(Fx(*stun, 2).WakeUpTargets);

    auto heal = Enemy(Type::BanditWizardHealing);
    EXPECT_EQ(Fx(*heal, 1).EffectType, Effect::RestoreHPFactor);
    // Healing is applied at once, unlike the slowing and summoning effects, which use OverTime
    // together with a LengthTime.
    EXPECT_EQ(Fx(*heal, 1).Length, Length::Immediate);
    EXPECT_FLOAT_EQ(Fx(*heal, 1).Distance, 10);
    EXPECT_FLOAT_EQ(Fx(*heal, 1).TargetEffectsDelayFactor, 0.15f);
}

// Guards against the one per-level line of the enemy rows being dropped or computed off the stated order.
TEST(SpellEnemyTest, PlagueDamageFollowsItsLevelLine) {
    EXPECT_FLOAT_EQ(Fx(*Enemy(Type::DemonSkeletonMagePlague, 1), 2).Value, 2.25f);
    EXPECT_FLOAT_EQ(Fx(*Enemy(Type::DemonSkeletonMagePlague, 1), 2).ValuePerLevel, 0.12f);
    // Exact on purpose of the arithmetic: the value must be base + perLevel * (level - 1) computed
    // in float, multiplication first. For level 3 that is 2.25 + 0.12 * 2 = 2.49. Another order of
    // operations could differ in the last bit, which the looser check on the next line would
    // accept.
    EXPECT_EQ(Fx(*Enemy(Type::DemonSkeletonMagePlague, 3), 2).Value, 2.25f + 0.12f * 2.0f);
    EXPECT_FLOAT_EQ(Fx(*Enemy(Type::DemonSkeletonMagePlague, 3), 2).Value, 2.49f);
    // Every other enemy value is a constant.
    for (int type = kFirstEnemy; type <= kLastEnemy; ++type) {
        // Type 90 is the row with the level line, so its cards differ between levels. For the
        // others, levels 1 and 5 must give equal cards; any per-level amount above zero would be
        // added four times by level 5 and show up in the exact comparison.
        if (type == 90) continue;
        auto low = Enemy(type, 1);
        auto high = Enemy(type, 5);
        EXPECT_TRUE(SameCard(*low, *high)) << EnumName(static_cast<Type>(type));
    }
}

// Guards against summons raising the wrong creatures or on the wrong side.
TEST(SpellEnemyTest, SummonsCreateTheirCreatures) {
    struct Case {
        Type type;
        // The side differs between summons: two rows aim the effect at Enemy and three at Self, so
        // it is stated per case and not assumed.
        Target target;
        ZTConsts::CharacterTypes creature;
        int count;
        float seconds;
    };
    using Char = ZTConsts::CharacterTypes;
    const Case cases[] = {
        {Type::RockGolemSummonMinions, Target::Enemy, Char::FantasyRockMinion, 5, 15},
        {Type::SkeletonChiefSummonSkeletons, Target::Self, Char::FantasySkeleton, 2, 30},
        {Type::DarknessLichSummonWorm, Target::Enemy, Char::PirateBossDarknessWorm, 2, 10},
        {Type::WitchSummonSkeletons, Target::Self, Char::FantasyUndeadSlave, 3, 30},
        {Type::MephistoHumanSummon, Target::Self, Char::FantasyDarkFantasy, 3, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        auto spell = Enemy(c.type);
        // Summons work without a projectile; the creatures come from the card's single effect.
        EXPECT_TRUE(spell->ProjectileStats.ProjectileType.empty());
        EXPECT_EQ(spell->CastCameraShake, Shake::S2);
        // A failed ASSERT leaves the whole test, not just this pass of the loop, so the remaining
        // summons go unchecked until the count is right.
        ASSERT_EQ(spell->Effects.size(), 1u);
        const GameCardSpellEffect& summon = Fx(*spell, 1);
        EXPECT_EQ(summon.EffectType, Effect::Summon);
        EXPECT_EQ(summon.Target, c.target);
        EXPECT_EQ(summon.SummonCharacterType, c.creature);
        EXPECT_EQ(summon.SummonCharacterVariant, ZTConsts::CharacterVariants::random);
        EXPECT_EQ(summon.SummonCreaturesCount, c.count);
        // LengthTime is given together with OverTime; the cases range from 10 to 30.
        EXPECT_EQ(summon.Length, Length::OverTime);
        EXPECT_FLOAT_EQ(summon.LengthTime, c.seconds);
        EXPECT_FLOAT_EQ(summon.TargetEffectsDelayFactor, 0.5f);
        EXPECT_TRUE(summon.WakeUpTargets);
    }
}

// Guards against sounds and sizes the rows leave unset being filled in.
TEST(SpellEnemyTest, UnsetSoundsAndSizesStayEmpty) {
    // These rows name no cast sound, yet PlaySfxAttackOnCast must stay on. The two fields are
    // independent, so an empty SfxCast is no reason to clear the flag.
    for (int type : {87, 88, 92, 93, 100, 101, 102, 103, 104}) {
        auto spell = Enemy(type);
        EXPECT_TRUE(spell->SfxCast.empty()) << type;
        EXPECT_TRUE(spell->PlaySfxAttackOnCast) << type;
    }
    for (int type : {98, 109}) {
        auto spell = Enemy(type);
        EXPECT_EQ(spell->ProjectileStats.ProjectileSpecial, Special::GranadeStatic) << type;
        // The size must remain exactly 0 for these two static grenades, so a general default size
        // must not be applied to them.
        EXPECT_EQ(spell->ProjectileStats.ProjectileSize, 0) << type;
    }
    // A subset of the first list: 88 and 93 also lack a cast sound but are not held to having no
    // caster effects.
    for (int type : {87, 92, 100, 101, 102, 103, 104}) EXPECT_TRUE(Enemy(type)->CasterEffects.empty()) << type;
}

// Guards against the shields losing their burst on expiry or being cast for the wrong side.
TEST(SpellEnemyTest, ShieldsBurstOnExpiry) {
    struct Case {
        Type type;
        Target target;
        float seconds;
        // Compared by content with the particle's EffectName, as that is a string object and not
        // another pointer.
        const char* particle;
    };
    const Case cases[] = {
        {Type::AzuraDarknessShield, Target::Self, 5, "ShieldPurple"},
        {Type::DemonMageShield, Target::Ally, 6, "ShieldGreen"},
        {Type::Mech2Shield, Target::Self, 4, "ShieldBlue"},
    };
    for (const Case& c : cases) {
        auto spell = Enemy(c.type);
        EXPECT_TRUE(spell->ForceExplosionOnExpiration) << EnumName(c.type);
        EXPECT_FLOAT_EQ(spell->AIDistance, 20);
        const GameCardSpellEffect& shield = Fx(*spell, 1);
        EXPECT_EQ(shield.EffectType, Effect::AbsorbDamage);
        EXPECT_EQ(shield.Target, c.target);
        EXPECT_FLOAT_EQ(shield.Value, 0.1f);
        EXPECT_FLOAT_EQ(shield.LengthTime, c.seconds);
        EXPECT_TRUE(shield.ResetTimeIfExists);
        EXPECT_EQ(shield.TargetEffects.at(0).EffectName, c.particle);
        // Ties the two delay factors to each other without fixing a number, so they may be retuned
        // only together.
        EXPECT_FLOAT_EQ(shield.TargetEffectsDelayFactor, spell->CasterEffectsDelayFactor);
    }
    int forced = 0;
    // Each true flag adds 1. The expected 4 is made up of the three shields above and
    // MephistoHumanShield, which CopiedRowsMatchTheirOriginals holds equal to AzuraDarknessShield,
    // this flag included. Any further row with the flag on breaks the count.
    for (int type = kFirstEnemy; type <= kLastEnemy; ++type) forced += Enemy(type)->ForceExplosionOnExpiration;
    EXPECT_EQ(forced, 4);
}

}  // namespace
}  // namespace kvl
