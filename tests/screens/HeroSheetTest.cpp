#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetsFixture.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/ui/widgets/InputField.h"
#include "hud/panels/GameFillableBar.h"
#include "screens/hero/HeroDetailsPanel.h"
#include "screens/manage/ManagePlayerHeroPanel.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::EquipCardTypes;

// The hero sheet inside hero management's first tab, laid out from its template over a new game.
class HeroSheetTest : public WidgetsTest {
protected:
    HeroSheetTest()
        : root(Widgets("HeroManagementScene/ManagePlayerHeroPanel")),
          menu(Get<ManagePlayerHeroPanel>(root)),
          sheet(Get<HeroDetailsPanel>(root)) {}

    static std::vector<std::string> Lines(GameObject* grid) {
        std::vector<std::string> lines;
        for (int i = 0; i < grid->transform().childCount(); ++i)
            if (auto* text = grid->transform().GetChild(i).gameObject().GetComponentInChildren<Text>(true))
                lines.push_back(text->text());
        return lines;
    }

    /// Opens the detailed sheet and steps frames until both columns are laid out (bounded).
    void OpenDetails() {
        ASSERT_TRUE(UITest::Click(Button("btnDetails")));
        ASSERT_TRUE(sheet.isStatsDetailsVisible);
        engine.RunFrames(3);
    }

    ::kvl::Button& Button(const char* name) {
        auto* button = SceneObjectExtensions::FindByName<::kvl::Button>(&root, name, true);
        EXPECT_TRUE(button) << name;
        return *button;
    }

    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    GameObject& root;
    ManagePlayerHeroPanel& menu;
    HeroDetailsPanel& sheet;
};

// The experience bar in per mille misreads the last level, a level without span, or rounds halves away from even.
TEST_F(HeroSheetTest, ExperienceBarCountsPerMilleRoundingHalvesToEven) {
    struct Case {
        std::int64_t start, next, current;
        const char* shown;
    };
    for (const Case& c : {Case{0, 0, 0, "1000/1000"}, Case{500, 500, 500, "0/1000"}, Case{0, 16, 1, "62/1000"},
                          Case{0, 16, 3, "188/1000"}}) {
        Hero()->StartLevelRequiredXP = c.start;
        Hero()->NextLevelRequiredXP = c.next;
        Hero()->CurrentXP = c.current;
        menu.LoadData();
        ASSERT_TRUE(sheet.xpBar && sheet.xpBar->txtValue);
        EXPECT_EQ(sheet.xpBar->txtValue->text(), c.shown) << c.start << ".." << c.next << " at " << c.current;
    }
}

// A firearm beside the weapon must show both icons in order and hide the lone one; without it, the reverse.
TEST_F(HeroSheetTest, AFirearmShowsTwoWeaponIconsWeaponFirst) {
    const auto sword = Card(Types::FantasySword1H);
    const auto rifle = Card(Types::WesternRifle);
    Wear({sword, rifle});
    ASSERT_EQ(Hero()->Firearm(), rifle);
    menu.LoadData();
    EXPECT_FALSE(Shown(sheet.weaponSingle.get()));
    ASSERT_TRUE(Shown(sheet.weaponDouble1.get()) && Shown(sheet.weaponDouble2.get()));
    EXPECT_EQ(sheet.weaponDouble1->Equipment, sword);
    EXPECT_EQ(sheet.weaponDouble1->ItemIdx, 0);
    EXPECT_EQ(sheet.weaponDouble2->Equipment, rifle);
    EXPECT_EQ(sheet.weaponDouble2->ItemIdx, 1);

    Wear({sword});
    menu.LoadData();
    EXPECT_TRUE(Shown(sheet.weaponSingle.get()));
    EXPECT_EQ(sheet.weaponSingle->Equipment, sword);
    EXPECT_FALSE(Shown(sheet.weaponDouble1.get()) || Shown(sheet.weaponDouble2.get()));
}

// The attributes must reach the copy's own icons in Str, Dex, Int, Con order with the current values.
TEST_F(HeroSheetTest, AttributeIconsFollowTheCurrentStatsInOrder) {
    menu.LoadData();
    const StdStats stats = Hero()->GetCurrentStats();
    const int expected[] = {stats.Str, stats.Dex, stats.Int, stats.Con};
    ASSERT_EQ(sheet.heroStats.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(sheet.heroStats[i]->transform().IsChildOf(root.transform())) << "icon " << i << " of the copy";
        EXPECT_EQ(sheet.heroStats[i]->StatType, i);
        EXPECT_EQ(sheet.heroStats[i]->txtPoints->text(), std::to_string(expected[i]));
    }
}

