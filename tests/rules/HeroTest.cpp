#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/saves/ObjectHelper.h"
#include "engine/runtime/Debug.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"

namespace kvl {

using Categories = ZTConsts::EquipCategories;
using Cards = ZTConsts::EquipCardTypes;
using Damage = ZTConsts::WeaponDamageTypes;

class HeroTest : public testing::StateGuardTest {
protected:
    Hero hero;

    std::shared_ptr<GameCardSpell> ActiveSpell(ZTConsts::SpellCardTypes type, int binding = 0) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->SpellType = type;
        spell->ButtonBinding = binding;
        return spell;
    }
};

// Guards the hero's own formulas at creation: every attribute 10, nothing equipped.
TEST_F(HeroTest, NewHeroStartsFromTheBaseAttributes) {
    EXPECT_EQ(hero.CharLevel, 1);
    EXPECT_EQ(hero.GetMaxHealthPoints(), 1005);
    EXPECT_EQ(hero.HPCurrent, 1005);
    EXPECT_EQ(hero.GetMaxMagicPoints(), 250);
    EXPECT_EQ(hero.MPCurrent, 250);
    EXPECT_FLOAT_EQ(hero.GetRegenHpPerSecond(), 10);
    EXPECT_FLOAT_EQ(hero.GetRegenMpPerSecond(), 3);
    EXPECT_FLOAT_EQ(hero.GetBaseCriticalPct(), 0.8f);
    EXPECT_EQ(hero.GetCriticalPct(), 1);
    EXPECT_FLOAT_EQ(hero.GetDodgePct(), 0);
    EXPECT_EQ(hero.GetBaseArmor(Damage::CutBlunt), 10);
    EXPECT_EQ(hero.GetBaseArmor(Damage::Magic), 20);
    EXPECT_EQ(hero.GetCurrentInventorySize(), 15);
    EXPECT_EQ(hero.StartLevelRequiredXP, 0);
    EXPECT_EQ(hero.NextLevelRequiredXP, 8000);
    EXPECT_EQ(hero.PrefabFolder, "_PlayerHero");
    EXPECT_EQ(hero.GetSfxFolder(), "HumanMale1");
}

// Guards the damage factor by weapon kind: the attribute each kind reads and the fixed 1 of firearms.
TEST_F(HeroTest, DamageFactorFollowsTheWeaponKind) {
    hero.Stats->UserDex = 20;
    hero.Stats->UserInt = 20;
    hero.Stats->UserStr = 20;
    struct Case {
        Cards weapon;
        float factor;
    };
    const Case cases[] = {{Cards::Unarmed, 1},
                          {Cards::FantasyBow, 1 + 30 * 0.008f},
                          {Cards::FantasyStaff1H, 1 + 30 * 0.005f},
                          {Cards::ModernPistol, 1},
                          {Cards::FantasyAxe1H, 1 + 30 * 0.011f}};
    for (const auto& c : cases) {
        hero.EquipmentSlots->Set(Categories::Weapon, std::make_shared<GameCardEquipment>(c.weapon, 1, 1));
        EXPECT_FLOAT_EQ(hero.GetBaseWeaponDamageFactor(), c.factor) << EnumName(c.weapon);
    }
}

// Guards a jump over several thresholds: every level grants its points and refills, the surplus stays.
TEST_F(HeroTest, ExperienceRaisesSeveralLevelsAtOnce) {
    hero.HPCurrent = 1;
    EXPECT_TRUE(hero.IncreaseCurrentXP(24241 + 100));
    EXPECT_EQ(hero.CharLevel, 4);
    EXPECT_EQ(hero.AvailableStatsPoints, 15);
    EXPECT_EQ(hero.AvailableSpellPoints, 3);
    EXPECT_EQ(hero.HPCurrent, hero.GetMaxHealthPoints());
    EXPECT_EQ(hero.CurrentXP, 24341);
    EXPECT_EQ(hero.StartLevelRequiredXP, 24241);
    EXPECT_EQ(hero.NextLevelRequiredXP, 32483);
    EXPECT_NEAR(hero.GetCurrentXpPct(), 100 * 100.0f / 8242, 1e-4);
    EXPECT_FALSE(hero.IncreaseCurrentXP(10));
    EXPECT_EQ(hero.CharLevel, 4);
}

// Guards the top level: reaching 50 keeps the hero's experience at the level's start instead of the empty
// next threshold, and a hero at 50 gains nothing more.
TEST_F(HeroTest, TopLevelKeepsItsExperience) {
    EXPECT_TRUE(hero.IncreaseCurrentXP(5'000'000));
    EXPECT_EQ(hero.CharLevel, 50);
    EXPECT_EQ(hero.AvailableStatsPoints, 49 * 5);
    EXPECT_EQ(hero.CurrentXP, 606230);
    EXPECT_FLOAT_EQ(hero.GetCurrentXpPct(), 100);
    EXPECT_FALSE(hero.IncreaseCurrentXP(1000));
    EXPECT_EQ(hero.CurrentXP, 606230);
}

