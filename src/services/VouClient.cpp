#include "services/VouClient.h"

#include "core/ZTContext.h"
#include "engine/runtime/Clock.h"
#include "platform/HttpGetRequest.h"
#include "services/VouConsts.h"
#include "services/VouContext.h"

namespace kvl {

namespace {

std::string Escape(std::string_view value) { return HttpGetRequest::EscapeQueryValue(value); }

std::string WithCoupon(std::string_view page, std::string_view couponCode) {
    return VouClient::GetBaseUrl(page) + "&" + std::string(VouConsts::STD_PARAM_APP_CODE) + "=" +
           std::string(VouConsts::AppCodes::KVLEGENDS2) + "&" + std::string(VouConsts::STD_PARAM_COUPON_CODE) + "=" +
           Escape(couponCode);
}

}  // namespace

std::string VouClient::GetBaseUrl(std::string_view page, bool) {
    std::string url = VouConsts::SERVER_ADDRESS() + std::string(page);
    url += "?" + std::string(VouConsts::STD_PARAM_DEVICEID) + "=" + Escape(VouContext::DeviceId);
    url += "&" + std::string(VouConsts::STD_PARAM_DEVICE_TYPE) + "=" + Escape(VouContext::OsVersion);
    url += "&" + std::string(VouConsts::STD_PARAM_APPVERSION) + "=" + std::to_string(VouContext::AppVersionNumber);
    // The culture code comes from the settings file, which a restored backup can replace: it is escaped
    // like every other value, so that it can never add parameters of its own.
    url += "&" + std::string(VouConsts::STD_PARAM_LANGUAGE) + "=" + Escape(ZTContext::CurrentCulture);
    if (VouContext::IsPaidApp) url += "&" + std::string(VouConsts::STD_PARAM_PAIDAPP) + "=1";
    url += "&xxx=" + std::to_string(Clock::Now().ticks);
    return url;
}

HttpGetRequest::Options VouClient::RequestOptions() {
    // A UTF-8 character takes at most four bytes.
    return {15.0f, static_cast<std::size_t>(4 * VouConsts::MAX_RESPONSE_SIZE_STD)};
}

std::string VouClient::GetValidateCoupons(std::string_view couponCode) {
    return WithCoupon(VouConsts::PAGE_VALIDATE_COUPON, couponCode);
}

std::string VouClient::GetRedeemCoupons(std::string_view couponCode) {
    return WithCoupon(VouConsts::PAGE_REDEEM_COUPONS, couponCode);
}

}  // namespace kvl
