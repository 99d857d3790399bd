#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/device/SlotStatsIapProduct.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// Per-slot counts of the ads watched and the store packs bought.
class SlotStats {
public:
    int WatchedQuestCompletedAds = 0;   // rewarded videos after a quest
    int WatchedActCompletedAds = 0;     // rewarded videos after an act; nothing raises it
    int WatchedInGameCompletedAds = 0;  // rewarded videos during play
    int WatchedStandardAds = 0;         // counted by the ads code, read by nothing
    std::vector<std::shared_ptr<SlotStatsIapProduct>> PurchasedIap;

    /// One more pack of the product: its entry grows by 1, or a new entry with 1 is appended.
    void AddPurchasedIap(std::string_view productId);
    /// The packs bought, all products together.
    int GetIapTotalCount() const;

    KVL2_JSON_RECORD(SlotStats, KVL2_KEY(WatchedQuestCompletedAds, "qr"), KVL2_KEY(WatchedActCompletedAds, "ar"),
                     KVL2_KEY(WatchedInGameCompletedAds, "gr"), KVL2_KEY(WatchedStandardAds, "stda"),
                     KVL2_KEY(PurchasedIap, "piap"))
};

}  // namespace kvl
