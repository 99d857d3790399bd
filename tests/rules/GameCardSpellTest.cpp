#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConstsContent.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "core/texts/ZRes.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Type = ZTConsts::SpellCardTypes;
using Sub = ZTConsts::EquipSubCategories;
using Trigger = GameCardSpell::EffectTriggers;
using Effect = GameCardSpell::EffectTypes;

std::set<std::string> Keys(const json::Json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

// A caster as the spell reads one: its mana and the weapon in hand.
struct Caster {
    float MPCurrent = 0;
    std::shared_ptr<GameCardEquipment> Weapon;
};

std::shared_ptr<GameCardEquipment> WeaponOf(Sub kind) {
    auto weapon = std::make_shared<GameCardEquipment>();
    weapon->EquipmentSubCategory = kind;
    return weapon;
}

// A bare card (no catalogue run) with the given cost, cooldown and weapon kinds.
GameCardSpell BareSpell(int magicCost, float cooldown, std::vector<Sub> kinds = {}) {
    GameCardSpell spell;
    spell.MagicCost = magicCost;
    spell.CurrentCooldown = cooldown;
    spell.RequiredWeaponCategories = std::move(kinds);
    return spell;
}

std::shared_ptr<GameCardSpellEffect> EffectOf(Trigger trigger, Effect type, float value = 0) {
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectTrigger = trigger;
    effect->EffectType = type;
    effect->Value = value;
    return effect;
}

// Guards spell identity: same type is equal whatever the level or id, other kinds and null never are.
TEST(GameCardSpellTest, EqualityIsBySpellTypeOnly) {
    GameCardSpell a;
    a.SpellType = Type::HeroElementalFireball;
    a.SpellLevel = 1;
    GameCardSpell b;
    b.SpellType = Type::HeroElementalFireball;
    b.SpellLevel = 7;
    b.ButtonBinding = 3;
    GameCardSpell other;
    other.SpellType = Type::HeroElementalNova;
    other.AssignedCardId = a.AssignedCardId;
    GameCardEquipment equipment;
    equipment.AssignedCardId = a.AssignedCardId;

    EXPECT_NE(a.AssignedCardId, b.AssignedCardId);
    EXPECT_TRUE(CardEquals(&a, &b));
    EXPECT_FALSE(CardEquals(&a, &other));
    EXPECT_FALSE(a.Equals(&equipment));
    EXPECT_FALSE(CardEquals(&a, nullptr));
}

// Guards the cast test: cooldown, mana and the held weapon's kind each block a cast on their own.
TEST(GameCardSpellTest, IsCastableNeedsReadinessManaAndAFittingWeapon) {
    struct Case {
        const char* name;
        int cost;
        float cooldown;
        std::vector<Sub> kinds;
        float mana;
        Sub held;  // None: no weapon in hand
        bool castable;
    };
    const Case cases[] = {
        {"ready at exactly 0", 10, 0.0f, {}, 10, Sub::None, true},
        {"cooling down", 10, 0.01f, {}, 100, Sub::Sword1H, false},
        {"short of mana", 10, 0.0f, {}, 9.5f, Sub::Sword1H, false},
        {"bow needed, sword held", 0, 0.0f, {Sub::Bow}, 1000, Sub::Sword1H, false},
        {"bow needed, bow held", 0, 0.0f, {Sub::Bow}, 0, Sub::Bow, true},
        {"kinds needed, nothing held", 0, 0.0f, {Sub::Bow}, 0, Sub::None, false},
        {"one of several kinds", 5, -1.0f, {Sub::Axe2H, Sub::Mace1H}, 5, Sub::Mace1H, true},
    };
    for (const Case& c : cases) {
        const GameCardSpell spell = BareSpell(c.cost, c.cooldown, c.kinds);
        Caster caster{c.mana, c.held == Sub::None ? nullptr : WeaponOf(c.held)};
        EXPECT_EQ(spell.IsCastable(caster), c.castable) << c.name;
    }
}

// Guards the mana test: a free spell is always paid for, even with no mana; otherwise the cost must be met.
TEST(GameCardSpellTest, HasMagicToCastComparesManaWithTheCost) {
    EXPECT_TRUE(BareSpell(0, 0).HasMagicToCast(Caster{0, nullptr}));
    EXPECT_TRUE(BareSpell(12, 0).HasMagicToCast(Caster{12, nullptr}));
    EXPECT_FALSE(BareSpell(12, 0).HasMagicToCast(Caster{11.9f, nullptr}));
}

// Guards the effect lookups: the first hit effect (not the first effect), the defence sum and the wake flag, and a
// spell without effects answering null for its main effect instead of reading past its list.
TEST(GameCardSpellTest, EffectLookupsReadTheEffectList) {
    GameCardSpell spell;
    EXPECT_EQ(spell.MainEffect(), nullptr);
    EXPECT_EQ(spell.MainHitEffect(), nullptr);
    EXPECT_FLOAT_EQ(spell.GetIncreaseDefenseFactor(), 0.0f);
    EXPECT_FALSE(spell.WakeUpTargets());

    spell.Effects = {EffectOf(Trigger::OnCast, Effect::IncreaseDefenseFactor, 0.25f),
                     EffectOf(Trigger::OnHitTarget, Effect::DirectDamage, 2),
                     EffectOf(Trigger::OnHitTarget, Effect::IncreaseDefenseFactor, 0.5f)};
    spell.Effects[2]->WakeUpTargets = true;
    EXPECT_EQ(spell.MainEffect(), spell.Effects[0]);
    EXPECT_EQ(spell.MainHitEffect(), spell.Effects[1]);
    EXPECT_FLOAT_EQ(spell.GetIncreaseDefenseFactor(), 0.75f);
    EXPECT_TRUE(spell.WakeUpTargets());
}

// Guards the strike bookkeeping: struck once for ever without a re-apply time, else until that time passes.
TEST(GameCardSpellTest, HitTargetsExpireAfterTheReApplyTime) {
    GameCardSpellEffect effect;
    EXPECT_FALSE(effect.ContainsHitTargetId("a", 0));
    EXPECT_FALSE(effect.IsHitTargetExpired("a", 0));
    EXPECT_EQ(effect.HitTargetsCount(), 0);

    effect.AddHitTarget("a", 10);
    EXPECT_TRUE(effect.ContainsHitTargetId("a", 1000));
    EXPECT_FALSE(effect.ContainsHitTargetId("b", 10));

    effect.ReApplyAfterTime = 2;
    EXPECT_TRUE(effect.ContainsHitTargetId("a", 11.9f));
    EXPECT_FALSE(effect.IsHitTargetExpired("a", 11.9f));
    EXPECT_FALSE(effect.ContainsHitTargetId("a", 12));
    EXPECT_TRUE(effect.IsHitTargetExpired("a", 12));

    effect.AddHitTarget("a", 12);  // a new strike replaces the old record
    effect.AddHitTarget("b", 12);
    EXPECT_TRUE(effect.ContainsHitTargetId("a", 13));
    EXPECT_EQ(effect.HitTargetsCount(), 2);
}

// Guards the particle marker: no name and "*" stand for the projectile's explosion, any other name does not.
TEST(GameCardSpellTest, ParticleWithoutNameUsesTheProjectileExplosion) {
    using Pos = GameCardSpell::ParticlePositions;
    EXPECT_TRUE(GameCardSpellParticle().UseProjectileExplosionPrefab());
    EXPECT_TRUE(GameCardSpellParticle("*", false, Pos::Feet, 1, false).UseProjectileExplosionPrefab());
    const GameCardSpellParticle named("Fire_Hit", true, Pos::TopOfHead, 0.5f, true);
    EXPECT_FALSE(named.UseProjectileExplosionPrefab());
    EXPECT_EQ(named.Position, Pos::TopOfHead);
    EXPECT_TRUE(named.FollowTarget);
    EXPECT_FLOAT_EQ(named.EffectScaleFactor, 0.5f);
    EXPECT_TRUE(named.NoAudio);
}

// Guards the save formats: a card keeps only identity and button; an active effect its keyed members and the
// card it came from, and reads them back.
TEST(GameCardSpellTest, SavesCardIdentityAndActiveEffectsUnderTheirKeys) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->SpellType = Type::HeroHolyShield;
    spell->SpellLevel = 4;
    spell->ButtonBinding = 2;
    spell->MagicCost = 30;
    spell->CurrentCooldown = 3;
    const json::Json savedCard = json::Json::parse(ObjectHelper<GameCardSpell>::JSonSerialize(spell));
    EXPECT_EQ(Keys(savedCard), (std::set<std::string>{"aci", "st", "sl", "bb"}));
    EXPECT_EQ(savedCard["st"], "HeroHolyShield");

    auto effect = EffectOf(Trigger::OnHitTarget, Effect::AbsorbDamage, 0.4f);
    effect->Spell = spell;
    effect->LengthTime = 8;
    effect->SpecialEffect = ZTConsts::SpellSpecialEffects::Bounce;
    effect->TargetEffects.emplace_back("Shield", true, GameCardSpell::ParticlePositions::MiddleFixed, 1.5f, true);
    effect->TargetEffects.back().EffectAudio = AudioClip::Create("ShieldUp", 1);  // a loaded clip is never saved
    effect->AddHitTarget("x", 1);
    effect->AbsorbDamageHP = 55;
    const std::string text = ObjectHelper<GameCardSpellEffect>::JSonSerialize(effect);
    const json::Json saved = json::Json::parse(text);
    EXPECT_EQ(Keys(saved), (std::set<std::string>{"eid", "ssp", "et", "tt", "aa", "ty", "vl", "dst", "tc", "lng", "lnt",
                                                  "tge", "tcs", "ted", "wt", "rt", "spfx", "spvv", "imfx"}));
    EXPECT_EQ(saved["ty"], "AbsorbDamage");
    EXPECT_EQ(saved["spfx"], "Bounce");
    EXPECT_EQ(Keys(saved["tge"][0]), (std::set<std::string>{"en", "ft", "ps", "sc"}));

    const auto loaded = ObjectHelper<GameCardSpellEffect>::JSonDeserialize(text);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Equals(effect.get()));
    EXPECT_FLOAT_EQ(loaded->Value, 0.4f);
    EXPECT_FLOAT_EQ(loaded->LengthTime, 8);
    ASSERT_EQ(loaded->TargetEffects.size(), 1u);
    EXPECT_EQ(loaded->TargetEffects[0].EffectName, "Shield");
    EXPECT_FALSE(loaded->TargetEffects[0].NoAudio);
    EXPECT_EQ(loaded->TargetEffects[0].EffectAudio, nullptr);
    EXPECT_EQ(loaded->HitTargetsCount(), 0);
    EXPECT_FLOAT_EQ(loaded->AbsorbDamageHP, 0);
    ASSERT_TRUE(loaded->Spell);
    EXPECT_EQ(loaded->Spell->SpellType, Type::HeroHolyShield);
    EXPECT_EQ(loaded->Spell->SpellLevel, 4);
}

