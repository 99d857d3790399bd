/*
 * Exercises respec, enchanting, disassembly, hiring, buying and equipment comparison against a
 * freshly created game. The fixture starts that game before a test body runs, and the tests reach
 * its state through slot() and hero(), which read the global ZTContext::Slot. They set gold,
 * levels and item lists themselves before calling ZTContext or LevelHelper, so the expected
 * balances follow from figures in the test and not from what a new game grants. Items are compared
 * through their shared pointers, so handing back a copy in place of the same object would fail.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "data/characters/CharStatsHelper.h"
#include "rules/characters/PlayerHeroPartCategory.h"
#include "rules/items/DisassembleResult.h"
#include "rules/locations/LevelHelper.h"

namespace kvl::testing {
namespace {

using Cards = ZTConsts::EquipCardTypes;

// Value stays 5 whatever the level, so in the enchanting test a price can differ through Level
// alone. AffixId is left as construction leaves it; the disassembly test counts distinct ids and
// therefore needs two affixes built here to carry different ones.
std::shared_ptr<EquipmentAffix> Affix(
    int level, ZTConsts::EquipmentAffixesTypes type = ZTConsts::EquipmentAffixesTypes::gold_pct) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Level = level;
    affix->Value = 5;
    return affix;
}

// Each suffix is a new level 1 affix object, so two cards never share one and removing it from one
// card leaves the other alone.
std::shared_ptr<GameCardEquipment> Card(
    Cards type, int level, int affixes = 0,
    ZTConsts::EquipRarities rarity = ZTConsts::EquipRarities::B_ShopNormalGoldOnly) {
    auto card = std::make_shared<GameCardEquipment>(type, 1, level, rarity);
    for (int i = 0; i < affixes; ++i) card->Suffixes.push_back(Affix(1));
    return card;
}

class EconomyTest : public GameStateTest {
protected:
    // The base constructor has already loaded the context here, which creating a slot and a hero
    // relies on.
    EconomyTest() { NewGame(); }
    // Dereferences the global on every call, so it follows a slot that was replaced, but it must
    // not be called while no slot is set.
    SaveSlotStatus& slot() { return *ZTContext::Slot; }
    std::shared_ptr<Hero> hero() { return slot().Hero; }
};

// Guards the respec price and what it gives back: (level - 1) x 1000, doubled for both together, free at
// level 1; stat points and spell levels return, the spells go.
TEST_F(EconomyTest, RespecPricesAndRefunds) {
    // The three flags go to the price query and to the respec in this same order. A row with all
    // of them false stands for choosing nothing and costs 0 even at level 10.
    struct Case {
        int level;
        bool stats, spells, both;
        int price;
    };
    const Case cases[] = {{10, true, false, false, 9000},  {10, false, true, false, 9000},
                          {10, false, false, true, 18000}, {12, true, false, false, 11000},
                          {12, false, false, true, 22000}, {1, true, false, false, 0},
                          {10, false, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        hero()->CharLevel = c.level;
        EXPECT_EQ(LevelHelper::GetRespectCosts(c.stats, c.spells, c.both), c.price);
        // Refilled for every row and above the dearest price of 22000, so the gold that is missing
        // afterwards is exactly the price charged.
        slot().PlayerGold = 50000;
        ZTContext::RespecHero(c.stats, c.spells, c.both);
        EXPECT_EQ(slot().PlayerGold, 50000 - c.price);
    }
    // At level 5 both parts cost 4 x 1000 x 2 = 8000, far more than the 100 gold set below, so
    // this respec also covers the short purse.
    hero()->CharLevel = 5;
    hero()->Stats->UserStr = 3;
    hero()->Stats->UserCon = 4;
    // The point still unspent must survive the refund: 1 + 3 strength + 4 constitution = 8
    // available afterwards.
    hero()->AvailableStatsPoints = 1;
    // A spell of level 3 gives back three points, not one per spell; starting from 0 available
    // points makes the result exactly 3.
    hero()->Spells = {std::make_shared<GameCardSpell>(ZTConsts::SpellCardTypes::HeroElementalFireball, 3)};
    hero()->AvailableSpellPoints = 0;
    slot().PlayerGold = 100;
    ZTContext::RespecHero(false, false, true);
    EXPECT_EQ(slot().PlayerGold, 0) << "the price is not checked against the gold held";
    EXPECT_EQ(hero()->AvailableStatsPoints, 8);
    EXPECT_EQ(hero()->Stats->UserStr + hero()->Stats->UserCon, 0);
    EXPECT_EQ(hero()->AvailableSpellPoints, 3);
    EXPECT_TRUE(hero()->Spells.empty());
}

// Guards enchanting: the price by the affix's level, the affix moved onto the card, nothing for an affix
// that is not stored.
TEST_F(EconomyTest, EnchantPrices) {
    const std::pair<int, int> prices[] = {{0, 1000}, {1, 1000}, {2, 5000}, {3, 10000}, {4, 15000}};
    // One card takes the affixes of all rows, so its suffix list grows and the newest affix has to
    // be looked for at the end.
    auto card = Card(Cards::FantasySword1H, 5);
    for (auto [level, price] : prices) {
        SCOPED_TRACE(level);
        auto affix = Affix(level);
        // Starting from -1 shows that both output arguments are written, including the kelvar
        // price, which is 0 here.
        int gold = -1, kelvars = -1;
        LevelHelper::GetEnchantSocketsCosts(*affix, gold, kelvars);
        EXPECT_EQ(gold, price);
        EXPECT_EQ(kelvars, 0);
        // The affix must be in the slot's own list before the call, because enchanting takes it
        // from there.
        slot().Affixes = {affix};
        slot().PlayerGold = 20000;
        ASSERT_TRUE(ZTContext::EnchantAffix(card, affix));
        EXPECT_EQ(slot().PlayerGold, 20000 - price);
        EXPECT_TRUE(slot().Affixes.empty());
        EXPECT_EQ(card->Suffixes.back(), affix);
    }
    slot().PlayerGold = 20000;
    // This affix was built on the spot and is in no list, so the call refuses and must not charge
    // the 5000 a level 2 affix would cost.
    EXPECT_FALSE(ZTContext::EnchantAffix(card, Affix(2)));
    EXPECT_EQ(slot().PlayerGold, 20000);
}

// Guards disassembly: the card leaves the hero and the slot, 1, 2 or 3 distinct affixes are salvaged by the
// count held, and the refund offered (the card with all its affixes) is paid, even with none.
TEST_F(EconomyTest, DisassemblySalvagesByAffixCount) {
    // Pairs of affixes held and affixes salvaged. The step to two lies between 3 and 4 held, the
    // step to three between 5 and 6, and both sides of each step are listed.
    const std::pair<int, int> salvage[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {8, 3}};
    for (auto [held, salvaged] : salvage) {
        SCOPED_TRACE(held);
        auto card = Card(Cards::FantasySword1H, 8, held);
        std::set<std::string> ids;
        // The ids are noted before the call, since disassembly takes the salvaged affixes off the
        // card.
        for (const auto& affix : card->Suffixes) ids.insert(affix->AffixId);
        // The card is both worn and stored, so the test can see it leave both places.
        hero()->EquipItem(card, true);
        slot().Equipments.push_back(card);
        // Emptied so that the slot's list can be compared whole with the list returned.
        slot().Affixes.clear();
        slot().PlayerGold = 0;
        slot().PlayerKelvars = 0;
        // The offer has to be read first: it counts all affixes, and the card has fewer of them
        // after the call.
        const int promisedGold = card->GetDisassembleGold();
        const int promisedKelvars = card->GetDisassembleKelvars();
        DisassembleResult result = ZTContext::DisassembleEquipment(card);
        EXPECT_EQ(result.Gold, promisedGold) << "the yield offered, gems included";
        EXPECT_EQ(result.Kelvars, promisedKelvars);
        EXPECT_FALSE(hero()->EquipmentSlots->Contains(card));
        EXPECT_EQ(std::count(slot().Equipments.begin(), slot().Equipments.end(), card), 0);
        ASSERT_EQ(result.Affixes.size(), static_cast<std::size_t>(salvaged));
        // Compares pointers in order, so the slot must receive the very objects that are reported
        // as salvaged.
        EXPECT_EQ(slot().Affixes, result.Affixes);
        std::set<std::string> salvagedIds;
        for (const auto& affix : result.Affixes) salvagedIds.insert(affix->AffixId);
        EXPECT_EQ(salvagedIds.size(), result.Affixes.size()) << "no affix twice";
        for (const auto& id : salvagedIds) EXPECT_TRUE(ids.count(id));
        // The rest stay on the card: with 8 held and 3 salvaged, 5 remain.
        EXPECT_EQ(card->Suffixes.size(), static_cast<std::size_t>(held - salvaged));
        EXPECT_GT(result.Gold + result.Kelvars, 0);
        EXPECT_EQ(slot().PlayerGold, result.Gold);
        EXPECT_EQ(slot().PlayerKelvars, result.Kelvars);
    }
}

// Guards the party: a hired ally takes its slot, the ally there leaves, the new one ends last; prices paid.
TEST_F(EconomyTest, HiringReplacesTheAllyOfTheSlot) {
    auto ally = [](int level) {
        return std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                      ZTConsts::CharacterGrades::normal, level);
    };
    auto first = ally(3), second = ally(4), third = ally(5);
    // The ally for slot 1 is added before the one for slot 0, so list order and slot number
    // differ. Hiring the third for slot 1 removes the first, and the list becomes second, third.
    ZTContext::AddNewAlly(first, 1);
    ZTContext::AddNewAlly(second, 0);
    // Leaves exactly 10 after the purchase, so the balance shows that the full cost was taken
    // once.
    slot().PlayerGold = third->GetGoldCost() + 10;
    ZTContext::BuyAlly(third, 1);
    ASSERT_EQ(slot().Allies.size(), 2u);
    EXPECT_EQ(slot().Allies[0], second);
    EXPECT_EQ(slot().Allies[1], third);
    EXPECT_EQ(third->EquippedSlotIndex, 1);
    EXPECT_EQ(slot().PlayerGold, 10);
    ZTContext::UnequipAlly(second);
    EXPECT_EQ(slot().Allies.size(), 1u);

    auto sword = Card(Cards::FantasySword1H, 3);
    slot().PlayerGold = 1;
    // Measured against the count before the purchase, as the new game may already own equipment.
    const auto owned = slot().Equipments.size();
    ZTContext::BuyEquipment(sword);
    EXPECT_EQ(slot().Equipments.size(), owned + 1);
    EXPECT_EQ(slot().PlayerGold, 0) << "too little gold leaves 0";
}

// Guards a new hero: the warrior's five default pieces, no points, one drawn part per category of its sex.
TEST_F(EconomyTest, NewHeroHasTheDefaultKitAndAFace) {
    auto newHero = ZTContext::CreateNewPlayerHero(true);
    EXPECT_TRUE(newHero->IsFemale);
    EXPECT_EQ(newHero->GetEquipments().size(), 5u);
    EXPECT_EQ(newHero->PrimaryWeapon()->EquipmentType, Cards::FantasySword1H);
    EXPECT_TRUE(newHero->GetCurrentEquipment(ZTConsts::EquipCategories::Gloves));
    EXPECT_EQ(newHero->AvailableStatsPoints, 0);
    EXPECT_EQ(newHero->AvailableSpellPoints, 0);
    // The expected number of parts is counted from the same tables the game offers for a female
    // hero, skipping null and empty categories, so added parts do not break the test.
    std::size_t categories = 0;
    for (const auto& category : CharStatsHelper::GetAllPlayerHeroParts(true))
        if (category && !category->Parts.empty()) ++categories;
    EXPECT_EQ(newHero->HeroParts.size(), categories);
    EXPECT_EQ(newHero->HPCurrent, newHero->GetMaxHealthPoints());
}

// Guards the comparisons: shields and two-handed weapons; damage and armour ratios, affix counts, then
// gems, kelvars and gold; accessories never better, belts by inventory.
TEST_F(EconomyTest, EquipmentComparisons) {
    auto h = hero();
    auto shield = Card(Cards::FantasyShield, 1);
    EXPECT_TRUE(ZTContext::IsEquippable(shield, h));
    // The bow occupies both hands, which is what blocks the shield; body armour stays equippable
    // under the same weapon.
    h->EquipItem(Card(Cards::FantasyBow, 1), true);
    ASSERT_TRUE(h->Weapon()->IsTwoHanded);
    EXPECT_FALSE(ZTContext::IsEquippable(shield, h));
    EXPECT_TRUE(ZTContext::IsEquippable(Card(Cards::BodyHeavy, 1), h));
    // Puts a one-handed weapon back before the comparisons, which are all made through this hero.
    h->EquipItem(Card(Cards::FantasySword1H, 1), true);

    // Asks whether the second card beats the first, so swapping the arguments reverses the
    // question.
    auto better = [&](const auto& owned, const auto& other) { return ZTContext::IsBetterEquipment(h, owned, other); };
    EXPECT_TRUE(better(Card(Cards::FantasySword1H, 1), Card(Cards::FantasySword1H, 20)));
    EXPECT_FALSE(better(Card(Cards::FantasySword1H, 20), Card(Cards::FantasySword1H, 1)));
    EXPECT_TRUE(better(Card(Cards::BodyHeavy, 1), Card(Cards::BodyHeavy, 20)));
    EXPECT_FALSE(better(Card(Cards::BodyHeavy, 20), Card(Cards::BodyHeavy, 1)));
    // Equal figures: affixes decide, then the price.
    EXPECT_TRUE(better(Card(Cards::FantasySword1H, 5, 1), Card(Cards::FantasySword1H, 5, 2)));
    EXPECT_FALSE(better(Card(Cards::FantasySword1H, 5, 2), Card(Cards::FantasySword1H, 5, 1)));
    EXPECT_TRUE(better(Card(Cards::FantasySword1H, 5),
                       Card(Cards::FantasySword1H, 5, 0, ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly)));
    EXPECT_FALSE(better(Card(Cards::FantasySword1H, 5, 0, ZTConsts::EquipRarities::D_ShopSpecialKelvarsOnly),
                        Card(Cards::FantasySword1H, 5)));
    EXPECT_FALSE(better(Card(Cards::FantasySword1H, 5), Card(Cards::FantasySword1H, 5))) << "a full tie is not better";

    // A slightly stronger card with fewer affixes is decided by the price; one with as many is better.
    std::shared_ptr<GameCardEquipment> weaker, stronger;
    // Looks for the first neighbouring levels whose damage is close. The lower level carries two
    // affixes and the higher one only one, and the search stops as soon as a pair is found.
    for (int level = 2; level < 50 && !stronger; ++level) {
        auto a = Card(Cards::FantasySword1H, level, 2), b = Card(Cards::FantasySword1H, level + 1, 1);
        // The casts keep the fraction: 108 against 100 gives 1.08 and is accepted, while an
        // integer division would give 1 and fail the test below.
        float ratio =
            static_cast<float>(b->GetDamageForComparison(h)) / static_cast<float>(a->GetDamageForComparison(h));
        if (ratio > 1.0f && ratio <= 1.1f) weaker = a, stronger = b;
    }
    ASSERT_TRUE(stronger) << "some neighbouring levels differ by at most 10 %";
    // The expected answer is worked out from the two prices, so the check holds whichever card
    // costs more.
    EXPECT_EQ(better(weaker, stronger), stronger->GoldCost() > weaker->GoldCost());
    // With two affixes on both sides, the slightly higher damage is enough by itself.
    stronger->Suffixes.push_back(Affix(1));
    EXPECT_TRUE(better(weaker, stronger));

    EXPECT_FALSE(better(Card(Cards::Accessories, 1), Card(Cards::Accessories, 30)));
    auto belt = Card(Cards::Belt, 1), bigBelt = Card(Cards::Belt, 1);
    // Set relative to the other belt, so the two differ in inventory size and in nothing else the
    // test controls.
    bigBelt->Effects.IncreaseInventorySize = belt->Effects.IncreaseInventorySize + 2;
    EXPECT_TRUE(better(belt, bigBelt));
    EXPECT_FALSE(better(bigBelt, belt));
}

}  // namespace
}  // namespace kvl::testing
