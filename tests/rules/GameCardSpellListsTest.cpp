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
using Cat = ZTConsts::SpellCategories;

constexpr int kHeroSpells = 34;
constexpr int kSpellTypes = 118;

std::vector<Type> TypesOf(const std::vector<std::shared_ptr<GameCardSpell>>& spells) {
    std::vector<Type> types;
    for (const auto& spell : spells) types.push_back(spell->SpellType);
    return types;
}

// Guards the list table: the sizes, the ends of each list, and that values outside the five give nothing.
TEST(GameCardSpellListsTest, EachCategoryListsItsSpellsInOrder) {
    struct Case {
        Cat category;
        size_t count;
        Type first;
        Type last;
    };
    const Case cases[] = {
        {Cat::combat, 9, Type::HeroCombatSwordSlash, Type::HeroMasteriesMace},
        {Cat::elemental, 9, Type::HeroElementalFireball, Type::HeroMasteriesStaff},
        {Cat::holy, 6, Type::HeroHolyHealing, Type::HeroHolyAreaHealing},
        {Cat::ranger, 10, Type::HeroRangerMultishot, Type::HeroMasteriesBow},
        {Cat::enemies, 84, Type::OrcBossPowerHit, Type::KnightWarrior2Combo},
    };
    for (const Case& c : cases) {
        const auto types = TypesOf(GameCardSpellHelper::GetSpellsByCategory(c.category, 1));
        ASSERT_EQ(types.size(), c.count) << EnumName(c.category);
        EXPECT_EQ(types.front(), c.first) << EnumName(c.category);
        EXPECT_EQ(types.back(), c.last) << EnumName(c.category);
    }
    const auto combat = TypesOf(GameCardSpellHelper::GetSpellsByCategory(Cat::combat, 1));
    EXPECT_EQ(std::vector<Type>(combat.end() - 3, combat.end()),
              (std::vector<Type>{Type::HeroMasteriesSword, Type::HeroMasteriesAxe, Type::HeroMasteriesMace}));
    for (int outside : {4, -1, 99, 101}) {
        EXPECT_TRUE(GameCardSpellHelper::GetSpellsByCategory(static_cast<Cat>(outside), 1).empty()) << outside;
    }
}

// Guards completeness: the five lists together hold every spell type exactly once, hero spells in the four
// schools and enemy spells in the enemies list.
TEST(GameCardSpellListsTest, ListsPartitionAllSpellTypes) {
    std::set<int> seen;
    for (Cat category : {Cat::combat, Cat::elemental, Cat::holy, Cat::ranger, Cat::enemies}) {
        for (Type type : TypesOf(GameCardSpellHelper::GetSpellsByCategory(category, 1))) {
            const int value = static_cast<int>(type);
            EXPECT_TRUE(seen.insert(value).second) << EnumName(type);
            EXPECT_EQ(value >= kHeroSpells, category == Cat::enemies) << EnumName(type);
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kSpellTypes));
}

// Guards list construction: cards at the requested level, new objects with new effect ids on every call.
TEST(GameCardSpellListsTest, CardsAreNewAtTheRequestedLevel) {
    const auto first = GameCardSpellHelper::GetSpellsByCategory(Cat::elemental, 3);
    const auto second = GameCardSpellHelper::GetSpellsByCategory(Cat::elemental, 3);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->SpellLevel, 3);
        EXPECT_EQ(first[i]->EnemySpellStats, nullptr);
        EXPECT_NE(first[i], second[i]);
        EXPECT_NE(first[i]->AssignedCardId, second[i]->AssignedCardId);
        ASSERT_FALSE(first[i]->Effects.empty()) << EnumName(first[i]->SpellType);
        EXPECT_NE(first[i]->Effects[0]->EffectId, second[i]->Effects[0]->EffectId);
    }
}

// An effect with the given value that has struck n characters and carries two particles.
GameCardSpellEffect BouncedEffect(float value, int hits) {
    GameCardSpellEffect effect;
    effect.Value = value;
    for (int i = 0; i < hits; ++i) effect.AddHitTarget("char" + std::to_string(i), 0);
    effect.TargetEffects.emplace_back("Hit", false, GameCardSpell::ParticlePositions::MiddleRandom, 1.0f, false);
    effect.TargetEffects.emplace_back("*", true, GameCardSpell::ParticlePositions::Feet, 2.0f, true);
    return effect;
}

