#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/Transform.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/items/CardsHelper.h"
#include "rules/items/ItemHandler.h"
#include "rules/items/ItemSearchHandler.h"
#include "rules/quests/QuestStatus.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

using Result = ItemDropResult::ResultTypes;
using Items = ZTConsts::ItemCardTypes;
using Source = ZTConsts::DropItemsSource;
using Breakables = ZTConsts::BreakableTypes;
using Grades = ZTConsts::CharacterGrades;

// A hero of the level in a fresh slot, before the pirate era opens.
class LootTest : public StateGuardTest {
protected:
    LootTest() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        hero = std::make_shared<Hero>(true);
        hero->CharLevel = 1;
        ZTContext::Slot->Hero = hero;
        ZTGameContext::Seed(5);
    }
    static std::shared_ptr<Enemy> Killed(Grades grade,
                                         ZTConsts::AllyRarities rarity = ZTConsts::AllyRarities::B_Normal) {
        auto enemy = std::make_shared<Enemy>();
        enemy->CharGrade = grade;
        enemy->BuildStats = std::make_shared<CharBuildStats>();
        enemy->BuildStats->AllyRarity = rarity;
        return enemy;
    }
    void EquipAffix(ZTConsts::EquipmentAffixesTypes type, int value) {
        auto ring = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1,
                                                        ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        auto affix = std::make_shared<EquipmentAffix>();
        affix->Type = type;
        affix->Value = value;
        ring->Suffixes = {affix};
        hero->EquipmentSlots->Set(ZTConsts::EquipCategories::Accessories, ring);
    }
    std::shared_ptr<Hero> hero;
};

// Guards the weighted walk of the normal table: each outcome's range in the order Gold ... Equip4, Nothing last.
TEST_F(LootTest, ScriptedDrawPerOutcome) {
    struct Case {
        int draw;
        Result type;
        Items consumable;
    };
    // 55 nothing, 25 gold, 4 kelvars, 12 potions, then 4, 4, 1, 1 equipment: 106 in all.
    const Case cases[] = {
        {1, Result::Consumable, Items::GoldCoins},    {25, Result::Consumable, Items::GoldCoins},
        {26, Result::Consumable, Items::KelvarStone}, {29, Result::Consumable, Items::KelvarStone},
        {30, Result::Consumable, Items::PotionHP01},  {41, Result::Consumable, Items::PotionHP01},
        {42, Result::Equipment, Items::None},         {50, Result::Equipment, Items::None},
        {51, Result::Equipment, Items::None},         {52, Result::Nothing, Items::None},
        {106, Result::Nothing, Items::None},
    };
    auto enemy = Killed(Grades::normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        ZTGameContext::Seed(5);
        // After the roll: the gold amount, the potion share, or the category (the pool starts with weapons).
        double next = c.consumable == Items::GoldCoins ? 30 : c.consumable == Items::PotionHP01 ? 0.0 : 0;
        ZTGameContext::Rnd.Script({static_cast<double>(c.draw)});
        if (c.consumable != Items::KelvarStone && c.type != Result::Nothing) ZTGameContext::Rnd.Script({next});
        auto drops = ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable,
                                                       enemy.get(), "");
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].ResultType, c.type);
        if (c.type == Result::Consumable) EXPECT_EQ(drops[0].FoundConsumableType, c.consumable);
        if (c.consumable == Items::GoldCoins) EXPECT_EQ(drops[0].FoundGoldAmount, 30);
        if (c.consumable == Items::KelvarStone) EXPECT_EQ(drops[0].FoundKelvarsAmount, 1);
        if (c.type == Result::Equipment) {
            ASSERT_TRUE(drops[0].FoundEquipment);
            EXPECT_EQ(drops[0].FoundEquipment->Rarity, ZTConsts::EquipRarities::A_EnemyDrop);
            EXPECT_EQ(drops[0].FoundEquipment->EquipmentCategory, ZTConsts::EquipCategories::Weapon);
        }
    }
}

