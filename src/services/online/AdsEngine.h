#pragma once

#include <functional>
#include <memory>

#include "core/consts/ZTConsts.h"
#include "platform/services/AdsMediationService.h"

namespace kvl {

// The one bridge to the ads mediation service, for the whole process: it subscribes to the service once,
// shows a rewarded video and reports how it ended to the caller, and keeps one interstitial ad loading
// or loaded, shown on request.
class AdsEngine {
public:
    /// The engine, created on first use.
    static AdsEngine& Instance();
    /// Drops the engine (a new process, in tests).
    static void ResetInstance();

    /// Set at the start of the first Initialize.
    bool IsInitialized = false;
    /// The callback of the rewarded video being shown, or empty.
    std::function<void(ZTConsts::AdsShowResult)> HandleRewardVideoResult;
    /// The interstitial ad, created by Initialize.
    std::unique_ptr<InterstitialAd> interstitialAd;

    /// Subscribes to the service and creates the interstitial, once per process.
    void Initialize();
    /// Shows a rewarded video and reports its outcome to callback; Failed at once when none is available.
    void ShowRewardedVideo(std::function<void(ZTConsts::AdsShowResult)> callback);
    /// Shows the loaded interstitial, or starts loading one.
    void ShowInterstitial();

    void OnInitializationCompleted(const AdsConfiguration& configuration);
    void Mediation_OnInitFailed(const AdError& error);
    void RewardedVideoOnAdAvailable(const AdInfo& adInfo);
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdOpenedEvent(const AdInfo& adInfo);
    void RewardedVideoOnAdClosedEvent(const AdInfo& adInfo);
    void RewardedVideoOnAdShowFailedEvent(const AdError* error, const AdInfo& adInfo);
    void RewardedVideoOnAdRewardedEvent(const AdPlacement& placement, const AdInfo& adInfo);
    void RewardedVideoOnAdClickedEvent(const AdPlacement& placement, const AdInfo& adInfo);
    void InterstitialOnAdLoadedEvent(const AdInfo& adInfo);
    void InterstitialOnAdLoadFailedEvent(const AdError& error);
    void InterstitialOnAdDisplayedEvent(const AdInfo& adInfo);
    void InterstitialOnAdDisplayFailedEvent(const AdError& error, const AdInfo& adInfo);
    void InterstitialOnAdClickedEvent(const AdInfo& adInfo);
    void InterstitialOnAdClosedEvent(const AdInfo& adInfo);
    void InterstitialOnAdInfoChangedEvent(const AdInfo& adInfo);

private:
    AdsEngine() = default;
    void LoadInterstitial();
};

}  // namespace kvl
