#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStats.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/ShellTabsFixture.h"
#include "screens/WidgetsFixture.h"
#include "screens/manage/ManageHeroStatsPanel.h"
#include "screens/stages/HeroDisplayEnv.h"
#include "support/TextAssetsFolder.h"

namespace kvl::testing {
namespace {

using StatType = ZTConsts::CharStatsTypes;
using Tab = HeroesManagementTabs;

class StatPointsTabTest : public ShellTabsTest {
protected:
    // The hero-management shell open on its stats tab, with the hero's points set first.
    ManageHeroStatsPanel& OpenStats(int points) {
        Hero()->AvailableStatsPoints = points;
        shell = OpenShell<HeroManagementScene>("HeroManagementScene");
        EXPECT_NE(shell, nullptr);
        ShowTab(*shell, Tab::HeroStats);
        return *shell->heroStatsPanel;
    }
    bool SpawnEffectShown() const {
        const HeroDisplayEnv* stage = shell->playerHeroPanel->heroDisplayEnv.get();
        return stage && stage->spawnParticles && stage->spawnParticles->activeSelf();
    }
    HeroManagementScene* shell = nullptr;
};

// Guards the + and - buttons: with no point left + shows disabled and - hides, and neither event changes a count
// when raised anyway; one point added then removed commits nothing yet still re-initialises the spells.
TEST_F(StatPointsTabTest, ButtonsFollowThePointsAndAnUndoneEditCommitsNothing) {
    auto spell = Learn(CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories::combat).front()->SpellType, 1, 1);
    const int magicCost = spell->MagicCost;
    ManageHeroStatsPanel& tab = OpenStats(0);
    HeroStatDetailsPanel& details = *tab.statDetailsPanel;
    ASSERT_TRUE(details.btnAdd && details.btnRemove);
    EXPECT_EQ(tab.selectedStat, StatType::Str);
    EXPECT_TRUE(Shown(details.btnAdd.get()));
    EXPECT_FALSE(details.btnAdd->IsEnabled);
    EXPECT_FALSE(Tap(details.btnAdd.get()));
    EXPECT_FALSE(Shown(details.btnRemove.get()));
    details.OnButtonAddClicked.Invoke(StatType::Str);
    details.OnButtonRemoveClicked.Invoke(StatType::Str);
    EXPECT_EQ(tab.availableStatsPoints, 0);
    EXPECT_EQ(tab.editStats.Str, 0);
    EXPECT_FALSE(tab.editedStats);

    Hero()->AvailableStatsPoints = 1;
    tab.LoadData();
    const int strength = Hero()->GetCurrentStats().Str;
    ASSERT_TRUE(Tap(details.btnAdd.get()));
    EXPECT_EQ(tab.editStats.Str, 1);
    EXPECT_EQ(tab.availableStatsPoints, 0);
    EXPECT_FALSE(details.btnAdd->IsEnabled);
    EXPECT_TRUE(Shown(details.btnRemove.get()));
    EXPECT_EQ(tab.statsListPanel->itemsIcons[0]->txtPoints->text(), std::to_string(strength + 1));
    // A second add with no point left changes nothing, whoever raises it.
    details.OnButtonAddClicked.Invoke(StatType::Str);
    EXPECT_EQ(tab.editStats.Str, 1);
    ASSERT_TRUE(Tap(details.btnRemove.get()));
    EXPECT_EQ(tab.editStats.Str, 0);
    EXPECT_FALSE(Shown(details.btnRemove.get()));
    details.OnButtonRemoveClicked.Invoke(StatType::Str);
    EXPECT_EQ(tab.availableStatsPoints, 1);