// Guards the table per source: its total weight (a draw one above it is out of range) and the extras that
// follow the rolled record, in order.
TEST_F(LootTest, TablePerSourceWithExtras) {
    struct Case {
        const char* name;
        Source source;
        Breakables breakable;
        std::shared_ptr<Enemy> enemy;
        int total;
        int extraGold;
        bool kelvars, equipment;
    };
    const Case cases[] = {
        {"breakable", Source::Breakable, Breakables::Breakable, nullptr, 95, 0, false, false},
        {"chest", Source::Treasure, Breakables::Breakable, nullptr, 88, 1, false, false},
        {"enemies chest", Source::Treasure, Breakables::ChestEnemies, nullptr, 88, 1, false, false},
        {"hidden chest", Source::Treasure, Breakables::ChestHidden, nullptr, 78, 2, true, true},
        {"boss chest", Source::Treasure, Breakables::ChestBoss, nullptr, 60, 3, true, true},
        {"peasant boss", Source::MonsterKill, Breakables::Breakable,
         Killed(Grades::boss, ZTConsts::AllyRarities::A_Peasant), 103, 0, false, false},
        {"normal", Source::MonsterKill, Breakables::Breakable, Killed(Grades::normal), 106, 0, false, false},
        {"leader", Source::MonsterKill, Breakables::Breakable, Killed(Grades::leader), 71, 2, false, false},
        {"miniboss", Source::MonsterKill, Breakables::Breakable, Killed(Grades::miniboss), 79, 3, false, true},
        {"boss", Source::MonsterKill, Breakables::Breakable, Killed(Grades::boss), 80, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZTGameContext::Seed(5);
        ZTGameContext::Rnd.Script({static_cast<double>(c.total + 1)});
        EXPECT_THROW(ItemSearchHandler::GetDroppedItem("L", hero.get(), c.source, c.breakable, c.enemy.get(), ""),
                     std::logic_error);

        ZTGameContext::Seed(5);
        ZTGameContext::Rnd.Script({1});  // the first range: gold in every table
        auto drops = ItemSearchHandler::GetDroppedItem("L", hero.get(), c.source, c.breakable, c.enemy.get(), "");
        std::size_t expected = 1 + c.extraGold + (c.kelvars ? 1 : 0) + (c.equipment ? 1 : 0);
        ASSERT_EQ(drops.size(), expected);
        std::size_t i = 1;
        for (int g = 0; g < c.extraGold; ++g, ++i) EXPECT_EQ(drops[i].FoundConsumableType, Items::GoldCoins);
        if (c.kelvars) EXPECT_EQ(drops[i++].FoundConsumableType, Items::KelvarStone);
        if (c.equipment) EXPECT_EQ(drops[i].ResultType, Result::Equipment);
    }
    // A boss table has no nothing: its last draw is the fourth equipment class.
    ZTGameContext::Rnd.Script({80});
    auto boss = Killed(Grades::boss);
    auto drops =
        ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable, boss.get(), "");
    EXPECT_NE(drops[0].ResultType, Result::Nothing);
}

// Guards the requests that find nothing at all: quest objects, a kill without enemy, inventory drops.
TEST_F(LootTest, ImpossibleSearchesAreEmpty) {
    auto enemy = Killed(Grades::boss);
    EXPECT_TRUE(ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable,
                                                  enemy.get(), "QUEST_CHEST")
                    .empty());
    EXPECT_TRUE(
        ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable, nullptr, "")
            .empty());
    EXPECT_TRUE(ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::InventoryDrop, Breakables::Breakable,
                                                  enemy.get(), "")
                    .empty());
}

