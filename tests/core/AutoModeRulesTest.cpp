#include <algorithm>
#include <filesystem>
#include <numeric>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/automode/AutoLogEngine.h"
#include "core/consts/EnumTraits.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharBuildStats.h"

namespace kvl::testing {
namespace {

using Cards = ZTConsts::EquipCardTypes;
using Items = ZTConsts::ItemCardTypes;
using Spells = ZTConsts::SpellCardTypes;

std::shared_ptr<GameCardEquipment> Card(Cards type, int level) {
    return std::make_shared<GameCardEquipment>(type, 1, level, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
}

class AutoModeRulesTest : public GameStateTest {
protected:
    AutoModeRulesTest() { NewGame(); }
    SaveSlotStatus& slot() { return *ZTContext::Slot; }
    Hero& hero() { return *slot().Hero; }
    bool Owns(const std::shared_ptr<GameCardEquipment>& card) {
        return std::any_of(slot().Equipments.begin(), slot().Equipments.end(),
                           [&](const auto& owned) { return CardEquals(owned.get(), card.get()); });
    }
    void Rich() {
        slot().PlayerGold = 50'000'000;
        slot().PlayerKelvars = 500'000;
    }
};

// Guards the stat steps: odd levels give strength and constitution, even levels intelligence too, health and
// mana are refilled after each step, and a whole step is spent even when fewer than 5 points are left.
TEST_F(AutoModeRulesTest, StatPointsStepsByLevelParityAndSevenPointsEndAtMinusThree) {
    struct Case {
        int level, points, str, intelligence, con, pointsLeft;
    };
    const Case cases[] = {{5, 5, 3, 0, 2, 0}, {6, 5, 2, 1, 2, 0}, {5, 7, 6, 0, 4, -3}, {6, 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.points);
        hero().CharLevel = c.level;
        hero().Stats = std::make_shared<CharStats>();
        hero().AvailableStatsPoints = c.points;
        hero().HPCurrent = 1;
        hero().MPCurrent = 0;
        ZTContext::AutoIncreaseHeroesStats(false);
        EXPECT_EQ(hero().Stats->UserStr, c.str);
        EXPECT_EQ(hero().Stats->UserInt, c.intelligence);
        EXPECT_EQ(hero().Stats->UserCon, c.con);
        EXPECT_EQ(hero().Stats->UserDex, 0);
        EXPECT_EQ(hero().AvailableStatsPoints, c.pointsLeft);
        if (c.points > 0) {
            EXPECT_EQ(hero().HPCurrent, hero().GetMaxHealthPoints());
            EXPECT_EQ(hero().MPCurrent, hero().GetMaxMagicPoints());
        }
    }
}

// Guards the potion top-up: one purchase per potion missing below 4, strongest affordable type first, nothing
// when none is affordable, and the held count read once.
TEST_F(AutoModeRulesTest, AutoBuyPotionsTopsUpToFourStrongestAffordableFirst) {
    const int priceHp3 = GameCardItem(Items::PotionHP03).GoldCost();
    const int priceHp4 = GameCardItem(Items::PotionHP04).GoldCost();
    ASSERT_LT(priceHp3, priceHp4);
    slot().Items.clear();
    slot().AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP01), 3);
    slot().AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), 4);
    slot().PlayerGold = priceHp3;
    slot().PlayerKelvars = 0;
    ZTContext::AutoBuyPotions();
    EXPECT_EQ(slot().GetItemQuantityByType(Items::PotionHP03), 1);
    EXPECT_EQ(slot().GetPotionsCount(true), 4);
    EXPECT_EQ(slot().GetPotionsCount(false), 4);
    EXPECT_EQ(slot().PlayerGold, 0);

    // Nothing affordable: the repetitions buy nothing.
    slot().Items.clear();
    ZTContext::AutoBuyPotions();
    EXPECT_EQ(slot().GetPotionsCount(true), 0);
    EXPECT_EQ(slot().GetPotionsCount(false), 0);
}

// Guards that the held count is read once: from one potion, exactly three purchases are paid.
TEST_F(AutoModeRulesTest, AutoBuyPotionsNotReReadingTheCount) {
    Rich();
    slot().Items.clear();
    slot().AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP01), 1);
    slot().AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), 9);
    const int gold = slot().PlayerGold;
    ZTContext::AutoBuyPotions();
    EXPECT_EQ(slot().GetItemQuantityByType(Items::PotionHP04), 3);
    EXPECT_EQ(gold - slot().PlayerGold, 3 * GameCardItem(Items::PotionHP04).GoldCost());
}

