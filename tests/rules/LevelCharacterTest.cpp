#include <memory>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using EffectTypes = GameCardSpellTypes::EffectTypes;
using Affixes = ZTConsts::EquipmentAffixesTypes;

std::shared_ptr<GameCardSpellEffect> Effect(EffectTypes type, float value, float length, bool resetTime = false) {
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectType = type;
    effect->Value = value;
    effect->LengthTime = length;
    effect->ResetTimeIfExists = resetTime;
    return effect;
}

// An accessory carrying the given affixes, equipped in its own slot.
std::shared_ptr<GameCardEquipment> Ring(std::initializer_list<std::pair<Affixes, int>> affixes) {
    auto ring = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::Accessories, 1, 1);
    for (auto [type, value] : affixes) {
        auto affix = std::make_shared<EquipmentAffix>();
        affix->Type = type;
        affix->Value = value;
        ring->Suffixes.push_back(affix);
    }
    return ring;
}

class LevelCharacterTest : public testing::StateGuardTest {
protected:
    Hero hero;
};

// Guards shield order and leftovers: each shield eats what it can, later ones see the reduced hit, and health
// is never touched by AbsorbeDamage itself.
TEST_F(LevelCharacterTest, ShieldsAbsorbInListOrder) {
    std::shared_ptr<GameCardSpellEffect> first, second, added;
    hero.SpellEffects = {Effect(EffectTypes::AbsorbDamage, 0, 10), Effect(EffectTypes::AbsorbDamage, 0, 10)};
    first = hero.SpellEffects[0];
    second = hero.SpellEffects[1];
    first->AbsorbDamageHP = 30;
    second->AbsorbDamageHP = 100;
    int hp = hero.HPCurrent;
    int value = 100;
    hero.AbsorbeDamage(value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(first->AbsorbDamageHP, 0);
    EXPECT_EQ(second->AbsorbDamageHP, 30);
    EXPECT_EQ(hero.HPCurrent, hp);
    hero.UpdateSpellEffects(0.1f);  // the emptied shield goes on the next update
    EXPECT_EQ(hero.SpellEffects.size(), 1u);
    EXPECT_TRUE(first->IsRemoved);

    hero.IsInvincible = true;
    value = 500;
    hero.AbsorbeDamage(value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(second->AbsorbDamageHP, 30);
}

// Guards the one-effect-per-type rule: a refresh restarts time and refills the shield; a type that does not
// reset is refused and left alone.
TEST_F(LevelCharacterTest, AddSpellEffectKeepsOneEffectPerType) {
    std::shared_ptr<GameCardSpellEffect> added;
    ASSERT_TRUE(hero.AddSpellEffect(nullptr, Effect(EffectTypes::AbsorbDamage, 0.1f, 5, true), added));
    EXPECT_FLOAT_EQ(added->AbsorbDamageHP, 100);  // 0.1 x 1005, halves to even
    EXPECT_FALSE(added->EffectId.empty());
    added->AbsorbDamageHP = 3;
    added->CurrentEffectTime = 4;
    std::shared_ptr<GameCardSpellEffect> second;
    EXPECT_FALSE(hero.AddSpellEffect(nullptr, Effect(EffectTypes::AbsorbDamage, 0.5f, 5, true), second));
    EXPECT_EQ(hero.SpellEffects.size(), 1u);
    EXPECT_EQ(added->CurrentEffectTime, 0);
    EXPECT_FLOAT_EQ(added->AbsorbDamageHP, 100);  // its own value, not the newcomer's

    ASSERT_TRUE(hero.AddSpellEffect(nullptr, Effect(EffectTypes::SpeedFactor, 0.2f, 5), added));
    added->CurrentEffectTime = 2;
    EXPECT_FALSE(hero.AddSpellEffect(nullptr, Effect(EffectTypes::SpeedFactor, 0.9f, 5), second));
    EXPECT_EQ(added->CurrentEffectTime, 2);
    EXPECT_FLOAT_EQ(hero.GetMoveSpeedFactor(false), 1.2f);
    hero.UpdateSpellEffects(3.5f);
    EXPECT_EQ(hero.SpellEffects.size(), 1u);  // the speed effect expired at 5 s, the shield (0 + 3.5 s) stays
}

// Guards death: only the killing hit reports it, health stops at 0, and active effects go marked removed.
TEST_F(LevelCharacterTest, OnlyTheKillingHitReportsDeath) {
    std::shared_ptr<GameCardSpellEffect> added;
    hero.AddSpellEffect(nullptr, Effect(EffectTypes::Stun, 0, 3), added);
    EXPECT_TRUE(hero.IsStunned());
    EXPECT_FALSE(hero.RemoveHealthPoints(1000));
    EXPECT_TRUE(hero.RemoveHealthPoints(10));
    EXPECT_EQ(hero.HPCurrent, 0);
    EXPECT_FALSE(hero.IsPlaying());
    EXPECT_TRUE(added->IsRemoved);
    EXPECT_TRUE(hero.SpellEffects.empty());
    EXPECT_FALSE(hero.RemoveHealthPoints(10));
    EXPECT_EQ(hero.HPCurrent, 0);
    hero.InitForNewGame();
    EXPECT_TRUE(hero.IsPlaying());
    EXPECT_EQ(hero.HPCurrent, 1005);
}

// Guards the regeneration wait: health waits a full second after damage, a 0-point hit does not restart the
// wait, mana regenerates meanwhile, and fractions carry over between frames.
TEST_F(LevelCharacterTest, HealthRegenerationWaitsOneSecondAfterDamage) {
    hero.InitGameCharacterStats();  // 10 health and 3 mana per second
    hero.RemoveHealthPoints(500);
    hero.MPCurrent = 0;
    hero.UpdateCharacterRegen(0.5f);
    hero.RemoveHealthPoints(0);
    hero.UpdateCharacterRegen(0.5f);
    EXPECT_EQ(hero.HPCurrent, 505);
    EXPECT_EQ(hero.MPCurrent, 3);  // 1.5 after the first frame: 1 applied, 0.5 carried, then 1.5 more
    hero.UpdateCharacterRegen(0.25f);
    EXPECT_EQ(hero.HPCurrent, 507);  // 2.5: 2 applied, 0.5 carried
    hero.UpdateCharacterRegen(0.25f);
    EXPECT_EQ(hero.HPCurrent, 510);
    hero.RemoveHealthPoints(1);
    hero.UpdateCharacterRegen(0.9f);
    EXPECT_EQ(hero.HPCurrent, 509);
}

// Guards the clamps of the derived values: reduction capped at 0.9, cooldown factor floored at 0.25,
// critical clamped to 0..90, and the plain values of a character without equipment.
TEST_F(LevelCharacterTest, DerivedValuesClamp) {
    EXPECT_FLOAT_EQ(hero.GetCurrentGoldFactor(), 1);
    EXPECT_FLOAT_EQ(hero.GetCurrentLuckFactor(), 0);
    EXPECT_FLOAT_EQ(hero.GetSpellCooldownFactor(), 1);
    EXPECT_EQ(hero.GetCriticalPct(), 1);  // 0.8 rounded
    EXPECT_FLOAT_EQ(hero.GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes::CutBlunt),
                    10 * 0.0018f / (10 * 0.0018f + 1));

    hero.EquipmentSlots->Set(
        ZTConsts::EquipCategories::Accessories,
        Ring({{Affixes::redmagic_cooldown_pct, 80}, {Affixes::crit_pct, 95}, {Affixes::gold_pct, 25}}));
    EXPECT_FLOAT_EQ(hero.GetSpellCooldownFactor(), 0.25f);
    EXPECT_EQ(hero.GetCriticalPct(), 90);
    EXPECT_FLOAT_EQ(hero.GetCurrentGoldFactor(), 1.25f);
    hero.EquipmentSlots->Set(ZTConsts::EquipCategories::Accessories, Ring({{Affixes::crit_pct, -20}}));
    EXPECT_EQ(hero.GetCriticalPct(), 0);

    std::shared_ptr<GameCardSpellEffect> added;
    hero.AddSpellEffect(nullptr, Effect(EffectTypes::IncreaseDefenseFactor, 499, 10), added);  // armour 10 -> 5000
    EXPECT_EQ(hero.GetCurrentArmor(ZTConsts::WeaponDamageTypes::CutBlunt, false), 5000);
    EXPECT_FLOAT_EQ(hero.GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes::CutBlunt), 0.9f);
    EXPECT_EQ(hero.GetCurrentArmor(ZTConsts::WeaponDamageTypes::CutBlunt, true), 10);
}

// Guards the bow abilities: nothing without a bow or mana; the multi-shot pays its cost and hands out its
// arrows and factor, leaving the caller's factor alone when it does not fire.
TEST_F(LevelCharacterTest, MultiShotNeedsABowAndMana) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->IsToggleActive = true;
    spell->MagicCost = 40;
    auto arrows = Effect(EffectTypes::MultiArrows, 0.6f, 0);
    arrows->TargetsCount = 3;
    spell->Effects = {arrows};
    hero.Spells = {spell};
    float factor = 1;
    EXPECT_EQ(hero.GetAndUseMultiShotArrows(factor), 0);  // bare hands
    hero.EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon,
                             std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasyBow, 1, 1));
    hero.MPCurrent = 39;
    EXPECT_EQ(hero.GetAndUseMultiShotArrows(factor), 0);
    EXPECT_EQ(factor, 1);
    hero.MPCurrent = 50;
    EXPECT_EQ(hero.GetAndUseMultiShotArrows(factor), 3);
    EXPECT_FLOAT_EQ(factor, 0.6f);
    EXPECT_EQ(hero.MPCurrent, 10);
}

}  // namespace
}  // namespace kvl