// Guards luck and gold factor: luck 1 doubles every weight but nothing's (55, 50, 8, 24, 0, 8, 8, 2, 2), and
// the gold factor raises each gold find.
TEST_F(LootTest, LuckAndGoldFactor) {
    EquipAffix(ZTConsts::EquipmentAffixesTypes::luck_pct, 100);
    auto enemy = Killed(Grades::normal);
    auto roll = [&](int draw) {
        ZTGameContext::Seed(5);
        ZTGameContext::Rnd.Script({static_cast<double>(draw)});
        return ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable,
                                                 enemy.get(), "")[0];
    };
    EXPECT_EQ(roll(50).FoundConsumableType, Items::GoldCoins);
    EXPECT_EQ(roll(51).FoundConsumableType, Items::KelvarStone);
    EXPECT_EQ(roll(58).FoundConsumableType, Items::KelvarStone);
    EXPECT_EQ(roll(102).ResultType, Result::Equipment);
    EXPECT_EQ(roll(103).ResultType, Result::Nothing);
    EXPECT_EQ(roll(157).ResultType, Result::Nothing);
    EXPECT_THROW(roll(158), std::logic_error);

    EquipAffix(ZTConsts::EquipmentAffixesTypes::gold_pct, 50);  // replaces the luck ring
    ZTGameContext::Rnd.Script({1, 31});
    auto drops =
        ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable, enemy.get(), "");
    EXPECT_EQ(drops[0].FoundGoldAmount, 46);  // 31 x 1.5, truncated
}

// Guards the tutorial: the second potion kind and all equipment move to nothing (65, 25, 4, 12, 0, ...).
TEST_F(LootTest, TutorialDropsNoEquipment) {
    ZTContext::Slot->ActiveQuest = std::make_shared<QuestStatus>();
    ZTContext::Slot->ActiveQuest->QuestId = std::string(ZTConsts::Quests::UND_P01);
    auto enemy = Killed(Grades::normal);
    for (int draw : {42, 51, 52, 106}) {
        ZTGameContext::Seed(5);
        ZTGameContext::Rnd.Script({static_cast<double>(draw)});
        auto drops = ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable,
                                                       enemy.get(), "");
        EXPECT_EQ(drops[0].ResultType, Result::Nothing) << draw;
    }
    ZTGameContext::Rnd.Script({107});
    EXPECT_THROW(
        ItemSearchHandler::GetDroppedItem("L", hero.get(), Source::MonsterKill, Breakables::Breakable, enemy.get(), ""),
        std::logic_error);
}

// Guards the gold and kelvar amounts: 26 to 34 at level 1, 157 to 213 at level 10; 1 and 3 kelvars.
TEST_F(LootTest, GoldAndKelvarAmounts) {
    struct Case {
        int level, low, high, kelvars;
    };
    for (const Case& c : {Case{1, 26, 34, 1}, Case{10, 157, 213, 3}}) {
        SCOPED_TRACE(c.level);
        hero->CharLevel = c.level;
        for (int amount : {c.low, c.high}) {
            ZTGameContext::Rnd.Script({static_cast<double>(amount)});
            EXPECT_EQ(ItemSearchHandler::GetDropGoldAmount("L"), amount);
        }
        for (int outside : {c.low - 1, c.high + 1}) {
            ZTGameContext::Seed(5);
            ZTGameContext::Rnd.Script({static_cast<double>(outside)});
            EXPECT_THROW(ItemSearchHandler::GetDropGoldAmount("L"), std::logic_error);
        }
        EXPECT_EQ(ItemSearchHandler::GetDropKelvarsAmount("L"), c.kelvars);
    }
}

// Guards the potion weights: the minimum weight at level 1, the maximum at 50 and beyond, each type picked by
// the share of the draw that falls in its range.
TEST_F(LootTest, PotionWeightsByLevel) {
    const auto types = CardsHelper::GetDroppableConsumableCardsTypes();
    ASSERT_EQ(types.size(), 8u);
    for (int level : {1, 50, 70}) {
        std::vector<float> weights;
        float sum = 0;
        for (Items type : types) {
            GameCardItem card(type, 0, 0);
            weights.push_back(static_cast<float>(level == 1 ? card.MinLevelPct : card.MaxLevelPct));
            sum += weights.back();
        }
        float before = 0;
        for (std::size_t i = 0; i < types.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " type " << i);
            ZTGameContext::Rnd.Script({static_cast<double>((before + weights[i] / 2) / sum)});
            EXPECT_EQ(CardsHelper::GetRandomConsumable(level, nullptr, false), types[i]);
            before += weights[i];
        }
    }
}

