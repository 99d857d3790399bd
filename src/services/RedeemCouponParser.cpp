/*
 * Turns a reply's text into a RedeemCouponResult in stages: CommonParser's two checks, then the
 * four fixed negative answers, then a split into coupon fields. The stages share one result
 * object, and an error or a cancellation marked by either check ends the parse at once. IsOk is
 * set only when the split gives at least five parts.
 */
#include "services/RedeemCouponParser.h"

#include <string>
#include <vector>

#include "core/ZRes.h"
#include "services/CommonParser.h"
#include "services/VouConsts.h"
#include "services/VouHelper.h"

namespace kvl {

std::shared_ptr<RedeemCouponResult> RedeemCouponParser::ParseResult(std::string_view content) {
    auto result = std::make_shared<RedeemCouponResult>();
    std::string reply = CommonParser::ParseHttpResult(content, *result, VouConsts::MAX_RESPONSE_SIZE_STD);
    if (result->HasError || result->IsCancelled) return result;
    CommonParser::ParseResult(reply, *result);
    if (result->HasError || result->IsCancelled) return result;

    if (reply == VouConsts::RED_RESULT_NOT_FOUND) {
        result->IsNotFound = true;
    } else if (reply == VouConsts::RED_RESULT_EXPIRED) {
        result->IsExpired = true;
    } else if (reply == VouConsts::RED_RESULT_ALREADY_USED) {
        result->IsAlreadyUsed = true;
    } else if (reply == VouConsts::RED_RESULT_MIN_APP_VERSION_OLD) {
        result->IsMinAppVersionOld = true;
    } else {
        // Fields are read by position: id, code, pack, quantity, description. Parts past the fifth
        // are ignored, and fewer than five make the reply an error.
        std::vector<std::string> parts = VouHelper::Split(reply, VouConsts::STD_SEPARATOR);
        if (parts.size() >= 5) {
            result->CouponId = parts[0];
            result->CouponCode = parts[1];
            result->PerkCode = parts[2];
            result->PerkQuantity = VouHelper::ConvertServerToInt(parts[3]);
            result->PerkDescription = parts[4];
            result->IsOk = true;
        } else {
            result->HasError = true;
            result->ErrorMessage = ZRes::GetString("onlineDataError");
        }
    }
    return result;
}

}  // namespace kvl
