#include <gtest/gtest.h>

#include <optional>

#include "ServicesTestSupport.h"
#include "services/online/AdsEngine.h"

namespace kvl {
namespace {

class AdsEngineTest : public testing::ServicesTest {
protected:
    void Start(AdsMediationService::Settings settings) {
        AdsMediationService::Configure(settings);
        AdsEngine::Instance().Initialize();
        engine.RunFor(settings.startSeconds + settings.loadSeconds + 0.2f);
    }
    std::vector<std::string> Impressions() const {
        std::vector<std::string> units;
        for (const auto& event : AnalyticsEvents())
            if (event["event"] == "ad_impression") units.push_back(event["params"]["ad_unit_name"]);
        return units;
    }
};

// Guards the no-video path: the callback hears Failed at once, before the caller goes on.
TEST_F(AdsEngineTest, WithoutAVideoTheCallbackFailsAtOnce) {
    AdsMediationService::Settings settings;
    settings.rewardedAvailable = false;
    Start(settings);
    std::optional<ZTConsts::AdsShowResult> result;
    AdsEngine::Instance().ShowRewardedVideo([&](ZTConsts::AdsShowResult r) { result = r; });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, ZTConsts::AdsShowResult::Failed);
    EXPECT_NO_THROW(AdsEngine::Instance().ShowRewardedVideo(nullptr));
}

// Guards the reward: a finished video reports Finished once, after its play time, with its impression.
TEST_F(AdsEngineTest, AFinishedVideoRewardsOnceAfterPlaying) {
    Start({});
    int finished = 0;
    AdsEngine::Instance().ShowRewardedVideo([&](ZTConsts::AdsShowResult r) {
        if (r == ZTConsts::AdsShowResult::Finished) ++finished;
    });
    engine.RunFor(1.0f);
    EXPECT_EQ(finished, 0);
    engine.RunFor(AdsMediationService::settings().playSeconds);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(AdsEngine::Instance().HandleRewardVideoResult);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"rewarded_localnet"});
}

// Guards the listener rules: a reward with no kept callback grants nothing and sends no impression; a video
// closed without reward keeps the callback; a show failure reports Failed.
TEST_F(AdsEngineTest, RewardsAndFailuresReachOnlyAKeptCallback) {
    AdsMediationService::Settings skipped;
    skipped.rewardedOutcome = AdsMediationService::Outcome::Skipped;
    Start(skipped);
    AdsEngine::Instance().RewardedVideoOnAdRewardedEvent(AdPlacement{}, AdInfo{"rewarded", "localnet"});
    EXPECT_TRUE(Impressions().empty());

    std::vector<ZTConsts::AdsShowResult> results;
    AdsEngine::Instance().ShowRewardedVideo([&](ZTConsts::AdsShowResult r) { results.push_back(r); });
    engine.RunFor(skipped.playSeconds + 0.5f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(AdsEngine::Instance().HandleRewardVideoResult);

    AdsEngine::Instance().RewardedVideoOnAdShowFailedEvent(nullptr, AdInfo{});
    EXPECT_EQ(results, std::vector<ZTConsts::AdsShowResult>{ZTConsts::AdsShowResult::Failed});
    EXPECT_TRUE(Logged("ADS - Rewarded show failed. Error: "));
}

// Guards the interstitial cycle: shown when loaded, a close starts the next load, and asking while it loads
// only restarts the load.
TEST_F(AdsEngineTest, AClosedInterstitialStartsTheNextLoad) {
    Start({});
    InterstitialAd& ad = *AdsEngine::Instance().interstitialAd;
    ASSERT_TRUE(ad.IsAdReady());
    AdsEngine::Instance().ShowInterstitial();
    engine.RunFrames(2);
    EXPECT_EQ(Impressions().size(), 1u);
    engine.RunFor(AdsMediationService::settings().playSeconds);
    EXPECT_TRUE(ad.IsLoading());
    AdsEngine::Instance().ShowInterstitial();
    EXPECT_TRUE(Logged("INTERSTITIAL AD NOT AVAILABLE"));
    engine.RunFrames(2);
    EXPECT_EQ(Impressions().size(), 1u);
    engine.RunFor(AdsMediationService::settings().loadSeconds + 0.2f);
    EXPECT_TRUE(ad.IsAdReady());
}

// Guards the once-per-process subscription: every screen initialises the engine, the service hears it once.
TEST_F(AdsEngineTest, InitialisingFromEveryScreenSubscribesOnce) {
    AdsEngine::Instance().Initialize();
    AdsEngine::Instance().Initialize();
    EXPECT_EQ(AdsMediationService::Instance().RewardedVideoOnAdRewarded.size(), 1u);
    EXPECT_EQ(AdsMediationService::Instance().OnInitializationCompleted.size(), 1u);
}

}  // namespace
}  // namespace kvl
