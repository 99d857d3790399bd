#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/MerchantStatus.h"
#include "data/characters/CharStats.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/ShopScene.h"
#include "screens/ShellTabsFixture.h"
#include "screens/shop/ShopPointsResetPanel.h"

namespace kvl::testing {
namespace {

// The shop's respec tab, its offers filled for the hero and gold the test sets before the shop opens.
class PointsResetTabTest : public ShellTabsTest {
protected:
    ShopRespecPanel& OpenRespec(int heroLevel, int gold) {
        Hero()->CharLevel = heroLevel;
        Slot().PlayerGold = gold;
        shop = OpenShell<ShopScene>("ShopScene");
        EXPECT_NE(shop, nullptr);
        ShowTab(*shop, ShopTabs::Respec);
        return *shop->respecPanel;
    }
    // A hero with spent stat points, spells at levels 3 and 2 and a stored merchant.
    static void SpendEverything() {
        Hero()->Stats = std::make_shared<CharStats>();
        Hero()->Stats->UserStr = 4;
        Hero()->Stats->UserCon = 2;
        Hero()->AvailableStatsPoints = 1;
        Hero()->Spells.clear();
        const auto tree = CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories::combat);
        Learn(tree[0]->SpellType, 3, 1);
        Learn(tree[1]->SpellType, 2, 2);
        Hero()->AvailableSpellPoints = 0;
        Slot().Merchants.push_back(std::make_shared<MerchantStatus>());
    }
    static std::string Gold(const RespecPanel& offer) { return offer.costPanel->txtGoldCost->text(); }
    ShopScene* shop = nullptr;
};

// Guards the offers' costs and buttons: free at level 1 with a gold line of "0", the level's price at level
// 10 (both twice one), and a button disabled by too little gold.
TEST_F(PointsResetTabTest, OffersShowTheirGoldCostAndTheButtonFollowsTheGold) {
    struct Case {
        int level, gold;
        const char* stats;
        const char* spells;
        const char* both;
        bool statsEnabled, bothEnabled;
    } cases[] = {
        {1, 0, "0", "0", "0", true, true},
        {10, 20000, "9,000", "9,000", "18,000", true, true},
        {10, 9000, "9,000", "9,000", "18,000", true, false},
        {10, 8999, "9,000", "9,000", "18,000", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.gold));
        NewGame();
        ShopRespecPanel& tab = OpenRespec(c.level, c.gold);
        ASSERT_TRUE(tab.statsPanel && tab.spellsPanel && tab.statsSpellsPanel);
        EXPECT_EQ(tab.statsPanel->txtTitle->text(), "respecStats");
        EXPECT_EQ(tab.spellsPanel->txtDescription->text(), "respecSpellsDesc");
        EXPECT_EQ(tab.statsSpellsPanel->txtTitle->text(), "respecStatsSpells");
        EXPECT_EQ(Gold(*tab.statsPanel), c.stats);
        EXPECT_EQ(Gold(*tab.spellsPanel), c.spells);
        EXPECT_EQ(Gold(*tab.statsSpellsPanel), c.both);
        for (const RespecPanel* offer : {tab.statsPanel.get(), tab.spellsPanel.get(), tab.statsSpellsPanel.get()}) {
            EXPECT_TRUE(Shown(offer->costPanel->txtGoldCost.get()));
            EXPECT_FALSE(Shown(offer->costPanel->txtKelvarCost.get()));
        }
        EXPECT_EQ(tab.statsPanel->btnRespec->IsEnabled, c.statsEnabled);
        EXPECT_EQ(tab.statsSpellsPanel->btnRespec->IsEnabled, c.bothEnabled);
    }
}

