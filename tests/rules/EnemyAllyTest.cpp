#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/context/GameRandom.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "rules/characters/Ally.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Types = ZTConsts::CharacterTypes;
using Variants = ZTConsts::CharacterVariants;
using Grades = ZTConsts::CharacterGrades;
using Cards = ZTConsts::EquipCardTypes;
using Rarities = ZTConsts::AllyRarities;

// Characters of a type without a build: every factor is unset, so only the level curves and the game's
// difficulty speak.
class EnemyAllyTest : public testing::StateGuardTest {
protected:
    static constexpr std::uint64_t Seed = 424242;
    EnemyAllyTest() { ZTGameContext::Seed(Seed); }
    static void SetDifficulty(int difficulty) {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->GameDifficulty = difficulty;
    }
};

// Guards the level curves and their factors: difficulty changes damage and health of opponents only, the
// ally multipliers apply to allies, and the health rounds up to the next multiple of 5 above.
TEST_F(EnemyAllyTest, LevelValuesFollowDifficultyAndKind) {
    struct Case {
        int difficulty;
        int level;
        float damage;
        int armor;
        int hp;
        float regen;
    };
    const Case cases[] = {
        {ZTConsts::GameDifficulties::NORMAL, 1, 1.1f, 15, 180, 2.5f},
        {ZTConsts::GameDifficulties::NORMAL, 11, 1.43f, 55, 1130, 4.3f},        // 1.1 x 1.3 = 1.43; 1125 -> 1130
        {ZTConsts::GameDifficulties::HARDCORE, 1, 1.2f, 15, 195, 1.1f * 2.5f},  // 192.5 rounds away to 193
        {ZTConsts::GameDifficulties::EASY, 1, 0.8f, 15, 145, 0.8f * 2.5f},
    };
    for (const auto& c : cases) {
        SetDifficulty(c.difficulty);
        Enemy enemy(Types::None, Variants::warrior, Grades::normal, c.level);
        SCOPED_TRACE(c.difficulty * 100 + c.level);
        EXPECT_FLOAT_EQ(enemy.BaseDamageFactor, c.damage);
        EXPECT_EQ(enemy.BaseArmor, c.armor);
        EXPECT_EQ(enemy.GetMaxHealthPoints(), c.hp);
        EXPECT_EQ(enemy.HPCurrent, c.hp);
        EXPECT_FLOAT_EQ(enemy.GetRegenHpPerSecond(), c.regen);
        EXPECT_EQ(enemy.GetMaxMagicPoints(), 100);
    }
    SetDifficulty(ZTConsts::GameDifficulties::NIGHTMARE);
    Ally ally(Types::None, Variants::warrior, Grades::normal, 1);
    EXPECT_FLOAT_EQ(ally.BaseDamageFactor, 0.75f);
    EXPECT_EQ(ally.BaseArmor, 30);
    EXPECT_EQ(ally.GetMaxHealthPoints(), 580);  // 3.3 x 175 = 577.5 -> 578 -> 580
}

// Guards the weapon draw: uniform over weights 0, weighted otherwise (running sum above the draw), an unarmed
// roll first, and the shield roll after the weapon, only beside a one-handed weapon.
TEST_F(EnemyAllyTest, DefaultEquipmentDrawsInOrder) {
    Enemy enemy(Types::None, Variants::warrior, Grades::normal, 3);
    auto redraw = [&](std::vector<EnemyWeapon> weapons, int unarmedPct, Cards shield, int shieldPct) {
        enemy.BuildStats->PossibleWeapons = std::move(weapons);
        enemy.BuildStats->UnarmedPct = unarmedPct;
        enemy.BuildStats->PossibleShield = shield;
        enemy.BuildStats->PossibleShieldPct = shieldPct;
        enemy.IsWeaponsInitialized.clear();
        ZTGameContext::Seed(Seed);
        enemy.InitDefaultEquipment();
    };
    GameRandom replay(Seed);

    // Weights 0, 0, 0: one uniform draw; FantasyAxe1H and FantasyMace1H take their variant by level.
    const Cards uniform[] = {Cards::FantasyAxe1H, Cards::FantasyMace1H, Cards::FantasySword2H};
    redraw({{uniform[0], 0}, {uniform[1], 0}, {uniform[2], 0}}, 0, Cards::Unarmed, 0);
    EXPECT_EQ(enemy.PrimaryWeapon()->EquipmentType, uniform[replay.Next(0, 3)]);
    EXPECT_EQ(enemy.IsWeaponsInitialized, "Y");
    EXPECT_EQ(enemy.PrimaryWeapon()->EquipLevel, 3);

    // Weights 10 and 90: a draw below 10 takes the first.
    replay.Seed(Seed);
    redraw({{Cards::FantasyAxe1H, 10}, {Cards::FantasyMace1H, 90}}, 0, Cards::Unarmed, 0);
    EXPECT_EQ(enemy.PrimaryWeapon()->EquipmentType,
              replay.Next(0, 100) < 10 ? Cards::FantasyAxe1H : Cards::FantasyMace1H);

    // A one-handed weapon gets the shield of a 100 % roll, as an enemy drop.
    redraw({{Cards::FantasyAxe1H, 0}}, 0, Cards::FantasyShield, 100);
    ASSERT_NE(enemy.Shield(), nullptr);
    EXPECT_EQ(enemy.Shield()->Rarity, ZTConsts::EquipRarities::A_EnemyDrop);

    // Always unarmed: bare hands take both hands, so no shield either.
    redraw({{Cards::FantasyAxe1H, 0}}, 100, Cards::FantasyShield, 100);
    EXPECT_TRUE(enemy.PrimaryWeapon()->IsUnarmed);
    EXPECT_EQ(enemy.Shield(), nullptr);

    // A two-handed weapon clears the shield; a second call changes nothing once initialised.
    redraw({{Cards::FantasySword2H, 0}}, 0, Cards::FantasyShield, 100);
    EXPECT_EQ(enemy.Shield(), nullptr);
    auto weapon = enemy.PrimaryWeapon();
    enemy.InitDefaultEquipment();
    EXPECT_EQ(enemy.PrimaryWeapon(), weapon);
}