// Guards the button rule: new active spells take the first free button; a ninth keeps the binding it came
// with; passive spells get none; a known type is replaced in place.
TEST_F(HeroTest, SpellsTakeTheFirstFreeButton) {
    for (int i = 0; i < 8; ++i) hero.EquipSpell(ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(i + 1)));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(hero.Spells[static_cast<std::size_t>(i)]->ButtonBinding, i + 1);
    auto ninth = ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(20));
    hero.EquipSpell(ninth);
    EXPECT_EQ(ninth->ButtonBinding, 0);
    EXPECT_EQ(hero.GetSpellsCastableInGame().size(), 8u);

    auto again = ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(3), 0);
    hero.EquipSpell(again);
    EXPECT_EQ(hero.Spells.size(), 9u);
    EXPECT_EQ(hero.Spells[2], again);
    EXPECT_EQ(again->ButtonBinding, 0);  // the newcomer's own binding is kept
}

// Guards rebinding: the spell on the target button moves to the mover's old button, or to the first free
// one when the mover had none; an unknown spell is refused with an error.
TEST_F(HeroTest, RebindingSwapsButtons) {
    auto a = ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(1));
    auto b = ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(2));
    auto c = ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(3));
    hero.EquipSpell(a);
    hero.EquipSpell(b);
    hero.ReplaceSpellBinding(a, 2);
    EXPECT_EQ(a->ButtonBinding, 2);
    EXPECT_EQ(b->ButtonBinding, 1);

    c->ButtonBinding = 0;
    hero.Spells.push_back(c);
    hero.ReplaceSpellBinding(c, 1);  // c had no button: b goes to the first free one, 3
    EXPECT_EQ(c->ButtonBinding, 1);
    EXPECT_EQ(b->ButtonBinding, 3);

    int errors = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Error && line == "Try to rebind a spell not equipped by the hero!") ++errors;
    });
    hero.ReplaceSpellBinding(ActiveSpell(static_cast<ZTConsts::SpellCardTypes>(9)), 1);
    token.Unsubscribe();
    EXPECT_EQ(errors, 1);
}

// Guards equipping: an occupied slot needs force; a two-handed weapon always clears the shield; leaving the
// firearm slot switches back to melee; switching to an empty firearm slot is undone.
TEST_F(HeroTest, EquippingRespectsSlotsAndHands) {
    auto sword = std::make_shared<GameCardEquipment>(Cards::FantasySword1H, 1, 1);
    auto shield = std::make_shared<GameCardEquipment>(Cards::FantasyShield, 1, 1);
    auto twoHanded = std::make_shared<GameCardEquipment>(Cards::FantasySword2H, 1, 1);
    ASSERT_TRUE(twoHanded->IsTwoHanded);
    hero.EquipItem(sword, false);
    hero.EquipItem(shield, false);
    hero.EquipItem(twoHanded, false);
    EXPECT_EQ(hero.PrimaryWeapon(), sword);
    EXPECT_EQ(hero.Shield(), shield);
    hero.EquipItem(twoHanded, true);
    EXPECT_EQ(hero.PrimaryWeapon(), twoHanded);
    EXPECT_EQ(hero.Shield(), nullptr);

    EXPECT_FALSE(hero.ChangeWeapon());
    EXPECT_FALSE(hero.IsUsingFirearm);
    auto pistol = std::make_shared<GameCardEquipment>(Cards::ModernPistol, 1, 1);
    hero.EquipItem(pistol, false);
    EXPECT_TRUE(hero.ChangeWeapon());
    EXPECT_EQ(hero.Weapon(), pistol);
    EXPECT_TRUE(hero.UnequipItem(pistol));
    EXPECT_FALSE(hero.IsUsingFirearm);
    EXPECT_FALSE(hero.UnequipItem(pistol));
    EXPECT_TRUE(hero.Weapon()->IsTwoHanded);
}

// Guards the save form and the relink after a load: only saved members come back, "CharType" is written,
// and equipped cards become the slot's own card objects (a missing one is logged and kept).
TEST_F(HeroTest, SavedHeroRelinksItsEquipment) {
    hero.HeroName = "Ada";
    hero.CurrentXP = 1234;
    hero.Stats->UserCon = 4;
    auto sword = std::make_shared<GameCardEquipment>(Cards::FantasySword1H, 1, 1);
    auto boots = std::make_shared<GameCardEquipment>(Cards::BootsLight, 1, 1);
    hero.EquipItem(sword, false);
    hero.EquipItem(boots, false);
    const std::string text = ObjectHelper<Hero>::JSonSerialize(hero);
    EXPECT_NE(text.find(R"("CharType":"Hero")"), std::string::npos);
    EXPECT_EQ(text.find("NextLevelRequiredXP"), std::string::npos);

    auto loaded = ObjectHelper<Hero>::JSonDeserialize(text);
    loaded->Init();
    EXPECT_EQ(loaded->CharId, hero.CharId);
    EXPECT_EQ(loaded->GetCharacterName(), "Ada");
    EXPECT_EQ(loaded->Name, "Ada");
    EXPECT_EQ(loaded->GetMaxHealthPoints(), 1405);
    EXPECT_EQ(loaded->NextLevelRequiredXP, 8000);

    int warnings = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& line) {
        if (line == "WARNING: Hero equipped item not found in slot equipments: BootsLight") ++warnings;
    });
    loaded->RestoreEquipmentLink({nullptr, sword});
    token.Unsubscribe();
    EXPECT_EQ(loaded->PrimaryWeapon(), sword);
    EXPECT_NE(loaded->GetCurrentEquipment(Categories::Boots), nullptr);
    EXPECT_EQ(warnings, 1);
}

}  // namespace kvl
