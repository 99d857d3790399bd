#pragma once

#include <memory>
#include <string>

#include "engine/object/Event.h"
#include "platform/services/AdTypes.h"

namespace kvl {

// One interstitial ad of a unit: load it, ask whether it is ready, show it.
class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);

    /// Starts loading; Loaded or LoadFailed follows.
    void LoadAd();
    /// Whether a loaded ad waits to be shown.
    bool IsAdReady() const { return ready_; }
    /// Shows the loaded ad: Displayed and, after the play time, Closed (or DisplayFailed).
    void ShowAd(const std::string& placementName = "");
    /// Whether a load is under way.
    bool IsLoading() const { return loading_; }

    Event<const AdInfo&> OnAdLoaded;
    Event<const AdError&> OnAdLoadFailed;
    Event<const AdInfo&> OnAdDisplayed;
    Event<const AdError&, const AdInfo&> OnAdDisplayFailed;
    Event<const AdInfo&> OnAdClicked;
    Event<const AdInfo&> OnAdClosed;
    Event<const AdInfo&> OnAdInfoChanged;

private:
    std::string adUnitId_;
    bool ready_ = false;
    bool loading_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kvl
