#pragma once

#include <memory>
#include <string_view>

#include "services/RedeemCouponResult.h"

namespace kvl {

// Reads the validation page's plain-text reply.
class RedeemCouponParser {
public:
    RedeemCouponParser() = delete;

    /// A new result from the reply; never throws, an unexpected reply is an error with a text to show.
    static std::shared_ptr<RedeemCouponResult> ParseResult(std::string_view content);
};

}  // namespace kvl
