#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/looks/CharacterTemplates.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/widgets/Text.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/items/CardsHelper.h"
#include "scenes/widgets/StdButton.h"
#include "screens/WidgetsFixture.h"
#include "screens/allies/AllyClassesListPanel.h"
#include "screens/gems/HollowSlotSelectionWindow.h"
#include "screens/hollows/HollowDetailsPanel.h"
#include "screens/hollows/HollowIconPanel.h"
#include "screens/hollows/HollowListPanel.h"

namespace kvl::testing {
namespace {

using Classes = ZTConsts::CharacterClasses;
using Modes = HollowDetailsPanel::DetailsModes;
using Rarity = ZTConsts::AllyRarities;

// The ally widgets laid out from their template, over a new game whose hero is at level 10.
class AllyWidgetsTest : public WidgetsTest {
protected:
    AllyWidgetsTest() : root(Widgets("Screens/Widgets/AllyWidgets")) {
        Resources::RegisterTemplate("Characters/Fantasy/TestGeneric/TestGeneric",
                                    CharacterTemplates::BuildGenericHumanoid);
        Hero()->CharLevel = 10;
        renders = Camera::onPreRender()->Subscribe([this](Camera&) { ++rendered; });
    }
    ~AllyWidgetsTest() override { renders.Unsubscribe(); }

    // A hireable goblin of the rarity at the level, drawn with the generic humanoid so that portraits render.
    static std::shared_ptr<Ally> Goblin(ZTConsts::CharacterVariants variant, int level) {
        auto ally = std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyCampGoblin, variant,
                                           ZTConsts::CharacterGrades::normal, level);
        ally->PrefabFolder = "TestGeneric";
        ally->PrefabName.clear();
        ally->Environment = ZTConsts::Environments::Fantasy;
        return ally;
    }
    // Priced in gold and kelvars.
    static std::shared_ptr<Ally> Legend(int level = 5) {
        auto ally = Goblin(ZTConsts::CharacterVariants::warrior2, level);
        ally->BuildStats->AllyRarity = Rarity::C_Elite;
        return ally;
    }
    // Priced in gems only.
    static std::shared_ptr<Ally> Special(int level = 5) { return Goblin(ZTConsts::CharacterVariants::chief, level); }
    static void Money(int gold, int kelvars, int gems) {
        ZTContext::Slot->PlayerGold = gold;
        ZTContext::Slot->PlayerKelvars = kelvars;
        ZTContext::AddPlayerGems(gems - ZTContext::PlayerGems(), false);
    }

