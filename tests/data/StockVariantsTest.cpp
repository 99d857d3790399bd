#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/AffixTestSupport.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {
namespace {

using E = ZTConsts::EquipCardTypes;
using R = ZTConsts::EquipRarities;
using CardList = std::vector<std::shared_ptr<GameCardEquipment>>;

constexpr float kMerchant = 0;

// A hero of a chosen level, strong enough for any variant unless a test says otherwise, and a count of the
// merchant cards handed out for their affixes.
class StockVariantsTest : public testing::CatalogueGameTest {
protected:
    StockVariantsTest() {
        SetHeroStats(200, 200, 200, 200);
        GameCardEquipmentHelper::GameState.PrepareEquipmentAffixesByRarity =
            [this](const std::shared_ptr<GameCardEquipment>& card) { prepared_.push_back(card); };
    }

    CardList Stock(std::vector<E> types, bool isSpecial, bool isArmors, float dropStatsFactor) {
        CardList base;
        for (E type : types) base.push_back(std::make_shared<GameCardEquipment>(type));
        CardList equips;
        GameCardEquipmentHelper::AddPurchasableEquipmentVariants(equips, base, isSpecial, isArmors, dropStatsFactor);
        return equips;
    }

    static std::vector<int> Variants(const CardList& cards) {
        std::vector<int> variants;
        for (const auto& card : cards) variants.push_back(card->EquipVariant);
        return variants;
    }

    static std::multiset<R> Rarities(const CardList& cards) {
        std::multiset<R> rarities;
        for (const auto& card : cards) rarities.insert(card->Rarity);
        return rarities;
    }

    CardList prepared_;
};

const std::multiset<R> kWeaponPool = {R::B_ShopNormalGoldOnly, R::C_ShopNormalGoldKelvars, R::D_ShopSpecialKelvarsOnly};

// The unlock levels of the pistol's four normal variants.
const std::map<int, int> kPistolUnlock = {{1, 19}, {2, 22}, {3, 24}, {4, 27}};

// Offsets a rarity may add to the unlock level.
bool OffsetFits(R rarity, int offset) {
    switch (rarity) {
        case R::A_EnemyDrop:
        case R::B_ShopNormalGoldOnly:
            return offset >= -1 && offset <= 1;
        case R::C_ShopNormalGoldKelvars:
            return offset >= 1 && offset <= 2;
        case R::D_ShopSpecialKelvarsOnly:
            return offset >= 2 && offset <= 4;
        default:
            return false;
    }
}

// Guards against the wrong walk direction, the ten-level fade applied with the wrong bound, the chosen variants
// cycled in another order, and merchant cards that miss their affixes or get a wrong level offset.
TEST_F(StockVariantsTest, PistolStockFollowsTheHeroLevel) {
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {4, 3, 2}},  // firearms ignore the hero's level
        {20, {4, 3, 2}}, {32, {4, 3, 2}}, {33, {4, 3, 4}}, {34, {4, 3, 4}}, {35, {4, 4, 4}}, {40, {4, 4, 4}},
    };
    for (const auto& [heroLevel, variants] : cases) {
        SCOPED_TRACE(heroLevel);
        SetHeroLevel(heroLevel);
        prepared_.clear();
        ZTGameContext::Seed(static_cast<std::uint64_t>(heroLevel));
        const CardList cards = Stock({E::ModernPistol}, false, false, kMerchant);
        EXPECT_EQ(Variants(cards), variants);
        EXPECT_EQ(Rarities(cards), kWeaponPool);
        EXPECT_EQ(prepared_, cards);
        for (const auto& card : cards) {
            EXPECT_EQ(card->EquipmentType, E::ModernPistol);
            EXPECT_TRUE(OffsetFits(card->Rarity, card->EquipLevel - kPistolUnlock.at(card->EquipVariant)))
                << card->EquipLevel;
        }
    }
}

struct SpecialCase {
    const char* what;
    E type;
    bool isArmors;
    int heroLevel;
    std::vector<int> variants;
};

// Guards against special stock of the wrong variant, level or rarity, specials for types that have none, a
// special belt, and special armour that looks for special variants it does not have.
TEST_F(StockVariantsTest, SpecialStock) {
    const SpecialCase cases[] = {
        {"pistol: first special variant above the normal ones", E::ModernPistol, false, 40, {6}},
        {"pistol below its special levels still qualifies", E::ModernPistol, false, 10, {6}},
        {"a weapon without special variants", E::ModernRocket, false, 40, {}},
        {"a sword's best special variant the hero meets", E::FantasySword1H, false, 20, {23}},
        {"never a belt", E::Belt, true, 40, {}},
        {"armour: its best normal variant", E::BodyHeavy, true, 40, {10}},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetHeroLevel(c.heroLevel);
        prepared_.clear();
        const CardList cards = Stock({c.type}, true, c.isArmors, kMerchant);
        EXPECT_EQ(Variants(cards), c.variants);
        for (const auto& card : cards) {
            EXPECT_EQ(card->Rarity, R::E_ShopEnemyUnlockedGemsOnly);
            EXPECT_EQ(card->EquipLevel, c.heroLevel + 5);
        }
        EXPECT_EQ(prepared_, cards);
    }
}