// Guards an equipment outcome without a candidate: the find is nothing, not an empty equipment record.
TEST_F(LootTest, EquipmentWithoutCandidateFindsNothing) {
    ZTContext::Slot->Hero = nullptr;  // nobody to judge the variants by
    auto enemy = Killed(Grades::normal);
    ZTGameContext::Rnd.Script({42});
    auto drops =
        ItemSearchHandler::GetDroppedItem("L", nullptr, Source::MonsterKill, Breakables::Breakable, enemy.get(), "");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].ResultType, Result::Nothing);
    EXPECT_FALSE(drops[0].FoundEquipment);
}

// Guards the forbidden drop categories: a class-4 drop is never boots, shield, accessory, shoulders, back or
// belt, and no drop is a firearm before the pirate era opens.
TEST_F(LootTest, DropCategoriesByClass) {
    using C = ZTConsts::EquipCategories;
    hero->CharLevel = 12;
    int found = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        ZTGameContext::Seed(seed);
        int dropClass = static_cast<int>(seed % 4) + 1;
        auto card = CardsHelper::GetRandomDropEquipment("L", nullptr, dropClass == 1, dropClass == 2, dropClass == 3,
                                                        dropClass == 4);
        if (!card) continue;
        ++found;
        C category = card->EquipmentCategory;
        EXPECT_NE(category, C::Back);
        EXPECT_NE(category, C::Belt);
        EXPECT_NE(category, C::Firearm);
        if (dropClass >= 2) EXPECT_NE(category, C::Boots);
        if (dropClass >= 3) EXPECT_NE(category, C::Shield);
        if (dropClass == 4) {
            EXPECT_NE(category, C::Accessories);
            EXPECT_NE(category, C::Shoulders);
        }
    }
    EXPECT_GT(found, 15);
}

class PotionTest : public ArenaTest {};

// Guards potion use: a full character keeps the potion, a wounded one heals the share (capped), mana the same,
// and anything that is not a potion is never used up.
TEST_F(PotionTest, HandleItemEffects) {
    using R = ItemHandler::ItemHandlerResults;
    auto& hero = SpawnHero({0, 0, 0}, 200);
    GameCardItem health(Items::PotionHP01);
    ASSERT_GT(health.IncreaseLifePointsPct, 0);
    EXPECT_EQ(ItemHandler::HandleItemEffects(&hero, health), R::NotUsed);

    hero.Char->HPCurrent = 100;
    EXPECT_EQ(ItemHandler::HandleItemEffects(&hero, health), R::ItemUsed);
    int healed = static_cast<int>(health.IncreaseLifePointsPct * 2);
    EXPECT_EQ(hero.Char->HPCurrent, std::min(200, 100 + healed));
    EXPECT_EQ(TextsOver(hero, GameUIHelper::HudEffectTextTypes::Heal), 1);
    EXPECT_NE(hero.transform().Find("EffectHeal(Clone)"), nullptr);

    GameCardItem mana(Items::PotionMP01);
    hero.Char->MPCurrent = 0;
    EXPECT_EQ(ItemHandler::HandleItemEffects(&hero, mana), R::ItemUsed);
    EXPECT_GT(hero.Char->MPCurrent, 0);
    EXPECT_NE(hero.transform().Find("EffectMana(Clone)"), nullptr);

    GameCardItem gold(Items::GoldCoins, 10, 0);
    EXPECT_EQ(ItemHandler::HandleItemEffects(&hero, gold), R::NotUsed);
    EXPECT_EQ(ItemHandler::HandleItemEffects(nullptr, health), R::NotUsed);
}

}  // namespace
}  // namespace kvl::testing
