#include <stdexcept>

#include <gtest/gtest.h>

#include "core/saves/ObjectHelper.h"
#include "data/characters/CharStats.h"

namespace kvl {
namespace {

CharStats Points(int str, int dex, int intel, int con) {
    CharStats stats;
    stats.UserStr = str;
    stats.UserDex = dex;
    stats.UserInt = intel;
    stats.UserCon = con;
    return stats;
}

// Guards the scaled copy: single-precision products rounded halves to even (7.5 gives 8, 4.5 gives 4).
TEST(CharStatsTest, CloneWithFactorRoundsHalvesToEven) {
    const auto scaled = Points(5, 3, 0, 1).CloneWithFactor(1.5f);
    EXPECT_EQ(scaled->UserStr, 8);
    EXPECT_EQ(scaled->UserDex, 4);
    EXPECT_EQ(scaled->UserInt, 0);
    EXPECT_EQ(scaled->UserCon, 2);
    EXPECT_EQ(scaled->Str(), 18);
    EXPECT_THROW(Points(5, 0, 0, 0).CloneWithFactor(1e9f), std::overflow_error);
}

// Guards the block itself: a base of 10, an independent copy, and only the four points in the save file.
TEST(CharStatsTest, AttributesAreDerivedAndNeverSaved) {
    const CharStats fresh;
    EXPECT_EQ(fresh.Str() + fresh.Dex() + fresh.Int() + fresh.Con(), 40);
    CharStats stats = Points(1, 2, 3, 4);
    auto copy = stats.Clone();
    stats.UserStr = 9;
    EXPECT_EQ(copy->UserStr, 1);
    EXPECT_EQ(copy->Con(), 14);
    EXPECT_EQ(ObjectHelper<CharStats>::JSonSerialize(*copy), R"({"st":1,"dx":2,"in":3,"cn":4})");
}

}  // namespace
}  // namespace kvl