// Guards the bounce weakening: the loss per hit, its ceiling, the floor, and the untouched cases.
TEST(GameCardSpellListsTest, BounceWeakensByHitsAndShrinksParticles) {
    struct Case {
        float value;
        int hits;
        float expected;
        float scale;  // negative: particles untouched
    };
    const Case cases[] = {
        {2, 1, 1.6f, 0.8f},     {3, 2, 1.8f, 0.6f}, {1, 5, 0.1f, 0.05f}, {10, 4, 2, 0.2f}, {10, 9, 0.5f, 0.05f},
        {0.12f, 1, 0.1f, 0.8f}, {0, 3, 0, -1},      {-1, 3, -1, -1},     {2, 0, 2, -1},
    };
    for (const Case& c : cases) {
        GameCardSpellEffect effect = BouncedEffect(c.value, c.hits);
        GameCardSpellHelper::ApplyBounceEffect(effect);
        EXPECT_NEAR(effect.Value, c.expected, 1e-5f) << c.value << " after " << c.hits;
        EXPECT_NEAR(effect.TargetEffects[0].EffectScaleFactor, c.scale < 0 ? 1.0f : c.scale, 1e-6f);
        EXPECT_NEAR(effect.TargetEffects[1].EffectScaleFactor, c.scale < 0 ? 2.0f : c.scale, 1e-6f);
    }
}

// Guards the weakening's memory: each bounce starts from the value the previous one left.
TEST(GameCardSpellListsTest, BounceAppliesToTheValueHeldAtTheCall) {
    GameCardSpellEffect effect = BouncedEffect(2, 1);
    GameCardSpellHelper::ApplyBounceEffect(effect);
    effect.AddHitTarget("next", 0);
    GameCardSpellHelper::ApplyBounceEffect(effect);
    EXPECT_FLOAT_EQ(effect.Value, 1.6f - 0.4f * 1.6f);
    EXPECT_FLOAT_EQ(effect.TargetEffects[0].EffectScaleFactor, 0.6f);
}

// Guards the enemy level formula: divisor steps, caps, enemy spells at 1, and the values outside the table.
TEST(GameCardSpellListsTest, EnemySpellLevelFollowsDivisorAndCap) {
    struct Case {
        int type;
        int charLevel;
        int level;
    };
    const int fireball = static_cast<int>(Type::HeroElementalFireball);
    const int resurrection = static_cast<int>(Type::HeroHolyResurrection);
    const int tornado = static_cast<int>(Type::HeroElementalTornado);
    const int orc = static_cast<int>(Type::OrcBossPowerHit);
    const int last = static_cast<int>(Type::MephistoHumanShield);
    const Case cases[] = {
        {fireball, 1, 1},     {fireball, 4, 2},      {fireball, 7, 3},     {fireball, 22, 8}, {fireball, 40, 8},
        {resurrection, 9, 3}, {resurrection, 60, 3}, {resurrection, 8, 2}, {tornado, 26, 6},  {tornado, 31, 7},
        {orc, 1, 1},          {orc, 50, 1},          {last, 17, 1},        {118, 12, 12},     {-1, 5, 5},
        {orc, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameCardSpellHelper::GetEnemySpellLevel(c.type, c.charLevel), c.level)
            << c.type << " at " << c.charLevel;
    }
}

// Guards the two enemy tables against the hero rows: an enemy gains levels at its hero step up to the hero
// cap, and every enemy spell stays at level 1.
TEST(GameCardSpellListsTest, EnemySpellLevelsMatchTheHeroSpellSteps) {
    for (int value = 0; value < kSpellTypes; ++value) {
        const auto type = static_cast<Type>(value);
        const GameCardSpell spell(type, 1, false);
        if (value >= kHeroSpells) {
            for (int level : {1, 10, 100}) EXPECT_EQ(GameCardSpellHelper::GetEnemySpellLevel(value, level), 1);
            continue;
        }
        const int step = spell.IncreaseEveryCharLevels;
        const int cap = spell.MaxSpellLevel;
        ASSERT_GT(step, 0) << EnumName(type);
        ASSERT_GT(cap, 1) << EnumName(type);
        for (int level = 1; level < cap; ++level) {
            // The last character level of each spell level, and the first of the next.
            EXPECT_EQ(GameCardSpellHelper::GetEnemySpellLevel(value, level * step), level) << EnumName(type);
            EXPECT_EQ(GameCardSpellHelper::GetEnemySpellLevel(value, level * step + 1), level + 1) << EnumName(type);
        }
        EXPECT_EQ(GameCardSpellHelper::GetEnemySpellLevel(value, 1000), cap) << EnumName(type);
    }
}

}  // namespace
}  // namespace kvl