    spell->MagicCost = magicCost + 1000;
    Back();
    ASSERT_EQ(shell->currentTab, Tab::PlayerHero);
    EXPECT_EQ(Hero()->Stats->UserStr, 0);
    EXPECT_EQ(Hero()->AvailableStatsPoints, 1);
    EXPECT_EQ(spell->MagicCost, magicCost);
    EXPECT_FALSE(SpawnEffectShown());
}

// Guards the commit: points spent on two attributes reach the hero when another tab shows (the back key going
// to the main menu first, whose stage then plays its spawn effect), and the unspent points never go below zero.
TEST_F(StatPointsTabTest, SpentPointsCommitWhenAnotherTabShows) {
    struct Case {
        const char* name;
        bool byBackKey;
        int pointsWhenLeaving;  // the hero's points are changed meanwhile, as another screen might
        int leftAfter;
    } cases[] = {
        {"back to the main menu", true, 3, 0},
        {"to the spells tab", false, 3, 0},
        {"fewer points than spent", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        ManageHeroStatsPanel& tab = OpenStats(3);
        HeroStatDetailsPanel& details = *tab.statDetailsPanel;
        ASSERT_TRUE(Tap(details.btnAdd.get()));
        ASSERT_TRUE(Tap(details.btnAdd.get()));
        ASSERT_TRUE(tab.statsListPanel->SelectItemAtIndex(3));
        EXPECT_EQ(tab.selectedStat, StatType::Con);
        ASSERT_TRUE(Tap(details.btnAdd.get()));
        EXPECT_EQ(tab.availableStatsPoints, 0);
        Hero()->AvailableStatsPoints = c.pointsWhenLeaving;
        if (c.byBackKey)
            Back();
        else
            ShowTab(*shell, Tab::HeroSpells);
        EXPECT_EQ(shell->currentTab, c.byBackKey ? Tab::PlayerHero : Tab::HeroSpells);
        EXPECT_EQ(Hero()->Stats->UserStr, 2);
        EXPECT_EQ(Hero()->Stats->UserCon, 1);
        EXPECT_EQ(Hero()->Stats->UserDex, 0);
        EXPECT_EQ(Hero()->AvailableStatsPoints, c.leftAfter);
        if (c.byBackKey) EXPECT_TRUE(SpawnEffectShown());
        // The edit is over: leaving again commits nothing more.
        EXPECT_FALSE(tab.StatsPanelClosed());
        EXPECT_EQ(Hero()->Stats->UserStr, 2);
    }
}

// Guards the list's index rule: an index past the end selects nothing and raises nothing.
TEST_F(StatPointsTabTest, ListSelectsOnlyInsideItsFourAttributes) {
    ManageHeroStatsPanel& tab = OpenStats(0);
    HeroStatListPanel& list = *tab.statsListPanel;
    ASSERT_EQ(list.itemsIcons.size(), 4u);
    const StatType order[] = {StatType::Str, StatType::Dex, StatType::Int, StatType::Con};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.itemsIcons[static_cast<std::size_t>(i)]->Stat, order[i]);
    ASSERT_TRUE(list.SelectItemAtIndex(2));
    EXPECT_FALSE(list.SelectItemAtIndex(4));
    EXPECT_FALSE(list.SelectItemAtIndex(-1));
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(tab.selectedStat, StatType::Int);
}

// The stats tab laid out from its template over texts of the test's own, on a hero whose equipment is known.
class StatDetailsTextsTest : public WidgetsTest {
protected:
    StatDetailsTextsTest() {
        texts.Write("Lang/zres.txt",
                    "stat_dex=Dexterity\nstat_effect_str=S {0} {1}\nstat_effect_dex=D {0} {1}\n"
                    "stat_effect_int=I {0} {1} {2}\nstat_effect_con=C {0}");
        Hero()->EquipmentSlots->Clear();
        Hero()->Stats = std::make_shared<CharStats>();
        GameObject* prefab = Resources::Load("HeroManagementScene/ManageHeroStatsPanel");
        EXPECT_TRUE(prefab);
        tab = Instantiate(*prefab).GetComponent<ManageHeroStatsPanel>();
        engine.RunFrames(1);
    }
    // The details of the attribute with that many pending points.
    HeroStatDetailsPanel& Details(StatType stat, int pending) {
        Hero()->AvailableStatsPoints = pending;
        tab->LoadData();
        tab->statsListPanel->SelectItemAtIndex(static_cast<int>(stat));
        for (int i = 0; i < pending; ++i) tab->StatDetailsPanel_OnButtonAddClicked(stat);
        return *tab->statDetailsPanel;
    }
    TextAssetsFolder texts;
    ManageHeroStatsPanel* tab = nullptr;
};

// Guards the three lines: the hero's own and total points move with the pending ones, the equipment's do not.
TEST_F(StatDetailsTextsTest, PointLinesCountPendingPointsBesideTheEquipment) {
    auto ring = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasyAxe2H);
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = ZTConsts::EquipmentAffixesTypes::dexV;
    affix->Value = 4;
    ring->Suffixes.push_back(affix);
    Hero()->EquipItem(ring, true);
    Hero()->Stats->UserDex = 2;
    ASSERT_EQ(Hero()->GetCurrentStats().Dex, 16);
    for (int pending : {0, 3}) {
        SCOPED_TRACE(pending);
        HeroStatDetailsPanel& details = Details(StatType::Dex, pending);
        auto line = [](const char* key, const char* colour, int number) {
            return std::string("<size=70%>") + key + ": </size> <b><color=" + colour + ">" + std::to_string(number) +
                   "</color></b>";
        };
        EXPECT_EQ(details.txtStatName->text(), "Dexterity");
        EXPECT_EQ(details.txtAvailablePoints->text(), "statAvailablePoints:");
        EXPECT_EQ(details.txtAvailablePointsValue->text(), "0");
        EXPECT_EQ(details.txtCharPoints->text(), line("statCharPoints", "#FFFFFF", 12 + pending));
        EXPECT_EQ(details.txtEquipPoints->text(), line("statEquipPoints", "#FFFFFF", 4));
        EXPECT_EQ(details.txtTotalPoints->text(), line("statTotalPoints", "#f2d757", 16 + pending));
        EXPECT_EQ(tab->statsListPanel->itemsIcons[1]->txtPoints->text(), std::to_string(16 + pending));
    }
}

// Guards the effect texts: whole percents with halves away from zero, the critical chance with "#.#" (no zero
// digits of its own), grouped numbers.
TEST_F(StatDetailsTextsTest, EffectTextsRoundAsTheirPatternsSay) {
    struct Case {
        StatType stat;
        int pending;  // on a base of 10
        const char* effect;
    } cases[] = {
        {StatType::Dex, 0, "D 8% .8%"},     // 0.8 reads ".8"
        {StatType::Dex, 3, "D 10% 1%"},     // 1.04 reads "1"
        {StatType::Str, 5, "S 17% 15"},     // 16.5 % away from zero
        {StatType::Int, 3, "I 7% 26 325"},  // 6.5 % away from zero
        {StatType::Con, 2, "C 1,200"},      // grouped
        {StatType::Str, 0, "S 11% 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        EXPECT_EQ(Details(c.stat, c.pending).txtStatEffect->text(), c.effect);
    }
}

}  // namespace
}  // namespace kvl::testing
