#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/runtime/Debug.h"
#include "rules/characters/PlayerHeroPart.h"
#include "rules/characters/PlayerHeroPartCategory.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using C = ZTConsts::HeroPartsCategories;
using Names = std::vector<std::string>;

struct CatalogueCase {
    bool isFemale;
    C category;
    const char* prefix;
    int first;
    int count;
    bool optional;
};

// Guards the catalogue of each sex: prefixes, two-digit numbers (hair numbers running on across the sexes),
// counts, ascending order, each part switching on its own id and carrying its category.
TEST(HeroPartsTest, CataloguePerSex) {
    const CatalogueCase cases[] = {
        {false, C::Hair, "Chr_Hair_", 1, 18, false},
        {true, C::Hair, "Chr_Hair_", 19, 20, false},
        {false, C::Head, "Chr_Head_Male_", 0, 23, false},
        {true, C::Head, "Chr_Head_Female_", 0, 23, false},
        {false, C::Eyebrows, "Chr_Eyebrow_Male_", 1, 10, false},
        {true, C::Eyebrows, "Chr_Eyebrow_Female_", 1, 7, false},
        {false, C::FacialHair, "Chr_FacialHair_Male_", 0, 19, true},
        {true, C::FacialHair, "", 0, 0, true},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(EnumName(c.category) + (c.isFemale ? " female" : " male"));
        const auto category = CharStatsHelper::GetPlayerHeroParts(c.category, c.isFemale);
        ASSERT_TRUE(category);
        EXPECT_EQ(category->Category, c.category);
        EXPECT_EQ(category->IsOptional, c.optional);
        ASSERT_EQ(category->Parts.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const int number = c.first + i;
            const std::string id = c.prefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
            const auto& part = category->Parts[static_cast<std::size_t>(i)];
            ASSERT_TRUE(part);
            EXPECT_EQ(part->PartId, id);
            EXPECT_EQ(part->Category, c.category);
            EXPECT_EQ(part->ModelPartNames, Names{id});
        }
    }
}

// Guards the full catalogue: four categories in fixed order for either sex (the female facial hair present
// but empty), 70 and 50 parts, and a category value without a row giving an empty category of that value.
TEST(HeroPartsTest, AllCategoriesInOrder) {
    for (bool isFemale : {false, true}) {
        const auto all = CharStatsHelper::GetAllPlayerHeroParts(isFemale);
        ASSERT_EQ(all.size(), 4u);
        std::size_t parts = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->Category, static_cast<C>(i));
            parts += all[i]->Parts.size();
        }
        EXPECT_EQ(parts, isFemale ? 50u : 70u);
        EXPECT_TRUE(all[3]->Parts.empty() == isFemale);
    }
    for (int value : {-1, 4}) {
        const auto none = CharStatsHelper::GetPlayerHeroParts(static_cast<C>(value), false);
        EXPECT_EQ(static_cast<int>(none->Category), value);
        EXPECT_TRUE(none->Parts.empty());
        EXPECT_FALSE(none->IsOptional);
    }
}

// Guards against a shared catalogue: a caller changing its copy must not change the next one.
TEST(HeroPartsTest, CatalogueIsBuiltAnewOnEachCall) {
    const auto first = CharStatsHelper::GetPlayerHeroParts(C::Hair, false);
    first->Parts[0]->ModelPartNames.clear();
    first->Parts.clear();
    const auto second = CharStatsHelper::GetPlayerHeroParts(C::Hair, false);
    ASSERT_EQ(second->Parts.size(), 18u);
    EXPECT_EQ(second->Parts[0]->ModelPartNames, Names{"Chr_Hair_01"});
}

// Collects the lines of the engine log written during a test.
class RelinkTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    RelinkTest() {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& text) { lines.push_back(text); });
    }
    ~RelinkTest() override { token_.Unsubscribe(); }

    static std::shared_ptr<PlayerHeroPart> Saved(C category, std::string id, Names names = {}) {
        auto part = std::make_shared<PlayerHeroPart>();
        part->Category = category;
        part->PartId = std::move(id);
        part->ModelPartNames = std::move(names);
        return part;
    }

    std::vector<std::string> lines;

private:
    EventToken token_;
};

// Guards the relinking of saved choices: known parts get their model names, unknown ones (another sex's id, an
// id of another category, a different case, a category without a row) are logged and kept as they were, and
// the list keeps its length and order.
TEST_F(RelinkTest, LinksKnownPartsAndLogsUnknownOnes) {
    std::vector<std::shared_ptr<PlayerHeroPart>> parts = {
        Saved(C::Hair, "Chr_Hair_20"),
        Saved(C::FacialHair, "Chr_FacialHair_Male_03"),
        Saved(C::Head, "Chr_Head_Male_05", {"kept"}),
        Saved(C::Eyebrows, "Chr_Hair_19"),
        Saved(C::Eyebrows, "chr_eyebrow_female_07"),
        Saved(static_cast<C>(9), "Chr_Hair_21"),
        nullptr,
        Saved(C::Eyebrows, "Chr_Eyebrow_Female_07"),
    };
    const std::vector<std::shared_ptr<PlayerHeroPart>> before = parts;
    CharStatsHelper::InitPlayerHeroParts(parts, true);

    ASSERT_EQ(parts, before);
    EXPECT_EQ(parts[0]->ModelPartNames, Names{"Chr_Hair_20"});
    EXPECT_TRUE(parts[1]->ModelPartNames.empty());
    EXPECT_EQ(parts[2]->ModelPartNames, Names{"kept"});
    EXPECT_TRUE(parts[3]->ModelPartNames.empty());
    EXPECT_TRUE(parts[4]->ModelPartNames.empty());
    EXPECT_TRUE(parts[5]->ModelPartNames.empty());
    EXPECT_EQ(parts[7]->ModelPartNames, Names{"Chr_Eyebrow_Female_07"});
    EXPECT_EQ(lines, (Names{
                         "WARNING: Hero part with category FacialHair and ID: Chr_FacialHair_Male_03 NOT FOUND.",
                         "WARNING: Hero part with category Head and ID: Chr_Head_Male_05 NOT FOUND.",
                         "WARNING: Hero part with category Eyebrows and ID: Chr_Hair_19 NOT FOUND.",
                         "WARNING: Hero part with category Eyebrows and ID: chr_eyebrow_female_07 NOT FOUND.",
                         "WARNING: Hero parts category 9 NOT FOUND.",
                     }));
}

// Guards the sex of the catalogue used: a male hero's facial hair and male head link, silently.
TEST_F(RelinkTest, MaleHeroLinksFacialHair) {
    std::vector<std::shared_ptr<PlayerHeroPart>> parts = {Saved(C::FacialHair, "Chr_FacialHair_Male_00"),
                                                          Saved(C::Head, "Chr_Head_Male_22")};
    CharStatsHelper::InitPlayerHeroParts(parts, false);
    EXPECT_EQ(parts[0]->ModelPartNames, Names{"Chr_FacialHair_Male_00"});
    EXPECT_EQ(parts[1]->ModelPartNames, Names{"Chr_Head_Male_22"});
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace kvl
