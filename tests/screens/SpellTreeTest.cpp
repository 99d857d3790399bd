#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/render/cameras/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/ShellTabsFixture.h"
#include "screens/WidgetsFixture.h"
#include "screens/manage/ManageHeroSpellsPanel.h"
#include "screens/spells/HeroSpellCategoriesListPanel.h"
#include "screens/spells/HeroSpellDetailsPanel.h"
#include "screens/spells/HeroSpellsTreePanel.h"
#include "screens/spells/SpellDetailsPanel.h"
#include "screens/spells/SpellIconPanel.h"

namespace kvl::testing {
namespace {

using SpellPtr = std::shared_ptr<GameCardSpell>;
using Cat = ZTConsts::SpellCategories;

// A card at a tree place of the test's own.
SpellPtr Placed(ZTConsts::SpellCardTypes type, int row, int column, bool ignoreDependency = false) {
    auto card = std::make_shared<GameCardSpell>(type, 1);
    card->TreeRow = row;
    card->TreeCol = column;
    card->IgnoreDependency = ignoreDependency;
    return card;
}

// Distinct hero spell types, from the catalogue.
std::vector<ZTConsts::SpellCardTypes> SpellTypes() {
    std::vector<ZTConsts::SpellCardTypes> types;
    for (Cat category : CardsHelper::GetHeroSpellCategories())
        for (const auto& spell : CardsHelper::GetHeroSpellTree(category)) types.push_back(spell->SpellType);
    return types;
}

class SpellTreeWidgetsTest : public WidgetsTest {
protected:
    HeroSpellsTreePanel& Tree() { return Get<HeroSpellsTreePanel>(Widgets("Screens/Widgets/SpellWidgets")); }
    static std::vector<RectTransform*> Cells(GridLayoutGroup& grid) {
        std::vector<RectTransform*> cells;
        for (int i = 0; i < grid.transform().childCount(); ++i) {
            Transform* child = &grid.transform().GetChild(i);
            if (child->gameObject().activeSelf()) cells.push_back(dynamic_cast<RectTransform*>(child));
        }
        return cells;
    }
};

// Guards the tree's grids: columns in first-appearance order (3 before 1), placeholders for empty places, and
// every line between its spell and the one above it even with an empty cell in row 1 (where the lines would
// otherwise shift a cell); a spell learnable without its predecessor has no line.
TEST_F(SpellTreeWidgetsTest, LinesSitBetweenEachSpellAndItsPredecessor) {
    const auto types = SpellTypes();
    ASSERT_GE(types.size(), 4u);
    // Listed with column 3 first: column 3 has rows 1 and 2 (the second needs no predecessor), column 1 has rows
    // 2 and 3 with row 1 empty.
    const SpellPtr a = Placed(types[2], 2, 3, true), b = Placed(types[0], 2, 1), c = Placed(types[1], 1, 3),
                   d = Placed(types[3], 3, 1);
    c->IsEquipped = true;
    std::vector<SpellPtr> spells = {a, b, c, d};
    HeroSpellsTreePanel& tree = Tree();
    tree.SetItems(Cat::combat, spells);
    engine.RunFrames(1);

    ASSERT_TRUE(tree.GridItems && tree.GridLines);
    EXPECT_EQ(tree.GridItems->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(tree.GridItems->constraintCount, 2);
    EXPECT_EQ(tree.GridLines->constraintCount, 2);
    const auto icons = Cells(*tree.GridItems);
    const auto lines = Cells(*tree.GridLines);
    // Rows 1..3 over the columns (3, 1); the line grid holds rows 2 and 3.
    std::vector<std::string> iconNames, lineNames;
    for (RectTransform* cell : icons) iconNames.push_back(cell->gameObject().name() == "placeholder" ? "-" : "I");
    for (RectTransform* cell : lines) lineNames.push_back(cell->gameObject().name() == "placeholder" ? "-" : "L");
    EXPECT_EQ(iconNames, (std::vector<std::string>{"I", "-", "I", "I", "-", "I"}));
    EXPECT_EQ(lineNames, (std::vector<std::string>{"-", "L", "-", "L"}));
    ASSERT_EQ(tree.allIcons.size(), 4u);
    EXPECT_EQ(tree.allIcons[0]->Spell, c);
    EXPECT_LT(icons[0]->localPosition().x, icons[1]->localPosition().x);

    // Each line: under its spell's column, halfway between its spell's row and the row above.
    for (std::size_t lineIndex : {1u, 3u}) {
        SCOPED_TRACE(lineIndex);
        const RectTransform& spell = *icons[lineIndex + 2];
        const RectTransform& above = *icons[lineIndex];
        const RectTransform& line = *lines[lineIndex];
        EXPECT_FLOAT_EQ(line.localPosition().x, spell.localPosition().x);
        EXPECT_NEAR(line.localPosition().y, (spell.localPosition().y + above.localPosition().y) / 2, 0.5f);
    }

    // Every icon carries index 0; a spell not learned is greyed and still answers a tap.
    std::vector<SpellPtr> selected;
    tree.OnSpellSelected += [&](SpellPtr spell) { selected.push_back(spell); };
    for (const auto& icon : tree.allIcons) EXPECT_EQ(icon->ItemIdx, 0);
    HeroSpellSelectableIconPanel& greyed = *tree.GetIconByItem(b);
    EXPECT_TRUE(greyed.IsGrayed());
    EXPECT_FALSE(tree.GetIconByItem(c)->IsGrayed());
    ASSERT_TRUE(Press(greyed));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.back(), b);
    EXPECT_TRUE(greyed.IsSelected());
    // The first of the catalogue order, not of the grid.
    tree.SelectFirstItem();
    EXPECT_EQ(selected.back(), a);
    EXPECT_FALSE(greyed.IsSelected());
    tree.SelectItem(Placed(types[3], 9, 9));
    EXPECT_EQ(selected.back(), d);
    EXPECT_TRUE(tree.GetIconByItem(d)->IsSelected());
    EXPECT_FALSE(tree.GetIconByItem(a)->IsSelected());
}

// Guards the cell sizes by screen shape: 4:3 screens get 95 by 95 cells 30 by 20 apart, 18:9 ones 70 by 22
// apart with the laid-out cells, other screens keep the layout's.
TEST_F(SpellTreeWidgetsTest, CellsFollowTheScreenShape) {
    struct Case {
        int width, height;
        Vector2 cell, spacing;
    } cases[] = {
        {1024, 768, {95, 95}, {30, 20}},
        {2160, 1080, {110, 110}, {70, 22}},
        {1920, 1080, {110, 110}, {40, 30}},
    };
    const auto types = SpellTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetResolution(c.width, c.height);
        HeroSpellsTreePanel& tree = Tree();
        tree.SetItems(Cat::combat, {Placed(types[0], 1, 1)});
        for (GridLayoutGroup* grid : {tree.GridItems.get(), tree.GridLines.get()}) {
            EXPECT_EQ(grid->cellSize, c.cell);
            EXPECT_EQ(grid->spacing, c.spacing);
        }
    }
}

// Guards the read-only spell widgets other screens show: the tile hides for no spell and shows only the name
// and picture, the popup shows the plain description and no mana cost, and its close button hides it.
TEST_F(SpellTreeWidgetsTest, ReadOnlySpellTileAndPopup) {
    GameObject& root = Widgets("Screens/Widgets/SpellWidgets");
    SpellIconPanel& tile = Get<SpellIconPanel>(root);
    SpellDetailsPanel& popup = Get<SpellDetailsPanel>(root);
    auto spell = std::make_shared<GameCardSpell>(SpellTypes().front(), 2);
    tile.SetCurrentSpell(spell, 4);
    EXPECT_TRUE(tile.gameObject().activeSelf());
    EXPECT_EQ(tile.txtSpellName->text(), spell->Name);
    EXPECT_EQ(tile.txtLevel->text(), "2");
    EXPECT_FALSE(tile.pnlLevel->activeSelf());
    EXPECT_FALSE(tile.imgLocked->gameObject().activeSelf());
    tile.SetCurrentSpell(nullptr, 0);
    EXPECT_FALSE(tile.gameObject().activeSelf());

    popup.Show(nullptr);
    engine.RunFrames(30);
    EXPECT_FALSE(popup.IsVisible());
    popup.Show(spell);
    engine.RunFrames(30);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.txtSpellDesc->text(), spell->Description);
    EXPECT_EQ(popup.Item, spell);
    auto* close = SceneObjectExtensions::FindByName<Button>(&popup.gameObject(), "btnClose", true);
    ASSERT_TRUE(close && UITest::Click(*close));
    engine.RunFrames(30);
    EXPECT_FALSE(popup.IsVisible());
}