struct OwnedCase {
    const char* what;
    E type;
    int level;
    R rarity;
    std::size_t offers;
};

// Guards against the owned-special check matching the type instead of the kind, ignoring the rarity, or
// suppressing at the hero's own level.
TEST_F(StockVariantsTest, AnOwnedSpecialAboveTheHeroSuppressesItsWholeKind) {
    const std::vector<E> swordsAndAnAxe = {E::FantasySword1H, E::SamuraiKatana1H, E::PirateSwordDirty1H,
                                           E::PirateSwordClean1H, E::FantasyAxe1H};
    const OwnedCase cases[] = {
        {"special katana above the hero", E::SamuraiKatana1H, 21, R::E_ShopEnemyUnlockedGemsOnly, 1},
        {"special katana at the hero's level", E::SamuraiKatana1H, 20, R::E_ShopEnemyUnlockedGemsOnly, 5},
        {"kelvar katana above the hero", E::SamuraiKatana1H, 30, R::D_ShopSpecialKelvarsOnly, 5},
        {"special two-handed sword above the hero", E::FantasySword2H, 30, R::E_ShopEnemyUnlockedGemsOnly, 5},
    };
    SetHeroLevel(20);
    for (const OwnedCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetOwned({std::make_shared<GameCardEquipment>(c.type, 2, c.level, c.rarity)});
        const CardList cards = Stock(swordsAndAnAxe, true, false, kMerchant);
        EXPECT_EQ(cards.size(), c.offers);
        if (c.offers == 1) {
            EXPECT_EQ(cards[0]->EquipmentType, E::FantasyAxe1H);
        }
    }
}

struct KindCase {
    E type;
    bool isArmors;
    int heroLevel;
    std::multiset<R> merchantPool;
    std::vector<int> dropVariants;
};

// Guards against the wrong merchant pool per kind, the fade skipping belts and accessories, and drops that
// take the merchant's pool or get affixes.
TEST_F(StockVariantsTest, MerchantPoolsAndDropsByKind) {
    const std::multiset<R> armourPool = {R::B_ShopNormalGoldOnly, R::B_ShopNormalGoldOnly, R::C_ShopNormalGoldKelvars,
                                         R::C_ShopNormalGoldKelvars, R::D_ShopSpecialKelvarsOnly};
    const std::multiset<R> accessoryPool = {R::B_ShopNormalGoldOnly,     R::B_ShopNormalGoldOnly,
                                            R::C_ShopNormalGoldKelvars,  R::C_ShopNormalGoldKelvars,
                                            R::D_ShopSpecialKelvarsOnly, R::D_ShopSpecialKelvarsOnly};
    const KindCase cases[] = {
        {E::FantasyAxe1H, false, 10, kWeaponPool, {5, 4, 3}},
        {E::FantasyShield, false, 10, kWeaponPool, {5, 4, 3}},
        {E::BodyHeavy, true, 40, armourPool, {10, 9, 8}},
        {E::Accessories, true, 40, accessoryPool, {10, 9, 8}},      // 24 is more than ten levels down: kept
        {E::Belt, true, 40, {R::B_ShopNormalGoldOnly}, {5, 4, 3}},  // 15 and below: kept
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SetHeroLevel(c.heroLevel);
        prepared_.clear();
        const CardList merchant = Stock({c.type}, false, c.isArmors, kMerchant);
        EXPECT_EQ(Rarities(merchant), c.merchantPool);
        ASSERT_FALSE(merchant.empty());
        EXPECT_EQ(merchant[0]->EquipVariant, c.dropVariants[0]);
        EXPECT_EQ(prepared_.size(), merchant.size());

        prepared_.clear();
        const CardList drop = Stock({c.type}, false, c.isArmors, 1.0f);
        EXPECT_EQ(Variants(drop), c.dropVariants);
        for (const auto& card : drop) EXPECT_EQ(card->Rarity, R::A_EnemyDrop);
        EXPECT_TRUE(prepared_.empty());
    }
    // Light shoulders top out at level 8: more than ten levels below a level-30 hero, nothing is offered.
    SetHeroLevel(30);
    EXPECT_TRUE(Stock({E::ShouldersLight}, false, true, kMerchant).empty());
}

