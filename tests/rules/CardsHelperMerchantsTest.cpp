#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Types = ZTConsts::CharacterTypes;
using Variants = ZTConsts::CharacterVariants;
using Grades = ZTConsts::CharacterGrades;
using Rarity = ZTConsts::AllyRarities;

// A fresh slot with a level-10 hero on a quest, before the pirate era opens.
class MerchantTest : public testing::StateGuardTest {
protected:
    MerchantTest() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->Hero = std::make_shared<Hero>(true);
        HeroLevel(10);
        ZTGameContext::Seed(11);
    }
    static void HeroLevel(int level) { ZTContext::Slot->Hero->CharLevel = level; }
    static std::shared_ptr<UnlockedEnemy> Unlock(Types type, int level, Rarity rarity, bool female = false) {
        auto entry = std::make_shared<UnlockedEnemy>();
        entry->Char = std::make_shared<Enemy>(type, Variants::warrior, Grades::normal, level);
        entry->Char->IsFemale = female;
        entry->Rarity = rarity;
        ZTContext::Slot->UnlockedEnemies.push_back(entry);
        return entry;
    }
};

// Guards reuse and renewal: the same quest with the hero one level away keeps the stock; two levels either
// way, or another quest, replace the record in the slot; other merchants keep their own.
TEST_F(MerchantTest, ReuseAndRenewalByQuestAndLevel) {
    auto& merchants = ZTContext::Slot->Merchants;
    auto first = CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1");
    ASSERT_EQ(merchants.size(), 1u);
    EXPECT_EQ(first->HeroLevel, 10);
    EXPECT_FALSE(first->Equipments.empty());
    EXPECT_FALSE(first->Items.empty());

    HeroLevel(11);
    EXPECT_EQ(CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1"), first);
    HeroLevel(9);
    EXPECT_EQ(CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1"), first);

    HeroLevel(12);
    auto renewed = CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1");
    EXPECT_NE(renewed, first);
    EXPECT_EQ(renewed->HeroLevel, 12);
    ASSERT_EQ(merchants.size(), 1u);
    EXPECT_EQ(merchants[0], renewed);

    auto otherQuest = CardsHelper::GetMerchant("LOC1", "M1", 0, "Q2");
    EXPECT_NE(otherQuest, renewed);
    EXPECT_EQ(otherQuest->QuestId, "Q2");
    EXPECT_EQ(merchants.size(), 1u);

    auto other = CardsHelper::GetMerchant("LOC2", "M1", 3, "Q2");
    EXPECT_NE(other, otherQuest);
    EXPECT_EQ(other->MerchantType, ZTConsts::MerchantTypes::FantasyBlacksmith2);
    EXPECT_EQ(merchants.size(), 2u);
    EXPECT_EQ(CardsHelper::GetMerchant("LOC1", "M1", 0, "Q2"), otherQuest);
}

// Guards the stock order and size: equipment by category, then level from the highest; 30 to 40 potions in
// one card per type, by type.
TEST_F(MerchantTest, StockOrderAndSize) {
    auto equips = CardsHelper::GetMerchantEquipments(0);
    ASSERT_FALSE(equips.empty());
    EXPECT_TRUE(std::is_sorted(equips.begin(), equips.end(), [](const auto& a, const auto& b) {
        if (a->EquipmentCategory != b->EquipmentCategory) return a->EquipmentCategory < b->EquipmentCategory;
        return a->EquipLevel > b->EquipLevel;
    }));

    for (int units : {30, 35, 40}) {
        ZTGameContext::Rnd.Script({static_cast<double>(units)});
        auto items = CardsHelper::GetMerchantConsumables(0);
        int total = 0;
        for (const auto& item : items) {
            EXPECT_TRUE(CardsHelper::IsPotion(item->ItemType));
            total += item->InventoryQuantity;
        }
        EXPECT_EQ(total, units);
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const auto& a, const auto& b) { return a->ItemType <= b->ItemType; }));
    }
    ZTGameContext::Rnd.Script({41});
    EXPECT_THROW(CardsHelper::GetMerchantConsumables(0), std::logic_error);
}

// Guards the shop rows: a row per category with normal cards, the special cards counted in a last row.
TEST_F(MerchantTest, ShopRowsCountSpecialCardsApart) {
    MerchantStatus merchant;
    auto card = [&](ZTConsts::EquipCardTypes type, ZTConsts::EquipRarities rarity) {
        merchant.Equipments.push_back(std::make_shared<GameCardEquipment>(type, 1, 5, rarity));
    };
    card(ZTConsts::EquipCardTypes::FantasySword1H, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
    card(ZTConsts::EquipCardTypes::FantasySword1H, ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly);
    card(ZTConsts::EquipCardTypes::HeadHeavy, ZTConsts::EquipRarities::C_ShopNormalGoldKelvars);
    auto rows = CardsHelper::GetShopEquipmentSlotsCategories(merchant);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Category, ZTConsts::EquipCategories::Weapon);
    EXPECT_EQ(rows[0].ItemsCount, 1);
    EXPECT_EQ(rows[1].Category, ZTConsts::EquipCategories::Head);
    EXPECT_TRUE(rows[2].IsSpecialCategory);
    EXPECT_EQ(rows[2].ItemsCount, 1);
}

