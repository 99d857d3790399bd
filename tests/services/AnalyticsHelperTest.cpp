#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {
namespace {

using AnalyticsHelperTest = testing::ServicesTest;

// Guards the readiness gate: events raised before the service is ready are dropped, not sent later.
TEST_F(AnalyticsHelperTest, EventsBeforeTheServiceIsReadyAreDropped) {
    ZTContext::IsAnalyticsInitialized = false;
    AnalyticsHelper::LogEvent("NewAdventure");
    AnalyticsHelper::LogEvent("Early", {{"a", 1}});
    AnalyticsHelper::LogGameOver();
    ZTContext::IsAnalyticsInitialized = true;
    AnalyticsHelper::LogEvent("IAPDialogOpened");
    auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "IAPDialogOpened");
    EXPECT_TRUE(events[0]["params"].empty());
}

// Guards the typing: integers and floats keep their kind, booleans become "True"/"False", nulls are left out,
// and the order of the parameters is kept.
TEST_F(AnalyticsHelperTest, ParametersArriveTypedAndInOrder) {
    AnalyticsHelper::LogEvent("Typed", {{"z", 7},
                                        {"long", std::int64_t{5'000'000'000}},
                                        {"none", nullptr},
                                        {"single", 1.5f},
                                        {"double", 2.25},
                                        {"yes", true},
                                        {"no", false},
                                        {"text", "hello"}});
    auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"z":7,"long":5000000000,"single":1.5,"double":2.25,"yes":"True","no":"False","text":"hello"})");
}

// Guards the fallbacks of the player values: no slot, no hero, no active quest and no statistics.
TEST_F(AnalyticsHelperTest, GameOverAndQuestCompletedWithoutASlot) {
    AnalyticsHelper::LogGameOver();
    AnalyticsHelper::LogQuestCompleted("UND_P01");
    AnalyticsHelper::LogVideoRewardStarted("video", false);
    auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "GameOver");
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"KVL_QuestId":"???","KVL_PlayerGold":-1,"KVL_PlayerKelvars":-1,"KVL_HeroLevel":0,)"
              R"("KVL_HeroDps":0,"KVL_HeroHp":0})");
    EXPECT_EQ(events[1]["params"]["KVL_DeathsCount"], -1);
    EXPECT_EQ(events[1]["params"]["KVL_RewardVidCount"], -1);
    EXPECT_EQ(events[1]["params"]["KVL_IAPCount"], -1);
    EXPECT_EQ(events[2]["params"].dump(), R"({"KVL_ADS_IsRewarded":"False","KVL_ADS_PlacementId":"video"})");
}

// Guards play against analytics failures: an unwritable events file is only a debug line.
TEST_F(AnalyticsHelperTest, AnUnwritableSinkDoesNotDisturbPlay) {
    std::filesystem::create_directories(AnalyticsService::FilePath());  // a folder where the file should be
    EXPECT_NO_THROW(AnalyticsHelper::LogEvent("NewAdventure"));
    EXPECT_NO_THROW(AnalyticsHelper::LogIAPPurchase("kvl2_consumables_std1"));
    EXPECT_TRUE(Logged("Analytics error:"));
}

}  // namespace
}  // namespace kvl