    GameObject& root;
    EventToken renders;
    int rendered = 0;
};

// Guards the empty lists: the class row and the ally list each report their empty item with -1, and a class
// not listed selects the first class rather than nothing.
TEST_F(AllyWidgetsTest, EmptyListsReportNoneAndAMissingClassSelectsTheFirst) {
    auto& classes = Get<AllyClassesListPanel>(root);
    Selections<Classes> seenClasses;
    classes.OnCharClassSelected += seenClasses.Recorder();
    classes.SetItems({});
    EXPECT_FALSE(classes.SelectFirstItem());
    EXPECT_FALSE(classes.TrySelectItem(Classes::tank));
    ASSERT_EQ(seenClasses.seen.size(), 2u);
    EXPECT_EQ(seenClasses.seen[0], std::make_pair(Classes::none, -1));

    classes.SetItems({Classes::dpsm, Classes::sorcerer});
    EXPECT_TRUE(classes.TrySelectItem(Classes::tank));
    EXPECT_EQ(seenClasses.seen.back(), std::make_pair(Classes::dpsm, 0));
    EXPECT_TRUE(classes.TrySelectItem(Classes::sorcerer));
    EXPECT_EQ(classes.GetSelectedIndex(), 1);
    EXPECT_EQ(classes.itemsIcons[1]->txtDesc->text(), "ally_class_sorcerer");

    auto& allies = Get<HollowListPanel>(root);
    Selections<std::shared_ptr<Ally>> seenAllies;
    allies.OnHollowSelected += seenAllies.Recorder();
    allies.SetItems(nullptr, {});
    EXPECT_FALSE(allies.SelectFirstItem());
    ASSERT_EQ(seenAllies.seen.size(), 1u);
    EXPECT_EQ(seenAllies.seen[0].first, nullptr);
    EXPECT_EQ(seenAllies.seen[0].second, -1);
    // Past the end selects nothing and raises nothing.
    allies.SetItems(nullptr, {Legend()});
    EXPECT_FALSE(allies.SelectItemAtIndex(1));
    EXPECT_FALSE(allies.SelectItemAtIndex(-1));
    EXPECT_EQ(seenAllies.seen.size(), 1u);
    EXPECT_EQ(allies.GetSelectedIndex(), -1);
}

// Guards selection by identity: the same CharId on another record, or the character type, finds the ally; a
// level change is written on every icon of that ally only.
TEST_F(AllyWidgetsTest, AlliesAreFoundByCharIdOrTypeAndTheirLevelRefreshed) {
    auto& list = Get<HollowListPanel>(root);
    auto legend = Legend(5);
    auto special = Special(5);
    list.SetItems(nullptr, {legend, special, legend});
    auto copy = std::make_shared<Ally>(*special);
    EXPECT_TRUE(list.TrySelectItem(copy));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_FALSE(list.TrySelectItem(Legend()));
    EXPECT_FALSE(list.TrySelectItem(std::shared_ptr<Ally>()));
    EXPECT_TRUE(list.TrySelectItem(ZTConsts::CharacterTypes::FantasyCampGoblin));
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_FALSE(list.TrySelectItem(ZTConsts::CharacterTypes::FantasyVikingWarrior));
    legend->CharLevel = 7;
    special->CharLevel = 8;
    list.UpdateHollowLevel(legend);
    EXPECT_EQ(list.itemsIcons[0]->txtLevel->text(), "<size=16>stdLevel</size> <b>7</b>");
    EXPECT_EQ(list.itemsIcons[2]->txtLevel->text(), "<size=16>stdLevel</size> <b>7</b>");
    EXPECT_EQ(list.itemsIcons[1]->txtLevel->text(), "<size=16>stdLevel</size> <b>5</b>");
}

// Guards affordability: an ally greyed while any of its three prices is not covered, yet still clickable,
// selectable and shown in the shop details with its buy button; a gem-only ally greyed by gems alone.
TEST_F(AllyWidgetsTest, UnaffordableAlliesAreGreyedYetSelectable) {
    struct Case {
        const char* name;
        bool special;
        int gold, kelvars, gems;
        bool grayed;
    } cases[] = {
        {"gold and kelvars paid", false, 1000000, 100000, 0, false},
        {"no kelvars", false, 1000000, 0, 0, true},
        {"no gold", false, 0, 100000, 0, true},
        {"gems only, no gold or kelvars", true, 0, 0, 1000, false},
        {"no gems", true, 1000000, 100000, 0, true},
    };
    auto& list = Get<HollowListPanel>(root);
    auto& details = Get<HollowDetailsPanel>(root);
    details.DetailsMode = Modes::ShopPurchase;
    list.OnHollowSelected += [&](std::shared_ptr<Ally> ally, int) { details.SetHollow(ally); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ally = c.special ? Special() : Legend();
        ASSERT_EQ(ally->GetGemsCost() > 0, c.special);
        ASSERT_EQ(ally->GetGoldCost() > 0, !c.special);
        ASSERT_EQ(ally->GetKelvarsCost() > 0, !c.special);
        Money(c.gold, c.kelvars, c.gems);
        list.SetItems(nullptr, {ally});
        auto& icon = *list.itemsIcons.at(0);
        EXPECT_EQ(icon.IsGrayed(), c.grayed);
        EXPECT_EQ(Shown(icon.imgDisabledOverlay.get()), c.grayed);
        EXPECT_TRUE(Press(icon));
        EXPECT_TRUE(icon.IsSelected());
        EXPECT_EQ(details.Ally, ally);
        EXPECT_TRUE(Shown(details.btnAction1.get()));
        EXPECT_EQ(details.btnAction1->txtEnabled->text(), "hollowBuy");
        EXPECT_TRUE(Shown(details.CostPanel.get()));
    }
}

// Guards the details: hidden for no ally; the level-up offered only below the hero's level, the locked twin
// raising nothing; spells hidden when there are none; the stats' speed rounding halves to even.
TEST_F(AllyWidgetsTest, DetailsFollowTheAllyAndTheMode) {
    auto& details = Get<HollowDetailsPanel>(root);
    details.DetailsMode = Modes::HeroManagement;
    details.SetHollow(nullptr);
    EXPECT_FALSE(details.gameObject().activeSelf());

    int levelUps = 0;
    details.OnButtonLevelUpClicked += [&](AllyPtr) { ++levelUps; };
    auto low = Legend(5);
    details.SetHollow(low);
    EXPECT_TRUE(details.gameObject().activeSelf());
    EXPECT_FALSE(Shown(details.CostPanel.get()));
    EXPECT_FALSE(Shown(details.btnAction1.get()));
    ASSERT_TRUE(Shown(details.btnAction2.get()));
    EXPECT_EQ(details.btnAction2->txtEnabled->text(), "hollowLevelUp");
    EXPECT_TRUE(UITest::Click(*details.btnAction2->BtnEnabled));
    EXPECT_EQ(levelUps, 1);

    auto level = Legend(10);
    details.SetHollow(level);
    EXPECT_FALSE(Shown(details.btnAction2.get()));
    ASSERT_TRUE(Shown(details.btnAction2Locked.get()));
    EXPECT_FALSE(details.btnAction2Locked->IsEnabled);
    EXPECT_EQ(details.btnAction2Locked->txtDisabled->text(), "hollowLevelUpLocked");
    UITest::Click(*details.btnAction2Locked->BtnEnabled);
    details.BtnAction2Clicked();
    EXPECT_EQ(levelUps, 1);

    level->Spells.clear();
    details.SetHollow(level);
    EXPECT_FALSE(details.SpellsPanel->activeInHierarchy());
    for (const auto& icon : details.SpellIcons) EXPECT_FALSE(icon->gameObject().activeSelf());
    details.BtnSpellClicked(0);
    EXPECT_FALSE(details.IsDialogOpen());

    level->Spells = {std::make_shared<GameCardSpell>(
        CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories::combat).at(0)->SpellType, 1)};
    details.SetHollow(level);
    EXPECT_TRUE(details.SpellsPanel->activeInHierarchy());
    EXPECT_TRUE(details.SpellIcons[0]->gameObject().activeSelf());
    EXPECT_FALSE(details.SpellIcons[1]->gameObject().activeSelf());
    details.BtnSpellClicked(1);
    details.BtnSpellClicked(static_cast<int>(details.SpellIcons.size()) + 3);
    EXPECT_FALSE(details.IsDialogOpen());
    details.BtnSpellClicked(0);
    EXPECT_TRUE(details.IsDialogOpen());