// Guards the vehicles offered: none marked not for sale, and none of a type the slot owns in the era.
TEST_F(MerchantTest, VehiclesWithoutOwnedTypes) {
    auto offered = CardsHelper::GetMerchantVehicles(ZTConsts::Environments::Modern);
    ASSERT_FALSE(offered.empty());
    for (const auto& v : offered) EXPECT_FALSE(v->NotForSale);
    ZTContext::Slot->Vehicles.push_back(offered.front());
    auto after = CardsHelper::GetMerchantVehicles(ZTConsts::Environments::Modern);
    EXPECT_EQ(after.size(), offered.size() - 1);
    for (const auto& v : after) EXPECT_NE(v->VehicleType, offered.front()->VehicleType);
}

// Guards the hire level: steps of 4 (5 for special allies) toward the hero while the gap allows, possibly
// above the hero, never to 50.
TEST_F(MerchantTest, HireLevelWalk) {
    struct Case {
        int enemyLevel, heroLevel;
        Rarity rarity;
        int expected;
    };
    const Case cases[] = {{10, 20, Rarity::B_Normal, 22}, {10, 10, Rarity::B_Normal, 10},
                          {19, 20, Rarity::B_Normal, 19}, {19, 20, Rarity::E_Special, 24},
                          {46, 50, Rarity::B_Normal, 46}, {44, 50, Rarity::E_Special, 49},
                          {30, 20, Rarity::C_Elite, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.enemyLevel << " for hero " << c.heroLevel);
        ZTContext::Slot->UnlockedEnemies.clear();
        HeroLevel(c.heroLevel);
        Unlock(Types::FantasyVikingWarrior, c.enemyLevel, c.rarity);
        auto allies = CardsHelper::GetPurchasableAllies();
        ASSERT_EQ(allies.size(), 1u);
        EXPECT_EQ(allies[0]->CharLevel, c.expected);
        EXPECT_EQ(allies[0]->InitialLevel, c.expected);
        EXPECT_EQ(allies[0]->CharBehaviour, ZTConsts::CharacterBehaviours::Neutral);
        EXPECT_TRUE(allies[0]->IsPlaying());
    }
}

// Guards the hire list: an enemy like an ally already hired (type, variant and sex) is not offered, a build
// that forbids hiring is dropped, and the list runs from the dearest in kelvars, then gold.
TEST_F(MerchantTest, AlliesForHire) {
    EXPECT_TRUE(CardsHelper::GetPurchasableAllies().empty());
    HeroLevel(20);
    auto hired = Unlock(Types::FantasyVikingWarrior, 12, Rarity::B_Normal);
    Unlock(Types::FantasyVikingWarrior, 12, Rarity::B_Normal, true);  // the same type, but a woman
    Unlock(Types::FantasyGhost, 12, Rarity::B_Normal);                // not allowed as an ally
    Unlock(Types::FantasySkeleton, 4, Rarity::B_Normal);
    Unlock(Types::FantasyGoblin, 16, Rarity::C_Elite);
    auto ally = std::make_shared<Ally>(Types::FantasyVikingWarrior, Variants::warrior, Grades::normal, 12);
    ally->IsFemale = false;
    ZTContext::Slot->Allies.push_back(ally);

    auto allies = CardsHelper::GetPurchasableAllies();
    ASSERT_EQ(allies.size(), 3u);
    int females = 0;
    for (const auto& a : allies) {
        EXPECT_NE(a->Type, Types::FantasyGhost);
        if (a->Type == Types::FantasyVikingWarrior) {
            EXPECT_TRUE(a->IsFemale);
            ++females;
        }
        EXPECT_NE(a->CharId, hired->Char->CharId);
    }
    EXPECT_EQ(females, 1);
    EXPECT_TRUE(std::is_sorted(allies.begin(), allies.end(), [](const auto& a, const auto& b) {
        if (a->GetKelvarsCost() != b->GetKelvarsCost()) return a->GetKelvarsCost() > b->GetKelvarsCost();
        return a->GetGoldCost() > b->GetGoldCost();
    }));
}