// Guards the empty category strip: its SelectFirstItem answers false and raises (combat, -1), so the tab shows an
// empty tree rather than a stale one.
TEST_F(SpellTreeWidgetsTest, EmptyCategoryStripRaisesCombatAndMinusOne) {
    auto& list = Get<HeroSpellCategoriesListPanel>(Widgets("Screens/Widgets/SpellWidgets"));
    Selections<Cat> seen;
    list.OnSpellCategorySelected += seen.Recorder();
    list.SetItems({});
    EXPECT_FALSE(list.SelectFirstItem());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen.back(), std::make_pair(Cat::combat, -1));
    list.SetItems({Cat::holy, Cat::ranger});
    EXPECT_TRUE(list.SelectFirstItem());
    EXPECT_EQ(seen.seen.back(), std::make_pair(Cat::holy, 0));
    EXPECT_EQ(list.GetSelectedIndex(), 0);
}

// The spells tab of the hero-management shell over the catalogue's trees.
class SpellsTabTest : public ShellTabsTest {
protected:
    ManageHeroSpellsPanel& OpenSpells() {
        shell = OpenShell<HeroManagementScene>("HeroManagementScene");
        EXPECT_NE(shell, nullptr);
        ShowTab(*shell, HeroesManagementTabs::HeroSpells);
        return *shell->heroSpellsPanel;
    }
    // The first tree spell of any category that answers the predicate, as the tree lists it now.
    static SpellPtr FindSpell(const std::function<bool(const GameCardSpell&)>& pred) {
        for (Cat category : CardsHelper::GetHeroSpellCategories())
            for (const auto& spell : CardsHelper::GetHeroSpellTree(category))
                if (pred(*spell)) return spell;
        ADD_FAILURE() << "no such spell in the catalogue";
        return nullptr;
    }
    // Shows the spell's category and the spell in the details.
    HeroSpellDetailsPanel& ShowSpell(ManageHeroSpellsPanel& tab, const SpellPtr& spell) {
        const auto& categories = tab.categoriesListPanel->items;
        for (std::size_t i = 0; i < categories.size(); ++i)
            if (categories[i] == spell->SpellCategory) tab.categoriesListPanel->SelectItemAtIndex(static_cast<int>(i));
        tab.spellsTreePanel->SelectItem(spell);
        EXPECT_TRUE(tab.selectedSpell && tab.selectedSpell->SpellType == spell->SpellType);
        return *tab.spellDetailsPanel;
    }
    static std::vector<StdButton*> LearnButtons(HeroSpellDetailsPanel& details) {
        return {details.btnLearn.get(), details.btnLearnLocked.get(), details.btnLearnBinding.get(),
                details.btnLearnLockedBinding.get()};
    }
    /// The one learn button of any kind shown, or null.
    static StdButton* ShownLearnButton(HeroSpellDetailsPanel& details) {
        StdButton* shown = nullptr;
        for (StdButton* button : LearnButtons(details))
            if (Shown(button)) {
                EXPECT_EQ(shown, nullptr) << "two learn buttons shown";
                shown = button;
            }
        return shown;
    }
    HeroManagementScene* shell = nullptr;
};

