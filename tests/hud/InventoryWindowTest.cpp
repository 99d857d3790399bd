/*
 * Drives a location's inventory window through simulated button clicks and checks the list, the
 * details panel, the save slot and the time scale. Each test calls Open, which fills the shared
 * slot before building the scene, so the window opens on the finished contents. Selected then
 * reads the details panel while Held reads the slot, so what is displayed and what is stored are
 * checked independently.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "game/LocationSceneFixture.h"
#include "hud/windows/GameInventoryWindow.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Hero.h"
#include "world/objects/PickableObject.h"

namespace kvl::testing {
namespace {

using Items = ZTConsts::ItemCardTypes;

class InventoryWindowTest : public LocationSceneTest {
protected:
    // The slot holds exactly these consumables, then the location opens its inventory as the action panel does.
    GameInventoryWindow& Open(const std::vector<std::pair<Items, int>>& held) {
        auto& slot = *ZTContext::Slot;
        // The slot is static state, so entries already in it would otherwise shift the indices and
        // icon counts the tests expect.
        slot.Items.clear();
        for (const auto& [type, quantity] : held)
            slot.AddConsumableItem(std::make_shared<GameCardItem>(type), quantity);
        scene_ = &BuildLocation("FAN_CITY01");
        engine.RunFrames(2);
        scene_->ActionsPanel_OpenInventoryClicked();
        GameInventoryWindow& window = *scene_->inventoryDlg;
        // Frames keep running here even though the open window holds the time scale at 0.
        engine.RunFrames(10);
        return window;
    }

    // Reads the panel, not the list's index; a panel without an item gives None, so a lost
    // selection fails a comparison instead of dereferencing null.
    static Items Selected(const GameInventoryWindow& window) {
        return window.detailsPanel->Consumable ? window.detailsPanel->Consumable->ItemType : Items::None;
    }

    // Returns the first matching entry's quantity. A result of 0 covers both a missing entry and
    // one with no units left, so removal needs the separate icon count.
    static int Held(Items type) {
        for (const auto& item : ZTContext::Slot->Items)
            if (item->ItemType == type) return item->InventoryQuantity;
        return 0;
    }

    // Null until Open runs; each further Open points it at the newly built scene.
    GameScene* scene_ = nullptr;
};

// Guards against an inventory that opens on no entry (or a stale one), or shows details when it holds nothing.
TEST_F(InventoryWindowTest, OpeningSelectsTheFirstEntryAndAnEmptyInventoryShowsNoDetails) {
    GameInventoryWindow& empty = Open({});
    ASSERT_TRUE(empty.IsOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(empty.listPanel->itemsIcons.empty());
    EXPECT_EQ(empty.listPanel->GetSelectedIndex(), -1);
    EXPECT_FALSE(empty.detailsPanel->Consumable);
    EXPECT_EQ(empty.detailsPanel->ItemIdx, -1);
    EXPECT_FALSE(empty.detailsPanel->pnlContent->activeSelf());
    EXPECT_EQ(empty.listPanel->txtTitle->text(), ZRes::GetString("gameInventoryList"));

    // PotionMP01 is added first, yet PotionHP01 is expected at index 0, so the list must not
    // simply follow insertion order.
    GameInventoryWindow& window = Open({{Items::PotionMP01, 2}, {Items::PotionHP01, 3}});
    EXPECT_EQ(window.listPanel->itemsIcons.size(), 2u);
    EXPECT_EQ(Selected(window), Items::PotionHP01);
    EXPECT_EQ(window.detailsPanel->ItemIdx, 0);
    EXPECT_TRUE(window.detailsPanel->btnAction1->gameObject().activeSelf());
    EXPECT_TRUE(window.detailsPanel->btnAction2->gameObject().activeSelf());
}

// Guards against a potion wasted at full health, a used-up entry leaving the selection on nothing, and a
// use that closes the window.
TEST_F(InventoryWindowTest, UsingKeepsTheWindowOpenAndAfterTheLastUnitSelectsTheEntryBefore) {
    // The single PotionHP02 sits between two entries: using it up takes the list from 3 to 2, and
    // the selection must go from index 1 to 0, not on to PotionMP01.
    GameInventoryWindow& window = Open({{Items::PotionHP01, 2}, {Items::PotionHP02, 1}, {Items::PotionMP01, 1}});
    ASSERT_TRUE(UITest::Click(*window.listPanel->itemsIcons[1]->GetComponent<Button>()));
    ASSERT_EQ(Selected(window), Items::PotionHP02);

    // The click must register even though the potion is refused; the refusal shows only in the
    // unchanged quantity.
    ASSERT_TRUE(UITest::Click(*window.detailsPanel->btnAction1->BtnEnabled));
    EXPECT_EQ(Held(Items::PotionHP02), 1) << "a health potion at full health is kept";
    EXPECT_EQ(Selected(window), Items::PotionHP02);

    // With half the health gone, the same click now consumes the unit.
    scene_->hero->RemoveHealthPoints(scene_->hero->GetMaxHealthPoints() / 2);
    ASSERT_TRUE(UITest::Click(*window.detailsPanel->btnAction1->BtnEnabled));
    EXPECT_EQ(Held(Items::PotionHP02), 0);
    EXPECT_EQ(window.listPanel->itemsIcons.size(), 2u);
    EXPECT_EQ(Selected(window), Items::PotionHP01);
    EXPECT_EQ(window.detailsPanel->ItemIdx, 0);
    EXPECT_TRUE(window.IsOpen());
}

// Guards against a drop that takes no unit, leaves nothing on the ground, or loses the selection; and a
// closing that does not resume the game, or resumes it twice.
TEST_F(InventoryWindowTest, DroppingLaysOneUnitBesideTheHeroAndClosingResumesOnce) {
    GameInventoryWindow& window = Open({{Items::PotionHP01, 1}, {Items::PotionMP01, 3}});
    ASSERT_TRUE(UITest::Click(*window.listPanel->itemsIcons[1]->GetComponent<Button>()));
    ASSERT_TRUE(UITest::Click(*window.detailsPanel->btnAction2->BtnEnabled));
    // One of three units leaves, so the entry survives and stays selected.
    EXPECT_EQ(Held(Items::PotionMP01), 2);
    EXPECT_EQ(Selected(window), Items::PotionMP01);
    std::vector<PickableObject*> drops;
    for (auto* pickable : scene_->gameObject().GetComponentsInChildren<PickableObject>(true))
        if (pickable->Source == ZTConsts::DropItemsSource::InventoryDrop) drops.push_back(pickable);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->ItemType, Items::PotionMP01);
    EXPECT_LT(Vector3::Distance(drops[0]->transform().position(), scene_->heroController->transform().position()),
              3.0f);

    int closings = 0;
    window.GameInventoryWindowClosed += [&](GameInventoryWindow&) { ++closings; };
    auto* close = window.transform().Find("btnClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(UITest::Click(*close->gameObject().GetComponent<Button>()));
    // Asks for a second close right after the click, before any frame has run; the handler must
    // still count 1.
    window.Hide();
    engine.RunFrames(30);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace kvl::testing
