#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTGameContext.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/ui/canvas/RectTransform.h"
#include "screens/WidgetsFixture.h"
#include "screens/hero/HeroCreationPartsItem.h"
#include "screens/hero/HeroCreationPartsPanel.h"

namespace kvl::testing {
namespace {

using Cat = ZTConsts::HeroPartsCategories;

class HeroPartsPickersTest : public WidgetsTest {
protected:
    HeroPartsPickersTest() {
        ZTGameContext::Seed(42);
        GameObject& root = GameObject::Create("Parts");
        root.UseTransform<RectTransform>();
        panel = &root.AddComponent<HeroCreationPartsPanel>();
        engine.RunFrames(1);
    }

    std::vector<HeroCreationPartsItem*> Pickers() {
        engine.RunFrames(1);
        return panel->gameObject().GetComponentsInChildren<HeroCreationPartsItem>(true);
    }

    static std::shared_ptr<PlayerHeroPart> PartOf(const kvl::Hero& hero, Cat category) {
        for (const auto& part : hero.HeroParts)
            if (part->Category == category) return part;
        return nullptr;
    }

    // Each non-empty category has exactly one part of the catalogue and a picker opened on it; empty ones
    // have neither.
    void ExpectOnePartPerCategory(const kvl::Hero& hero) {
        const auto catalogue = CharStatsHelper::GetAllPlayerHeroParts(hero.IsFemale);
        const auto pickers = Pickers();
        std::size_t offered = 0;
        for (const auto& category : catalogue) {
            const auto part = PartOf(hero, category->Category);
            if (category->Parts.empty()) {
                EXPECT_FALSE(part);
                continue;
            }
            ASSERT_TRUE(part);
            ASSERT_LT(offered, pickers.size());
            HeroCreationPartsItem& picker = *pickers[offered++];
            EXPECT_EQ(picker.Category->Category, category->Category);
            ASSERT_GE(picker.SelectedPartIndex, 0);
            EXPECT_EQ(picker.Category->Parts[static_cast<std::size_t>(picker.SelectedPartIndex)]->PartId, part->PartId);
        }
        EXPECT_EQ(pickers.size(), offered);
        EXPECT_EQ(hero.HeroParts.size(), offered);
    }

    HeroCreationPartsPanel* panel = nullptr;
};

// Guards the normalising of a new hero's looks: one catalogue part per non-empty category, no part and no picker
// for an empty one, and randomising draws every category again.
TEST_F(HeroPartsPickersTest, NewAndRandomisedHeroesGetOnePartPerCategory) {
    for (bool female : {false, true}) {
        auto hero = std::make_shared<kvl::Hero>();
        hero->IsFemale = female;
        panel->SetHero(hero, false);
        ExpectOnePartPerCategory(*hero);
        // Randomising several times must, with this seed, change some part, and keep one per category.
        std::set<std::string> seen;
        for (const auto& part : hero->HeroParts) seen.insert(part->PartId);
        bool changed = false;
        for (int roll = 0; roll < 5; ++roll) {
            panel->SetHero(hero, true);
            ExpectOnePartPerCategory(*hero);
            for (const auto& part : hero->HeroParts) changed |= !seen.count(part->PartId);
        }
        EXPECT_TRUE(changed);
    }
}

// Guards a stored part the catalogue no longer offers: the category's first part replaces it and its picker opens
// at index 0.
TEST_F(HeroPartsPickersTest, StalePartFallsBackToTheFirst) {
    auto hero = std::make_shared<kvl::Hero>();
    auto stale = std::make_shared<PlayerHeroPart>();
    stale->Category = Cat::Hair;
    stale->PartId = "no-such-hair";
    hero->HeroParts.push_back(stale);
    panel->SetHero(hero, false);
    const auto catalogue = CharStatsHelper::GetAllPlayerHeroParts(false);
    ASSERT_FALSE(catalogue.front()->Parts.empty());
    EXPECT_EQ(PartOf(*hero, Cat::Hair)->PartId, catalogue.front()->Parts.front()->PartId);
    const auto pickers = Pickers();
    ASSERT_FALSE(pickers.empty());
    EXPECT_EQ(pickers.front()->SelectedPartIndex, 0);
}

// Guards the steps: next on the last wraps to the first, previous on the first to the last, each written into the
// hero in place of the category's part and announced once.
TEST_F(HeroPartsPickersTest, StepsWrapAroundAndAreWrittenIntoTheHero) {
    auto hero = std::make_shared<kvl::Hero>();
    panel->SetHero(hero, false);
    int changes = 0;
    panel->HeroPartsChanged += [&] { ++changes; };
    auto pickers = Pickers();
    ASSERT_FALSE(pickers.empty());
    HeroCreationPartsItem& picker = *pickers.front();
    const int count = static_cast<int>(picker.Category->Parts.size());
    const std::size_t parts = hero->HeroParts.size();

    picker.SelectedPartIndex = count - 1;
    ASSERT_TRUE(UITest::Click(*picker.btnNext));
    EXPECT_EQ(picker.SelectedPartIndex, 0);
    EXPECT_EQ(PartOf(*hero, picker.Category->Category)->PartId, picker.Category->Parts.front()->PartId);
    ASSERT_TRUE(UITest::Click(*picker.btnPrev));
    EXPECT_EQ(picker.SelectedPartIndex, count - 1);
    EXPECT_EQ(PartOf(*hero, picker.Category->Category)->PartId, picker.Category->Parts.back()->PartId);
    EXPECT_EQ(hero->HeroParts.size(), parts);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(picker.txtCategoryName->text().empty());
}

}  // namespace
}  // namespace kvl::testing