    // More spells than tiles: the first ones show and the layout's shortage is told.
    const auto spell = level->Spells.front();
    level->Spells.assign(details.SpellIcons.size() + 1, spell);
    details.SetHollow(level);
    EXPECT_TRUE(Logged("Not enough spell icons!"));
    for (const auto& icon : details.SpellIcons) EXPECT_TRUE(icon->gameObject().activeSelf());

    struct Speed {
        float modifier;
        const char* shown;
    } speeds[] = {{0.125f, "112%"}, {0.375f, "138%"}, {-0.125f, "88%"}, {0.0f, "100%"}};
    for (const Speed& s : speeds) {
        level->BuildStats->MoveSpeedModifier = s.modifier;
        details.SetHollow(level);
        EXPECT_EQ(details.statIconSpeed->txtValue->text(), s.shown) << s.modifier;
        EXPECT_EQ(details.statIconSpeed->txtStat->text(), "char_stat_speed");
    }
}

// Guards the death mark in the list icon and the plain icon, and the plain icon's empty slot.
TEST_F(AllyWidgetsTest, ADeadAllyShowsItsMarkAndAnEmptySlotIsAvailable) {
    auto dead = Legend();
    dead->Status = ZTConsts::CharStatuses::Dead;
    auto& list = Get<HollowListPanel>(root);
    list.SetItems(nullptr, {dead, Legend()});
    EXPECT_TRUE(Shown(list.itemsIcons[0]->imgDeath.get()));
    EXPECT_FALSE(Shown(list.itemsIcons[1]->imgDeath.get()));

    auto& plain = Get<HollowIconPanel>(root);
    plain.SetCurrentHollow(dead, 0, nullptr);
    EXPECT_TRUE(Shown(plain.imgDeath.get()));
    EXPECT_TRUE(Shown(plain.imgHollowIcon.get()));
    EXPECT_FALSE(Shown(plain.imgEmptySlot.get()));
    plain.SetCurrentHollow(nullptr, 1, nullptr);
    EXPECT_EQ(plain.txtLevel->text(), "charAvailable");
    EXPECT_TRUE(Shown(plain.imgEmptySlot.get()));
    EXPECT_FALSE(Shown(plain.imgHollowIcon.get()));
    EXPECT_FALSE(Shown(plain.imgDeath.get()));
}

