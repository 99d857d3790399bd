#pragma once

#include <string>
#include <string_view>

#include "platform/HttpGetRequest.h"

namespace kvl {

// The addresses of the coupon service's two requests.
class VouClient {
public:
    VouClient() = delete;

    /// The validation request for a code as the player typed it.
    static std::string GetValidateCoupons(std::string_view couponCode);
    /// The request that marks a code as used.
    static std::string GetRedeemCoupons(std::string_view couponCode);
    /// The server address, the page and the device parameters every request carries.
    static std::string GetBaseUrl(std::string_view page, bool includePlayerId = false);
    /// The limits every coupon request runs with: a 15-second time limit, and a body read no further than
    /// the most bytes the pages' 500-character replies can take.
    static HttpGetRequest::Options RequestOptions();
};

}  // namespace kvl
