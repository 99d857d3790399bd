/*
 * Links the ads mediation service to the game: service events become log lines, analytics events
 * or a call of the one pending reward callback. Initialize subscribes and creates the
 * interstitial, and its first load waits for the service's completion event. After that the
 * interstitial is reloaded when it closes, or when ShowInterstitial finds none ready.
 * HandleRewardVideoResult is the state shared between ShowRewardedVideo and the events that report
 * its outcome.
 */
#include "services/online/AdsEngine.h"

#include <cstdlib>
#include <string>

#include "core/helpers/LogHelper.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

namespace {

// Returns the pointer by reference, so that Instance can fill and ResetInstance can empty the same
// static. It is built on the first call, not at program start.
std::unique_ptr<AdsEngine>& Engine() {
    static std::unique_ptr<AdsEngine> engine;
    return engine;
}

// The interstitial unit is a build setting, kept out of every log line: $KVL2_ADS_INTERSTITIAL_UNIT, else
// the built-in value.
std::string InterstitialUnitId() {
    const char* value = std::getenv("KVL2_ADS_INTERSTITIAL_UNIT");
    // A variable that is set but empty counts as unset, so both cases give the built-in value.
    return value && *value ? std::string(value) : std::string(ZTConsts::Ads::InterstitialUnitId);
}

}  // namespace

AdsEngine& AdsEngine::Instance() {
    // After ResetInstance the next call builds a new engine, whose IsInitialized is false again.
    if (!Engine()) Engine().reset(new AdsEngine());
    return *Engine();
}

void AdsEngine::ResetInstance() { Engine().reset(); }

void AdsEngine::Initialize() {
    if (IsInitialized) return;
    // Set first, so that a failing initialisation is never repeated.
    IsInitialized = true;
    try {
        AdsMediationService& service = AdsMediationService::Instance();
        service.OnInitializationCompleted += [this](const AdsConfiguration& c) { OnInitializationCompleted(c); };
        service.OnInitializationFailed += [this](const AdError& e) { Mediation_OnInitFailed(e); };

        service.RewardedVideoOnAdOpened += [this](const AdInfo& i) { RewardedVideoOnAdOpenedEvent(i); };
        service.RewardedVideoOnAdClosed += [this](const AdInfo& i) { RewardedVideoOnAdClosedEvent(i); };
        service.RewardedVideoOnAdAvailable += [this](const AdInfo& i) { RewardedVideoOnAdAvailable(i); };
        service.RewardedVideoOnAdUnavailable += [this] { RewardedVideoOnAdUnavailable(); };
        // The service passes the error by reference while the handler takes a pointer that may be
        // null, hence the address taken here.
        service.RewardedVideoOnAdShowFailed +=
            [this](const AdError& e, const AdInfo& i) { RewardedVideoOnAdShowFailedEvent(&e, i); };
        service.RewardedVideoOnAdRewarded +=
            [this](const AdPlacement& p, const AdInfo& i) { RewardedVideoOnAdRewardedEvent(p, i); };
        service.RewardedVideoOnAdClicked +=
            [this](const AdPlacement& p, const AdInfo& i) { RewardedVideoOnAdClickedEvent(p, i); };

        // Only creates the ad and sets its handlers; loading starts in OnInitializationCompleted.
        // If anything above throws, interstitialAd stays null and LoadInterstitial just logs that.
        interstitialAd = std::make_unique<InterstitialAd>(InterstitialUnitId());
        interstitialAd->OnAdLoaded += [this](const AdInfo& i) { InterstitialOnAdLoadedEvent(i); };
        interstitialAd->OnAdLoadFailed += [this](const AdError& e) { InterstitialOnAdLoadFailedEvent(e); };
        interstitialAd->OnAdDisplayed += [this](const AdInfo& i) { InterstitialOnAdDisplayedEvent(i); };
        interstitialAd->OnAdDisplayFailed +=
            [this](const AdError& e, const AdInfo& i) { InterstitialOnAdDisplayFailedEvent(e, i); };
        interstitialAd->OnAdClicked += [this](const AdInfo& i) { InterstitialOnAdClickedEvent(i); };
        interstitialAd->OnAdClosed += [this](const AdInfo& i) { InterstitialOnAdClosedEvent(i); };
        interstitialAd->OnAdInfoChanged += [this](const AdInfo& i) { InterstitialOnAdInfoChangedEvent(i); };
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "ADS - Error initializing Ads: " + std::string(e.what()), true);
    }
}

void AdsEngine::LoadInterstitial() {
    // Null until Initialize has run, and also afterwards if it threw before creating the ad.
    if (!interstitialAd) {
        LogHelper::LogDebug("ADS - Interstitial ad not created");
        return;
    }
    interstitialAd->LoadAd();
}

void AdsEngine::OnInitializationCompleted(const AdsConfiguration&) {
    LogHelper::LogDebug("ADS - Initialization completed");
    try {
        LoadInterstitial();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "ADS - Error loading interstials Ads: " + std::string(e.what()), true);
    }
}

// Starts no new attempt. The interstitial is still tried later, because ShowInterstitial asks for
// a load when no ad is ready.
void AdsEngine::Mediation_OnInitFailed(const AdError& error) {
    LogHelper::LogDebug("ADS - Initialization failed: " + std::to_string(error.code) + " " + error.description);
}

