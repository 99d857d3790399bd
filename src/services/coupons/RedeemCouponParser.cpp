/*
 * Reads a coupon reply and decides whether it may be granted. ParseValidateReply is the full path:
 * it checks the request's outcome, has ParseResult turn the text into fields, then holds those
 * fields against the code asked, the product catalogue and MaxPerkQuantity. ParseResult alone
 * covers only the reply's format, so its IsOk does not mean that the coupon passed those later
 * checks.
 */
#include "services/coupons/RedeemCouponParser.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "core/texts/ZRes.h"
#include "services/coupons/CommonParser.h"
#include "services/coupons/VouConsts.h"
#include "services/coupons/VouHelper.h"
#include "services/store/IAPHelper.h"

namespace kvl {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Compares without regard to case or outer white space, so " abc1" equals "ABC1". The casts to
// unsigned char are needed because std::tolower is undefined for negative char values.
bool SameCode(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Builds a new result instead of marking the parsed one, so a refused coupon leaves with IsOk
// false and its pack and quantity unset.
std::shared_ptr<RedeemCouponResult> Refused(std::string message) {
    auto result = std::make_shared<RedeemCouponResult>();
    result->HasError = true;
    result->ErrorMessage = std::move(message);
    return result;
}

}  // namespace

std::shared_ptr<RedeemCouponResult> RedeemCouponParser::ParseResult(std::string_view content) {
    auto result = std::make_shared<RedeemCouponResult>();
    std::string reply = CommonParser::ParseHttpResult(content, *result, VouConsts::MAX_RESPONSE_SIZE_STD);
    if (result->HasError || result->IsCancelled) return result;
    // Must run before the split below: "XXX#a#b#c#d" has five parts and would otherwise be read as
    // a coupon whose id is "XXX".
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
        // The five fields are taken by position, and parts past the fifth are ignored.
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

// Dividing the int maximum by the largest amount in the catalogue keeps quantity times amount
// within an int. If the largest pack gave 5000, the limit would be 2147483647 / 5000 = 429496.
// Starting at 1 avoids a division by zero when no product gives anything.
int RedeemCouponParser::MaxPerkQuantity() {
    int largest = 1;
    for (const std::string& product : IAPHelper::GetAllProducts())
        largest = std::max({largest, IAPHelper::GetGoldByProduct(product), IAPHelper::GetKelvarsByProduct(product),
                            IAPHelper::GetGemsByProduct(product)});
    return std::numeric_limits<int>::max() / largest;
}

std::shared_ptr<RedeemCouponResult> RedeemCouponParser::ParseValidateReply(const HttpGetRequest& request,
                                                                           std::string_view askedCode) {
    // A redirect or another success status carries no answer of the service's, whatever its body says.
    if (request.result() != HttpGetRequest::Result::Success || request.responseCode() != 200) {
        std::string why =
            request.error().empty() ? "HTTP/1.1 " + std::to_string(request.responseCode()) : request.error();
        return Refused(ZRes::GetString("redeemCodeError") + " " + why);
    }
    auto result = ParseResult(request.text());
    // Negative answers and errors go back as they are; the checks below need the coupon fields,
    // which only an OK result has.
    if (!result->IsOk) return result;
    if (!SameCode(result->CouponCode, askedCode)) return Refused(ZRes::GetString("onlineDataError"));
    if (!IAPHelper::IsProductConsumable(result->PerkCode))
        return Refused(ZRes::GetString("onlineDataError") + " (PRD)");
    // The lower bound also catches an unreadable quantity, which ConvertServerToInt turns into 0.
    if (result->PerkQuantity < 1 || result->PerkQuantity > MaxPerkQuantity())
        return Refused(ZRes::GetString("onlineDataError"));
    return result;
}

}  // namespace kvl
