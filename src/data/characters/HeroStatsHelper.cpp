/*
 * Gives a hero its fixed model settings and turns its current level into the two experience totals
 * that bound it. The settings are the same for every hero, while the thresholds come from two
 * parallel tables read with one shared index, so both tables must keep the same order.
 * InitHeroStats ends by calling InitHeroXP, which also works alone when only the level has
 * changed.
 */
#include "data/characters/HeroStatsHelper.h"

#include <array>
#include <memory>

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStats.h"
#include "rules/characters/Hero.h"

namespace kvl {

namespace {

// Total experience at which each level begins, by level minus 1.
constexpr std::array<std::int64_t, HeroStatsHelper::MaxTableLevel> StartLevelXP = {
    0,      8000,   16080,  24241,  32483,  40808,  49216,  57708,  66285,  74948,  83698,  92535,  101460,
    110475, 119579, 128775, 138063, 147444, 156918, 166487, 176152, 185914, 195773, 205730, 215788, 225946,
    236205, 246567, 257033, 267603, 278596, 290029, 301919, 314285, 327145, 340520, 354430, 368896, 383941,
    399588, 416017, 433267, 451380, 470399, 490369, 511337, 533353, 556470, 580743, 606230,
};

// Total experience at which the following level begins; the last level has none (0).
constexpr std::array<std::int64_t, HeroStatsHelper::MaxTableLevel> NextLevelXP = {
    8000,   16080,  24241,  32483,  40808,  49216,  57708,  66285,  74948,  83698,  92535,  101460, 110475,
    119579, 128775, 138063, 147444, 156918, 166487, 176152, 185914, 195773, 205730, 215788, 225946, 236205,
    246567, 257033, 267603, 278596, 290029, 301919, 314285, 327145, 340520, 354430, 368896, 383941, 399588,
    416017, 433267, 451380, 470399, 490369, 511337, 533353, 556470, 580743, 606230, 0,
};

}  // namespace

void HeroStatsHelper::InitHeroStats(Hero& hero) {
    hero.ControllerType = ZTConsts::CharacterControllers::_PlayerHero;
    hero.PrefabFolder = "_PlayerHero";
    hero.PrefabName = "PlayerHero";
    hero.AllPrefabsInSameFolder = true;
    hero.IsPolygonModel = true;
    hero.SkeletonScale = 100;
    hero.VisualScale = 1;
    // The player's assigned points live in the block: an existing one is never replaced.
    if (!hero.Stats) hero.Stats = std::make_shared<CharStats>();
    // The thresholds depend on CharLevel alone, so the level has to be set before this call.
    InitHeroXP(hero);
}

void HeroStatsHelper::InitHeroXP(Hero& hero) {
    // A level such as 0 or 51 would index outside the arrays, so it gets fixed thresholds instead.
    if (hero.CharLevel < 1 || hero.CharLevel > MaxTableLevel) {
        hero.StartLevelRequiredXP = 0;
        hero.NextLevelRequiredXP = UnreachableXP;
        return;
    }
    // Level 3 gives index 2: start 16080, next 24241. Level 50 gives index 49: start 606230, next
    // 0.
    const auto index = static_cast<std::size_t>(hero.CharLevel - 1);
    hero.StartLevelRequiredXP = StartLevelXP[index];
    hero.NextLevelRequiredXP = NextLevelXP[index];
}

}  // namespace kvl
