#pragma once

#include <memory>
#include <string_view>

#include "platform/libraries/HttpGetRequest.h"
#include "services/coupons/RedeemCouponResult.h"

namespace kvl {

// Reads the validation page's plain-text reply.
class RedeemCouponParser {
public:
    RedeemCouponParser() = delete;

    /// A new result from the reply; never throws, an unexpected reply is an error with a text to show.
    static std::shared_ptr<RedeemCouponResult> ParseResult(std::string_view content);
    /// The validation request's outcome for the code asked: a coupon only from a 200 reply that names that
    /// code (letter case and surrounding spaces aside), a pack of the catalogue and a quantity from 1 to
    /// MaxPerkQuantity; any other reply is an error with a text to show, as the store dialog shows it
    /// ("onlineDataError", with " (PRD)" for a pack the catalogue lacks, or "redeemCodeError" and the request's error).
    static std::shared_ptr<RedeemCouponResult> ParseValidateReply(const HttpGetRequest& request,
                                                                  std::string_view askedCode);
    /// The largest quantity a coupon may carry: as many of the largest pack as a balance can hold.
    static int MaxPerkQuantity();
};

}  // namespace kvl