// Guards the catalogue rebuild: reset fields are refilled for the level, identity, button and cooldown stay,
// and casting copies share the enemy's chances but not the card's id or button.
TEST(GameCardSpellTest, InitRebuildsFromTheCatalogueAndKeepsIdentity) {
    auto stats = std::make_shared<EnemySpellStats>(50, 40, 10, 5);
    GameCardSpell spell(Type::HeroElementalFireball, 3, stats);
    spell.ButtonBinding = 4;
    spell.CurrentCooldown = 1.5f;
    const std::string id = spell.AssignedCardId;
    const int cost = spell.MagicCost;
    const size_t effects = spell.Effects.size();
    ASSERT_GT(effects, 0u);
    spell.MagicCost = 999;
    spell.Effects.clear();
    spell.SetGoldCost(77);

    spell.Init(false);
    EXPECT_EQ(spell.AssignedCardId, id);
    EXPECT_EQ(spell.ButtonBinding, 4);
    EXPECT_FLOAT_EQ(spell.CurrentCooldown, 1.5f);
    EXPECT_EQ(spell.MagicCost, cost);
    EXPECT_EQ(spell.Effects.size(), effects);
    EXPECT_EQ(spell.GoldCost(), 0);

    const auto copy = spell.CloneForCasting();
    EXPECT_NE(copy->AssignedCardId, id);
    EXPECT_EQ(copy->SpellLevel, 3);
    EXPECT_EQ(copy->ButtonBinding, 0);
    EXPECT_FLOAT_EQ(copy->CurrentCooldown, 0);
    EXPECT_EQ(copy->EnemySpellStats, stats);
    EXPECT_NE(copy->Effects[0]->EffectId, spell.Effects[0]->EffectId);

    spell.IsToggleActive = true;
    spell.DisplayCooldownTime = 2;
    spell.InitForNewGame();
    EXPECT_FALSE(spell.IsToggleActive);
    EXPECT_FLOAT_EQ(spell.CurrentCooldown, 0);
    EXPECT_FLOAT_EQ(spell.DisplayCooldownTime, 0);
}

