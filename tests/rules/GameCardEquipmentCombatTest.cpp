/*
 * Checks the combat arithmetic of GameCardEquipment with small hand-built weapons whose expected
 * numbers can be worked out on paper. The helpers at the top build affixes, a one-handed axe and
 * damage spells; each test then sets a few card fields, calls the getters and compares the results
 * with literals. Weapon never calls Init, so a change to the catalogue's values does not move
 * these expectations. The tests share no state: each one builds its own cards, and the single test
 * that needs spells fills its own hero.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Hero.h"

namespace kvl {
namespace {

using Affix = ZTConsts::EquipmentAffixesTypes;
using Sub = ZTConsts::EquipSubCategories;

// The level stays at 1 because the figures tested here depend on type and value alone. The length
// matters only to stun affixes, so other callers leave it at 0.
std::shared_ptr<EquipmentAffix> MakeAffix(Affix type, int value, float length = 0) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Level = 1;
    affix->Value = value;
    affix->EffectLength = length;
    return affix;
}

// A weapon built from its own fields alone: no catalogue run.
GameCardEquipment Weapon(int damage, float cooldown, std::vector<std::shared_ptr<EquipmentAffix>> affixes = {}) {
    GameCardEquipment card;
    card.EquipmentType = ZTConsts::EquipCardTypes::FantasyAxe1H;
    // The subcategory is set by hand because no initialisation derives it from the type here. The
    // comparison figure matches it against the weapon kinds a passive spell requires.
    card.EquipmentSubCategory = Sub::Axe1H;
    card.Effects.Damage = damage;
    card.CooldownForDps = cooldown;
    card.Suffixes = std::move(affixes);
    return card;
}

// Builds one spell with one damage effect per factor, so {0.1, 0.1} gives two separate 10 % steps
// rather than a single 20 % one. An empty list of kinds leaves the spell open to every weapon.
std::shared_ptr<GameCardSpell> PassiveDamageSpell(std::vector<float> factors, std::vector<Sub> kinds = {},
                                                  bool passive = true) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->IsPassive = passive;
    spell->RequiredWeaponCategories = std::move(kinds);
    for (float factor : factors) {
        auto effect = std::make_shared<GameCardSpellEffect>();
        effect->EffectType = GameCardSpell::EffectTypes::IncreaseDamageFactor;
        effect->Value = factor;
        spell->Effects.push_back(effect);
    }
    return spell;
}

// The first three fields go into the card, the last two are what the call must return and write
// out. The splash fields are whole percentages while the factor is a fraction: 20 from the card
// plus 5 from the affix gives 0.25.
struct AngleCase {
    int splashPct;
    int splashAffix;
    int splashAngle;
    float angle;
    float factor;
};

// Guards the melee arc: 40 degrees without splash, the card's angle or 140 with it, from card or affix splash.
TEST(GameCardEquipmentCombatTest, MeleeAttackAngleFollowsSplash) {
    // The row {0, 0, 90} shows that an angle without any splash is ignored and stays at 40, while
    // {20, 5, 0} shows that splash without an angle falls back to 140.
    const AngleCase cases[] = {
        {0, 0, 0, 40.0f, 0.0f},  {0, 10, 0, 140.0f, 0.1f},  {10, 0, 90, 90.0f, 0.1f},
        {0, 0, 90, 40.0f, 0.0f}, {20, 5, 0, 140.0f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.splashPct << " + " << c.splashAffix << " at " << c.splashAngle);
        GameCardEquipment card = Weapon(10, 1.0f);
        card.Effects.SplashPct = c.splashPct;
        card.Effects.SplashAngle = c.splashAngle;
        // Rows with a zero affix get no affix at all, so they cover an empty list rather than an
        // affix worth nothing.
        if (c.splashAffix != 0) card.Suffixes.push_back(MakeAffix(Affix::splash_pct, c.splashAffix));
        // Starts at a value no row expects, so the rows with factor 0 pass only if the call really
        // writes its output.
        float factor = -1.0f;
        EXPECT_EQ(card.GetMeleeAttackAngle(factor), c.angle);
        EXPECT_EQ(factor, c.factor);
    }
}

// Guards the hit damage: the percentage share rounds halves to even (2.5 gives 2, 3.5 gives 4) and the flat
// and elemental affixes add once.
TEST(GameCardEquipmentCombatTest, DamageRoundsThePercentageHalvesToEven) {
    // The two cases work as a pair: 52 rules out rounding halves up, which would give 53, and 74
    // rules out truncation, which would give 73.
    EXPECT_EQ(Weapon(50, 1.0f, {MakeAffix(Affix::dmg_pct, 5)}).GetDamage(), 52);
    EXPECT_EQ(Weapon(70, 1.0f, {MakeAffix(Affix::dmg_pct, 5)}).GetDamage(), 74);
    const GameCardEquipment all = Weapon(
        100, 1.0f,
        {MakeAffix(Affix::dmg_pct, 10), MakeAffix(Affix::dmgV_pct, 1), MakeAffix(Affix::firedmgV_pct, 2),
         MakeAffix(Affix::icedmgV_pct, 3), MakeAffix(Affix::poisondmgV_pct, 4), MakeAffix(Affix::lightdmgV_pct, 5)});
    // The 10 % share of 100 is 10 and the flat and elemental values are 1 + 2 + 3 + 4 + 5 = 15,
    // hence 125.
    EXPECT_EQ(all.GetDamage(), 125);
    // The argument takes the place of the card's own damage: 10 + 1 + 15 = 26. The flat part does
    // not shrink with the smaller base.
    EXPECT_EQ(all.GetDamage(10), 26);
}

// A fire value of 0 means no affix is added. The hit column is the plain damage, where the element
// counts once, so each row shows both the single and the double count.
struct FigureCase {
    const char* what;
    int damage;
    float cooldown;
    int fire;
    int hit;
    float dps;
    int comparison;
};

// Guards the two weapon figures: the elemental sums enter them a second time, and a weapon without a
// cooldown compares as 0 while its damage per second is undivided.
TEST(GameCardEquipmentCombatTest, DamagePerSecondAndComparisonCountElementsTwice) {
    // With fire 10 the hit is 110, the second count makes it 120, and 120 / 1.25 = 96. Without a
    // cooldown the same 120 is returned whole as damage per second.
    const FigureCase cases[] = {
        {"plain", 100, 1.25f, 0, 100, 80.0f, 80},
        {"fire 10", 100, 1.25f, 10, 110, 96.0f, 96},
        {"no cooldown", 100, 0.0f, 10, 110, 120.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<EquipmentAffix>> affixes;
        if (c.fire) affixes.push_back(MakeAffix(Affix::firedmgV_pct, c.fire));
        const GameCardEquipment card = Weapon(c.damage, c.cooldown, affixes);
        EXPECT_EQ(card.GetDamage(), c.hit);
        EXPECT_FLOAT_EQ(card.GetDamagePerSecond(), c.dps);
        EXPECT_EQ(card.GetDamageForComparison(nullptr), c.comparison);
        // A hero whose spells were not filled in must give the same figure as no hero at all.
        EXPECT_EQ(card.GetDamageForComparison(std::make_shared<Hero>(true)), c.comparison);
    }
}

// Guards the comparison's passive spells (compounding, weapon kinds, passive only) and its truncated attack speed.
TEST(GameCardEquipmentCombatTest, ComparisonAppliesPassiveDamageSpellsThenAttackSpeed) {
    auto hero = std::make_shared<Hero>(true);
    // Each entry covers one rule: compounding within a spell, a kind that does not match the axe,
    // a spell that is not passive, a null entry to be skipped, and a matching kind. Adding the
    // first two factors instead of compounding them would give 120, then 126, and end at 134
    // rather than 135.
    hero->Spells = {PassiveDamageSpell({0.1f, 0.1f}), PassiveDamageSpell({0.5f}, {Sub::Sword1H}),
                    PassiveDamageSpell({0.5f}, {}, false), nullptr, PassiveDamageSpell({0.05f}, {Sub::Axe1H})};
    // 100 -> 110 -> 121 -> 127 (6.05 rounds to 6) -> attack speed 7 %: 127 + 8 (8.89 truncated) = 135.
    const GameCardEquipment card = Weapon(100, 1.0f, {MakeAffix(Affix::atkspeed_pct, 7)});
    EXPECT_EQ(card.GetDamageForComparison(hero), 135);
    // The cooldown divides last and truncates: 135 / 2 = 67.5.
    const GameCardEquipment slow = Weapon(100, 2.0f, {MakeAffix(Affix::atkspeed_pct, 7)});
    EXPECT_EQ(slow.GetDamageForComparison(hero), 67);
}

using Accessor = int (GameCardEquipment::*)() const;

// Guards the wiring of every affix sum to its own type: each accessor sees only its type, sums repeats and
// skips null entries.
TEST(GameCardEquipmentCombatTest, EachAffixSumReadsItsOwnType) {
    // An accessor fits this table only if it takes no argument, which is why the stun sum, with
    // its length output, is tested separately. Some accessors, such as the move speed, also add a
    // card field; they read 0 for foreign types because the helper leaves that field at its
    // default.
    const std::pair<Affix, Accessor> sums[] = {
        {Affix::dmg_pct, &GameCardEquipment::GetIncreaseDmgPct},
        {Affix::dodge_pct, &GameCardEquipment::GetIncreaseDodgePct},
        {Affix::crit_pct, &GameCardEquipment::GetIncreaseCritPct},
        {Affix::dmgV_pct, &GameCardEquipment::GetIncreaseDmgValue},
        {Affix::atkspeed_pct, &GameCardEquipment::GetAttackSpeedPct},
        {Affix::firedmgV_pct, &GameCardEquipment::GetFireDamage},
        {Affix::lightdmgV_pct, &GameCardEquipment::GetLightningDamage},
        {Affix::icedmgV_pct, &GameCardEquipment::GetIceDamage},
        {Affix::poisondmgV_pct, &GameCardEquipment::GetPoisonDamage},
        {Affix::armorV_pct, &GameCardEquipment::GetIncreaseArmorValue},
        {Affix::armorV_pct_magic, &GameCardEquipment::GetIncreaseArmorMagicValue},
        {Affix::manaV, &GameCardEquipment::GetIncreaseMagicAmount},
        {Affix::lifeV, &GameCardEquipment::GetIncreaseLifeAmount},
        {Affix::strengthV, &GameCardEquipment::GetIncreaseStatsStrAmount},
        {Affix::dexV, &GameCardEquipment::GetIncreaseStatsDexAmount},
        {Affix::intV, &GameCardEquipment::GetIncreaseStatsIntAmount},
        {Affix::conV, &GameCardEquipment::GetIncreaseStatsConAmount},
        {Affix::redmagic_cooldown_pct, &GameCardEquipment::GetReduceSpellCooldownPct},
        {Affix::liferegen_pct, &GameCardEquipment::GetIncreaseLifeRegenPct},
        {Affix::manaregen_pct, &GameCardEquipment::GetIncreaseManaRegenPct},
        {Affix::lifeleech, &GameCardEquipment::GetLifeLeechPct},
        {Affix::manaleech, &GameCardEquipment::GetManaLeechPct},
        {Affix::movspeed_pct, &GameCardEquipment::GetMoveSpeedPct},
        {Affix::luck_pct, &GameCardEquipment::GetIncreaseLuckPct},
        {Affix::gold_pct, &GameCardEquipment::GetIncreaseGoldPct},
        {Affix::durability_pct, &GameCardEquipment::GetIncreaseDurabilityPct},
        {Affix::splash_pct, &GameCardEquipment::GetIncreaseSplashPct},
    };
    for (const auto& [type, accessor] : sums) {
        SCOPED_TRACE(EnumName(type));
        // The values 3 and 4 make 7 distinct from the first, the last or the larger entry alone.
        // The null sits between them, so a loop that stopped there would return 3.
        GameCardEquipment card = Weapon(10, 1.0f, {MakeAffix(type, 3), nullptr, MakeAffix(type, 4)});
        for (const auto& [otherType, otherAccessor] : sums) {
            if (otherType != type) {
                // The foreign accessors run on the same card, so two rows wired to one type would
                // fail here even if each sum were right by itself.
                EXPECT_EQ((card.*otherAccessor)(), 0) << EnumName(otherType);
            }
        }
        EXPECT_EQ((card.*accessor)(), 7);
    }
}

// Guards the derived figures: armour, move speed and stun add card and affixes; the stun length is the
// longest one; flags follow their sums.
TEST(GameCardEquipmentCombatTest, DerivedFiguresCombineCardAndAffixes) {
    // The longer stun comes first, so keeping the last length would give 0.5 and adding them 2.0,
    // while the chances do add up: 5 + 2 = 7. The magic armour of 6 must stay out of the normal
    // armour, 10 + 4 = 14.
    GameCardEquipment card = Weapon(10, 1.0f,
                                    {MakeAffix(Affix::armorV_pct, 4), MakeAffix(Affix::armorV_pct_magic, 6),
                                     MakeAffix(Affix::movspeed_pct, 3), MakeAffix(Affix::stun_pct, 5, 1.5f),
                                     MakeAffix(Affix::stun_pct, 2, 0.5f), MakeAffix(Affix::poisondmgV_pct, 1)});
    card.Effects.Armor = 10;
    card.Effects.MoveSpeedPct = 2;
    card.Effects.BlockPct = 9;
    card.MeleeStats.ExtraRange = 0.5f;
    card.Effects.ZeroAccuracyDistance = 30;
    EXPECT_EQ(card.GetArmor(), 14);
    EXPECT_EQ(card.GetMagicArmor(), 6);
    EXPECT_EQ(card.GetMoveSpeedPct(), 5);
    EXPECT_EQ(card.GetBlockPct(), 9);
    // The extra range is added to a base reach of 2, giving 2.5.
    EXPECT_EQ(card.GetMeleeAttackDistance(), 2.5f);
    EXPECT_EQ(card.GetRangedAttackDistance(), 30.0f);
    float length = -1.0f;
    EXPECT_EQ(card.GetIncreaseStunPct(length), 7);
    EXPECT_EQ(length, 1.5f);
    EXPECT_TRUE(card.HasPoisonDamage());
    EXPECT_FALSE(card.HasFireDamage() || card.HasIceDamage() || card.HasLightningDamage());
    // Reuses the variable still holding 1.5, so a weapon without stun must reset the length to 0
    // and not leave the earlier result in place.
    EXPECT_EQ(Weapon(10, 1.0f).GetIncreaseStunPct(length), 0);
    EXPECT_EQ(length, 0.0f);
}

// Guards the slot count: free slots are the slots minus the affixes in place.
TEST(GameCardEquipmentCombatTest, AvailableSlotsCountTheAffixesInPlace) {
    GameCardEquipment card = Weapon(10, 1.0f, {MakeAffix(Affix::crit_pct, 1)});
    // This is the total capacity, not the number still free. The free count is worked out at each
    // call, so clearing the list raises it from 2 to 3 without touching this field.
    card.SuffixesSlots = 3;
    EXPECT_EQ(card.AvailableSlots(), 2);
    card.Suffixes.clear();
    EXPECT_EQ(card.AvailableSlots(), 3);
}

}  // namespace
}  // namespace kvl
