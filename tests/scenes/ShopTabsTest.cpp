/*
 * Drives the shop screen through its tabs and checks selection, stock, money and worn equipment
 * after each action. The fixture loads a host scene, lays a merchant record with chosen stock in
 * the save slot and opens the shop additively on top; the tests then switch tabs, press buttons
 * and read the panels' fields back. Possessions and stock must be in the slot before the shop
 * opens, while money is set just before the purchase that spends it. Tables that open a shop for
 * each row also start a new game for each row, so no row inherits another's purchases.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/looks/MerchantDisplayController.h"
#include "core/context/ZTContext.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "core/texts/ZRes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "rules/items/DisassembleResult.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/shells/ShopScene.h"
#include "services/store/IAPDialog.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using Cards = ZTConsts::EquipCardTypes;
using Cat = ZTConsts::EquipCategories;
using Merchants = ZTConsts::MerchantTypes;
using Items = ZTConsts::ItemCardTypes;
using CardPtr = std::shared_ptr<GameCardEquipment>;
using ItemPtr = std::shared_ptr<GameCardItem>;

// The defaults give a plain level 1 card, so a case names only the level or rarity that matters to
// it.
CardPtr Card(Cards type, int level = 1,
             ZTConsts::EquipRarities rarity = ZTConsts::EquipRarities::B_ShopNormalGoldOnly) {
    return std::make_shared<GameCardEquipment>(type, 1, level, rarity);
}
// This rarity puts a card into the special category in the tests below and gives it a price in
// gems.
CardPtr Special(Cards type) { return Card(type, 1, ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly); }

// One purchase takes one of the units and hands over a whole pack: Stock(type, 3, 5) can be bought
// three times for five items each.
ItemPtr Stock(Items type, int units, int pack = 1) {
    auto item = std::make_shared<GameCardItem>(type);
    item->InventoryQuantity = units;
    item->PurchaseQuantity = pack;
    return item;
}

// The level decides the enchanting price in the tests below; the value is the same for each gem
// because no test looks at it.
std::shared_ptr<EquipmentAffix> Gem(int level,
                                    ZTConsts::EquipmentAffixesTypes type = ZTConsts::EquipmentAffixesTypes::dmg_pct) {
    auto gem = std::make_shared<EquipmentAffix>();
    gem->Type = type;
    gem->Level = level;
    gem->Value = 5;
    return gem;
}

// The shop from its description over a new game, with the merchant's stock laid in the slot beforehand:
// over a stand-in location whose merchant is of a given type, or outside a location (the base's merchant).
class ShopTabsTest : public ScreenTest {
protected:
    // Creates the slot and the hero that slot() and hero() read, so it has to run before either is
    // used.
    ShopTabsTest() { NewGame(); }
    // The enchanting test speeds time up; restoring it here also covers a test that an assertion
    // ends early.
    ~ShopTabsTest() override { Time::set_timeScale(1); }

    // Looked up on each call, so a row that starts another game reads the current slot and not a
    // reference kept from before.
    static SaveSlotStatus& slot() { return *ZTContext::Slot; }
    static std::shared_ptr<Hero> hero() { return ZTContext::Hero(); }

    // A null merchant type means outside a location, where Underworld1 is used. The result can be
    // null when the shop did not open, so callers assert it first; the checks in here are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    ShopScene* OpenShop(std::optional<Merchants> locationMerchant, std::vector<CardPtr> cards,
                        std::vector<ItemPtr> items) {
        // Two names, because one host holds a GameScene and the other must not.
        const std::string host = locationMerchant ? "ShopLocationStandIn" : "ShopHostStandIn";
        // Tables call this once per row, but a scene needs registering only the first time.
        if (!SceneRegistry::Contains(host)) {
            if (locationMerchant)
                SceneRegistry::Register(host, -1,
                                        [](Scene&) { GameObject::Create("GameScene").AddComponent<GameScene>(); });
            else
                SceneRegistry::Register(host, -1, [](Scene&) { GameObject::Create("Host"); });
        }
        // Loaded without the additive mode, so it replaces the scenes of the previous row, its
        // shop included.
        SceneManager::LoadScene(host);
        engine.RunFrames(2);
        if (locationMerchant) {
            // Written once the host has run its first frames, so the type asked for is the one in
            // the slot when the shop opens.
            slot().MerchantType = *locationMerchant;
            // Hidden under the shop, as the location opens it.
            if (GameScene::Instance) GameScene::Instance->gameObject().SetActive(false);
        }
        // The record repeats the current location, merchant id, quest and hero level so that the
        // shop accepts it as the present merchant's stock; the pointer check at the end confirms
        // that it did.
        auto merchant = std::make_shared<MerchantStatus>();
        merchant->LocationId = locationMerchant && GameScene::Instance ? GameScene::Instance->SceneLocationId()
                                                                       : std::string("UWORLD_BASE");
        merchant->MerchantId = slot().MerchantId;
        merchant->MerchantType = locationMerchant.value_or(Merchants::Underworld1);
        auto quest = ZTContext::GetCurrentPrimaryQuest();
        merchant->QuestId = quest ? quest->QuestId : std::string();
        merchant->HeroLevel = hero()->CharLevel;
        merchant->Equipments = std::move(cards);
        merchant->Items = std::move(items);
        // A record already stored under the same merchant id would compete with this one, so it is
        // removed first. Null entries are left alone.
        std::erase_if(slot().Merchants,
                      [](const auto& m) { return m && m->MerchantId == ZTContext::Slot->MerchantId; });
        slot().Merchants.push_back(merchant);
        // Additive, so that the host and its GameScene stay loaded beneath the shop.
        SceneManager::LoadScene("ShopScene", LoadSceneMode::Additive);
        // Finding the shop is not enough: until the fade has ended, a scene change asked for by a
        // test would be dropped or put off.
        EXPECT_TRUE(engine.RunUntil([] { return Find<ShopScene>() && !SceneFaderHelper::IsFading(); }, 120));
        engine.RunFrames(1);
        ShopScene* shop = Find<ShopScene>();
        // Compared by pointer, since a shop that made up its own stock would invalidate the rest
        // of the test.
        EXPECT_TRUE(shop && shop->merchant == merchant);
        return shop;
    }
    // The frames let the tab change finish before its result is checked.
    void Switch(ShopScene& shop, ShopTabs tab) {
        shop.SwitchTab(tab);
        engine.RunFrames(20);
        EXPECT_EQ(shop.currentTab, tab);
    }
    // Goes through the real key input, so whatever handles or blocks the back key is tested too.
    void Back() {
        Input::TapKey(KeyCode::Escape);
        engine.RunFrames(20);
    }
    // Gold and kelvars are written directly, but gems are changed by a difference: with 30 held
    // and 0 wanted, -30 is added.
    static void Money(int gold, int kelvars, int gems) {
        slot().PlayerGold = gold;
        slot().PlayerKelvars = kelvars;
        ZTContext::AddPlayerGems(gems - ZTContext::PlayerGems(), false);
    }
    // Reads the button's own flag, so the answer does not depend on whether the panel around it is
    // open. A null button counts as not shown.
    static bool Shown(const Ref<StdButton>& button) { return button && button->gameObject().activeSelf(); }
    // Whether each counter is pulsing (a pulse is stopped on reading).
    static std::vector<bool> Pulsed(ShopScene& shop) {
        // The order is gold, kelvars, gems. Kill returns how many tweens it ended on the counter,
        // so a second reading straight afterwards gives false for each.
        std::vector<bool> pulsed;
        for (Text* counter : {shop.playerGoldKelvarsPanel->txtGold.get(), shop.playerGoldKelvarsPanel->txtKelvars.get(),
                              shop.playerGoldKelvarsPanel->txtGems.get()})
            pulsed.push_back(Tween::Kill(counter->rectTransform()) > 0);
        return pulsed;
    }
    // Clicks only what a player could press: a missing or disabled button, or one hidden by itself
    // or by a parent, gives false and receives no click.
    static bool Clicks(const Ref<StdButton>& button) {
        return button && button->IsEnabled && button->gameObject().activeInHierarchy() &&
               UITest::Click(*button->BtnEnabled);
    }
    // Presses the details panel's first action, as a tap does.
    bool PressAction1(ActionDetailsPanel& details) {
        // The frame runs whether or not the press succeeded; the result tells the caller which it
        // was.
        const bool pressed = Clicks(details.btnAction1);
        engine.RunFrames(1);
        return pressed;
    }
};

// Guards the main menu: trades shown by the merchant's world, enabled by stock and possessions, re-read on each
// return to the tab; the merchant on its stage at the placeholder's pose with its type in the state machine.
TEST_F(ShopTabsTest, MainMenuFollowsTheMerchantsWorldStockAndTheHero) {
    struct Case {
        const char* name;
        std::optional<Merchants> location;
        bool unlockedEnemy, ownsEquipment;
        // Expected visibility of the three buttons that depend on the merchant: allies is checked
        // on btnHollows, vehicles on btnVehicles and respec on btnRespec.
        bool allies, vehicles, respec;
    } cases[] = {
        {"Underworld1 outside a location", std::nullopt, true, true, true, false, true},
        {"Modern1", Merchants::Modern1, true, true, false, true, false},
        {"fantasy blacksmith", Merchants::FantasyDwarf, true, true, false, false, false},
        {"no unlocked enemy", std::nullopt, false, true, true, false, true},
        {"no equipment card", std::nullopt, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        // Emptied first so that the row's flag alone decides; a single default entry is enough to
        // enable btnHollows.
        slot().UnlockedEnemies.clear();
        if (c.unlockedEnemy) slot().UnlockedEnemies.push_back(std::make_shared<UnlockedEnemy>());
        // Worn slots and owned list are separate, and the upgrades button must find nothing in
        // either.
        if (!c.ownsEquipment) {
            hero()->EquipmentSlots->Clear();
            slot().Equipments.clear();
        }
        // One potion with one unit, so the single purchase at the end of the row empties the
        // consumables.
        ShopScene* shop = OpenShop(c.location, {Card(Cards::FantasySword1H)}, {Stock(Items::PotionHP01, 1)});
        ASSERT_NE(shop, nullptr);
        ShopMainPanel& menu = *shop->mainPanel;
        const Merchants type = c.location.value_or(Merchants::Underworld1);
        EXPECT_EQ(menu.merchantType, type);
        EXPECT_EQ(Shown(menu.btnHollows), c.allies);
        EXPECT_EQ(Shown(menu.btnVehicles), c.vehicles);
        EXPECT_EQ(Shown(menu.btnRespec), c.respec);
        EXPECT_TRUE(Shown(menu.btnEquipment) && Shown(menu.btnConsumables) && Shown(menu.btnUpgrades));
        // Enabled and shown are independent: in the Modern1 row btnHollows is hidden, yet expected
        // to be enabled because an enemy is unlocked.
        EXPECT_EQ(menu.btnHollows->IsEnabled, c.unlockedEnemy);
        EXPECT_EQ(menu.btnUpgrades->IsEnabled, c.ownsEquipment);
        EXPECT_TRUE(menu.btnEquipment->IsEnabled && menu.btnConsumables->IsEnabled && menu.btnRespec->IsEnabled);

        MerchantDisplayEnv& stage = *menu.merchantDisplayEnv;
        ASSERT_TRUE(stage.controller);
        EXPECT_EQ(stage.controller->MerchantType, type);
        ASSERT_TRUE(stage.controller->mainAnimator);
        // The state machine receives the enum's numeric value, so renumbering MerchantTypes would
        // also affect the animator's transitions.
        EXPECT_EQ(stage.controller->mainAnimator->GetInteger("MerchantType"), static_cast<int>(type));
        EXPECT_EQ(stage.heroContainer->childCount(), 1) << "the placeholder is replaced, not kept beside";
        EXPECT_NEAR(stage.controller->transform().eulerAngles().y, 160, 0.01f) << "the placeholder's pose";
        EXPECT_FALSE(stage.spawnParticles->activeSelf()) << "no spawn effect on opening";

        // The last consumable bought: back on the menu its button is disabled.
        ASSERT_TRUE(Clicks(menu.btnConsumables));
        engine.RunFrames(20);
        ASSERT_EQ(shop->currentTab, ShopTabs::Consumables);
        // More than enough gold and kelvars, so that the price cannot be what stops the purchase.
        Money(100000, 1000, 0);
        ASSERT_TRUE(PressAction1(*shop->consumablesPanel->consumableDetailsPanel));
        EXPECT_TRUE(shop->merchant->Items.empty());
        Back();
        ASSERT_EQ(shop->currentTab, ShopTabs::Main) << (shop->baseAlertDlg ? shop->baseAlertDlg->txtBody->text() : "");
        // The button was enabled when the shop opened, so this holds only if the menu reads the
        // stock again on return.
        EXPECT_FALSE(menu.btnConsumables->IsEnabled);
        EXPECT_TRUE(menu.btnEquipment->IsEnabled);
    }
}

// Guards the merchant stage without a current model: the new one stands at the container, and a second merchant
// replaces the first where it stood.
TEST_F(ShopTabsTest, MerchantStageWithoutAModelPlacesTheNewOneAtItsContainer) {
    ShopScene* shop = OpenShop(std::nullopt, {}, {});
    ASSERT_NE(shop, nullptr);
    MerchantDisplayEnv& stage = *shop->mainPanel->merchantDisplayEnv;
    // Destroyed at once instead of at the end of a frame, so the stage has already lost its model
    // when SetMerchant is called.
    DestroyImmediate(&stage.controller->gameObject());
    ASSERT_FALSE(stage.controller);
    // The second argument asks for the spawn effect, which the particles confirm below.
    stage.SetMerchant(Merchants::Pirate1, true);
    ASSERT_TRUE(stage.controller);
    EXPECT_EQ(stage.controller->transform().position(), stage.heroContainer->position());
    EXPECT_TRUE(stage.spawnParticles->activeSelf());
    // One unit away from the container, so standing where the first merchant stood and standing at
    // the container are different positions.
    stage.controller->transform().set_position(stage.heroContainer->position() + Vector3(1, 0, 0));
    const Vector3 stood = stage.controller->transform().position();
    stage.SetMerchant(Merchants::Samurai1, false);
    EXPECT_EQ(stage.controller->MerchantType, Merchants::Samurai1);
    EXPECT_EQ(stage.controller->transform().position(), stood);
    // No frame has run since the swap, so the first model must already have left the container.
    EXPECT_EQ(stage.heroContainer->childCount(), 1);
}

// Guards the equipment tab's categories: special variants apart and after the slots, none without them.
TEST_F(ShopTabsTest, EquipmentCategoriesPutSpecialVariantsLastAndAlone) {
    struct Case {
        const char* name;
        std::vector<CardPtr> stock;
        std::vector<std::pair<Cat, bool>> categories;  // category, special
        // Cards listed under the category selected on entry. In the first row the sword and the
        // axe are both weapons, giving 2; in the second the special sword and shield share one
        // category, again 2; in the third the special sword is kept apart, leaving 1.
        std::size_t firstListed;
    } cases[] = {
        {"no special variant",
         {Card(Cards::FantasySword1H), Card(Cards::FantasyShield), Card(Cards::FantasyAxe2H)},
         {{Cat::Weapon, false}, {Cat::Shield, false}},
         2},
        {"only special variants",
         {Special(Cards::FantasySword1H), Special(Cards::FantasyShield)},
         {{Cat::Weapon, true}},
         2},
        {"both",
         {Special(Cards::FantasySword1H), Card(Cards::FantasySword1H)},
         {{Cat::Weapon, false}, {Cat::Weapon, true}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        ShopScene* shop = OpenShop(std::nullopt, c.stock, {});
        ASSERT_NE(shop, nullptr);
        Switch(*shop, ShopTabs::Equipment);
        ShopEquipmentPanel& tab = *shop->equipmentPanel;
        std::vector<std::pair<Cat, bool>> shown;
        for (const auto& category : tab.categories) {
            // The Category value of a special category is not compared. The row's last value is
            // copied in, so only the flag and the position count for it.
            if (!category->IsSpecialCategory)
                shown.emplace_back(category->Category, false);
            else
                shown.emplace_back(c.categories.back().first, true);
        }
        EXPECT_EQ(shown, c.categories);
        // On entry the first category and its first card are selected, and the details panel and
        // the stage must follow that same card.
        ASSERT_TRUE(tab.selectedCategory);
        EXPECT_EQ(tab.selectedCategory, tab.categories.front());
        EXPECT_EQ(tab.equipments.size(), c.firstListed);
        ASSERT_TRUE(tab.selectedEquipment);
        EXPECT_EQ(tab.selectedEquipment, tab.equipments.front());
        EXPECT_EQ(tab.equipmentDetailsPanel->Equipment, tab.selectedEquipment);
        EXPECT_EQ(tab.equipmentDisplayEnv->Equipment, tab.selectedEquipment);
    }
}

// Guards equipment purchases: what is worn afterwards, what the tab shows next, what is paid, and the store
// offered instead when one currency is short.
TEST_F(ShopTabsTest, BuyingEquipmentWearsItPaysAndReopensTheCategory) {
    struct Case {
        const char* name;
        std::vector<CardPtr> stock;
        std::size_t bought;  // index in the stock, on its category's list after selecting it
        CardPtr worn;        // worn before (null: the kit)
        int shortOf;         // -1 exact money, 0 gold, 1 kelvars, 2 gems
        // Whether the bought card is worn afterwards. It is false for a refused purchase, and for
        // a shield bought while a two-handed weapon is worn.
        bool equipped;
        // Null leaves the category unchecked; the special row uses only the flag below.
        std::optional<Cat> categoryAfter;
        bool specialAfter = false;
    };
    auto shield = Card(Cards::FantasyShield);
    // Kept in a variable so that the check of the emptied shield slot can recognise this card by
    // pointer.
    auto twoHanded = Card(Cards::FantasyAxe2H);
    // Buying the last card of a category moves the tab to the first category left: with a sword
    // and a shield in stock, buying the shield ends on weapons. With a second shield in stock the
    // tab stays on shields.
    Case cases[] = {
        {"shield beside a two-handed weapon",
         {shield, Card(Cards::FantasySword1H)},
         0,
         Card(Cards::FantasySword2H),
         -1,
         false,
         Cat::Weapon},
        {"two-handed weapon", {Card(Cards::FantasySword1H), twoHanded}, 1, nullptr, -1, true, Cat::Weapon},
        {"last card of a category",
         {Card(Cards::FantasySword1H), Card(Cards::FantasyShield)},
         1,
         nullptr,
         -1,
         true,
         Cat::Weapon},
        {"a card of a category that keeps others",
         {Card(Cards::FantasySword1H), Card(Cards::FantasyShield), Card(Cards::FantasyShield, 2)},
         1,
         nullptr,
         -1,
         true,
         Cat::Shield},
        {"a special variant among others",
         {Card(Cards::FantasySword1H), Special(Cards::FantasySword1H), Special(Cards::FantasyShield)},
         1,
         nullptr,
         -1,
         true,
         std::nullopt,
         true},
        {"short of gold", {Card(Cards::FantasySword1H, 5)}, 0, nullptr, 0, false, Cat::Weapon},
        {"short of kelvars",
         {Card(Cards::FantasySword1H, 5, ZTConsts::EquipRarities::D_ShopSpecialKelvarsOnly)},
         0,
         nullptr,
         1,
         false,
         std::nullopt},
        {"short of gems", {Special(Cards::FantasySword1H)}, 0, nullptr, 2, false, std::nullopt},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        // The card is added to the owned list before it is worn, as a worn card is also an owned
        // one.
        if (c.worn) {
            slot().Equipments.push_back(c.worn);
            hero()->EquipItem(c.worn, true);
        }
        // This row also needs a shield on the hero, asserted as worn, or finding the shield slot
        // empty after buying the axe would prove nothing.
        if (c.name == std::string("two-handed weapon")) {
            auto worn = Card(Cards::FantasyShield);
            slot().Equipments.push_back(worn);
            hero()->EquipItem(worn, true);
            ASSERT_TRUE(hero()->EquipmentSlots->Contains(worn));
        }
        ShopScene* shop = OpenShop(std::nullopt, c.stock, {});
        ASSERT_NE(shop, nullptr);
        Switch(*shop, ShopTabs::Equipment);
        ShopEquipmentPanel& tab = *shop->equipmentPanel;
        const CardPtr card = c.stock[c.bought];
        // Tries one category after another until the card is selected. Going by index also reaches
        // the special category, which the Category value alone would not tell apart. If no list
        // holds the card, the assertion after the loop fails.
        for (std::size_t i = 0; i < tab.categories.size() && tab.selectedEquipment != card; ++i) {
            tab.categoriesListPanel->SelectItemAtIndex(static_cast<int>(i));
            tab.equipmentListPanel->TrySelectItem(card);
        }
        ASSERT_EQ(tab.selectedEquipment, card);
        const int gold = card->GoldCost(), kelvars = card->KelvarsCost(), gems = card->GemsCost();
        const int costs[] = {gold, kelvars, gems};
        // With a cost of 0 the player could not be short, and Money would be handed -1.
        if (c.shortOf >= 0) ASSERT_GT(costs[c.shortOf], 0);
        // Each comparison is 1 only for the missing currency: at a gold cost of 500, shortOf 0
        // gives 499 gold and the exact amounts of the others. With nothing short, a purchase must
        // bring all three to 0.
        Money(gold - (c.shortOf == 0), kelvars - (c.shortOf == 1), gems - (c.shortOf == 2));
        const std::size_t owned = slot().Equipments.size();
        // The press must succeed even when money is short, because the button stays enabled and
        // leads to the store offer.
        EXPECT_TRUE(PressAction1(*tab.equipmentDetailsPanel));

        if (c.shortOf >= 0) {
            EXPECT_TRUE(shop->baseConfirmDlg) << "the store is offered";
            EXPECT_EQ(slot().PlayerGold, gold - (c.shortOf == 0));
            EXPECT_EQ(slot().PlayerKelvars, kelvars - (c.shortOf == 1));
            EXPECT_EQ(ZTContext::PlayerGems(), gems - (c.shortOf == 2));
            EXPECT_EQ(slot().Equipments.size(), owned);
            EXPECT_EQ(shop->merchant->Equipments.size(), c.stock.size());
            // A second press while the offer shows asks nothing more.
            Ref<ConfirmDialog> offer = shop->baseConfirmDlg;
            EXPECT_TRUE(PressAction1(*tab.equipmentDetailsPanel));
            EXPECT_EQ(shop->baseConfirmDlg, offer);
        } else {
            EXPECT_EQ(slot().PlayerGold, 0);
            EXPECT_EQ(slot().PlayerKelvars, 0);
            EXPECT_EQ(ZTContext::PlayerGems(), 0);
            EXPECT_EQ(slot().Equipments.size(), owned + 1);
            // Counted by pointer, so another card of the same type in stock does not disturb the
            // check.
            EXPECT_EQ(std::ranges::count(shop->merchant->Equipments, card), 0);
            EXPECT_EQ(hero()->EquipmentSlots->Contains(card), c.equipped);
            if (card == twoHanded) EXPECT_FALSE(hero()->EquipmentSlots->Get(Cat::Shield)) << "the shield slot empties";
            // Only the counters of currencies actually paid may pulse.
            EXPECT_EQ(Pulsed(*shop), (std::vector<bool>{gold > 0, kelvars > 0, gems > 0}));
        }
        if (c.categoryAfter || c.specialAfter) {
            ASSERT_TRUE(tab.selectedCategory);
            if (c.categoryAfter) EXPECT_EQ(tab.selectedCategory->Category, *c.categoryAfter);
            EXPECT_EQ(tab.selectedCategory->IsSpecialCategory, c.specialAfter);
        }
        // After a purchase the selection returns to the head of the list instead of staying at the
        // old position.
        if (!tab.equipments.empty()) EXPECT_EQ(tab.selectedEquipment, tab.equipments.front());
        // Rows that were short leave the offer open; it is removed so that it does not reach into
        // the next row.
        if (shop->baseConfirmDlg) shop->DestroyConfirmDialog();
    }
}

// Guards consumable purchases: one stock unit per purchase, the item kept selected while it lasts, the
// category's next item (or none) after the last unit, a pack that does not fit paid by the units received,
// and no purchase at all with a full inventory.
TEST_F(ShopTabsTest, BuyingConsumablesTakesOneStockUnitAndKeepsTheSelection) {
    struct Case {
        const char* name;
        std::vector<ItemPtr> stock;
        int freePlaces;  // -1: as a new game has them
        // Items received, not purchases made: a pack of 5 with 2 free places gives 2.
        int heldAfter;   // units of the first stock item held after one press
        int stockAfter;  // its units left in stock (0: gone)
        bool stillSelected;
        std::optional<Items> selectedAfter;
    } cases[] = {
        {"two units in stock",
         {Stock(Items::PotionHP01, 2), Stock(Items::PotionMP01, 3)},
         -1,
         1,
         1,
         true,
         Items::PotionHP01},
        {"the last unit, another item beside",
         {Stock(Items::PotionHP01, 1), Stock(Items::PotionMP01, 3)},
         -1,
         1,
         0,
         false,
         Items::PotionMP01},
        {"the last unit of the category", {Stock(Items::PotionHP01, 1)}, -1, 1, 0, false, std::nullopt},
        {"a pack of 5 in 2 free places", {Stock(Items::PotionHP01, 3, 5)}, 2, 2, 2, true, Items::PotionHP01},
        {"no free place", {Stock(Items::PotionHP01, 3)}, 0, 0, 3, true, Items::PotionHP01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        slot().Items.clear();
        // Fills the inventory with another kind of potion up to the wanted room: with 2 free
        // places, the size less 2. The kind being bought still starts at zero.
        if (c.freePlaces >= 0)
            slot().AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP04),
                                     hero()->GetCurrentInventorySize() - c.freePlaces);
        const ItemPtr first = c.stock.front();
        // A fixed price keeps the payment check below easy to work out, and it is set before the
        // shop shows the item.
        first->SetGoldCost(100);
        ShopScene* shop = OpenShop(std::nullopt, {}, c.stock);
        ASSERT_NE(shop, nullptr);
        Switch(*shop, ShopTabs::Consumables);
        ShopConsumablesPanel& tab = *shop->consumablesPanel;
        ASSERT_EQ(tab.selectedItem, first);
        Money(1000, 0, 0);
        const int price = first->GoldCost();
        // At least 1, because the payment check divides by it.
        const int pack = std::max(1, first->PurchaseQuantity);
        // The locked form of the action button stands in only when nothing more can be carried.
        EXPECT_EQ(tab.consumableDetailsPanel->btnAction1Locked->gameObject().activeSelf(), c.freePlaces == 0);
        const bool pressed = PressAction1(*tab.consumableDetailsPanel);
        EXPECT_EQ(pressed, c.freePlaces != 0);
        EXPECT_EQ(slot().GetItemQuantityByType(first->ItemType), c.heldAfter);
        // The expected payment is the share of the pack received, rounded up. At a price of 100
        // for a pack of 5 with 2 received, (200 + 4) / 5 gives 40; with nothing received it is 0.
        EXPECT_EQ(1000 - slot().PlayerGold, (price * c.heldAfter + pack - 1) / pack) << "paid for what was received";
        const bool inStock = std::ranges::count(shop->merchant->Items, first) > 0;
        EXPECT_EQ(inStock, c.stockAfter > 0);
        if (inStock) EXPECT_EQ(first->InventoryQuantity, c.stockAfter);
        if (c.selectedAfter) {
            ASSERT_TRUE(tab.selectedItem);
            EXPECT_EQ(tab.selectedItem->ItemType, *c.selectedAfter);
            const auto at = std::ranges::find(tab.items, tab.selectedItem);
            // The highlighted row must agree with the item's position in the tab's own list, which
            // shifts when a sold-out item is removed.
            EXPECT_EQ(tab.consumableListPanel->GetSelectedIndex(), static_cast<int>(at - tab.items.begin()));
        } else {
            EXPECT_FALSE(tab.selectedItem);
            EXPECT_TRUE(tab.items.empty());
            EXPECT_EQ(tab.consumableDisplayEnv->Consumable, nullptr);
        }
        // The row's stock still holds the sold-out item, so its pointer stays valid for this
        // comparison. An empty selection compares as different.
        EXPECT_EQ(tab.selectedItem == first, c.stillSelected);
    }
}

// Guards the upgrades tab of a hero without equipment: empty lists, nothing selected, details and stage clear.
TEST_F(ShopTabsTest, UpgradesWithoutEquipmentShowNothing) {
    // The hero starts with a kit, so both what is worn and what is owned have to go before the
    // shop opens.
    hero()->EquipmentSlots->Clear();
    slot().Equipments.clear();
    ShopScene* shop = OpenShop(std::nullopt, {}, {});
    ASSERT_NE(shop, nullptr);
    Switch(*shop, ShopTabs::Upgrades);
    ShopUpgradesPanel& tab = *shop->upgradesPanel;
    EXPECT_TRUE(tab.categories.empty());
    EXPECT_TRUE(tab.equipments.empty());
    EXPECT_FALSE(tab.selectedCategory);
    EXPECT_FALSE(tab.selectedEquipment);
    // -1 is the list's index for no selection.
    EXPECT_EQ(tab.categoriesListPanel->GetSelectedIndex(), -1);
    EXPECT_EQ(tab.equipmentListPanel->GetSelectedIndex(), -1);
    EXPECT_FALSE(tab.equipmentDetailsPanel->Equipment);
    EXPECT_FALSE(tab.equipmentDisplayEnv->Equipment);
}

// Guards disassembly: where the selection lands afterwards, how many gems come back, the gold and kelvars
// credited being those the dialog promised, one dialog at a time, and the yield window closing with the tab.
TEST_F(ShopTabsTest, DisassemblyKeepsThePositionAndCreditsWhatWasPromised) {
    struct Case {
        const char* name;
        // The worn sword is listed too, so 4 here makes a list of five.
        int swords;      // swords owned beside the worn one
        int gemsInCard;  // gems in the disassembled card
        int position;    // its index in the weapon list
        // The rows expect half the gems, rounded down, but at least one if there were any: 5 gives
        // 2, 3 gives 1, and 1 gives 1.
        int gemsBack;
        // The position is kept, so the card that followed moves under the selection: index 2 of
        // five stays 2. After the last card is removed the index drops by one, from 4 to 3.
        int selectedAfter;  // index in the weapon list; -1: another category
    } cases[] = {
        {"third of five", 4, 0, 2, 0, 2},
        {"last of the list", 4, 1, 4, 1, 3},
        {"2 to 3 gems", 2, 3, 1, 1, 1},
        {"4 gems", 2, 4, 1, 2, 1},
        {"5 gems", 2, 5, 1, 2, 1},
        {"6 gems", 2, 6, 1, 3, 1},
        {"the only card of its category", 0, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        // The only card of its category is a shield kept beside the worn kit (a worn card cannot be disassembled).
        const bool alone = c.swords == 0;
        if (alone) slot().Equipments.push_back(Card(Cards::FantasyShield));
        // Levels fall from 10, so four swords have levels 10, 9, 8 and 7.
        for (int i = 0; i < c.swords; ++i) slot().Equipments.push_back(Card(Cards::FantasySword1H, 10 - i));
        ShopScene* shop = OpenShop(std::nullopt, {}, {});
        ASSERT_NE(shop, nullptr);
        Switch(*shop, ShopTabs::Upgrades);
        ShopUpgradesPanel& tab = *shop->upgradesPanel;
        ASSERT_TRUE(tab.selectedCategory);
        EXPECT_EQ(tab.selectedCategory->Category, Cat::Weapon);
        if (alone) {
            // The shield category is looked up because the tab opens on weapons.
            for (std::size_t i = 0; i < tab.categories.size(); ++i)
                if (tab.categories[i]->Category == Cat::Shield)
                    tab.categoriesListPanel->SelectItemAtIndex(static_cast<int>(i));
        }
        ASSERT_LT(c.position, static_cast<int>(tab.equipments.size()));
        tab.equipmentListPanel->SelectItemAtIndex(c.position);
        const CardPtr card = tab.selectedEquipment;
        ASSERT_TRUE(card);
        EXPECT_EQ(tab.selectedEquipmentIndex, c.position);
        // Added to the card already selected, which the tab shares by pointer. The levels
        // alternate between 1 and 2.
        for (int i = 0; i < c.gemsInCard; ++i) card->Suffixes.push_back(Gem(1 + i % 2));
        // Read after the gems are in and before the dialog opens, so these are the amounts the
        // player is promised.
        const int promisedGold = card->GetDisassembleGold();
        const int promisedKelvars = card->GetDisassembleKelvars();
        const int gold = slot().PlayerGold, kelvars = slot().PlayerKelvars;
        // Starting from no loose gems, the final count is exactly the number that came back.
        slot().Affixes.clear();

        EquipmentDisassembleDialog& dialog = *tab.equipmentDisassembleDialog;
        ASSERT_TRUE(Clicks(tab.equipmentDetailsPanel->btnAction3)) << "the disassemble action";
        // The dialog must have finished opening before its confirm button is pressed.
        ASSERT_TRUE(engine.RunUntil([&] { return dialog.IsOpen() && !dialog.IsTransitioning(); }, 60));
        EXPECT_TRUE(tab.IsDialogOpen());
        EXPECT_EQ(dialog.Equipment, card);
        // Calls the handler directly with the first card of the list. Where another card is being
        // disassembled, the open dialog must keep that one.
        tab.EquipmentDetailsPanel_OnButtonDisassembleClicked(tab.equipments.front());
        EXPECT_EQ(dialog.Equipment, card) << "one dialog at a time";
        ASSERT_TRUE(Clicks(dialog.btnConfirm));
        dialog.Hide();  // hidden twice: reported once
        ASSERT_TRUE(engine.RunUntil([&] { return !dialog.IsVisible(); }, 60));
        engine.RunFrames(1);

        EXPECT_EQ(std::ranges::count(slot().Equipments, card), 0);
        EXPECT_EQ(slot().PlayerGold, gold + promisedGold) << "the yield promised, paid once";
        EXPECT_EQ(slot().PlayerKelvars, kelvars + promisedKelvars);
        EXPECT_EQ(static_cast<int>(slot().Affixes.size()), c.gemsBack);
        // The third counter stays still because the gems that come back are loose affixes, not the
        // gem currency.
        EXPECT_EQ(Pulsed(*shop), (std::vector<bool>{promisedGold > 0, promisedKelvars > 0, false}));
        EquipmentDisassembleResultDialog& yield = *tab.equipmentDisassembleResultDialog;
        EXPECT_TRUE(yield.IsOpen());
        EXPECT_EQ(yield.DisassembleResult_->Gold, promisedGold);
        ASSERT_TRUE(tab.selectedCategory);
        if (c.selectedAfter >= 0) {
            EXPECT_EQ(tab.selectedCategory->Category, Cat::Weapon);
            EXPECT_EQ(tab.equipmentListPanel->GetSelectedIndex(), c.selectedAfter);
            EXPECT_EQ(tab.selectedEquipmentIndex, c.selectedAfter);
            EXPECT_EQ(tab.selectedEquipment, tab.equipments[static_cast<std::size_t>(c.selectedAfter)]);
        } else {
            // With the shield category empty, the tab must move to one that still has cards
            // instead of showing an empty list.
            EXPECT_NE(tab.selectedCategory->Category, Cat::Shield);
            EXPECT_GT(tab.selectedCategory->ItemsCount, 0) << "the first category that still holds cards";
        }
        // Leaving for the main tab closes the yield window at once, well before its own 2 s.
        Back();
        EXPECT_EQ(shop->currentTab, ShopTabs::Main);
        EXPECT_FALSE(yield.IsVisible());
    }
}

// Guards the enchant confirmation's wording for gold only, kelvars only and both.
TEST_F(ShopTabsTest, EnchantConfirmationNamesTheAmountsDue) {
    // The words come from the text resources, so the test fixes only their order and the number
    // format.
    const std::string gold = ZRes::GetString("shopGold"), kelvars = ZRes::GetString("shopKelvars");
    const std::string head = "P " + ZRes::GetString("gemConfirm") + " ";
    // The text is compared whole, separators included: 1000 gold reads 1,000, while 1200 kelvars
    // named after gold reads 1200.
    struct Case {
        int gold, kelvars;
        std::string text;
    } cases[] = {
        {1000, 0, head + "1,000 " + gold + "?"},
        {0, 25, head + "25 " + kelvars + "?"},
        {1500, 1200, head + "1,500 " + gold + " " + ZRes::GetString("shopAnd") + " 1200 " + kelvars + "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopEquipmentEnchantPanel::GetConfirmationMessage("P", c.gold, c.kelvars), c.text) << c.gold;
}

// Guards enchanting, at the auto-play speed: the price by gem level, the confirmation (one at a time, cancel
// changing nothing, each box destroyed), a successful infusion, a confirmation whose gem has meanwhile left the
// inventory enchanting nothing, and the store offered to a player short of gold whose purchase there shows the
// completed message and pulses the three counters.
TEST_F(ShopTabsTest, EnchantingConfirmsPaysAndOffersTheStoreWhenShort) {
    Time::set_timeScale(12);
    auto card = Card(Cards::FantasySword1H, 10);
    // Free sockets for the infusion; the card is emptied before each row, so one is always open.
    card->SuffixesSlots = 3;
    // A model for the stage, so that its effects show.
    card->PrefabFolder = "ShopTabsTest";
    // The path is worked out from the card, so its folder has to be set before the template is
    // registered.
    Resources::RegisterTemplate(LevelPrefabs::WeaponPrefabPath(*card), [](GameObject& root) {
        GameObject::Create("mesh", &root.transform()).AddComponent<MeshRenderer>();
    });
    slot().Equipments.push_back(card);
    hero()->EquipItem(card, true);
    ShopScene* shop = OpenShop(std::nullopt, {}, {});
    ASSERT_NE(shop, nullptr);
    Switch(*shop, ShopTabs::Upgrades);
    ShopUpgradesPanel& upgrades = *shop->upgradesPanel;
    // The rows below enchant whatever the upgrades tab has selected, so that must be this card.
    ASSERT_EQ(upgrades.selectedEquipment, card);
    ShopEquipmentEnchantPanel& tab = *shop->equipmentEnchantPanel;

    struct Case {
        const char* name;
        // Level 1 costs 1000 and level 3 costs 10000. The last row has 9999 gold, one short of the
        // price.
        int gemLevel, gold, price;
        bool confirm;
        bool gemGone = false;
    } cases[] = {
        {"level 1, cancelled", 1, 1000, 1000, false},
        {"level 1", 1, 1000, 1000, true},
        {"level 3", 3, 12000, 10000, true},
        {"the gem gone before confirming", 1, 1000, 1000, true, true},
        {"level 3, too little gold", 3, 9999, 10000, true},
    };
    // The rows share one shop, unlike the tables above, so each resets the card, the gems and the
    // money here and clears its sound, particles and windows before the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->Suffixes.clear();
        // The gem under test comes first because the tab selects the first one; the second, of
        // another type, remains after the infusion.
        slot().Affixes = {Gem(c.gemLevel), Gem(1, ZTConsts::EquipmentAffixesTypes::crit_pct)};
        const auto gem = slot().Affixes.front();
        Money(c.gold, 0, 0);
        ASSERT_TRUE(Clicks(upgrades.equipmentDetailsPanel->btnAction2)) << "the enchant action";
        engine.RunFrames(20);
        ASSERT_EQ(shop->currentTab, ShopTabs::EquipmentEnchant);
        ASSERT_EQ(tab.Equipment, card);
        ASSERT_EQ(tab.selectedAffix, gem);
        const std::size_t socketsUsed = card->Suffixes.size();
        ASSERT_TRUE(Clicks(tab.enchantPanel->btnEnchant));
        const bool affordable = c.gold >= c.price;
        // The same button opens one of two boxes: the confirmation when the gold suffices,
        // otherwise the offer of the store.
        Ref<ConfirmDialog> box = affordable ? tab.enchantConfirmWindow : tab.confirmIapDialog;
        ASSERT_TRUE(box);
        EXPECT_EQ(static_cast<bool>(tab.enchantConfirmWindow), affordable);
        if (affordable)
            EXPECT_EQ(box->txtBody->text(),
                      ShopEquipmentEnchantPanel::GetConfirmationMessage(ZRes::GetString("enchantButton"), c.price, 0));
        else
            EXPECT_EQ(box->txtBody->text(), ZRes::GetString("shopnotenoughresources"));
        ASSERT_TRUE(engine.RunUntil([&] { return box->IsOpen() && !box->IsTransitioning(); }, 60));
        // The button still accepts a press while the box is open, so the guard against a second
        // box must be in the handler.
        EXPECT_TRUE(Clicks(tab.enchantPanel->btnEnchant));
        EXPECT_EQ(affordable ? tab.enchantConfirmWindow : tab.confirmIapDialog, box) << "one box at a time";
        EXPECT_FALSE(affordable ? tab.confirmIapDialog : tab.enchantConfirmWindow);
        // Reading stops the pulses, so whatever pulsed before this point cannot be taken for the
        // result of the confirmation.
        Pulsed(*shop);
        // Removes the gem from the slot only, while the box is open, so the confirmation has to
        // look for it again.
        if (c.gemGone) slot().Affixes.erase(slot().Affixes.begin());
        ASSERT_TRUE(Clicks(c.confirm ? box->btnConfirm : box->btnCancel));
        // The reference turns false once its object is destroyed, so this waits for more than the
        // box being hidden.
        ASSERT_TRUE(engine.RunUntil([&] { return !box; }, 60)) << "destroyed on closing";
        EXPECT_FALSE(tab.IsDialogOpen());
        // An infusion needs all three: enough gold, a confirmed box and a gem still in the
        // inventory.
        const bool enchanted = affordable && c.confirm && !c.gemGone;
        // The enchantment is heard: the shop's sound source plays its clip.
        ASSERT_TRUE(shop->sfx);
        EXPECT_EQ(
            shop->sfx->isPlaying() && shop->sfx->clip() && shop->sfx->clip()->path == "Sounds/Sfx/Scenes/EnchantWeapon",
            enchanted);
        // A clip still playing would make the next row look as if it had enchanted.
        if (shop->sfx->isPlaying()) shop->sfx->Stop();
        EXPECT_EQ(card->Suffixes.size(), socketsUsed + (enchanted ? 1 : 0));
        EXPECT_EQ(slot().PlayerGold, c.gold - (enchanted ? c.price : 0));
        // Gone either because it was used or because the row removed it; a cancelled or
        // unaffordable attempt leaves it in place.
        EXPECT_EQ(std::ranges::count(slot().Affixes, gem), enchanted || c.gemGone ? 0 : 1);
        // In the row where the gem has gone, the slot has lost it but the tab's own list is still
        // expected to show it.
        EXPECT_EQ(std::ranges::count(tab.affixes, gem), enchanted ? 0 : 1) << "the gem list follows";
        EXPECT_EQ(tab.equipmentDisplayEnv->upgradeParticles->activeSelf(), enchanted);
        // An infusion pulses gold and kelvars together even though these prices are in gold only,
        // unlike a purchase, which pulses only what was paid.
        EXPECT_EQ(Pulsed(*shop), (std::vector<bool>{enchanted, enchanted, false}));
        if (!affordable) {
            ASSERT_TRUE(shop->iapDlg) << "confirming the offer opens the store";
            // The event is raised by hand in place of a real purchase, so only the shop's reaction
            // to it is tested.
            shop->iapDlg->OnMarketplaceItemPurchased.Invoke();
            EXPECT_TRUE(shop->baseAlertDlg) << "the completed message";
            EXPECT_EQ(Pulsed(*shop), (std::vector<bool>{true, true, true}));
            // The store and the message are both closed here, so the back key below finds no
            // window in front of the tab.
            shop->iapDlg->Hide();
            ASSERT_TRUE(engine.RunUntil([&] { return !shop->iapDlg; }, 60));
            shop->DestroyDialog(shop->baseAlertDlg.get());
        }
        // Switched off by hand, so that the next row sees the particles active only if it
        // enchants.
        tab.equipmentDisplayEnv->upgradeParticles->SetActive(false);
        Back();
        ASSERT_EQ(shop->currentTab, ShopTabs::Upgrades);
    }
}

}  // namespace
}  // namespace kvl::testing