// Guards against drops judged on the hero's full attributes instead of the scaled copy.
TEST_F(StockVariantsTest, DropsJudgeTheHeroOnScaledAttributes) {
    SetHeroLevel(40);
    SetHeroStats(100, 10, 10, 10);  // exactly the strength heavy body variant 10 asks at level 37
    EXPECT_EQ(Variants(Stock({E::BodyHeavy}, false, true, 1.0f)), (std::vector<int>{10, 9, 8}));
    // 90 assigned points × 0.8 = 72: strength 82 reaches variant 8 (75) but not 9 (90); 7 and below fade.
    EXPECT_EQ(Variants(Stock({E::BodyHeavy}, false, true, 0.8f)), (std::vector<int>{8}));
}

// Guards against a card level below 1 when a low unlock level meets the −1 offset.
TEST_F(StockVariantsTest, CardLevelsNeverFallBelowOne) {
    SetHeroLevel(1);
    std::set<int> firstVariantLevels;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        ZTGameContext::Seed(seed);
        // Only the first two fantasy variants ask no level: unlock levels 3 and 1.
        const CardList cards = Stock({E::FantasyAxe1H}, false, false, 1.0f);
        ASSERT_EQ(Variants(cards), (std::vector<int>{2, 1}));
        firstVariantLevels.insert(cards[1]->EquipLevel);
    }
    EXPECT_EQ(firstVariantLevels, (std::set<int>{1, 2}));
}

// Guards against a shuffle outside the shared generator (a seeded run must offer the same stock again) and a
// pool order that is not shuffled at all.
TEST_F(StockVariantsTest, ShuffleIsSeededAndCoversEveryOrder) {
    SetHeroLevel(40);
    auto fingerprint = [&] {
        std::vector<std::tuple<int, R, int>> cards;
        for (const auto& card : Stock({E::ModernPistol, E::BodyLight}, false, true, kMerchant))
            cards.emplace_back(card->EquipVariant, card->Rarity, card->EquipLevel);
        return cards;
    };
    ZTGameContext::Seed(77);
    const auto first = fingerprint();
    ZTGameContext::Seed(77);
    EXPECT_EQ(fingerprint(), first);

    std::set<std::vector<R>> orders;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ZTGameContext::Seed(seed);
        std::vector<R> order;
        for (const auto& card : Stock({E::ModernPistol}, false, false, kMerchant)) order.push_back(card->Rarity);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

struct BrokenCase {
    const char* what;
    bool isSpecial;
    bool isArmors;
    std::vector<int> levels;  // replaces the levels the stock reads
    const char* message;      // null: no error
};

// Guards against catalogue inconsistencies passing silently, the wrong message, and cards of earlier base
// cards being dropped when a later one fails.
TEST_F(StockVariantsTest, VariantTablesThatDoNotFitTheirCountsAreErrors) {
    const BrokenCase cases[] = {
        {"normal, no levels", false, false, {}, "VariantsLevels cannot be NULL for equipment: ModernPistol"},
        {"normal, too few",
         false,
         false,
         {19, 22, 24},
         "VariantsLevels not same as MaxPurchasableVariants for equipment: ModernPistol"},
        {"special, no levels", true, false, {}, "VariantsLevels cannot be NULL for equipment: ModernPistol"},
        {"special, too few",
         true,
         false,
         {20},
         "SpecialsVariantsLevels not same as MaxPurchasableVariants for equipment: ModernPistol"},
        {"special armour checks only for levels", true, true, {19}, nullptr},
    };
    SetHeroLevel(20);
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto axe = std::make_shared<GameCardEquipment>(E::FantasyAxe1H);
        auto pistol = std::make_shared<GameCardEquipment>(E::ModernPistol);
        (c.isSpecial && !c.isArmors ? pistol->SpecialsVariantsLevels : pistol->VariantsLevels) = c.levels;
        CardList equips;
        try {
            GameCardEquipmentHelper::AddPurchasableEquipmentVariants(equips, {axe, pistol}, c.isSpecial, c.isArmors,
                                                                     kMerchant);
            EXPECT_EQ(c.message, nullptr);
        } catch (const std::runtime_error& e) {
            ASSERT_NE(c.message, nullptr);
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_FALSE(equips.empty());
            for (const auto& card : equips) EXPECT_EQ(card->EquipmentType, E::FantasyAxe1H);
        }
    }
}

// Guards against stock offered, or a crash, when no hero is loaded.
TEST_F(StockVariantsTest, NoHeroNoStock) {
    SetHeroLevel(std::nullopt);
    EXPECT_TRUE(Stock({E::ModernPistol, E::BodyHeavy}, false, false, kMerchant).empty());
    EXPECT_TRUE(prepared_.empty());
}

}  // namespace
}  // namespace kvl
