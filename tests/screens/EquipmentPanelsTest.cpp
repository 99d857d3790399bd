/*
 * Drives the equipment details, lists, compare window, affix sockets, slot strip and icons from
 * one template, against a hero dressed for each case. A test wears cards, picks a mode, hands
 * cards to a panel, and then reads buttons, marks and backgrounds or presses them and collects the
 * callbacks. What the hero wears decides much of the result: whether a slot is empty, whether a
 * card is the worn one, and whether a two-handed weapon blocks a shield. Setting a mode on the
 * details does not redraw them, so it comes before the card is set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "screens/WidgetsFixture.h"
#include "screens/equipment/EquipmentAffixesPanel.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentCompareWindow.h"
#include "screens/equipment/EquipmentDetailsPanel.h"
#include "screens/equipment/EquipmentIconPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/widgets/CategorySelectableIconPanel.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::EquipCardTypes;
using Modes = ZTConsts::DetailsModes;
using Categories = ZTConsts::EquipCategories;

// The count is whatever the caller states and is not derived from any cards. The special and
// better flags are left alone here; a test that needs them sets them on the returned record.
std::shared_ptr<EquipmentSlotCategory> Slot(Categories category, int count) {
    auto record = std::make_shared<EquipmentSlotCategory>();
    record->Category = category;
    record->ItemsCount = count;
    return record;
}

// Loads the template once per test, so every lookup in a test reaches the same widgets and state
// carries over from one step to the next.
class EquipmentPanelsTest : public WidgetsTest {
protected:
    EquipmentPanelsTest() : root_(Widgets("Screens/Widgets/EquipmentWidgets")) {}

    // The panel is found by its object name because the compare window has a details panel of its
    // own. Asking again returns the same panel in the new mode, still showing its old card until
    // SetEquipment is called.
    EquipmentDetailsPanel& Details(Modes mode) {
        auto* panel = SceneObjectExtensions::FindByName<EquipmentDetailsPanel>(&root_, "EquipmentDetailsPanel", true);
        EXPECT_TRUE(panel);
        panel->DetailsMode = mode;
        return *panel;
    }

    // The shown buttons as "<button>:<label>[ disabled]", in order.
    static std::vector<std::string> Buttons(const EquipmentDetailsPanel& panel) {
        std::vector<std::string> shown;
        // Plain buttons come first and their locked twins after them, so the expected labels must
        // follow that order. A plain button that is shown but off reads "1:<label> disabled",
        // while a locked twin would read "1L:<label>"; the two ways of refusing an action stay
        // distinct.
        const std::vector<std::pair<const char*, StdButton*>> all = {
            {"1", panel.btnAction1.get()},        {"2", panel.btnAction2.get()},
            {"3", panel.btnAction3.get()},        {"1L", panel.btnAction1Locked.get()},
            {"2L", panel.btnAction2Locked.get()}, {"3L", panel.btnAction3Locked.get()}};
        for (const auto& [name, button] : all)
            if (button->gameObject().activeSelf())
                shown.push_back(std::string(name) + ":" + button->txtEnabled->text() +
                                (button->IsEnabled ? "" : " disabled"));
        return shown;
    }

    // Looks up the expected label in ZRes, so tests do not depend on the language. Texts kept in
    // ZUIRes, such as the one for closing, need their own call.
    static std::string Key(const char* key) { return ZRes::GetString(key); }

    GameObject& root_;
};

using Labels = std::vector<std::string>;

// Guards against a shield offered to a two-handed hero as equippable, as better, or as "buy and equip".
TEST_F(EquipmentPanelsTest, ATwoHandedWeaponLocksOutShields) {
    // The sword must be worn before the shield is shown, and the check on it keeps the test from
    // passing for a weapon that leaves the other hand free.
    auto twoHanded = Card(Types::FantasySword2H);
    ASSERT_TRUE(twoHanded->IsTwoHanded);
    Wear({twoHanded});
    auto shield = Card(Types::FantasyShield);

    auto& details = Details(Modes::HeroManagement);
    details.SetEquipment(shield);
    EXPECT_EQ(Buttons(details), (Labels{"1:" + Key("weaponEquip") + " disabled"}));

    auto& list = Get<EquipmentListPanel>(root_);
    // The last two arguments ask for the worn marks and the better marks. Better marks are on
    // here, so their absence is due to the two-handed weapon and not to the request.
    list.SetItems(Modes::HeroManagement, Slot(Categories::Shield, 1), {shield}, true, true);
    EXPECT_FALSE(list.itemsIcons[0]->IsBetterEquipment);
    EXPECT_FALSE(list.itemsIcons[0]->imgBetterEquipment->gameObject().activeSelf());

    // The shop mode never touches the purchase button's enabled state: it stays as the host left it.
    details.DetailsMode = Modes::ShopPurchase;
    // The disabled state seen here was left by hero management above, so the order of these steps
    // is part of the test. Once the button is enabled by hand, the same call leaves it enabled.
    details.SetEquipment(shield);
    EXPECT_EQ(Buttons(details), (Labels{"1:" + Key("itemBuy") + " disabled"}));
    details.btnAction1->SetEnabled(true);
    details.SetEquipment(shield);
    EXPECT_EQ(Buttons(details), (Labels{"1:" + Key("itemBuy")}));
    // A two-handed axe can take the place of the worn sword, so it gets both the buy-and-equip
    // label and a comparison, which the shield did not.
    details.SetEquipment(Card(Types::FantasyAxe2H));
    EXPECT_EQ(Buttons(details), (Labels{"1:" + Key("itemBuyAndEquip"), "2:" + Key("weaponCompare")}));
}

// Guards against the buttons of hero management for an empty slot, a worn armour, a worn shield or firearm,
// and of the upgrade mode with a free affix slot.
TEST_F(EquipmentPanelsTest, ButtonsFollowTheModeAndWhatTheHeroWears) {
    auto sword = Card(Types::FantasySword1H);
    auto body = Card(Types::BodyHeavy);
    auto shield = Card(Types::FantasyShield);
    auto pistol = Card(Types::ModernPistol);
    ASSERT_EQ(pistol->EquipmentCategory, Categories::Firearm);
    // The sword is one-handed, so the shield can be worn beside it, and the pistol goes to the
    // firearm slot checked above.
    Wear({sword, body, pistol, shield});
    auto& details = Details(Modes::HeroManagement);
    struct Case {
        std::shared_ptr<GameCardEquipment> card;
        Labels buttons;
    };
    // Worn armour gets no button at all, while a worn shield or firearm can be taken off. The
    // spare axe meets a worn sword and so can be compared; the boots meet an empty slot and can
    // only be equipped.
    const std::vector<Case> management = {
        {body, {}},
        {shield, {"3:" + Key("weaponUnequip")}},
        {pistol, {"3:" + Key("weaponUnequip")}},
        {Card(Types::FantasyAxe1H), {"1:" + Key("weaponEquip"), "2:" + Key("weaponCompare")}},
        {Card(Types::BootsLight), {"1:" + Key("weaponEquip")}},
    };
    for (const auto& c : management) {
        details.SetEquipment(c.card);
        EXPECT_EQ(Buttons(details), c.buttons) << c.card->Name;
    }

    details.DetailsMode = Modes::EquipUpgrade;
    auto spare = Card(Types::FantasyAxe1H);
    // Free affix slots are what makes enchanting available, so both weapons get some. The
    // difference between them below then comes from one being worn.
    spare->SuffixesSlots = 2;
    sword->SuffixesSlots = 1;
    std::vector<std::string> events;
    details.OnButtonEnchantClicked += [&](auto) { events.push_back("enchant"); };
    details.OnButtonDisassembleClicked += [&](auto) { events.push_back("disassemble"); };
    details.SetEquipment(spare);
    EXPECT_EQ(Buttons(details), (Labels{"2:" + Key("weaponEnchant"), "3:" + Key("equipmentDisassemble")}));
    ASSERT_TRUE(UITest::Click(*details.btnAction2->BtnEnabled));
    ASSERT_TRUE(UITest::Click(*details.btnAction3->BtnEnabled));
    // The worn sword keeps the enchant button but loses disassembly, unlike the spare axe.
    details.SetEquipment(sword);
    EXPECT_EQ(Buttons(details), (Labels{"2:" + Key("weaponEnchant")}));
    // The first button has no action in this mode: calling its handler directly must leave the two
    // events from the clicks unchanged.
    details.BtnAction1Clicked();
    EXPECT_EQ(events, (Labels{"enchant", "disassemble"}));
}

// Guards against an empty slot whose cards are not all marked better, or whose details offer a comparison
// with nothing.
TEST_F(EquipmentPanelsTest, AnEmptySlotMarksEveryCardBetterAndOffersNoCompare) {
    Wear({Card(Types::FantasySword1H)});
    auto& list = Get<EquipmentListPanel>(root_);
    // Nothing is worn on the body, so the heavy and the light armour both count as better. Cards
    // are measured against the worn one, not against each other.
    list.SetItems(Modes::HeroManagement, Slot(Categories::Body, 2), {Card(Types::BodyHeavy), Card(Types::BodyLight)},
                  true, true);
    ASSERT_EQ(list.itemsIcons.size(), 2u);
    for (const auto& icon : list.itemsIcons) EXPECT_TRUE(icon->IsBetterEquipment);

    auto& details = Details(Modes::HeroManagement);
    details.SetEquipment(list.items[0]);
    EXPECT_EQ(Buttons(details), (Labels{"1:" + Key("weaponEquip")}));
}

// Guards against a compare window left open on a card of an empty slot, one that a back press keeps open,
// and a compare button that does not read "close" while it is open.
TEST_F(EquipmentPanelsTest, TheCompareWindowFollowsTheShownCardAndTheBackKey) {
    auto worn = Card(Types::FantasySword1H);
    Wear({worn});
    auto& details = Details(Modes::HeroManagement);
    ASSERT_TRUE(details.compareDlg);
    auto& window = *details.compareDlg;
    // An axe against the worn sword gives the second button its compare label, which the click
    // below relies on.
    details.SetEquipment(Card(Types::FantasyAxe1H));
    ASSERT_TRUE(UITest::Click(*details.btnAction2->BtnEnabled));
    engine.RunFrames(30);
    EXPECT_TRUE(window.IsOpen());
    // The window shows the worn weapon, while the main panel keeps the card that was picked.
    EXPECT_EQ(window.DetailsPanel->Equipment, worn);
    EXPECT_EQ(window.DetailsPanel->DetailsMode, Modes::EquipCompare);
    EXPECT_EQ(details.btnAction2->txtEnabled->text(), ZUIRes::GetString("stdClose"));

    // No body armour is worn, so there is nothing to compare with and the window must go. No
    // frames are run before the checks, so a close that waited for an animation would fail.
    details.SetEquipment(Card(Types::BodyLight));
    EXPECT_FALSE(details.isCompareOpen);
    EXPECT_FALSE(window.IsOpen()) << "closed at once";

    // A weapon makes the comparison possible again, and the window is opened by a direct call this
    // time instead of a click.
    details.SetEquipment(Card(Types::FantasyMace1H));
    details.OpenCompareWindow();
    engine.RunFrames(30);
    ASSERT_TRUE(window.IsOpen());
    // This call is more than a query: it closes the compare window and returns false, so the back
    // press goes on to leave the tab. The two checks after it depend on that side effect.
    EXPECT_FALSE(details.IsDialogOpen()) << "the tab is left as well";
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(details.isCompareOpen);
    // The label is read a few frames later than the open flag, so it need not change within the
    // call itself.
    engine.RunFrames(5);
    EXPECT_EQ(details.btnAction2->txtEnabled->text(), Key("weaponCompare"));
}

// Guards against the shop greying only on gold, or making an unaffordable card unselectable.
TEST_F(EquipmentPanelsTest, TheShopGreysWhatCannotBePaidYetLetsItBeSelected) {
    auto card = std::make_shared<GameCardEquipment>(Types::FantasyAxe1H, 1, 1,
                                                    ZTConsts::EquipRarities::C_ShopNormalGoldKelvars);
    // The price must include kelvars, or holding one less would be a negative amount and no real
    // shortage.
    ASSERT_GT(card->KelvarsCost(), 0);
    auto& slot = *ZTContext::Slot;
    // Gold covers the price exactly and kelvars fall one short, so a check of gold alone would
    // leave the icon ungreyed.
    slot.PlayerGold = card->GoldCost();
    slot.PlayerKelvars = card->KelvarsCost() - 1;
    auto& list = Get<EquipmentListPanel>(root_);
    Selections<std::shared_ptr<GameCardEquipment>> seen;
    list.OnEquipmentSelected += seen.Recorder();
    list.SetItems(Modes::ShopPurchase, Slot(Categories::Weapon, 1), {card}, true, true);
    auto& icon = *list.itemsIcons[0];
    EXPECT_TRUE(icon.IsGrayed());
    ASSERT_TRUE(Press(icon));
    EXPECT_EQ(seen.LastIndex(), 0);

    // Now both prices are met to the last coin, which must be enough. The icon reference from
    // before is still used after the refresh, so refreshing has to update the existing icons and
    // not replace them.
    slot.PlayerKelvars = card->KelvarsCost();
    list.RefreshItems();
    EXPECT_FALSE(icon.IsGrayed());
    EXPECT_TRUE(icon.IsSelected()) << "a refresh keeps the selection";
}

// Guards against sockets or gems drawn past the layout's lists, whatever the card's slot and affix counts.
TEST_F(EquipmentPanelsTest, SocketsShowTheSlotsAndGemsTheAffixesWithinTheLayout) {
    auto& details = Details(Modes::EquipCompare);
    auto& sockets = *details.affixesPanel;
    // The expected counts below rest on a layout of six sockets.
    ASSERT_EQ(sockets.Slots.size(), 6u);
    // Gives sockets and gems as "slots/gems"; each active object adds 1. It reads the lists anew
    // at each call, so it follows the shortened gem list below.
    auto count = [&] {
        int slots = 0, gems = 0;
        for (const auto& s : sockets.Slots) slots += s->activeSelf();
        for (const auto& g : sockets.Gems) gems += g->gameObject().activeSelf();
        return std::to_string(slots) + "/" + std::to_string(gems);
    };
    auto affix = [] {
        auto a = std::make_shared<EquipmentAffix>();
        a->Type = ZTConsts::EquipmentAffixesTypes::crit_pct;
        a->Level = 1;
        return a;
    };
    auto card = Card(Types::FantasySword1H);
    card->SuffixesSlots = 3;
    card->Suffixes = {affix()};
    details.SetEquipment(card);
    EXPECT_EQ(count(), "3/1");

    // Nine slots and eight affixes both exceed the layout, so each count stops at six.
    card->SuffixesSlots = 9;
    // The list is sized with nulls first and then filled one by one, so that each entry is an
    // affix object of its own instead of eight pointers to one.
    card->Suffixes.assign(8, nullptr);
    for (auto& a : card->Suffixes) a = affix();
    sockets.SetCurrentItem(card);
    EXPECT_EQ(count(), "6/6");

    // With two gems left in the list, the sockets still show six: each list is bounded by its own
    // length and not by the other's.
    sockets.Gems.resize(2);
    sockets.SetCurrentItem(card);
    EXPECT_EQ(count(), "6/2");

    // The card still carries its eight affixes, yet without slots the whole panel is hidden.
    card->SuffixesSlots = 0;
    sockets.SetCurrentItem(card);
    EXPECT_FALSE(sockets.gameObject().activeSelf());
}

// Guards against a worn card drawn on the plain backgrounds, a mark shown when the host asked for none, a
// level change that leaves the old price, and a slot strip that hides the better mark or the special caption.
TEST_F(EquipmentPanelsTest, WornCardsUseTheirOwnBackgroundsAndTheStripShowsItsMarks) {
    auto worn = Card(Types::FantasySword1H);
    Wear({worn});
    auto& list = Get<EquipmentListPanel>(root_);
    // Worn marks are requested and better marks are not. The unworn axe at index 0 serves as the
    // contrast to the worn sword at index 1.
    list.SetItems(Modes::HeroManagement, Slot(Categories::Weapon, 2), {Card(Types::FantasyAxe1H), worn}, true, false);
    auto& plain = *list.itemsIcons[0];
    auto& equipped = *list.itemsIcons[1];
    EXPECT_FALSE(plain.IsEquipped);
    EXPECT_TRUE(equipped.IsEquipped);
    EXPECT_FALSE(equipped.IsBetterEquipment) << "no better marks were asked for";
    EXPECT_TRUE(equipped.imgBgEquippedNormal->gameObject().activeSelf());
    EXPECT_FALSE(equipped.imgBgNormal->gameObject().activeSelf());
    // Selecting a worn card must move it to the selected background of the worn set, not to the
    // plain selected one.
    ASSERT_TRUE(Press(equipped));
    EXPECT_TRUE(equipped.imgBgEquippedSelected->gameObject().activeSelf());
    EXPECT_FALSE(equipped.imgBgSelected->gameObject().activeSelf());

    // The old price is kept so that the last check can show that the level really changed the
    // text; comparing with the new price alone would also pass if both were equal.
    const std::string before = equipped.costPanel->txtGoldCost->text();
    worn->IncreaseLevel();
    // A copy is passed, so the list has to recognise the card by something other than its pointer.
    list.UpdateEquipmentLevel(std::make_shared<GameCardEquipment>(*worn));
    EXPECT_EQ(equipped.costPanel->txtGoldCost->text(), ZTHelper::FormatValue(worn->GoldCost()));
    EXPECT_NE(equipped.costPanel->txtGoldCost->text(), before);
    // The sword is still on the hero, but without the request for worn marks its icon must not
    // show as equipped.
    list.SetItems(Modes::HeroManagement, Slot(Categories::Weapon, 1), {worn}, false, false);
    EXPECT_FALSE(list.itemsIcons[0]->IsEquipped);

    auto& strip = Get<EquipmentCategoriesListPanel>(root_);
    auto special = Slot(Categories::Weapon, 3);
    // The special flag replaces the caption of the weapon category, and the better flag on the
    // other record is what turns its mark on. Each is set on one record, so the strip cannot pass
    // by treating both alike.
    special->IsSpecialCategory = true;
    auto better = Slot(Categories::Body, 1);
    better->HasBetterItem = true;
    strip.SetItems({special, better});
    EXPECT_EQ(strip.itemsIcons[0]->txtDesc->text(), Key("equipCategorySpecial"));
    EXPECT_FALSE(strip.itemsIcons[0]->imgBetterEquipment->gameObject().activeSelf());
    EXPECT_TRUE(strip.itemsIcons[1]->imgBetterEquipment->gameObject().activeSelf());
    EXPECT_FALSE(strip.itemsIcons[1]->IsGrayed());
}

// Guards against the hero sheet's tile showing a damage per second for armour, or an empty tile.
TEST_F(EquipmentPanelsTest, TheSheetTileShowsDamagePerSecondForWeaponsOnly) {
    auto& tile = Get<EquipmentIconPanel>(root_);
    tile.SetCurrentEquipment(Card(Types::FantasySword1H), 0);
    EXPECT_TRUE(tile.txtDamagePerSecond->gameObject().activeSelf());
    EXPECT_FALSE(tile.txtDamage->text().empty());
    // The same tile is reused, so the damage per second shown for the sword has to be hidden again
    // for armour.
    tile.SetCurrentEquipment(Card(Types::BodyHeavy), 1);
    EXPECT_FALSE(tile.txtDamagePerSecond->gameObject().activeSelf());
    EXPECT_EQ(tile.ItemIdx, 1);
    // An empty slot hides the whole tile, not just its texts.
    tile.SetCurrentEquipment(nullptr, 2);
    EXPECT_FALSE(tile.gameObject().activeSelf());
}

// Guards against the generic category icon answering clicks while greyed, or showing both pictures.
TEST_F(EquipmentPanelsTest, TheGenericCategoryIconSwapsPicturesAndIgnoresGreyedClicks) {
    auto& icon = Get<CategorySelectableIconPanel>(root_);
    std::vector<std::pair<Categories, bool>> clicks;
    icon.OnCategoryButtonClicked +=
        [&](Categories category, bool consumable) { clicks.emplace_back(category, consumable); };
    icon.SetCurrentCategory(Categories::Shield, false);
    EXPECT_TRUE(icon.imgCategoryOn->gameObject().activeSelf());
    ASSERT_TRUE(Press(icon));
    // Greying swaps the two pictures at once, without setting the category again.
    icon.set_IsGrayed(true);
    EXPECT_TRUE(icon.imgCategoryOff->gameObject().activeSelf());
    EXPECT_FALSE(icon.imgCategoryOn->gameObject().activeSelf());
    // The result of the press is ignored; what counts is that no click is recorded. The direct
    // call after it goes past the button, so the handler itself must refuse while the icon is
    // grey.
    Press(icon);
    icon.OnButtonClick();
    icon.set_IsGrayed(false);
    icon.SetCurrentCategory(Categories::Weapon, true);
    // A selected icon still answers a press, which the second recorded click shows.
    icon.set_IsSelected(true);
    EXPECT_TRUE(icon.imgHolderSelected->gameObject().activeSelf());
    ASSERT_TRUE(Press(icon));
    // Four attempts leave two entries, as both greyed ones are missing. The flag given with each
    // category comes back unchanged: false for the shield, true for the weapon.
    EXPECT_EQ(clicks,
              (std::vector<std::pair<Categories, bool>>{{Categories::Shield, false}, {Categories::Weapon, true}}));
}

}  // namespace
}  // namespace kvl::testing