// The weapon kind must pick which attribute adds damage and where its line stands in the right column.
TEST_F(HeroSheetTest, WeaponKindPicksTheDamageLineOfTheRightColumn) {
    const std::string pct = ZRes::GetString("charStatsPctDamage");
    struct Case {
        Types weapon;
        int damageLine;
        const char* key;
    };
    for (const Case& c :
         {Case{Types::FantasySword1H, 0, "charStatsStrengthAdd"}, Case{Types::FantasyBow, 1, "charStatsDexterityAdds"},
          Case{Types::FantasyStaff1H, 5, "charStatsIntelligenceAdd"}}) {
        const auto weapon = Card(c.weapon);
        Wear({weapon});
        if (c.damageLine == 5) ASSERT_EQ(weapon->DamageType, ZTConsts::WeaponDamageTypes::Magic);
        menu.LoadData();
        OpenDetails();
        const auto lines = Lines(sheet.gridInfoDetails.get());
        ASSERT_EQ(lines.size(), 7u) << c.key;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(EndsWith(lines[i], pct), i == c.damageLine) << c.key << " line " << i << ": " << lines[i];
        EXPECT_TRUE(StartsWith(lines[c.damageLine], ZRes::GetString(c.key) + " +")) << lines[c.damageLine];
        EXPECT_TRUE(StartsWith(lines.back(), ZRes::GetString("charStatsConstitutionAdd")));
    }
}

// The left column must hold twenty lines with the blank fourteenth, not grow on a second opening, and show a
// luck factor of 0 as 100%.
TEST_F(HeroSheetTest, DetailsSheetRebuildsTwentyLinesEachOpening) {
    Wear({Card(Types::FantasySword1H)});
    ASSERT_EQ(Hero()->GetCurrentLuckFactor(), 0.0f);
    menu.LoadData();
    EXPECT_FALSE(sheet.pnlStatsDetails->activeInHierarchy());
    OpenDetails();
    EXPECT_TRUE(sheet.pnlStatsDetails->activeInHierarchy());
    auto lines = Lines(sheet.gridStatsDetails.get());
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[13], "");
    for (int regen : {8, 9})
        EXPECT_TRUE(EndsWith(lines[regen], "/" + ZRes::GetString("charStatsSeconds"))) << lines[regen];
    for (int pct : {3, 5, 10, 11, 12, 14, 15, 16, 17, 18}) EXPECT_TRUE(EndsWith(lines[pct], "%")) << lines[pct];
    EXPECT_EQ(lines[19], ZRes::GetString("charStatsDropLuck") + ": 100%");
    EXPECT_EQ(lines[6], ZRes::GetString("charStatsHP") + ": " + ZTHelper::FormatValue(Hero()->GetMaxHealthPoints()));

    sheet.BtnDetailsClicked();
    EXPECT_FALSE(sheet.pnlStatsDetails->activeInHierarchy());
    OpenDetails();
    EXPECT_EQ(Lines(sheet.gridStatsDetails.get()).size(), 20u);
    EXPECT_EQ(Lines(sheet.gridInfoDetails.get()).size(), 7u);

    menu.LoadData();
    EXPECT_FALSE(sheet.isStatsDetailsVisible);
    EXPECT_FALSE(sheet.pnlStatsDetails->activeInHierarchy());
}

// A rename must keep blanks as typed, drop markup, ignore a blank name, and hold back the tab's back key while open.
TEST_F(HeroSheetTest, RenameThroughTheDialogKeepsBlanksAndDropsMarkup) {
    menu.LoadData();
    ASSERT_EQ(sheet.txtHeroName->text(), "Venli");
    EXPECT_FALSE(menu.IsDialogOpen());
    ASSERT_TRUE(UITest::Click(Button("btnEditCharName")));
    engine.RunFrames(30);
    EXPECT_TRUE(menu.IsDialogOpen());
    EXPECT_EQ(sheet.editNameDialog->txtEditName->text(), "Venli");
    sheet.editNameDialog->txtEditName->set_text("  Ana Maria ");
    ASSERT_TRUE(UITest::Click(Button("btnConfirm")));
    for (int frame = 0; frame < 100 && sheet.editNameDialog->IsVisible(); ++frame) engine.RunFrames(1);
    EXPECT_FALSE(menu.IsDialogOpen());
    EXPECT_EQ(Hero()->HeroName, "  Ana Maria ");
    EXPECT_EQ(sheet.txtHeroName->text(), "  Ana Maria ");

    struct Case {
        bool confirmed;
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{true, "   ", "Ana"}, Case{false, "Bob", "Ana"}, Case{true, "<b>X</b>", "X"},
                          Case{true, "<b></b>", "Ana"}}) {
        Hero()->HeroName = "Ana";
        sheet.EditNameDialog_EditCharNameDialogClosed(*sheet.editNameDialog, c.confirmed, c.typed);
        EXPECT_EQ(Hero()->HeroName, c.kept) << c.typed;
    }
}

// A name read from a slot with markup in it must not restyle the sheet.
TEST_F(HeroSheetTest, StoredMarkupInANameIsShownHarmless) {
    Hero()->HeroName = "<color=red>Eve</color>";
    menu.LoadData();
    EXPECT_EQ(sheet.txtHeroName->text(), "Eve");
}

}  // namespace
}  // namespace kvl::testing
