/*
 * Simulates an ads service by posting its answers to the ServiceDispatcher with set delays. The
 * first call of Instance creates the service, whose start report leads to loading a rewarded
 * video; showing that video uses it up, and its end loads the next. Settings live outside the
 * service and are looked up again when many of the answers run, so a change can affect a step
 * already under way. Answers still queued when the service is destroyed are dropped.
 */
#include "platform/services/AdsMediationService.h"

#include <cstdlib>
#include <optional>

#include "platform/services/ServiceDispatcher.h"

namespace kvl {

namespace {

// An unset variable reads as empty text, and a value not compared here leaves the default in
// place, so "finished" needs no case of its own.
AdsMediationService::Settings FromEnvironment() {
    AdsMediationService::Settings settings;
    auto read = [](const char* name) { return std::string_view(std::getenv(name) ? std::getenv(name) : ""); };
    if (read("KVL2_ADS") == "off") settings.startSucceeds = false;
    std::string_view rewarded = read("KVL2_ADS_REWARDED");
    if (rewarded == "none") settings.rewardedAvailable = false;
    if (rewarded == "skipped") settings.rewardedOutcome = AdsMediationService::Outcome::Skipped;
    if (rewarded == "failed") settings.rewardedOutcome = AdsMediationService::Outcome::Failed;
    std::string_view interstitial = read("KVL2_ADS_INTERSTITIAL");
    if (interstitial == "none") settings.interstitialLoads = false;
    if (interstitial == "failed") settings.interstitialOutcome = AdsMediationService::Outcome::Failed;
    return settings;
}

// Empty until Configure is called or the settings are first asked for, which is when the
// environment is read.
std::optional<AdsMediationService::Settings>& Configured() {
    static std::optional<AdsMediationService::Settings> settings;
    return settings;
}

std::unique_ptr<AdsMediationService>& Service() {
    static std::unique_ptr<AdsMediationService> service;
    return service;
}

// Posts an answer that is dropped when its owner has gone meanwhile.
void PostFor(const std::shared_ptr<bool>& alive, std::function<void()> answer, float delay) {
    // Weak, because a shared pointer held by the queued answer would itself keep the flag alive
    // and the owner would never seem gone.
    std::weak_ptr<bool> owner = alive;
    ServiceDispatcher::Post(
        [owner, answer = std::move(answer)] {
            if (!owner.expired()) answer();
        },
        delay);
}

}  // namespace

void AdsMediationService::Configure(const Settings& settings) { Configured() = settings; }

const AdsMediationService::Settings& AdsMediationService::settings() {
    if (!Configured()) Configured() = FromEnvironment();
    return *Configured();
}

AdsMediationService& AdsMediationService::Instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!Service()) Service().reset(new AdsMediationService());
    return *Service();
}

// Destroying the service releases alive_, which silences its queued answers. With the settings
// cleared too, the next use reads the environment afresh.
void AdsMediationService::Reset() {
    Service().reset();
    Configured().reset();
}

// The report is posted rather than made here, so that the first caller of Instance can still
// subscribe. A failed start loads nothing, and each later show is answered with error 509.
AdsMediationService::AdsMediationService() {
    const Settings& s = settings();
    PostFor(
        alive_,
        [this] {
            if (settings().startSucceeds) {
                OnInitializationCompleted.Invoke(AdsConfiguration{});
                LoadRewarded();
            } else {
                OnInitializationFailed.Invoke(AdError{1, "The mediation service could not start"});
            }
        },
        s.startSeconds);
}

void AdsMediationService::LoadRewarded() {
    PostFor(
        alive_,
        [this] {
            // Set before the event, so that a subscriber may show the video from within its
            // handler. An unavailable answer schedules no further load.
            rewardedAvailable_ = settings().rewardedAvailable;
            if (rewardedAvailable_)
                RewardedVideoOnAdAvailable.Invoke(AdInfo{RewardedAdUnit, settings().adNetwork});
            else
                RewardedVideoOnAdUnavailable.Invoke();
        },
        settings().loadSeconds);
}

void AdsMediationService::ShowRewardedVideo() {
    AdInfo info{RewardedAdUnit, settings().adNetwork};
    if (!rewardedAvailable_ || showing_) {
        PostFor(
            alive_,
            [this, info] {
                RewardedVideoOnAdShowFailed.Invoke(AdError{509, "No ad to show"}, info);
            },
            0);
        return;
    }
    // Both flags change at once, not in the posted answers, so a second call in the same frame is
    // already refused.
    rewardedAvailable_ = false;
    showing_ = true;
    // A failure is decided at the call and sends no opened event; finished or skipped is decided
    // only when the play time ends.
    if (settings().rewardedOutcome == Outcome::Failed) {
        PostFor(
            alive_,
            [this, info] {
                showing_ = false;
                RewardedVideoOnAdShowFailed.Invoke(AdError{520, "The video could not be played"}, info);
                LoadRewarded();
            },
            0);
        return;
    }
    PostFor(
        alive_, [this, info] { RewardedVideoOnAdOpened.Invoke(info); }, 0);
    PostFor(
        alive_,
        [this, info] {
            showing_ = false;
            // The reward comes before the closing event, and a skipped video gets the closing
            // event alone. With the default times the next video is ready about 6 seconds after
            // the show: 5 to play and 1 to load.
            if (settings().rewardedOutcome == Outcome::Finished)
                RewardedVideoOnAdRewarded.Invoke(AdPlacement{"DefaultRewardedVideo", "Reward", 1}, info);
            RewardedVideoOnAdClosed.Invoke(info);
            LoadRewarded();
        },
        settings().playSeconds);
}

}  // namespace kvl