// Guards the hiring prices by rarity and the free-cost flag (which never waives gems).
TEST_F(EnemyAllyTest, AllyPricesFollowRarity) {
    struct Case {
        Rarities rarity;
        int level;
        int gold;
        int kelvars;
        int gems;
    };
    const Case cases[] = {
        {Rarities::A_Peasant, 1, 350, 0, 0}, {Rarities::B_Normal, 10, 13900, 0, 0},
        {Rarities::C_Elite, 1, 250, 15, 0},  {Rarities::D_Legend, 10, 0, 119, 0},  // 30 x 10^0.6 = 119.4
        {Rarities::E_Special, 10, 0, 0, 2},                                        // 10^0.35 = 2.24
    };
    for (const auto& c : cases) {
        Ally ally(Types::None, Variants::warrior, Grades::normal, c.level);
        ally.BuildStats->AllyRarity = c.rarity;
        SCOPED_TRACE(static_cast<int>(c.rarity));
        EXPECT_EQ(ally.GetGoldCost(), c.gold);
        EXPECT_EQ(ally.GetKelvarsCost(), c.kelvars);
        EXPECT_EQ(ally.GetGemsCost(), c.gems);
        ally.HasFreeCost = true;
        EXPECT_EQ(ally.GetGoldCost(), 0);
        EXPECT_EQ(ally.GetKelvarsCost(), 0);
        EXPECT_EQ(ally.GetGemsCost(), c.gems);
    }
}

// Guards the resting ally: dead and out of the level it heals 4.2 times faster without the wait after damage,
// and gets up by itself at full health.
TEST_F(EnemyAllyTest, RestingAllyRevivesItself) {
    Ally ally(Types::None, Variants::warrior, Grades::normal, 1);
    ally.InitForNewGame();
    EXPECT_FLOAT_EQ(ally.GetRegenHpPerSecond(), 3.3f * 3 * 3);  // alive, resting
    EXPECT_FLOAT_EQ(ally.GetRegenMpPerSecond(), 0.8f * 3);
    ASSERT_TRUE(ally.RemoveHealthPoints(10000));
    ally.InitGameCharacterStats();
    EXPECT_NEAR(ally.GetRegenHpPerSecond(), 41.58f, 1e-4);
    ally.UpdateCharacterRegen(1.0f);
    EXPECT_EQ(ally.HPCurrent, 41);
    EXPECT_EQ(ally.Status, ZTConsts::CharStatuses::Dead);
    for (int i = 0; i < 20; ++i) ally.UpdateCharacterRegen(1.0f);
    EXPECT_EQ(ally.Status, ZTConsts::CharStatuses::Normal);
    EXPECT_EQ(ally.HPCurrent, ally.GetMaxHealthPoints());

    ally.SetActiveInGame(true);
    EXPECT_FLOAT_EQ(ally.GetRegenHpPerSecond(), 3.3f * 3);
    EXPECT_FLOAT_EQ(ally.GetRegenMpPerSecond(), 0.8f);
    ally.RemoveHealthPoints(10000);
    ally.ResurrectAlly(0.25f);
    EXPECT_EQ(ally.Status, ZTConsts::CharStatuses::Normal);
    EXPECT_EQ(ally.HPCurrent, ally.GetMaxHealthPoints() / 4);
}

