/*
 * Drives the cost line, the consumable details and the item grid from one widgets template and
 * reads back what they show. A test sets up the held items and the panel's mode, hands the panel
 * its costs, card or list, and then compares texts, active objects and reported clicks. The held
 * items and the hero are state that the panels share, so a change to them or to the mode is
 * followed by another set call before the panel is read again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/ui/widgets/Text.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "screens/WidgetsFixture.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/widgets/DetailsCostPanel.h"
#include "screens/widgets/ItemListPanel.h"

namespace kvl::testing {
namespace {

using Items = ZTConsts::ItemCardTypes;
using Modes = ConsumableDetailsPanel::DetailsModes;

using CostAndConsumablesTest = WidgetsTest;

// Joins the visible parts in the fixed order gems, gold, kelvars, so one string comparison covers
// both what is shown and what is hidden. It reads activeSelf, which ignores the parents, so a part
// still counts when the whole panel is switched off; tests that care check the panel separately.
std::string Parts(const DetailsCostPanel& cost) {
    std::string shown;
    if (cost.imgGemsIcon->gameObject().activeSelf() && cost.txtGemsCost->gameObject().activeSelf())
        shown += "gems " + cost.txtGemsCost->text() + ";";
    // Gold has a container of its own besides icon and text, and all three must be active for the
    // amount to count.
    if (cost.GoldCostContainer->activeSelf() && cost.imgGoldIcon->gameObject().activeSelf() &&
        cost.txtGoldCost->gameObject().activeSelf())
        shown += "gold " + cost.txtGoldCost->text() + ";";
    if (cost.imgKelvarIcon->gameObject().activeSelf() && cost.txtKelvarCost->gameObject().activeSelf())
        shown += "kelvars " + cost.txtKelvarCost->text() + ";";
    return shown;
}

// Guards against a cost line that shows a gem price beside gold, a zero part, an unformatted amount, or a
// hidden amount left stale.
TEST_F(CostAndConsumablesTest, TheCostLineShowsOnlyThePartsThatCost) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& cost = Get<DetailsCostPanel>(root);
    struct Case {
        int gems, gold, kelvars;
        std::string shown;
    };
    // The first row has all three prices, yet gems alone may show. In the fourth, 250 gold and 12
    // kelvars stand side by side as "gold 250;kelvars 12;".
    const std::vector<Case> cases = {
        {5, 100, 3, "gems 5;"},
        {0, 0, 3, "kelvars 3;"},
        {0, 1234567, 0, "gold 1,234,567;"},
        {0, 250, 12, "gold 250;kelvars 12;"},
        {0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        cost.SetCosts(c.gems, c.gold, c.kelvars);
        EXPECT_EQ(Parts(cost), c.shown) << c.gems << "/" << c.gold << "/" << c.kelvars;
    }
    // The last row set every cost to 0. A text skipped while hidden would still read "12" from the
    // row before.
    EXPECT_EQ(cost.txtKelvarCost->text(), "0") << "hidden amounts are written too";
    // Forcing gold after the all-zero row brings back the gold part with its amount of 0, and no
    // other part.
    cost.ForceShowGold();
    EXPECT_EQ(Parts(cost), "gold 0;");
}

// Guards against the shop selling into a full inventory, counting the merchant's stock as held, or hiding
// the price behind the locked button.
TEST_F(CostAndConsumablesTest, ShopDetailsLockTheFullInventoryAndCountHeldAgainstStock) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& details = Get<ConsumableDetailsPanel>(root);
    details.DetailsMode = Modes::ShopPurchase;
    auto offer = std::make_shared<GameCardItem>(Items::PotionHP01);
    // The stock of 7 differs from the 2 held below, so swapping the two figures would fail the
    // test.
    offer->InventoryQuantity = 7;
    offer->SetGoldCost(40);
    int bought = 0;
    // The pointer comparison adds 1 only if the very card on offer is reported, not an equal one.
    details.OnButtonPurchaseClicked += [&](std::shared_ptr<GameCardItem> card) { bought += card == offer; };

    Hold({{Items::PotionHP01, 2}});
    details.SetConsumable(offer, 0);
    // The search starts at the end of the opening colour tag, so the number is checked exactly
    // while the colour stays free to change.
    EXPECT_NE(details.txtInventoryQuantity->text().find(">2</color>"), std::string::npos);
    EXPECT_NE(details.txtSaleQuantity->text().find(">7</color>"), std::string::npos);
    EXPECT_EQ(details.btnAction1->txtEnabled->text(), ZRes::GetString("itemBuy"));
    EXPECT_FALSE(details.btnAction1Locked->gameObject().activeSelf());
    ASSERT_TRUE(UITest::Click(*details.btnAction1->BtnEnabled));
    EXPECT_EQ(bought, 1);

    // One stack as large as the inventory fills it, since space is counted in pieces and not in
    // stacks. The space text must then read 0 free out of that size.
    const int size = Hero()->GetCurrentInventorySize();
    Hold({{Items::PotionHP01, size}});
    details.SetConsumable(offer, 0);
    EXPECT_FALSE(details.btnAction1->gameObject().activeSelf());
    EXPECT_TRUE(details.btnAction1Locked->gameObject().activeSelf());
    EXPECT_EQ(details.btnAction1Locked->txtEnabled->text(), ZRes::GetString("itemInventoryFull"));
    EXPECT_TRUE(details.CostPanel->gameObject().activeSelf());
    EXPECT_EQ(Parts(*details.CostPanel), "gold 40;");
    EXPECT_NE(details.txtInventorySpace->text().find(">0/" + std::to_string(size) + "</color>"), std::string::npos);
}

// Guards against the in-game details showing a price or a decorated quantity, or reporting use and drop
// without the card's index.
TEST_F(CostAndConsumablesTest, InGameDetailsShowABareQuantityAndReportUseAndDrop) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& details = Get<ConsumableDetailsPanel>(root);
    details.DetailsMode = Modes::InGameInventory;
    Hold({{Items::PotionMP01, 4}});
    auto card = ZTContext::Slot->Items.front();
    std::vector<std::string> actions;
    // The index alone is recorded; the card argument is ignored.
    details.OnButtonUseClicked += [&](auto, int index) { actions.push_back("use " + std::to_string(index)); };
    details.OnButtonDropClicked += [&](auto, int index) { actions.push_back("drop " + std::to_string(index)); };

    // The index 3 is passed by hand, so "use 3" and "drop 3" below can come only from this
    // argument.
    details.SetConsumable(card, 3);
    EXPECT_EQ(details.txtInventoryLabel->text(), ZRes::GetString("itemInInventory"));
    EXPECT_EQ(details.txtInventoryQuantity->text(), "4");
    EXPECT_FALSE(details.txtSaleQuantity->gameObject().activeSelf());
    EXPECT_FALSE(details.CostPanel->gameObject().activeSelf());
    EXPECT_EQ(details.btnAction1->txtEnabled->text(), ZRes::GetString("itemUse"));
    EXPECT_EQ(details.btnAction2->txtEnabled->text(), ZRes::GetString("itemDrop"));
    ASSERT_TRUE(UITest::Click(*details.btnAction1->BtnEnabled));
    ASSERT_TRUE(UITest::Click(*details.btnAction2->BtnEnabled));
    // The third handler is called directly and must add nothing, which leaves exactly the two
    // entries of the clicks before it.
    details.BtnAction3Clicked();
    EXPECT_EQ(actions, (std::vector<std::string>{"use 3", "drop 3"}));

    // The new mode shows once the card is set again. The first button is then hidden, and calling
    // its handler directly must still report nothing, so the count stays at 2.
    details.DetailsMode = Modes::ConsumablesManagement;
    details.SetConsumable(card, 0);
    EXPECT_FALSE(details.btnAction1->gameObject().activeSelf());
    EXPECT_FALSE(details.CostPanel->gameObject().activeSelf());
    details.BtnAction1Clicked();
    EXPECT_EQ(actions.size(), 2u);
}

// Guards against a free-places figure that goes negative once the belt that raised the inventory size is
// taken off.
TEST_F(CostAndConsumablesTest, FreePlacesNeverGoBelowZeroAfterTheBeltIsGone) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& grid = Get<ItemListPanel>(root);
    auto belt = Card(ZTConsts::EquipCardTypes::Belt);
    // The order matters: the size is read with the belt on, the inventory is filled to it, and the
    // belt comes off last. The hero then holds more than fits, and size minus held would be
    // negative.
    Hero()->EquipItem(belt, true);
    const int withBelt = Hero()->GetCurrentInventorySize();
    Hold({{Items::PotionHP01, withBelt}});
    Hero()->UnequipItem(belt);
    const int without = Hero()->GetCurrentInventorySize();
    // Without a real drop in size the free places would be 0 anyway, and the test would prove
    // nothing.
    ASSERT_LT(without, withBelt) << "the belt raised the size";

    grid.SetItems(ZTContext::Slot->Items);
    EXPECT_EQ(grid.txtAvailableSpace->text(), ZRes::GetString("gameItemsAvailable") + ": 0/" + std::to_string(without));
    EXPECT_EQ(grid.txtTitle->text(), ZRes::GetString("gameInventoryList"));
    // The mode is read when the items are set, and an empty list still updates the title.
    grid.Mode = 1;
    grid.SetItems({});
    EXPECT_EQ(grid.txtTitle->text(), ZRes::GetString("gameItemSale"));
}

}  // namespace
}  // namespace kvl::testing
