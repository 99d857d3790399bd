#pragma once

#include <cstdint>

namespace kvl {

class Hero;

// The hero's fixed model settings and experience table. Keeps no state and draws nothing.
class HeroStatsHelper {
public:
    /// Highest level of the experience table.
    static constexpr int MaxTableLevel = 50;
    /// The next threshold of a level outside the table: a total that is never reached.
    static constexpr std::int64_t UnreachableXP = 999999999999;

    /// Gives the hero its model settings, an attribute block when it has none, and its level's thresholds.
    static void InitHeroStats(Hero& hero);
    /// Sets the start and next experience thresholds of the hero's current level.
    static void InitHeroXP(Hero& hero);
};

}  // namespace kvl
