/*
 * Pins how the icon lists for consumables, categories, equipment and plain grid items fill, select
 * and announce. Each test fills a list with SetItems, then selects by position, card, type or
 * click, and a recorder or counter subscribed to the list's event shows what was raised. The lists
 * look alike but follow different rules for empty content, an index out of range and greyed icons,
 * so several tests run them side by side. When a recorder is attached matters, because the
 * expected counts cover only the events raised after that.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/slot/SaveSlotStatus.h"
#include "engine/ui/widgets/Text.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "screens/WidgetsFixture.h"
#include "screens/consumables/ConsumableCategoriesListPanel.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/consumables/ConsumableListPanel.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/gems/GemsListPanel.h"
#include "screens/widgets/ItemListPanel.h"

namespace kvl::testing {
namespace {

using Items = ZTConsts::ItemCardTypes;
using Cards = std::vector<std::shared_ptr<GameCardItem>>;
using Modes = ZTConsts::DetailsModes;

// Tests rely on these positions: HP01 at 0, MP01 at 1, HP02 at 2. PotionMP02 is left out, so a
// search for it must miss. Each call makes new records.
Cards Potions() {
    return {std::make_shared<GameCardItem>(Items::PotionHP01), std::make_shared<GameCardItem>(Items::PotionMP01),
            std::make_shared<GameCardItem>(Items::PotionHP02)};
}

// The count is whatever the caller states and isn't derived from any cards; 0 gives a category
// whose icon the strip greys.
std::shared_ptr<EquipmentSlotCategory> Slot(ZTConsts::EquipCategories category, int count) {
    auto record = std::make_shared<EquipmentSlotCategory>();
    record->Category = category;
    record->ItemsCount = count;
    return record;
}

using ListSelectionTest = WidgetsTest;

// Guards against an empty list that reports a stale card, answers true or leaves the details showing.
TEST_F(ListSelectionTest, AnEmptyListReportsNoneAndTheDetailsHide) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& list = Get<ConsumableListPanel>(root);
    auto& details = Get<ConsumableDetailsPanel>(root);
    // The details are fed only by this event, so they can hide later only if the empty list
    // announces null and -1.
    list.OnConsumableSelected +=
        [&](std::shared_ptr<GameCardItem> card, int index) { details.SetConsumable(card, index); };
    list.SetItems(Potions());
    ASSERT_TRUE(list.SelectFirstItem());
    ASSERT_TRUE(details.pnlContent->activeSelf());

    Selections<std::shared_ptr<GameCardItem>> seen;
    // Attached after the first selection, so the single event expected below belongs to the empty
    // fill and the failed SelectFirstItem together.
    list.OnConsumableSelected += seen.Recorder();
    list.SetItems({});
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_FALSE(list.SelectFirstItem());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].first, nullptr);
    EXPECT_EQ(seen.seen[0].second, -1);
    EXPECT_FALSE(details.pnlContent->activeSelf());
    EXPECT_EQ(details.ItemIdx, -1);
}

// Guards against a selected icon whose second click is swallowed, or whose pop neither replays nor keeps its
// lengths (item style: to 1.1 in 0.1 s, back in 0.05 s).
TEST_F(ListSelectionTest, ClickingTheSelectedIconRaisesAgainAndReplaysTheItemPop) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& list = Get<ConsumableListPanel>(root);
    Selections<std::shared_ptr<GameCardItem>> seen;
    list.OnConsumableSelected += seen.Recorder();
    list.SetItems(Potions());
    ASSERT_EQ(list.itemsIcons.size(), 3u);
    auto& first = *list.itemsIcons[0];
    auto& second = *list.itemsIcons[1];

    ASSERT_TRUE(Press(second));
    // Lengths are compared in frames, as seconds times the frame rate, with a frame and a half of
    // slack at the ends of the tween.
    EXPECT_NEAR(FramesOfPop(second), 0.1f * kFrameRate, 1.5f);
    EXPECT_FLOAT_EQ(second.transform().localScale().x, 1.1f);

    // The icon is already selected and fully grown. The press must still raise a second event with
    // the same index and start the pop again.
    ASSERT_TRUE(Press(second));
    EXPECT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.LastIndex(), 1);
    EXPECT_TRUE(second.IsScaling()) << "the pop replays";
    // Lets the replayed pop finish, so that the next measurement covers only the way back to
    // normal size.
    engine.RunFrames(30);

    ASSERT_TRUE(Press(first));
    // Measures the icon that lost the selection, not the one just pressed: choosing the first must
    // shrink the second.
    EXPECT_NEAR(FramesOfPop(second), 0.05f * kFrameRate, 1.5f);
    EXPECT_FLOAT_EQ(second.transform().localScale().x, 1.0f);
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_FALSE(second.IsSelected());
}

// Guards against the category pop taking the item style's lengths or leaving the caption's style behind.
TEST_F(ListSelectionTest, CategoryIconsPopLongerAndUnderlineTheirCaption) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& strip = Get<ConsumableCategoriesListPanel>(root);
    strip.SetItems({ZTConsts::ItemCardCategories::potion, ZTConsts::ItemCardCategories::quest});
    auto& potion = *strip.itemsIcons[0];
    // Selected by code and not by a click, so the pop and the underline must come from the
    // selection itself.
    ASSERT_TRUE(strip.SelectFirstItem());
    EXPECT_NEAR(FramesOfPop(potion), 0.15f * kFrameRate, 1.5f);
    EXPECT_EQ(potion.txtDesc->fontStyle, FontStyles::UpperCase | FontStyles::Underline);

    ASSERT_TRUE(Press(*strip.itemsIcons[1]));
    // Categories take 0.15 s out and 0.1 s back, against 0.1 s and 0.05 s for items, so a strip
    // using the item lengths fails on both ways.
    EXPECT_NEAR(FramesOfPop(potion), 0.1f * kFrameRate, 1.5f);
    EXPECT_FLOAT_EQ(potion.transform().localScale().x, 1.0f);
    // Only the underline goes; the upper-case flag belongs to the caption whether it is selected
    // or not.
    EXPECT_EQ(potion.txtDesc->fontStyle, FontStyles::UpperCase);
}

// Guards against an index at or past the end, or a negative one, that indexes outside the list instead of
// taking each list's rule for it.
TEST_F(ListSelectionTest, AnIndexOutsideEachListTakesThatListsRule) {
    GameObject& consumables = Widgets("Screens/Widgets/ConsumableWidgets");
    GameObject& equipment = Widgets("Screens/Widgets/EquipmentWidgets");
    auto& cards = Get<ConsumableListPanel>(consumables);
    auto& grid = Get<ItemListPanel>(consumables);
    auto& strip = Get<EquipmentCategoriesListPanel>(equipment);
    Selections<std::shared_ptr<GameCardItem>> cardsSeen;
    Selections<std::shared_ptr<GameCardItem>> gridSeen;
    Selections<std::shared_ptr<EquipmentSlotCategory>> stripSeen;
    cards.OnConsumableSelected += cardsSeen.Recorder();
    grid.OnItemSelected += gridSeen.Recorder();
    strip.OnEquipCategorySelected += stripSeen.Recorder();
    cards.SetItems(Potions());
    grid.SetItems(Potions());
    strip.SetItems({Slot(ZTConsts::EquipCategories::Weapon, 2), Slot(ZTConsts::EquipCategories::Body, 1)});

    // With three potions the valid indexes are 0 to 2, so 3 is the first one past the end. Cards
    // and grid both fall back to the first item, but the card list still answers false to say that
    // the wanted index wasn't taken.
    for (int index : {3, -1}) {
        EXPECT_FALSE(cards.SelectItemAtIndex(index)) << index;
        EXPECT_EQ(cardsSeen.LastIndex(), 0) << index;
        grid.TrySelectItemIndex(index);
        EXPECT_EQ(gridSeen.LastIndex(), 0) << index;
        EXPECT_TRUE(grid.itemsIcons[0]->imgHolderSelected->gameObject().activeSelf()) << index;
    }
    // The strip holds two categories, so 2 is past its end. Unlike the lists above it doesn't fall
    // back to the first entry: it announces null with -1.
    for (int index : {2, -1}) {
        EXPECT_FALSE(strip.SelectItemAtIndex(index)) << index;
        EXPECT_EQ(stripSeen.LastIndex(), -1) << index;
        EXPECT_EQ(stripSeen.seen.back().first, nullptr) << index;
    }
    // A valid index must still work after the refused ones, which shows that they left the lists
    // usable.
    EXPECT_TRUE(cards.SelectItemAtIndex(2));
    EXPECT_EQ(cardsSeen.LastIndex(), 2);
    EXPECT_TRUE(strip.SelectItemAtIndex(1));
    EXPECT_EQ(stripSeen.LastIndex(), 1);
}

// Guards against a selection by card that compares records instead of card ids, or that keeps the caller's
// vector (gone by the next click).
TEST_F(ListSelectionTest, TrySelectItemFindsAFreshCopyOfTheCardAfterARebuild) {
    GameObject& root = Widgets("Screens/Widgets/EquipmentWidgets");
    auto& list = Get<EquipmentListPanel>(root);
    Selections<std::shared_ptr<GameCardEquipment>> seen;
    list.OnEquipmentSelected += seen.Recorder();
    auto sword = Card(ZTConsts::EquipCardTypes::FantasySword1H);
    auto axe = Card(ZTConsts::EquipCardTypes::FantasyAxe1H);
    {
        // The vector dies with this block, before the click below, so the list has to hold its own
        // copies of the pointers. The cards themselves live on through sword and axe.
        std::vector<std::shared_ptr<GameCardEquipment>> cards{sword, axe};
        list.SetItems(Modes::HeroManagement, Slot(ZTConsts::EquipCategories::Weapon, 2), cards, true, true);
    }
    ASSERT_TRUE(Press(*list.itemsIcons[1]));
    EXPECT_EQ(seen.seen.back().first, axe) << "the list holds the caller's records";

    // Copies carry the same card ids at new addresses, so a search that compared pointers would
    // find nothing after the rebuild.
    auto freshSword = std::make_shared<GameCardEquipment>(*sword);
    auto freshAxe = std::make_shared<GameCardEquipment>(*axe);
    list.SetItems(Modes::HeroManagement, Slot(ZTConsts::EquipCategories::Weapon, 2), {freshSword, freshAxe}, true,
                  true);
    EXPECT_EQ(list.GetSelectedIndex(), -1) << "a rebuild clears the selection";
    // The old axe serves only as a key. The event must hand out the list's own record, freshAxe,
    // so that listeners don't go on with outdated data.
    EXPECT_TRUE(list.TrySelectItem(axe));
    EXPECT_EQ(seen.seen.back().first, freshAxe);
    EXPECT_EQ(seen.LastIndex(), 1);

    // Two misses and one hit follow. A total of just one more event shows that the misses, a
    // different card of the same type and a null card, raise nothing.
    const auto before = seen.seen.size();
    EXPECT_FALSE(list.TrySelectItem(Card(ZTConsts::EquipCardTypes::FantasyAxe1H)));
    EXPECT_FALSE(list.TrySelectItem(std::shared_ptr<GameCardEquipment>()));
    // This overload searches by type, so it needs no card at hand and finds the sword at index 0.
    EXPECT_TRUE(list.TrySelectItem(ZTConsts::EquipCardTypes::FantasySword1H));
    EXPECT_EQ(seen.seen.size(), before + 1);
    EXPECT_EQ(seen.LastIndex(), 0);
}

// Guards against greyed icons answering clicks by the wrong rule: consumables and categories ignore them,
// equipment, gems and grid items still raise theirs.
TEST_F(ListSelectionTest, GreyedClicksFollowEachKindsRule) {
    GameObject& consumables = Widgets("Screens/Widgets/ConsumableWidgets");
    GameObject& equipment = Widgets("Screens/Widgets/EquipmentWidgets");
    auto& cards = Get<ConsumableListPanel>(consumables);
    auto& grid = Get<ItemListPanel>(consumables);
    auto& equipList = Get<EquipmentListPanel>(equipment);
    auto& strip = Get<EquipmentCategoriesListPanel>(equipment);
    int cardClicks = 0, gridClicks = 0, equipClicks = 0, stripClicks = 0;
    cards.OnConsumableSelected += [&](auto, int) { ++cardClicks; };
    grid.OnItemSelected += [&](auto, int) { ++gridClicks; };
    equipList.OnEquipmentSelected += [&](auto, int) { ++equipClicks; };
    strip.OnEquipCategorySelected += [&](auto, int) { ++stripClicks; };
    cards.SetItems(Potions());
    grid.SetItems(Potions());
    equipList.SetItems(Modes::HeroManagement, Slot(ZTConsts::EquipCategories::Weapon, 1),
                       {Card(ZTConsts::EquipCardTypes::FantasySword1H)}, false, false);
    // A count of 0 makes the strip grey the icon itself, whereas the other three lists are greyed
    // by hand below.
    strip.SetItems({Slot(ZTConsts::EquipCategories::Weapon, 0)});
    ASSERT_TRUE(strip.itemsIcons[0]->IsGrayed()) << "an empty category is greyed";

    cards.itemsIcons[0]->set_IsGrayed(true);
    grid.itemsIcons[0]->set_IsGrayed(true);
    equipList.itemsIcons[0]->set_IsGrayed(true);
    Press(*cards.itemsIcons[0]);
    // Called directly as well, past the button, so the click handler itself must ignore a greyed
    // icon. The result of Press isn't checked, since only the counters matter here.
    cards.itemsIcons[0]->OnButtonClick();
    Press(*grid.itemsIcons[0]);
    Press(*equipList.itemsIcons[0]);
    Press(*strip.itemsIcons[0]);
    strip.itemsIcons[0]->OnButtonClick();
    EXPECT_EQ(cardClicks, 0);
    EXPECT_EQ(stripClicks, 0);
    EXPECT_EQ(gridClicks, 1);
    EXPECT_EQ(equipClicks, 1);
    // The two kinds show the grey state through different images, and both must stay visible
    // although the click was answered.
    EXPECT_TRUE(grid.itemsIcons[0]->imgGrayed->gameObject().activeSelf());
    EXPECT_TRUE(equipList.itemsIcons[0]->imgDisabledOverlay->gameObject().activeSelf());
}

// Guards against a rebuild while an icon pops leaving the old icon's tween to reach a parent being torn down.
TEST_F(ListSelectionTest, ARebuildDuringAPopStopsTheOldIconsTween) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& list = Get<ConsumableListPanel>(root);
    list.SetItems(Potions());
    // A plain reference would dangle once the icon is destroyed; this handle then tests as false,
    // which the last part of the test uses.
    Ref<ConsumableSelectableIconPanel> popping(list.itemsIcons[1].get());
    ASSERT_TRUE(Press(*popping));
    // Two frames leave the pop under way, and the assertion after them makes sure the rebuild
    // really interrupts a running tween.
    engine.RunFrames(2);
    ASSERT_TRUE(popping->IsScaling());
    list.SetItems(Potions());
    // Asked before any further frame runs, while the old icon can still be reached, so SetItems
    // itself must have stopped the tween.
    EXPECT_FALSE(popping->IsScaling());
    engine.RunFrames(20);
    EXPECT_FALSE(popping) << "the old icon is gone";
    EXPECT_EQ(list.itemsIcons.size(), 3u);
}

// Guards against an empty category strip of the inventory raising an event, and a grid that selects by type
// the wrong card or raises when none matches.
TEST_F(ListSelectionTest, EmptyCategoryStripIsSilentAndTheGridSelectsByType) {
    GameObject& root = Widgets("Screens/Widgets/ConsumableWidgets");
    auto& strip = Get<ConsumableCategoriesListPanel>(root);
    auto& grid = Get<ItemListPanel>(root);
    int stripEvents = 0;
    strip.OnCategorySelected += [&](auto, int) { ++stripEvents; };
    strip.SetItems({});
    // An empty strip answers false and stays silent, unlike the consumable list, which announces
    // null and -1 in the same case.
    EXPECT_FALSE(strip.SelectFirstItem());
    EXPECT_EQ(stripEvents, 0);

    Selections<std::shared_ptr<GameCardItem>> seen;
    grid.OnItemSelected += seen.Recorder();
    grid.SetItems(Potions());
    // HP01 stands at index 0, so landing on 2 shows that the exact type is matched and not just
    // the first health potion.
    EXPECT_TRUE(grid.TrySelectItemType(Items::PotionHP02));
    EXPECT_EQ(seen.LastIndex(), 2);
    EXPECT_FALSE(grid.TrySelectItemType(Items::PotionMP02));
    // The one event is from the HP02 hit, so the search for the absent type raised nothing and
    // left the last selection as it was announced.
    EXPECT_EQ(seen.seen.size(), 1u);
}

}  // namespace
}  // namespace kvl::testing
