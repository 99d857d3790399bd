#pragma once

#include <memory>
#include <string>

#include "engine/object/Event.h"
#include "platform/services/AdTypes.h"
#include "platform/services/InterstitialAd.h"

namespace kvl {

// A local stand-in of the platform's ads mediation service: it starts by its own configuration when first
// reached, offers a rewarded video and interstitial ads that "play" for a set time of unscaled simulated
// time, and then reports them finished, skipped or failed as its settings choose. Every event comes on a
// later frame through the ServiceDispatcher.
class AdsMediationService {
public:
    /// How a shown ad ends.
    enum class Outcome { Finished, Skipped, Failed };

    /// What the stand-in does; read from $KVL2_ADS ("off": the start fails), $KVL2_ADS_REWARDED ("finished",
    /// "skipped", "failed", "none": no video available) and $KVL2_ADS_INTERSTITIAL ("shown", "failed",
    /// "none": loads fail) unless set by Configure.
    struct Settings {
        bool startSucceeds = true;
        bool rewardedAvailable = true;
        Outcome rewardedOutcome = Outcome::Finished;
        bool interstitialLoads = true;
        Outcome interstitialOutcome = Outcome::Finished;  // Failed: the display fails
        float startSeconds = 1.0f;                        // from first use to the start report
        float loadSeconds = 1.0f;                         // to load an ad
        float playSeconds = 5.0f;                         // an ad's play time
        std::string adNetwork = "localnet";
    };

    /// Replaces the settings (tests; the command's options).
    static void Configure(const Settings& settings);
    /// The settings in force.
    static const Settings& settings();
    /// The service, started on first use.
    static AdsMediationService& Instance();
    /// Forgets the service, its subscribers and its state (a new process, in tests).
    static void Reset();

    /// Whether a rewarded video is loaded and can be shown.
    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    /// Plays the rewarded video.
    void ShowRewardedVideo();
    /// The ad unit of the rewarded videos.
    static constexpr const char* RewardedAdUnit = "rewarded";

    Event<const AdsConfiguration&> OnInitializationCompleted;
    Event<const AdError&> OnInitializationFailed;
    Event<const AdInfo&> RewardedVideoOnAdOpened;
    Event<const AdInfo&> RewardedVideoOnAdClosed;
    Event<const AdInfo&> RewardedVideoOnAdAvailable;
    Event<> RewardedVideoOnAdUnavailable;
    Event<const AdError&, const AdInfo&> RewardedVideoOnAdShowFailed;
    Event<const AdPlacement&, const AdInfo&> RewardedVideoOnAdRewarded;
    Event<const AdPlacement&, const AdInfo&> RewardedVideoOnAdClicked;

private:
    AdsMediationService();
    void LoadRewarded();

    bool rewardedAvailable_ = false;
    bool showing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kvl
