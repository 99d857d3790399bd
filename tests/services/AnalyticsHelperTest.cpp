#include <algorithm>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "core/device/GameStats.h"
#include "rules/quests/QuestStatus.h"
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

// Guards the death count of a completed quest: the tutorial keeps no statistics and says -1, a later quest
// without a death says 0 and one with deaths their number.
TEST_F(AnalyticsHelperTest, AQuestCompletedSaysTheDeathsItsStatisticsCounted) {
    NewGame();
    struct Case {
        const char* questId;
        int deaths;
        int sent;
    } cases[] = {{"UND_P01", 0, -1}, {"UND_P02", 0, 0}, {"FAN_P03", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questId);
        ASSERT_TRUE(ZTContext::ActiveQuest());
        ASSERT_EQ(ZTContext::ActiveQuest()->QuestId, c.questId);
        for (int i = 0; i < c.deaths; ++i) ZTContext::Stats->StoreHeroDeath();
        for (int guard = 0; guard < 60 && ZTContext::ActiveQuest()->QuestId == c.questId; ++guard)
            ZTContext::ActiveTaskCompleted(nullptr);
        const auto events = AnalyticsEvents();
        auto completed = std::find_if(events.rbegin(), events.rend(),
                                      [](const auto& event) { return event["event"] == "QuestCompleted"; });
        ASSERT_NE(completed, events.rend());
        EXPECT_EQ((*completed)["params"]["KVL_QuestId"], c.questId);
        EXPECT_EQ((*completed)["params"]["KVL_DeathsCount"], c.sent);
    }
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