// Guards the tab's opening: combat first, its tree with the spell points and its first spell in the details; a
// greyed spell tapped shows its details.
TEST_F(SpellsTabTest, OpensOnTheFirstSpellOfCombat) {
    Hero()->Spells.clear();
    Hero()->AvailableSpellPoints = 4;
    ManageHeroSpellsPanel& tab = OpenSpells();
    EXPECT_EQ(tab.categories, CardsHelper::GetHeroSpellCategories());
    EXPECT_EQ(tab.selectedCategory, Cat::combat);
    EXPECT_EQ(tab.categoriesListPanel->GetSelectedIndex(), 0);
    ASSERT_FALSE(tab.spells.empty());
    ASSERT_TRUE(tab.selectedSpell);
    EXPECT_EQ(tab.selectedSpell->SpellType, tab.spells.front()->SpellType);
    EXPECT_EQ(tab.spellsTreePanel->txtSpellPoints->text(), "4");
    EXPECT_TRUE(Shown(tab.spellDetailsPanel.get()));
    EXPECT_FALSE(tab.IsDialogOpen());

    // A spell not learned is greyed, and a tap on it still shows its details.
    HeroSpellSelectableIconPanel& last = *tab.spellsTreePanel->allIcons.back();
    ASSERT_TRUE(last.IsGrayed());
    ASSERT_NE(last.Spell->SpellType, tab.selectedSpell->SpellType);
    ASSERT_TRUE(UITest::Click(*last.gameObject().GetComponent<Button>()));
    ASSERT_TRUE(tab.selectedSpell);
    EXPECT_EQ(tab.selectedSpell->SpellType, last.Spell->SpellType);
    EXPECT_EQ(tab.spellDetailsPanel->txtItemName->text(), last.Spell->Name);
}