// Guards the purchase walk: one item per category at most (the best affordable), the old item disassembled,
// a bow never bought and a weapon that is not better left in the stock.
TEST_F(AutoModeRulesTest, AutoBuyEquipBuysOnePickPerCategory) {
    const auto strongSword = Card(Cards::FantasySword1H, 30);
    slot().Equipments.push_back(strongSword);
    hero().EquipItem(strongSword, true);
    const auto oldBody = hero().GetCurrentEquipment(ZTConsts::EquipCategories::Body);
    ASSERT_TRUE(oldBody);
    const auto body3 = Card(Cards::BodyHeavy, 3), body6 = Card(Cards::BodyHeavy, 6), body9 = Card(Cards::BodyHeavy, 9);
    slot().PlayerGold = body6->GoldCost() + 1;
    slot().PlayerKelvars = body6->KelvarsCost();
    ASSERT_GT(body9->GoldCost(), slot().PlayerGold);

    const auto weakAxe = Card(Cards::FantasyAxe2H, 1), bow = Card(Cards::FantasyBow, 40);
    EXPECT_TRUE(ZTContext::AutoBuyEquip({body9, weakAxe, body3, bow, body6}));
    EXPECT_TRUE(CardEquals(hero().GetCurrentEquipment(ZTConsts::EquipCategories::Body).get(), body6.get()));
    EXPECT_TRUE(Owns(body6));
    EXPECT_FALSE(Owns(body3));
    EXPECT_FALSE(Owns(oldBody));
    EXPECT_FALSE(Owns(weakAxe));
    EXPECT_FALSE(Owns(bow));
    EXPECT_TRUE(CardEquals(hero().PrimaryWeapon().get(), strongSword.get()));

    // A bow alone, however good, is never bought.
    Rich();
    EXPECT_FALSE(ZTContext::AutoBuyEquip({bow}));
}

// Guards the rules on the first underworld merchant's real stock: a rich hero buys, wears only the bot's
// weapon kinds and keeps nothing it does not wear, and the slot is not saved by any of it.
TEST_F(AutoModeRulesTest, MerchantStockBoughtAndWornWithoutSaving) {
    Rich();
    hero().CharLevel = 20;
    const auto saved = std::filesystem::last_write_time(SaveFolder());
    EXPECT_TRUE(ZTContext::AutoBuyEquip());
    ZTContext::AutoEquipBest();
    const auto allowed = ZTContext::GetAutoModeWeaponCategories();
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), hero().PrimaryWeapon()->EquipmentSubCategory), allowed.end());
    for (const auto& owned : slot().Equipments) EXPECT_TRUE(hero().EquipmentSlots->Contains(owned));
    EXPECT_LT(slot().PlayerGold, 50'000'000);
    EXPECT_EQ(std::filesystem::last_write_time(SaveFolder()), saved);
}

// Guards equip-best: better owned items are worn, a bow is never worn, and only worn items stay owned.
TEST_F(AutoModeRulesTest, AutoEquipBestWearsBetterAndDisassemblesTheRest) {
    const auto betterBody = Card(Cards::BodyHeavy, 12), bow = Card(Cards::FantasyBow, 40);
    slot().Equipments.push_back(betterBody);
    slot().Equipments.push_back(bow);
    EXPECT_TRUE(ZTContext::AutoEquipBest());
    EXPECT_TRUE(CardEquals(hero().GetCurrentEquipment(ZTConsts::EquipCategories::Body).get(), betterBody.get()));
    EXPECT_NE(hero().PrimaryWeapon()->EquipmentSubCategory, ZTConsts::EquipSubCategories::Bow);
    const auto worn = hero().GetEquipments();
    EXPECT_EQ(slot().Equipments.size(), worn.size());
    for (const auto& owned : slot().Equipments) EXPECT_TRUE(hero().EquipmentSlots->Contains(owned));
    EXPECT_FALSE(ZTContext::AutoEquipBest());
}

// A zero modifier reads as 1, so a weight meant to stay out of a score is made negligible instead.
constexpr float Tiny = 1e-4f;

class PricedAlly : public Ally {
public:
    PricedAlly(float damage, float defence, float health, int gems, int kelvars, int gold)
        : gems_(gems), kelvars_(kelvars), gold_(gold) {
        CharLevel = 10;
        BuildStats = std::make_shared<CharBuildStats>();
        BuildStats->CharType = ZTConsts::CharTypes::Ally;
        BuildStats->DamageModifierAlly = damage;
        BuildStats->DefenseModifierAlly = defence;
        BuildStats->HpModifierAlly = health;
    }
    int GetGemsCost() const override { return gems_; }
    int GetKelvarsCost() const override { return kelvars_; }
    int GetGoldCost() const override { return gold_; }

private:
    int gems_, kelvars_, gold_;
};

// Guards the ally comparison: a clear score ratio decides, a near tie goes to the dearer ally by gems, then
// kelvars, then gold, and a full tie is not better.
TEST_F(AutoModeRulesTest, IsBetterHollowRatioThenPrices) {
    auto current = std::make_shared<PricedAlly>(1.0f, Tiny, Tiny, 5, 50, 500);
    struct Case {
        float damage;
        int gems, kelvars, gold;
        bool better;
    };
    const Case cases[] = {{1.2f, 0, 0, 0, true},     {0.8f, 99, 99, 99, false}, {1.05f, 6, 0, 0, true},
                          {1.0f, 4, 99, 999, false}, {1.0f, 5, 51, 0, true},    {1.0f, 5, 49, 999, false},
                          {1.0f, 5, 50, 501, true},  {1.0f, 5, 50, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage * 1000 + static_cast<float>(c.gems * 100 + c.kelvars + c.gold));
        auto candidate = std::make_shared<PricedAlly>(c.damage, Tiny, Tiny, c.gems, c.kelvars, c.gold);
        EXPECT_EQ(ZTContext::IsBetterHollow(current, candidate), c.better);
    }
}

