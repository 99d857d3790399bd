#pragma once

#include <string>
#include <string_view>

#include "platform/libraries/HttpGetRequest.h"

namespace kvl {

// The addresses of the coupon service's two requests.
class VouClient {
public:
    VouClient() = delete;

    /// The validation request for a code as the player typed it.
    static std::string GetValidateCoupons(std::string_view couponCode);
    /// The request that marks a code as used.
    static std::string GetRedeemCoupons(std::string_view couponCode);
    /// The server address, the page and the device parameters every request carries; empty (a request that
    /// fails at once, sending nothing) when the server address is refused.
    static std::string GetBaseUrl(std::string_view page, bool includePlayerId = false);
    /// Whether requests may go to the address: "https://" to any host, plain "http://" only to the loopback
    /// address, since whoever answers a plain request can grant any pack.
    static bool IsServerAddressAllowed(std::string_view address);
    /// The limits every coupon request runs with: a 15-second time limit, and a body read no further than
    /// the most bytes the pages' 500-character replies can take.
    static HttpGetRequest::Options RequestOptions();
};

}  // namespace kvl
