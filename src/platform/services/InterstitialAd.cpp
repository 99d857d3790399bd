/*
 * Plays the life of an ad through delayed answers: LoadAd ends in Loaded or LoadFailed, and ShowAd
 * uses up the loaded ad, so each show needs its own successful load.
 */
#include "platform/services/InterstitialAd.h"

#include "platform/services/AdsMediationService.h"
#include "platform/services/ServiceDispatcher.h"

namespace kvl {

InterstitialAd::InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

void InterstitialAd::LoadAd() {
    loading_ = true;
    ready_ = false;
    const auto& s = AdsMediationService::settings();
    // The posted answer holds raw this; the weak pointer expires with alive_ when the ad is
    // destroyed, and the answer then does nothing.
    std::weak_ptr<bool> owner = alive_;
    ServiceDispatcher::Post(
        [this, owner] {
            if (owner.expired()) return;
            loading_ = false;
            const auto& settings = AdsMediationService::settings();
            if (settings.interstitialLoads) {
                ready_ = true;
                OnAdLoaded.Invoke(AdInfo{adUnitId_, settings.adNetwork});
            } else {
                OnAdLoadFailed.Invoke(AdError{509, "No fill"});
            }
        },
        s.loadSeconds);
}

void InterstitialAd::ShowAd(const std::string&) {
    const auto& s = AdsMediationService::settings();
    AdInfo info{adUnitId_, s.adNetwork};
    std::weak_ptr<bool> owner = alive_;
    // Showing without a loaded ad and a configured failure end alike, with error 520 and the ad
    // used up.
    if (!ready_ || s.interstitialOutcome == AdsMediationService::Outcome::Failed) {
        ready_ = false;
        ServiceDispatcher::Post([this, owner, info] {
            if (!owner.expired()) OnAdDisplayFailed.Invoke(AdError{520, "The ad could not be shown"}, info);
        });
        return;
    }
    // Cleared at once, not at Displayed, so a second ShowAd before the answer fails.
    ready_ = false;
    ServiceDispatcher::Post([this, owner, info] {
        if (!owner.expired()) OnAdDisplayed.Invoke(info);
    });
    ServiceDispatcher::Post(
        [this, owner, info] {
            if (!owner.expired()) OnAdClosed.Invoke(info);
        },
        s.playSeconds);
}

}  // namespace kvl