// Keeps the comparison as it stands: the new ally's defence and health weights apply twice, so an identical
// ally scores lower and is not better even when it costs more.
TEST_F(AutoModeRulesTest, IsBetterHollowNewAllyFactorsTwice) {
    auto current = std::make_shared<PricedAlly>(Tiny, Tiny, 1.0f, 0, 0, 0);
    auto same = std::make_shared<PricedAlly>(Tiny, Tiny, 1.0f, 9, 9, 9);
    EXPECT_FALSE(ZTContext::IsBetterHollow(current, same));
}

// Guards the spell preferences and cast chances.
TEST_F(AutoModeRulesTest, PreferredSpellsAndCastChances) {
    const auto preferred = ZTContext::AutoGetHeroPreferredSpells();
    ASSERT_EQ(preferred.size(), 8u);
    EXPECT_EQ(preferred.front().SpellType, Spells::HeroCombatSwordSlash);
    EXPECT_EQ(preferred.back().SpellType, Spells::HeroCombatChargedAttack);
    EXPECT_EQ(ZTContext::GetAutoSpellPct(Spells::HeroElementalMeteors), 50);
    EXPECT_EQ(ZTContext::GetAutoSpellPct(Spells::HeroCombatStomp), 70);
    EXPECT_EQ(ZTContext::GetAutoSpellPct(Spells::MephistoPillars), 0);
    EXPECT_EQ(ZTContext::GetAutoModeWeaponCategories().size(), 6u);
}

// Guards the tree dependency: a row-2 spell waits for the row-1 spell of its category and column.
TEST_F(AutoModeRulesTest, RowTwoSpellNeedsRowOneSpellOfItsColumn) {
    hero().CharLevel = Hero::MaxLevel;
    hero().Spells.clear();
    std::shared_ptr<GameCardSpell> rowTwo;
    for (const auto& entry : EnumEntries<Spells>()) {
        auto card = std::make_shared<GameCardSpell>(entry.value, 1);
        if (card->TreeRow == 2 && !card->IgnoreDependency && card->MinHeroLevel <= Hero::MaxLevel) {
            rowTwo = card;
            break;
        }
    }
    ASSERT_TRUE(rowTwo);
    EXPECT_FALSE(ZTContext::AutoIsSpellLearnEnabled(ZTContext::Hero(), rowTwo));
    std::shared_ptr<GameCardSpell> rowOne;
    for (const auto& entry : EnumEntries<Spells>()) {
        auto card = std::make_shared<GameCardSpell>(entry.value, 1);
        if (card->TreeRow == 1 && card->TreeCol == rowTwo->TreeCol && card->SpellCategory == rowTwo->SpellCategory) {
            rowOne = card;
            break;
        }
    }
    ASSERT_TRUE(rowOne);
    hero().EquipSpell(rowOne);
    EXPECT_TRUE(ZTContext::AutoIsSpellLearnEnabled(ZTContext::Hero(), rowTwo));
}

// Guards learning: a known spell is raised one level, each spell costs a point and learning stops at 0.
TEST_F(AutoModeRulesTest, AutoLearnSpellsRaisesKnownAndStopsAtZeroPoints) {
    hero().CharLevel = Hero::MaxLevel;
    hero().Spells.clear();
    hero().EquipSpell(std::make_shared<GameCardSpell>(Spells::HeroCombatSwordSlash, 1));
    hero().AvailableSpellPoints = 0;
    EXPECT_FALSE(ZTContext::AutoLearnSpells());

    hero().AvailableSpellPoints = 1;
    EXPECT_TRUE(ZTContext::AutoLearnSpells());
    ASSERT_EQ(hero().Spells.size(), 1u);
    EXPECT_EQ(hero().Spells[0]->SpellLevel, 2);
    EXPECT_EQ(hero().AvailableSpellPoints, 0);

    hero().AvailableSpellPoints = 3;
    auto levels = [&] {
        return std::accumulate(hero().Spells.begin(), hero().Spells.end(), 0,
                               [](int sum, const auto& s) { return sum + s->SpellLevel; });
    };
    const int before = levels();
    EXPECT_TRUE(ZTContext::AutoLearnSpells());
    EXPECT_EQ(hero().AvailableSpellPoints, 0);
    EXPECT_EQ(levels(), before + 3);
}

// Guards that the rules run without a play-test log and report to one when it is there.
TEST_F(AutoModeRulesTest, RulesRunWithAndWithoutTheLog) {
    hero().AvailableStatsPoints = 5;
    ZTContext::AutoIncreaseHeroesStats(true);
    ZTContext::X = std::make_shared<AutoLogEngine>();
    hero().AvailableStatsPoints = 5;
    ZTContext::AutoIncreaseHeroesStats(true);
    EXPECT_EQ(hero().AvailableStatsPoints, 0);
}

}  // namespace
}  // namespace kvl::testing