// Guards the respec itself: each offer gives back what it says and no more, takes its gold once, empties the
// stored merchants, and tells the player without the opening sound; the gold counter pulses.
TEST_F(PointsResetTabTest, ConfirmedRespecGivesBackItsPointsOnce) {
    struct Case {
        const char* name;
        Ref<RespecPanel> ShopRespecPanel::*offer;
        int level, cost, statsAfter, spellPointsAfter;
        bool spellsLeft;
        const char* message;
    } cases[] = {
        {"stats", &ShopRespecPanel::statsPanel, 10, 9000, 7, 0, true, "respecConfirmStats"},
        {"spells", &ShopRespecPanel::spellsPanel, 10, 9000, 1, 5, false, "respecConfirmSpells"},
        {"both", &ShopRespecPanel::statsSpellsPanel, 10, 18000, 7, 5, false, "respecConfirmStatsSpells"},
        {"both, free at level 1", &ShopRespecPanel::statsSpellsPanel, 1, 0, 7, 5, false, "respecConfirmStatsSpells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        SpendEverything();
        ShopRespecPanel& tab = OpenRespec(c.level, 30000);
        RespecPanel* offer = (tab.*c.offer).get();
        ASSERT_NE(offer, nullptr);
        const int cost = c.cost;
        // A double press opens one question.
        ASSERT_TRUE(Tap(offer->btnRespec.get()));
        ASSERT_TRUE(Tap(offer->btnRespec.get()));
        engine.RunFrames(10);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(OpenBoxes().front()->txtBody->text(), c.message);
        EXPECT_TRUE(tab.IsDialogOpen());
        Answer(true);
        EXPECT_FALSE(tab.IsDialogOpen());
        EXPECT_EQ(Slot().PlayerGold, 30000 - cost);
        EXPECT_EQ(Hero()->AvailableStatsPoints, c.statsAfter);
        EXPECT_EQ(Hero()->AvailableSpellPoints, c.spellPointsAfter);
        EXPECT_EQ(!Hero()->Spells.empty(), c.spellsLeft);
        EXPECT_TRUE(Slot().Merchants.empty());
        ASSERT_TRUE(shop->baseAlertDlg);
        EXPECT_EQ(shop->baseAlertDlg->txtBody->text(), "respecCompleted");
        EXPECT_EQ(dynamic_cast<RectTransform&>(shop->baseAlertDlg->transform()).sizeDelta(), Vector2(600, 450));
        EXPECT_EQ(shop->playerGoldKelvarsPanel->txtGold->text(), ZTHelper::FormatValue(30000 - cost));
        EXPECT_GT(Tween::Kill(shop->playerGoldKelvarsPanel->txtGold->rectTransform()), 0);
    }
}

// Guards against paying for nothing: cancelling changes nothing and removes the question, a stale enabled button
// with too little gold opens none, and gold spent while the question is open makes its yes do nothing.
TEST_F(PointsResetTabTest, CancelAndShortGoldChangeNothing) {
    SpendEverything();
    ShopRespecPanel& tab = OpenRespec(10, 9000);
    const std::size_t merchants = Slot().Merchants.size();
    RespecPanel& stats = *tab.statsPanel;
    ASSERT_TRUE(stats.btnRespec->IsEnabled);

    ASSERT_TRUE(Tap(stats.btnRespec.get()));
    Answer(false);
    EXPECT_EQ(Slot().PlayerGold, 9000);
    EXPECT_EQ(Hero()->Stats->UserStr, 4);
    EXPECT_EQ(Slot().Merchants.size(), merchants);
    EXPECT_FALSE(tab.IsDialogOpen());

    ASSERT_TRUE(Tap(stats.btnRespec.get()));
    Slot().PlayerGold = 100;
    Answer(true);
    EXPECT_EQ(Slot().PlayerGold, 100);
    EXPECT_EQ(Hero()->Stats->UserStr, 4);
    EXPECT_FALSE(shop->baseAlertDlg);

    // The button still shows enabled: the offers are filled once per visit.
    ASSERT_TRUE(Tap(stats.btnRespec.get()));
    engine.RunFrames(10);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_FALSE(tab.IsDialogOpen());
    Back();
    EXPECT_EQ(shop->currentTab, ShopTabs::Main);
}

}  // namespace
}  // namespace kvl::testing