// The weapon-kind names of a temporary asset folder, so the joined text shows which names were chosen.
class RequiredWeaponsTextTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    RequiredWeaponsTextTest() : culture_(Application::cultureName()) {
        root_ = std::filesystem::temp_directory_path() /
                ("kvl2-spellweapons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(root_ / "Lang");
        std::ofstream(root_ / "Lang" / "zres.txt")
            << "equipSubCategoryAxe1H=Axe\nequipSubCategoryMace1H=Mace\nequipSubCategorySword1H=Sword\n"
               "equipSubCategoryStaff1H=Staff\nequipSubCategoryBow=Bow\nequipSubCategoryPistol=Pistol\n"
               "equipSubCategoryRifle=Rifle\nequipSubCategoryRocket=Rocket\nequipSubCategoryMachinegun=Machinegun\n"
               "equipSubCategoryAxe2H=Great axe\nequipSubCategoryRevolver=Revolver\n";
        Application::SetCultureName("en-US");
        Resources::SetAssetsRoot(root_);
        ZRes::Reset();
    }
    ~RequiredWeaponsTextTest() override {
        ZRes::Reset();
        Resources::SetAssetsRoot({});
        Application::SetCultureName(culture_);
        std::filesystem::remove_all(root_);
    }

private:
    std::string culture_;
    std::filesystem::path root_;
};

// Guards the weapon text: each kind is named once by its representative, in the fixed order, joined by ", ".
TEST_F(RequiredWeaponsTextTest, NamesEachKindOnceInTableOrder) {
    struct Case {
        std::vector<Sub> kinds;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{Sub::Axe2H, Sub::Revolver}, "Axe, Pistol"},
        {{Sub::Spear2H}, ""},
        {{Sub::Bow}, "Bow"},
        {{Sub::Machinegun, Sub::Smg, Sub::Sniper, Sub::Sword2H, Sub::Sword1H}, "Sword, Rifle, Machinegun"},
        {{Sub::Rocket, Sub::Staff2H, Sub::Mace2H, Sub::Axe1H, Sub::Shotgun}, "Axe, Mace, Staff, Rifle, Rocket"},
    };
    for (const Case& c : cases) {
        const GameCardSpell spell = BareSpell(0, 0, c.kinds);
        EXPECT_EQ(spell.GetRequiredWeaponCategoriesDesc(), c.text);
    }
}

}  // namespace
}  // namespace kvl
