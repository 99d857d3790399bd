#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "data/AffixTestSupport.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {
namespace {

using E = ZTConsts::EquipCardTypes;
using Env = ZTConsts::Environments;
using R = ZTConsts::EquipRarities;
using CardList = std::vector<std::shared_ptr<GameCardEquipment>>;

class StockListTest : public testing::CatalogueGameTest {};

std::vector<E> Types(const CardList& cards) {
    std::vector<E> types;
    for (const auto& card : cards) types.push_back(card->EquipmentType);
    return types;
}

const std::vector<E> kFantasyWeapons = {E::FantasyAxe1H,   E::FantasyAxe2H,   E::FantasyMace1H,  E::FantasyMace2H,
                                        E::FantasySword1H, E::FantasySword2H, E::FantasyStaff1H, E::FantasyStaff2H,
                                        E::FantasyBow,     E::FantasyShield};

// Guards against eras on sale before they are open, a filter that is ignored, and base cards that are not
// plain variant-1 level-1 gold cards.
TEST_F(StockListTest, WeaponListFollowsTheOpenEras) {
    EXPECT_EQ(Types(GameCardEquipmentHelper::GetPurchasableWeaponsList(Env::None)), kFantasyWeapons);
    EXPECT_TRUE(GameCardEquipmentHelper::GetPurchasableWeaponsList(Env::Samurai).empty());

    OpenAllEras();
    const CardList all = GameCardEquipmentHelper::GetPurchasableWeaponsList(Env::None);
    ASSERT_EQ(all.size(), 42u);
    std::map<Env, int> perEra;
    for (const auto& card : all) {
        ++perEra[card->EquipEnvironment];
        // Each type belongs to the era its name begins with.
        const std::string name = EnumName(card->EquipmentType);
        EXPECT_EQ(name.rfind(EnumName(card->EquipEnvironment), 0), 0u) << name;
        EXPECT_EQ(card->EquipVariant, 1);
        EXPECT_EQ(card->EquipLevel, 1);
        EXPECT_EQ(card->Rarity, R::B_ShopNormalGoldOnly);
        EXPECT_TRUE(card->Suffixes.empty());
    }
    EXPECT_EQ(perEra, (std::map<Env, int>{{Env::Fantasy, 10},
                                          {Env::Samurai, 3},
                                          {Env::Modern, 7},
                                          {Env::Pirate, 6},
                                          {Env::Western, 4},
                                          {Env::PostApo, 7},
                                          {Env::SciFi, 5}}));
    EXPECT_EQ(Types(GameCardEquipmentHelper::GetPurchasableWeaponsList(Env::Modern)),
              (std::vector<E>{E::ModernPistol, E::ModernRevolver, E::ModernSmg, E::ModernRifle, E::ModernShotgun,
                              E::ModernRocket, E::ModernSniper}));
    for (const auto& card : all) EXPECT_FALSE(card->IsNotPurchasable) << EnumName(card->EquipmentType);
}

// Guards against a missing or misplaced armour type.
TEST_F(StockListTest, ArmourList) {
    EXPECT_EQ(
        Types(GameCardEquipmentHelper::GetPurchasableArmorList()),
        (std::vector<E>{E::BodyHeavy, E::BodyLight, E::BodyMagic, E::HeadHeavy, E::HeadLight, E::HeadMagic,
                        E::LowerHeavy, E::LowerLight, E::LowerMagic, E::GlovesHeavy, E::GlovesLight, E::BootsHeavy,
                        E::BootsLight, E::BackMagic, E::ShouldersHeavy, E::ShouldersLight, E::Belt, E::Accessories}));
}

// Guards against merchant cards without their affixes, special cards mixed into the normal stock, and the
// stock of a kind counted wrong (three per weapon, five per other armour type, six accessories, one belt).
TEST_F(StockListTest, MerchantCardsAreNormalStockThenSpecialStock) {
    SetHeroLevel(10);
    SetHeroStats(200, 200, 200, 200);
    std::size_t prepared = 0;
    GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity =
        [&](const std::shared_ptr<GameCardEquipment>&) { ++prepared; };

    struct Case {
        CardList cards;
        std::size_t normal, special;
    };
    const Case cases[] = {
        // Ten fantasy weapons; at level 10 the hero meets a special variant of each (unlock levels 1 and 10).
        {GameCardEquipmentHelper::GetPurchasableWeaponCards(Env::None), 30, 10},
        // 16 armour types, one accessory type and one belt; every type but the belt has a special offer.
        {GameCardEquipmentHelper::GetPurchasableArmorCards(), 16 * 5 + 6 + 1, 17},
    };
    std::size_t total = 0;
    for (const Case& c : cases) {
        total += c.cards.size();
        const auto firstSpecial = std::find_if(c.cards.begin(), c.cards.end(), [](const auto& card) {
            return card->Rarity == R::E_ShopEnemyUnlockedGemsOnly;
        });
        EXPECT_EQ(static_cast<std::size_t>(firstSpecial - c.cards.begin()), c.normal);
        EXPECT_TRUE(std::all_of(firstSpecial, c.cards.end(), [](const auto& card) {
            return card->Rarity == R::E_ShopEnemyUnlockedGemsOnly && card->EquipLevel == 15;
        }));
        EXPECT_EQ(c.cards.size(), c.normal + c.special);
    }
    EXPECT_EQ(prepared, total);
}

}  // namespace
}  // namespace kvl
