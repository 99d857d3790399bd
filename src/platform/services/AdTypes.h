#pragma once

#include <string>

namespace kvl {

// The records the ads mediation stand-in reports with.

/// Which ad answered: its unit and the network that served it.
struct AdInfo {
    std::string adUnit;
    std::string adNetwork;
};

/// Why an ad failed.
struct AdError {
    int code = 0;
    std::string description;
};

/// The placement a rewarded video paid for.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The started service's configuration.
struct AdsConfiguration {
    bool isTestMode = false;
};

}  // namespace kvl
