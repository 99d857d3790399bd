#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "services/store/GamePurchasedItem.h"

namespace kvl {

// The purchase record: packs bought, the gem balance and the social-page reward, kept enciphered in
// "kvl2svs/ztalmusics". Gems live here rather than in a slot, so every slot shares them.
class GamePurchasedItems {
public:
    static constexpr std::string_view PREF_NAME = "ztalmusics";

    std::vector<GamePurchasedItem> IAPConsumableProducts;
    int IAPGems = 0;
    bool HasLikedFacebook = false;
    bool IsMarkedForSaving = false;  // changed since the last write; written with the next slot save
    /// Coupon codes this device has redeemed (as the service named them); a code is credited once.
    std::vector<std::string> RedeemedCoupons;
    /// Redeemed codes the coupon service has not yet confirmed as used; marked again at each store opening.
    std::vector<std::string> PendingCouponMarks;

    /// The record from the file, or a fresh one when the file is missing or unreadable (never throws).
    static std::shared_ptr<GamePurchasedItems> Load();
    /// Writes the record enciphered; false after a logged failure.
    bool Save();
    /// Records a bought pack and writes at once.
    void AddConsumableItems(std::string_view productId, int goldQuantity, int kelvarsQuantity);
    /// Records that the social-page reward was taken and writes at once.
    void SetHasLikedFacebook();
    /// Adds (or, when negative, spends) gems, never below 0; writes at once or marks for the next slot save.
    void AddPlayerGems(int value, bool saveImmediate);
    /// After a slot save: writes the record when marked, keeping the mark if the write failed (then false).
    bool SlotSaved();

    KVL2_JSON_RECORD(GamePurchasedItems, KVL2_KEY(IAPConsumableProducts, "te"), KVL2_KEY(IAPGems, "ky"),
                     KVL2_KEY(HasLikedFacebook, "tf"), KVL2_IGNORE(IsMarkedForSaving), KVL2_KEY(RedeemedCoupons, "rcu"),
                     KVL2_KEY(PendingCouponMarks, "pcm"))
};

}  // namespace kvl