// Guards the level-up offer: the copy rises with new values and equipment, the original stays as it was.
TEST_F(EnemyAllyTest, CloneIncreasedLevelLeavesTheSourceAlone) {
    Ally ally(Types::None, Variants::warrior, Grades::normal, 2);
    ally.EquipmentSlots->Set(
        ZTConsts::EquipCategories::Weapon,
        std::make_shared<GameCardEquipment>(Cards::FantasyAxe1H, 1, 2, ZTConsts::EquipRarities::A_EnemyDrop));
    auto weapon = ally.PrimaryWeapon();
    const int hp = ally.GetMaxHealthPoints();
    auto copy = ally.CloneIncreasedLevel(5);
    EXPECT_EQ(copy->CharLevel, 5);
    EXPECT_GT(copy->GetMaxHealthPoints(), hp);
    EXPECT_EQ(copy->HPCurrent, copy->GetMaxHealthPoints());
    EXPECT_EQ(copy->PrimaryWeapon()->EquipLevel, 5);
    EXPECT_EQ(copy->PrimaryWeapon()->EquipVariant, 3);  // by level
    EXPECT_EQ(ally.CharLevel, 2);
    EXPECT_EQ(ally.GetMaxHealthPoints(), hp);
    EXPECT_EQ(ally.PrimaryWeapon(), weapon);
    EXPECT_EQ(weapon->EquipLevel, 2);
}

// Guards the whole construction path of every catalogue entry: each type and variant builds as an opponent
// and as an ally, at a low and a high level and on every difficulty, with its health full and its weapon set.
TEST_F(EnemyAllyTest, EveryTypeAndVariantBuildsCompletely) {
    const int difficulties[] = {ZTConsts::GameDifficulties::EASY, ZTConsts::GameDifficulties::NIGHTMARE};
    for (int difficulty : difficulties) {
        SetDifficulty(difficulty);
        for (const auto& type : EnumEntries<Types>()) {
            for (const auto& variant : EnumEntries<Variants>()) {
                for (int level : {1, 45}) {
                    Enemy enemy(type.value, variant.value, Grades::normal, level);
                    Ally ally(type.value, variant.value, Grades::normal, level);
                    for (const Enemy* chr : {static_cast<const Enemy*>(&enemy), static_cast<const Enemy*>(&ally)}) {
                        SCOPED_TRACE(std::string(type.name) + " " + std::string(variant.name));
                        ASSERT_NE(chr->BuildStats, nullptr);
                        EXPECT_NE(chr->CharVariant, Variants::random);
                        EXPECT_GT(chr->GetMaxHealthPoints(), 0);
                        EXPECT_EQ(chr->HPCurrent, chr->GetMaxHealthPoints());
                        EXPECT_GT(chr->BaseDamageFactor, 0);
                        EXPECT_EQ(chr->IsWeaponsInitialized, "Y");
                        EXPECT_GE(chr->GetCurrentDamage(false), 0);
                        EXPECT_GT(chr->VisualScale, 0);
                        for (const auto& spell : chr->Spells) EXPECT_GE(spell->SpellLevel, 1);
                    }
                }
            }
        }
    }
}

// Guards the file forms: an ally in a member declared as an enemy carries "$type", an enemy writes its kind
// marker and an ally does not; the chosen look comes back.
TEST_F(EnemyAllyTest, AlliesAndEnemiesRoundTripWithTheirClass) {
    struct Holder {
        std::vector<std::shared_ptr<Enemy>> Chars;
        KVL2_JSON_RECORD(Holder, KVL2_KEY(Chars, "c"))
    };
    auto holder = std::make_shared<Holder>();
    auto ally = std::make_shared<Ally>(Types::None, Variants::ranger, Grades::leader, 4);
    ally->EquippedSlotIndex = 2;
    ally->CurrentModel = "ModelA";
    holder->Chars = {ally, std::make_shared<Enemy>(Types::None, Variants::warrior, Grades::boss, 1)};
    const std::string text = ObjectHelper<Holder>::JSonSerialize(holder);
    EXPECT_NE(text.find(R"("$type":"Ally")"), std::string::npos);
    EXPECT_NE(text.find(R"("CharType":"Enemy")"), std::string::npos);
    EXPECT_EQ(text.find(R"("CharType":"Ally")"), std::string::npos);

    auto loaded = ObjectHelper<Holder>::JSonDeserialize(text);
    ASSERT_EQ(loaded->Chars.size(), 2u);
    auto back = std::dynamic_pointer_cast<Ally>(loaded->Chars[0]);
    ASSERT_NE(back, nullptr);
    back->Init();
    EXPECT_EQ(back->CharId, ally->CharId);
    EXPECT_EQ(back->EquippedSlotIndex, 2);
    EXPECT_EQ(back->CharVariant, Variants::ranger);
    EXPECT_EQ(back->CharGrade, Grades::leader);
    EXPECT_EQ(back->CurrentModel, "ModelA");
    EXPECT_EQ(back->GetMaxHealthPoints(), ally->GetMaxHealthPoints());
    EXPECT_EQ(std::dynamic_pointer_cast<Ally>(loaded->Chars[1]), nullptr);
}

}  // namespace
}  // namespace kvl
