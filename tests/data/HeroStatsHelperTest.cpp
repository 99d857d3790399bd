#include <climits>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStats.h"
#include "data/characters/HeroStatsHelper.h"
#include "rules/characters/Hero.h"

namespace kvl {
namespace {

struct Thresholds {
    std::int64_t start;
    std::int64_t next;
};

Thresholds AtLevel(int level) {
    Hero hero(true);
    hero.CharLevel = level;
    HeroStatsHelper::InitHeroXP(hero);
    return {hero.StartLevelRequiredXP, hero.NextLevelRequiredXP};
}

struct XpCase {
    int level;
    std::int64_t start;
    std::int64_t next;
};

// Guards the table against a shifted index (level minus 1), a mistyped row and a wrong answer for levels
// outside 1..50, which must never be reached instead of reading past the table.
TEST(HeroStatsHelperTest, ThresholdsOfLevel) {
    const XpCase cases[] = {
        {1, 0, 8000},
        {2, 8000, 16080},
        {10, 74948, 83698},
        {25, 215788, 225946},
        {26, 225946, 236205},
        {29, 257033, 267603},
        {30, 267603, 278596},
        {39, 383941, 399588},
        {40, 399588, 416017},
        {49, 580743, 606230},
        {50, 606230, 0},
        {0, 0, HeroStatsHelper::UnreachableXP},
        {-1, 0, HeroStatsHelper::UnreachableXP},
        {INT_MIN, 0, HeroStatsHelper::UnreachableXP},
        {51, 0, HeroStatsHelper::UnreachableXP},
        {INT_MAX, 0, HeroStatsHelper::UnreachableXP},
    };
    EXPECT_EQ(HeroStatsHelper::UnreachableXP, 999999999999);
    for (const XpCase& c : cases) {
        const Thresholds t = AtLevel(c.level);
        EXPECT_EQ(t.start, c.start) << "level " << c.level;
        EXPECT_EQ(t.next, c.next) << "level " << c.level;
    }
}

// Guards the two tables against drifting apart: each level begins exactly where the previous one ended,
// and every span is positive and no shorter than the one before.
TEST(HeroStatsHelperTest, LevelsFollowOneAnother) {
    std::int64_t previousSpan = 0;
    for (int level = 1; level < HeroStatsHelper::MaxTableLevel; ++level) {
        const Thresholds t = AtLevel(level);
        EXPECT_EQ(AtLevel(level + 1).start, t.next) << "level " << level;
        EXPECT_GE(t.next - t.start, previousSpan) << "level " << level;
        previousSpan = t.next - t.start;
    }
    EXPECT_EQ(AtLevel(1).next - AtLevel(1).start, 8000);
}

// Guards the model settings of the hero and the attribute block: a missing one is created reading 10
// everywhere, an existing one (with the player's points) is kept as it is.
TEST(HeroStatsHelperTest, InitHeroStatsSetsModelAndKeepsPoints) {
    Hero fresh(true);
    fresh.CharLevel = 30;
    HeroStatsHelper::InitHeroStats(fresh);
    EXPECT_EQ(fresh.ControllerType, ZTConsts::CharacterControllers::_PlayerHero);
    EXPECT_EQ(fresh.PrefabFolder, "_PlayerHero");
    EXPECT_EQ(fresh.PrefabName, "PlayerHero");
    EXPECT_TRUE(fresh.AllPrefabsInSameFolder);
    EXPECT_TRUE(fresh.IsPolygonModel);
    EXPECT_EQ(fresh.SkeletonScale, 100.0f);
    EXPECT_EQ(fresh.VisualScale, 1.0f);
    ASSERT_TRUE(fresh.Stats);
    EXPECT_EQ(fresh.Stats->Str(), 10);
    EXPECT_EQ(fresh.Stats->Dex(), 10);
    EXPECT_EQ(fresh.Stats->Int(), 10);
    EXPECT_EQ(fresh.Stats->Con(), 10);
    EXPECT_EQ(fresh.StartLevelRequiredXP, 267603);
    EXPECT_EQ(fresh.NextLevelRequiredXP, 278596);

    Hero trained(true);
    trained.CharLevel = 50;
    auto stats = std::make_shared<CharStats>();
    stats->UserStr = 7;
    stats->UserCon = 3;
    trained.Stats = stats;
    HeroStatsHelper::InitHeroStats(trained);
    EXPECT_EQ(trained.Stats, stats);
    EXPECT_EQ(trained.Stats->Str(), 17);
    EXPECT_EQ(trained.Stats->Con(), 13);
    EXPECT_EQ(trained.StartLevelRequiredXP, 606230);
    EXPECT_EQ(trained.NextLevelRequiredXP, 0);
}

}  // namespace
}  // namespace kvl