// Guards the learn button's rules: the pair by kind (binding pair for a learned active spell, plain pair
// otherwise), the locked twin with its reason (last level, hero level, the spell above not learned, whatever
// the level), no learn button at all without a spell point, and the binding label.
TEST_F(SpellsTabTest, LearnButtonsTellWhyNot) {
    const SpellPtr active = FindSpell([](const GameCardSpell& s) { return !s.IsPassive && s.MaxSpellLevel > 1; });
    const SpellPtr passive = FindSpell([](const GameCardSpell& s) { return s.IsPassive && s.MaxSpellLevel > 1; });
    const SpellPtr dependent = FindSpell([](const GameCardSpell& s) { return s.TreeRow > 1 && !s.IgnoreDependency; });
    const SpellPtr demanding = FindSpell([](const GameCardSpell& s) {
        const auto next = CardsHelper::GetSpellNextLevel(s);
        return next && next->MinHeroLevel > 1 && (s.TreeRow == 1 || s.IgnoreDependency);
    });
    ASSERT_TRUE(active && passive && dependent && demanding);
    const SpellPtr above = FindSpell([&](const GameCardSpell& s) {
        return s.SpellCategory == dependent->SpellCategory && s.TreeCol == dependent->TreeCol &&
               s.TreeRow == dependent->TreeRow - 1;
    });
    ASSERT_TRUE(above);
    const int demandedLevel = CardsHelper::GetSpellNextLevel(*demanding)->MinHeroLevel;

    struct Case {
        const char* name;
        SpellPtr spell;
        int learnedLevel;  // 0: not learned; -1: at its last level
        int heroLevel;
        int points;
        Ref<StdButton> HeroSpellDetailsPanel::*shown;  // null: none
        std::string label;
    } cases[] = {
        {"active at its last level", active, -1, 50, 1, &HeroSpellDetailsPanel::btnLearnLockedBinding,
         "spellMaxLevelReached"},
        {"last level, no point", active, -1, 50, 0, nullptr, ""},
        {"active learned", active, 1, 50, 1, &HeroSpellDetailsPanel::btnLearnBinding,
         "<size=50%>spellLearn</size>\nstdLevel 2"},
        {"passive learned", passive, 1, 50, 1, &HeroSpellDetailsPanel::btnLearn,
         "<size=50%>spellLearn</size>\nstdLevel 2"},
        {"not learned", active, 0, 50, 1, &HeroSpellDetailsPanel::btnLearn, "<size=50%>spellLearn</size>\nstdLevel 1"},
        {"hero level too low", demanding, 1, demandedLevel - 1, 1,
         demanding->IsPassive ? &HeroSpellDetailsPanel::btnLearnLocked : &HeroSpellDetailsPanel::btnLearnLockedBinding,
         "spellMinLevelRequired " + std::to_string(demandedLevel)},
        {"spell above not learned", dependent, 0, 50, 1, &HeroSpellDetailsPanel::btnLearnLocked,
         "spellRequiresPrev " + above->Name},
        {"no spell point", active, 0, 50, 0, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Hero()->Spells.clear();
        Hero()->CharLevel = c.heroLevel;
        Hero()->AvailableSpellPoints = c.points;
        if (c.learnedLevel != 0)
            Learn(c.spell->SpellType, c.learnedLevel > 0 ? c.learnedLevel : c.spell->MaxSpellLevel);
        ManageHeroSpellsPanel& tab = OpenSpells();
        HeroSpellDetailsPanel& details = ShowSpell(tab, c.spell);
        StdButton* shown = ShownLearnButton(details);
        if (!c.shown) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        EXPECT_EQ(shown, (details.*c.shown).get());
        EXPECT_EQ(Label(shown), c.label);
        const bool bindable = c.learnedLevel != 0 && !c.spell->IsPassive;
        EXPECT_EQ(Shown(details.btnBinding.get()), bindable);
        if (bindable)
            EXPECT_EQ(Label(details.btnBinding.get()), "<size=50%>spellBinding</size>\n<b>spellBindingEmpty</b>");
    }
}

// Guards learning: a spell not learned comes at level 1 on the first free action button, learning it again
// raises it keeping its button, the tree's point count drops at once, and each learning costs one point.
TEST_F(SpellsTabTest, LearningAddsThenRaisesASpellForOnePointEach) {
    const SpellPtr spell = FindSpell([](const GameCardSpell& s) {
        return !s.IsPassive && !s.IsToggle && s.TreeRow == 1 && s.MinHeroLevel <= 1 && s.MaxSpellLevel > 1 &&
               CardsHelper::GetSpellNextLevel(s)->MinHeroLevel <= 10;
    });
    ASSERT_TRUE(spell);
    Hero()->Spells.clear();
    Hero()->CharLevel = 10;
    Hero()->AvailableSpellPoints = 2;
    const SpellPtr other =
        FindSpell([&](const GameCardSpell& s) { return !s.IsPassive && s.SpellType != spell->SpellType; });
    Learn(other->SpellType, 1, 1);
    ManageHeroSpellsPanel& tab = OpenSpells();
    HeroSpellDetailsPanel& details = ShowSpell(tab, spell);

    ASSERT_TRUE(Tap(details.btnLearn.get()));
    engine.RunFrames(10);
    auto boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->txtBody->text(), tab.GetConfirmLearnMessage(*spell));
    EXPECT_EQ(tab.GetConfirmLearnMessage(*spell),
              "<size=70%>heroesConfirmSpell</size>\n<color=#f1d852><i>" + spell->Name + ", stdLevel 1</i></color>");
    Answer(true);
    auto learned = [&] {
        for (const auto& known : Hero()->Spells)
            if (known->SpellType == spell->SpellType) return known;
        return SpellPtr();
    };
    ASSERT_TRUE(learned());
    EXPECT_EQ(learned()->SpellLevel, 1);
    EXPECT_EQ(learned()->ButtonBinding, 2);
    EXPECT_EQ(Hero()->AvailableSpellPoints, 1);
    EXPECT_EQ(tab.spellsTreePanel->txtSpellPoints->text(), "1");
    ASSERT_TRUE(tab.selectedSpell);
    EXPECT_EQ(tab.selectedSpell->SpellType, spell->SpellType);
    EXPECT_EQ(ShownLearnButton(details), details.btnLearnBinding.get());
    EXPECT_EQ(Label(details.btnBinding.get()), "<size=50%>spellBinding</size>\n<b>2</b>");

    ASSERT_TRUE(Tap(details.btnLearnBinding.get()));
    Answer(true);
    EXPECT_EQ(learned()->SpellLevel, 2);
    EXPECT_EQ(learned()->ButtonBinding, 2);
    EXPECT_EQ(Hero()->AvailableSpellPoints, 0);
    EXPECT_EQ(tab.spellsTreePanel->txtSpellPoints->text(), "0");
    EXPECT_EQ(ShownLearnButton(details), nullptr);
}