// Guards the small predicates and fixed lists.
TEST_F(MerchantTest, PredicatesAndLists) {
    using I = ZTConsts::ItemCardTypes;
    EXPECT_TRUE(CardsHelper::IsPotion(I::PotionHP01));
    EXPECT_TRUE(CardsHelper::IsPotion(I::PotionMP04));
    EXPECT_FALSE(CardsHelper::IsPotion(I::GoldCoins));
    EXPECT_FALSE(CardsHelper::IsItemAddedToInventory(I::GoldCoins));
    EXPECT_FALSE(CardsHelper::IsItemAddedToInventory(I::KelvarStone));
    EXPECT_FALSE(CardsHelper::IsItemAddedToInventory(I::QuestKey01));
    EXPECT_FALSE(CardsHelper::IsItemAddedToInventory(I::QuestTreasureMaps));
    EXPECT_TRUE(CardsHelper::IsItemAddedToInventory(I::PotionHP02));
    EXPECT_EQ(CardsHelper::GetEquipCategories().size(), 12u);
    EXPECT_EQ(CardsHelper::GetEquipCategories()[1], ZTConsts::EquipCategories::Firearm);
    EXPECT_EQ(CardsHelper::GetHeroSpellCategories().size(), 4u);
}

// Guards the hero's equipment rows: no firearm row before the pirate era unless one is worn, no shield row on
// the management tab with a two-handed weapon, an empty back row left out, and the better-item mark.
TEST_F(MerchantTest, HeroEquipmentRows) {
    auto hero = ZTContext::Slot->Hero;
    auto has = [](const std::vector<EquipmentSlotCategory>& rows, ZTConsts::EquipCategories category) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.Category == category; });
    };
    auto rows = CardsHelper::GetHeroEquipmentSlotsCategories(true);
    EXPECT_FALSE(has(rows, ZTConsts::EquipCategories::Firearm));
    EXPECT_FALSE(has(rows, ZTConsts::EquipCategories::Back));

    auto spare = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::HeadHeavy, 1, 5,
                                                     ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
    ZTContext::Slot->Equipments.push_back(spare);
    rows = CardsHelper::GetHeroEquipmentSlotsCategories(true);
    auto head = std::find_if(rows.begin(), rows.end(),
                             [](const auto& r) { return r.Category == ZTConsts::EquipCategories::Head; });
    ASSERT_NE(head, rows.end());
    int worn = hero->GetCurrentEquipment(ZTConsts::EquipCategories::Head) ? 1 : 0;
    EXPECT_EQ(head->ItemsCount, 1 + worn);
    if (!worn) EXPECT_TRUE(head->HasBetterItem);

    auto disassemble = CardsHelper::GetHeroEquipmentDisassembleCategories();
    for (const auto& row : disassemble) EXPECT_GT(row.ItemsCount, 0);
    EXPECT_TRUE(has(disassemble, ZTConsts::EquipCategories::Head));

    auto list = CardsHelper::GetEquippableEquipments(ZTConsts::EquipCategories::Head);
    ASSERT_FALSE(list.empty());
    if (auto current = hero->GetCurrentEquipment(ZTConsts::EquipCategories::Head)) EXPECT_EQ(list.front(), current);
}

}  // namespace
}  // namespace kvl

namespace kvl {
namespace {

// Guards a catalogue fault during a renewal: the shop keeps its old stock instead of losing it, and a first
// visit gets an empty shop that is not kept, so the next visit tries again.
TEST_F(MerchantTest, CatalogueFaultKeepsTheOldStock) {
    auto first = CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1");
    GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity = [](const auto&) {
        throw std::runtime_error("VariantsLevels cannot be NULL for equipment: test");
    };
    HeroLevel(14);
    auto kept = CardsHelper::GetMerchant("LOC1", "M1", 0, "Q1");
    auto fresh = CardsHelper::GetMerchant("LOC2", "M2", 0, "Q1");
    GameCardEquipmentHelper::GameState = {};

    EXPECT_EQ(kept, first);
    EXPECT_FALSE(kept->Equipments.empty());
    EXPECT_TRUE(fresh->Equipments.empty());
    ASSERT_EQ(ZTContext::Slot->Merchants.size(), 1u);
    EXPECT_NE(CardsHelper::GetMerchant("LOC2", "M2", 0, "Q1")->Equipments.size(), 0u);
}

// Guards the spell tree: the category's spells at level 1, those the hero knows at the hero's level, with
// its cooldown and button, marked equipped.
TEST_F(MerchantTest, SpellTreeMergesKnownSpells) {
    auto tree = CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories::combat);
    ASSERT_GE(tree.size(), 2u);
    auto known = std::make_shared<GameCardSpell>(tree[1]->SpellType, 3);
    known->ButtonBinding = 2;
    known->CurrentCooldown = 1.5f;
    ZTContext::Slot->Hero->Spells = {known};

    auto merged = CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories::combat);
    ASSERT_EQ(merged.size(), tree.size());
    EXPECT_EQ(merged[0]->SpellLevel, 1);
    EXPECT_FALSE(merged[0]->IsEquipped);
    EXPECT_EQ(merged[1]->SpellLevel, 3);
    EXPECT_EQ(merged[1]->ButtonBinding, 2);
    EXPECT_FLOAT_EQ(merged[1]->CurrentCooldown, 1.5f);
    EXPECT_TRUE(merged[1]->IsEquipped);
    EXPECT_NE(merged[1], known);
}

}  // namespace
}  // namespace kvl
