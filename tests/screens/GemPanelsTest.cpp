/*
 * Drives the gem list, the enchant box and the gem details against a sword that already carries
 * one suffix. Each test hands gems to a panel through SetItems or SetAffix, then compares the
 * texts, active flags and events that follow. The fixture is built anew for each test, so suffixes
 * pushed onto the weapon in one test don't reach the next. Expected wording comes from ZRes and
 * GroupText rather than from literals, which ties the checks to the rules and not to one language.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/ui/widgets/Text.h"
#include "rules/cards/EquipmentAffix.h"
#include "scenes/framework/UIHelper.h"
#include "screens/WidgetsFixture.h"
#include "screens/gems/GemDetailsPanel.h"
#include "screens/gems/GemEnchantPanel.h"
#include "screens/gems/GemsListPanel.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl::testing {
namespace {

using Affixes = ZTConsts::EquipmentAffixesTypes;

// Each call makes a new record, so two gems of the same type are equal in content but not as
// pointers. The id stays empty unless a test selects by id.
std::shared_ptr<EquipmentAffix> Gem(Affixes type, int level, const std::string& id = "") {
    auto gem = std::make_shared<EquipmentAffix>();
    gem->Type = type;
    gem->Level = level;
    gem->AffixId = id;
    return gem;
}

class GemPanelsTest : public WidgetsTest {
protected:
    GemPanelsTest() : root_(Widgets("Screens/Widgets/GemWidgets")) {
        weapon_ = Card(ZTConsts::EquipCardTypes::FantasySword1H);
        // One of three slots is taken, which leaves room for exactly two more suffixes before the
        // card counts as full.
        weapon_->SuffixesSlots = 3;
        // This type decides the later outcomes: another dmg_pct clashes by type, dmgV_pct by
        // category, and crit_pct fits.
        weapon_->Suffixes = {Gem(Affixes::dmg_pct, 1)};
    }

    GameObject& root_;
    std::shared_ptr<GameCardEquipment> weapon_;
};

// Guards against a grid without gems that builds icons, hides its no-items text, or selects something.
TEST_F(GemPanelsTest, NoGemsShowTheNoItemsTextAndSelectNothing) {
    auto& list = Get<GemsListPanel>(root_);
    Selections<std::shared_ptr<EquipmentAffix>> seen;
    list.OnItemSelected += seen.Recorder();
    // Filled once with a fitting gem first, so that the empty fill below has an icon to remove and
    // a hidden text to bring back.
    list.SetItems(weapon_, {Gem(Affixes::crit_pct, 1, "a")});
    ASSERT_EQ(list.itemsIcons.size(), 1u);
    EXPECT_FALSE(list.txtNoItems->gameObject().activeSelf());

    list.SetItems(weapon_, {});
    EXPECT_TRUE(list.itemsIcons.empty());
    EXPECT_TRUE(list.txtNoItems->gameObject().activeSelf());
    EXPECT_EQ(list.txtTitle->text(), ZRes::GetString("gemsList"));
    // Returns false yet still raises an event with null and -1. The recorder has listened since
    // before the first fill, so a count of one also shows that neither SetItems raised anything.
    EXPECT_FALSE(list.SelectFirstItem());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].first, nullptr);
    EXPECT_EQ(seen.LastIndex(), -1);
}

// Guards against a selection by id that takes the first gem for an empty id, and unfitting gems that cannot
// be selected to read their warning.
TEST_F(GemPanelsTest, SelectionByIdAndUnfittingGemsStayClickable) {
    auto& list = Get<GemsListPanel>(root_);
    Selections<std::shared_ptr<EquipmentAffix>> seen;
    list.OnItemSelected += seen.Recorder();
    list.SetItems(weapon_, {Gem(Affixes::crit_pct, 1, "a"), Gem(Affixes::dmg_pct, 2, "b")});
    EXPECT_FALSE(list.itemsIcons[0]->IsDisabled());
    EXPECT_TRUE(list.itemsIcons[1]->IsDisabled()) << "the card carries that type already";
    EXPECT_EQ(list.itemsIcons[1]->txtInfo->text(), "2");

    list.TrySelectByAffixId("b");
    EXPECT_EQ(seen.LastIndex(), 1);
    // An empty id clears the selection with an event of its own; it must not match a gem that has
    // no id.
    list.TrySelectByAffixId("");
    EXPECT_EQ(seen.LastIndex(), -1);
    EXPECT_EQ(seen.seen.back().first, nullptr);
    list.TrySelectByAffixId("unknown");
    EXPECT_EQ(seen.LastIndex(), -1);
    // Nothing is selected at this point, so index 1 can only come from the click on the disabled
    // icon.
    ASSERT_TRUE(Press(*list.itemsIcons[1]));
    EXPECT_EQ(seen.LastIndex(), 1);
    EXPECT_TRUE(list.itemsIcons[1]->imgHolderSelected->gameObject().activeSelf());
    EXPECT_FALSE(list.itemsIcons[1]->imgHolderForeground->gameObject().activeSelf());
}

// Guards against enchant prices off the level rule, a kelvar part, and warnings out of order or shown with
// a price and a button.
TEST_F(GemPanelsTest, TheEnchantBoxPricesByLevelAndWarnsInOrder) {
    auto& box = Get<GemEnchantPanel>(root_);
    auto& cost = *box.costPanel;
    // Yields the gold text only while the panel and its gold part are active and the kelvar part
    // is hidden. A visible kelvar part therefore reads as "none" and fails the priced cases.
    auto priced = [&] {
        return cost.gameObject().activeSelf() && cost.GoldCostContainer->activeSelf() &&
                       !cost.txtKelvarCost->gameObject().activeSelf()
                   ? cost.txtGoldCost->text()
                   : std::string("none");
    };
    struct Case {
        std::shared_ptr<EquipmentAffix> gem;
        std::string price;
        std::string warning;
    };
    const std::string sameCategory = UIHelper::FormatString(ZRes::GetString("gemsSameCategory"),
                                                            {GemDetailsPanel::GroupText(*Gem(Affixes::dmgV_pct, 1))});
    // The third gem shares both type and category with the card's suffix, so its expected text
    // fixes the order: the same-type warning comes before the same-category one.
    const std::vector<Case> cases = {
        {Gem(Affixes::crit_pct, 1), "1,000", ""},
        {Gem(Affixes::crit_pct, 3), "10,000", ""},
        {Gem(Affixes::dmg_pct, 1), "none", ZRes::GetString("gemsSameAffix")},
        {Gem(Affixes::dmgV_pct, 1), "none", sameCategory},
    };
    for (const auto& c : cases) {
        // One box serves all cases, so the 10,000 left from the second would show up in the third
        // if a warning failed to hide it.
        box.SetAffix(weapon_, c.gem);
        const bool warned = box.txtWarning->gameObject().activeSelf();
        EXPECT_EQ(priced(), c.price) << static_cast<int>(c.gem->Type) << " level " << c.gem->Level;
        EXPECT_EQ(warned ? box.txtWarning->text() : "", c.warning) << static_cast<int>(c.gem->Type);
        EXPECT_EQ(box.btnEnchant->gameObject().activeSelf(), !warned);
    }
    // With an empty group text the expected warning would lack its category and could still match,
    // so the text itself is checked too.
    EXPECT_FALSE(GemDetailsPanel::GroupText(*Gem(Affixes::dmgV_pct, 1)).empty());

    // The card now holds 1 + 2 = 3 suffixes for 3 slots. The crit_pct gem that cost 1,000 above is
    // refused for want of a slot alone.
    weapon_->Suffixes.push_back(Gem(Affixes::lifeV, 1));
    weapon_->Suffixes.push_back(Gem(Affixes::manaV, 1));
    box.SetAffix(weapon_, Gem(Affixes::crit_pct, 1));
    EXPECT_EQ(box.txtWarning->text(), ZRes::GetString("gemsNoSlots"));
    EXPECT_EQ(priced(), "none");
    EXPECT_FALSE(box.btnEnchant->gameObject().activeSelf());
    EXPECT_TRUE(box.affixesPanel->gameObject().activeSelf()) << "the sockets still show";

    // Without a card the whole box hides, even though the gem is valid.
    box.SetAffix(nullptr, Gem(Affixes::crit_pct, 1));
    EXPECT_FALSE(box.gameObject().activeSelf());
}

// Guards against an enchant click that loses the card or the gem, and gem details that drop the group.
TEST_F(GemPanelsTest, EnchantReportsBothAndDetailsShowLevelAndGroup) {
    auto& box = Get<GemEnchantPanel>(root_);
    auto gem = Gem(Affixes::crit_pct, 2);
    std::shared_ptr<GameCardEquipment> card;
    std::shared_ptr<EquipmentAffix> chosen;
    box.ButtonEnchantClicked += [&](auto c, auto a) {
        card = c;
        chosen = a;
    };
    box.SetAffix(weapon_, gem);
    ASSERT_TRUE(UITest::Click(*box.btnEnchant->BtnEnabled));
    // Shared pointers compare by address, so a copy of the card or the gem would fail here.
    EXPECT_EQ(card, weapon_);
    EXPECT_EQ(chosen, gem);

    auto& details = Get<GemDetailsPanel>(root_);
    details.SetAffix(Gem(Affixes::firedmgV_pct, 4));
    // Built from a level 1 gem while the panel shows level 4, so the group text must depend on the
    // type and not on the level.
    const std::string group = GemDetailsPanel::GroupText(*Gem(Affixes::firedmgV_pct, 1));
    EXPECT_NE(details.txtLevel->text().find("</color> 4  <color=#edeeef><size=60%>" + group), std::string::npos);
    details.SetAffix(Gem(Affixes::crit_pct, 1));
    // A crit_pct gem shows no group, and the colour tag that wraps the group must go with it.
    EXPECT_EQ(details.txtLevel->text().find("#edeeef"), std::string::npos);
    details.SetAffix(nullptr);
    EXPECT_FALSE(details.gameObject().activeSelf());
}

}  // namespace
}  // namespace kvl::testing