// Guards the one confirmation at a time: a second press opens none, the back key waits while it or the bindings
// dialog is open, cancelling changes nothing and removes the dialog, and a point spent meanwhile is checked
// again at confirmation.
TEST_F(SpellsTabTest, ConfirmationIsSingleAndChecksThePointAgain) {
    const SpellPtr spell = FindSpell(
        [](const GameCardSpell& s) { return !s.IsPassive && !s.IsToggle && s.TreeRow == 1 && s.MinHeroLevel <= 1; });
    ASSERT_TRUE(spell);
    Hero()->Spells.clear();
    Hero()->AvailableSpellPoints = 1;
    ManageHeroSpellsPanel& tab = OpenSpells();
    HeroSpellDetailsPanel& details = ShowSpell(tab, spell);

    ASSERT_TRUE(Tap(details.btnLearn.get()));
    ASSERT_TRUE(Tap(details.btnLearn.get()));
    engine.RunFrames(10);
    EXPECT_EQ(OpenBoxes().size(), 1u);
    EXPECT_TRUE(tab.IsDialogOpen());
    Back();
    EXPECT_EQ(shell->currentTab, HeroesManagementTabs::HeroSpells);
    Answer(false);
    EXPECT_FALSE(tab.IsDialogOpen());
    EXPECT_TRUE(Hero()->Spells.empty());
    EXPECT_EQ(Hero()->AvailableSpellPoints, 1);

    // The point goes elsewhere while the question is open: confirming learns nothing.
    ASSERT_TRUE(Tap(details.btnLearn.get()));
    Hero()->AvailableSpellPoints = 0;
    Answer(true);
    EXPECT_TRUE(Hero()->Spells.empty());
    EXPECT_EQ(Hero()->AvailableSpellPoints, 0);

    Hero()->AvailableSpellPoints = 1;
    tab.LoadSpellsTree(spell);
    ASSERT_TRUE(Tap(details.btnLearn.get()));
    Answer(true);
    ASSERT_EQ(Hero()->Spells.size(), 1u);
    EXPECT_EQ(Hero()->AvailableSpellPoints, 0);

    // The bindings dialog: the back key waits, a chosen button is shown on the tree's card.
    ASSERT_TRUE(Tap(details.btnBinding.get()));
    engine.RunFrames(30);
    ASSERT_TRUE(tab.IsDialogOpen());
    Back();
    EXPECT_EQ(shell->currentTab, HeroesManagementTabs::HeroSpells);
    ASSERT_TRUE(Tap(details.bindingsDlg->btnBindings[0].get()));
    engine.RunFrames(30);
    EXPECT_FALSE(tab.IsDialogOpen());
    EXPECT_EQ(Hero()->Spells.front()->ButtonBinding, 1);
    EXPECT_EQ(Label(details.btnBinding.get()), "<size=50%>spellBinding</size>\n<b>1</b>");
    Back();
    EXPECT_EQ(shell->currentTab, HeroesManagementTabs::PlayerHero);
}

}  // namespace
}  // namespace kvl::testing