void AdsEngine::ShowRewardedVideo(std::function<void(ZTConsts::AdsShowResult)> callback) {
    if (AdsMediationService::Instance().IsRewardedVideoAvailable()) {
        // Kept before the video is shown, so an outcome raised during the call already finds its
        // callback. It replaces any callback left from an earlier video that closed without a
        // reward.
        HandleRewardVideoResult = std::move(callback);
        AdsMediationService::Instance().ShowRewardedVideo();
        return;
    }
    LogHelper::LogDebug("REWARD AD NOT AVAILABLE");
    // This callback is called directly and never stored, so one still kept from an earlier video
    // is left as it is.
    if (callback) callback(ZTConsts::AdsShowResult::Failed);
}

void AdsEngine::RewardedVideoOnAdRewardedEvent(const AdPlacement&, const AdInfo& adInfo) {
    try {
        if (HandleRewardVideoResult) {
            HandleRewardVideoResult(ZTConsts::AdsShowResult::Finished);
            // Comes after the callback, so a callback that throws also skips this analytics event.
            // The id joins two fields: unit "bonus" and network "netA" are reported as
            // "bonus_netA".
            AnalyticsHelper::LogAdShow(adInfo.adUnit + "_" + adInfo.adNetwork, true);
        } else {
            LogHelper::LogDebugError("ADS - Rewarded video rewarded with no listener");
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
    // Outside the try, so the callback is dropped even when it threw. A second reward event for
    // the same video then finds none and is only logged.
    HandleRewardVideoResult = nullptr;
}

void AdsEngine::RewardedVideoOnAdShowFailedEvent(const AdError* error, const AdInfo&) {
    std::string line = "ADS - Rewarded show failed. Error: ";
    // With code 7 and description "no fill" the line ends in "Error: 7 no fill"; with a null error
    // it stops after "Error: ".
    if (error) line += std::to_string(error->code) + " " + error->description;
    LogHelper::LogDebug(line);
    // The member is emptied before the call, so a callback that starts another video can store a
    // new callback without losing it here. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    auto callback = std::move(HandleRewardVideoResult);
    HandleRewardVideoResult = nullptr;
    if (callback) callback(ZTConsts::AdsShowResult::Failed);
}

void AdsEngine::RewardedVideoOnAdAvailable(const AdInfo&) { LogHelper::LogDebug("ADS - Rewarded video available"); }

void AdsEngine::RewardedVideoOnAdUnavailable() { LogHelper::LogDebug("ADS - Rewarded video unavailable"); }

void AdsEngine::RewardedVideoOnAdOpenedEvent(const AdInfo&) { LogHelper::LogDebug("ADS - Rewarded video opened"); }

void AdsEngine::RewardedVideoOnAdClosedEvent(const AdInfo&) {
    // A video closed without its reward reports nothing: the kept callback waits for the next outcome.
    LogHelper::LogDebug("ADS - Rewarded video closed");
}

void AdsEngine::RewardedVideoOnAdClickedEvent(const AdPlacement&, const AdInfo&) {
    LogHelper::LogDebug("ADS - Rewarded video clicked");
}

void AdsEngine::ShowInterstitial() {
    try {
        if (interstitialAd && interstitialAd->IsAdReady()) {
            interstitialAd->ShowAd();
            return;
        }
        LogHelper::LogDebug("INTERSTITIAL AD NOT AVAILABLE");
        // Nothing is shown by this call; the load serves a later one. The caller gets no result in
        // either case, and exceptions end in the log.
        LoadInterstitial();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError("ADS - Error trying to show/load interstitial: " + std::string(e.what()));
    }
}

void AdsEngine::InterstitialOnAdLoadedEvent(const AdInfo&) { LogHelper::LogDebug("ADS - Interstitial loaded"); }

void AdsEngine::InterstitialOnAdLoadFailedEvent(const AdError& error) {
    LogHelper::LogDebug("ADS - Interstitial load failed: " + std::to_string(error.code) + " " + error.description);
}

void AdsEngine::InterstitialOnAdDisplayedEvent(const AdInfo& adInfo) {
    // Counted when the ad is displayed, not when it is requested, so a failed display logs no
    // impression.
    AnalyticsHelper::LogAdShow(adInfo.adUnit + "_" + adInfo.adNetwork, false);
}

void AdsEngine::InterstitialOnAdDisplayFailedEvent(const AdError& error, const AdInfo&) {
    LogHelper::LogDebug("ADS - Interstitial display failed: " + std::to_string(error.code) + " " + error.description);
}

void AdsEngine::InterstitialOnAdClickedEvent(const AdInfo&) { LogHelper::LogDebug("ADS - Interstitial clicked"); }

void AdsEngine::InterstitialOnAdClosedEvent(const AdInfo&) {
    LogHelper::LogDebug("ADS - Interstitial closed");
    // Starts loading the next ad at once, so that it can be ready by the next ShowInterstitial.
    LoadInterstitial();
}

void AdsEngine::InterstitialOnAdInfoChangedEvent(const AdInfo&) {
    LogHelper::LogDebug("ADS - Interstitial info changed");
}

}  // namespace kvl