// Guards the portrait cache: the same allies listed again, or refreshed, render no portrait a second time; a
// new cache renders them anew.
TEST_F(AllyWidgetsTest, EachPortraitIsRenderedOncePerCache) {
    auto& list = Get<HollowListPanel>(root);
    const std::vector<std::shared_ptr<Ally>> allies = {Legend(), Special(), Legend()};
    auto cache = std::make_shared<HollowIconsCache>();
    list.SetItems(cache, allies);
    ASSERT_EQ(rendered, 3);
    ASSERT_TRUE(list.itemsIcons[0]->imgHollowIcon->sprite);
    list.SetItems(cache, allies);
    list.SetItems(cache, {allies[2], allies[2]});
    list.RefreshItems();
    EXPECT_EQ(rendered, 3);
    EXPECT_EQ(cache->size(), 3u);
    list.SetItems(nullptr, {allies[0]});
    EXPECT_EQ(rendered, 4);
}

// The slot window over the hero's hired allies.
class SlotWindowTest : public AllyWidgetsTest {
protected:
    HollowSlotSelectionWindow& Open(const std::vector<int>& takenSlots) {
        ZTContext::Slot->Allies.clear();
        for (int slot : takenSlots) {
            auto ally = Legend();
            ally->EquippedSlotIndex = slot;
            ZTContext::Slot->Allies.push_back(ally);
        }
        auto& window = Get<HollowSlotSelectionWindow>(root);
        offered = Special();
        window.Show(offered);
        engine.RunFor(0.5f);
        return window;
    }
    std::shared_ptr<Ally> offered;
};

// Guards the first free slot chosen, the replace warning on a taken one at once or after a click, and the
// confirm reporting the offered ally and the chosen slot while the window stays open.
TEST_F(SlotWindowTest, TheFirstFreeSlotIsChosenAndATakenOneWarns) {
    struct Case {
        std::vector<int> taken;
        int selected;
        bool warned;
    } cases[] = {{{}, 0, false}, {{1}, 0, false}, {{0}, 1, false}, {{0, 1}, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken.size());
        auto& window = Open(c.taken);
        ASSERT_TRUE(window.IsOpen());
        EXPECT_EQ(window.SelectedSlot(), c.selected);
        EXPECT_EQ(Shown(window.txtWarningReplace.get()), c.warned);
        for (int slot = 0; slot < 2; ++slot) {
            const bool taken = std::find(c.taken.begin(), c.taken.end(), slot) != c.taken.end();
            EXPECT_EQ(Shown(window.Slots[slot]->txtAvailable.get()), !taken);
            EXPECT_EQ(Shown(window.StatsPanels[slot].get()), taken);
            if (!taken) EXPECT_EQ(window.Slots[slot]->txtAvailable->text(), "charAvailable");
        }
    }
    auto& window = Open({1});
    ASSERT_TRUE(UITest::Click(*window.Slots[1]->gameObject().GetComponent<Button>()));
    EXPECT_EQ(window.SelectedSlot(), 1);
    EXPECT_TRUE(Shown(window.txtWarningReplace.get()));

    std::vector<std::pair<std::shared_ptr<Ally>, int>> confirmed;
    window.OnPurchaseConfirmClicked +=
        [&](std::shared_ptr<Ally> ally, int slot) { confirmed.emplace_back(ally, slot); };
    auto* confirm = SceneObjectExtensions::FindByName<StdButton>(&window.gameObject(), "btnConfirm", true);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(UITest::Click(*confirm->BtnEnabled));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].first, offered);
    EXPECT_EQ(confirmed[0].second, 1);
    engine.RunFor(0.5f);
    EXPECT_TRUE(window.IsOpen());
}

}  // namespace
}  // namespace kvl::testing
