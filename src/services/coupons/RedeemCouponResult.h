#pragma once

#include <string>

#include "services/coupons/BaseResult.h"

namespace kvl {

// The validation page's answer: one negative answer, or the coupon with the pack it grants.
class RedeemCouponResult : public BaseResult {
public:
    bool IsNotFound = false;
    bool IsExpired = false;
    bool IsAlreadyUsed = false;
    bool IsMinAppVersionOld = false;
    std::string CouponId;
    std::string CouponCode;  // the code as the server knows it
    std::string PerkCode;    // the product id of the pack to grant
    int PerkQuantity = 0;
    std::string PerkDescription;
};

}  // namespace kvl
