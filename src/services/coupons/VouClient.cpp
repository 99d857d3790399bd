#include "services/coupons/VouClient.h"

#include "core/context/ZTContext.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "platform/libraries/HttpGetRequest.h"
#include "services/coupons/VouConsts.h"
#include "services/coupons/VouContext.h"

namespace kvl {

namespace {

std::string Escape(std::string_view value) { return HttpGetRequest::EscapeQueryValue(value); }

std::string WithCoupon(std::string_view page, std::string_view couponCode) {
    return VouClient::GetBaseUrl(page) + "&" + std::string(VouConsts::STD_PARAM_APP_CODE) + "=" +
           std::string(VouConsts::AppCodes::KVLEGENDS2) + "&" + std::string(VouConsts::STD_PARAM_COUPON_CODE) + "=" +
           Escape(couponCode);
}

}  // namespace

bool VouClient::IsServerAddressAllowed(std::string_view address) {
    std::string schemeHostPort, pathAndQuery;
    if (!HttpGetRequest::SplitUrl(address, schemeHostPort, pathAndQuery)) return false;
    // Credentials before the host would let the address name one host and reach another.
    if (schemeHostPort.find('@') != std::string::npos) return false;
    if (schemeHostPort.starts_with("https://")) return true;
    std::string_view host = std::string_view(schemeHostPort).substr(std::string_view("http://").size());
    if (host.starts_with("[::1]")) {
        host.remove_prefix(5);
    } else {
        std::size_t colon = host.find(':');
        std::string_view name = host.substr(0, colon);
        if (name != "127.0.0.1" && name != "localhost") return false;
        host.remove_prefix(name.size());
    }
    // Only a port may follow the loopback name.
    if (host.empty()) return true;
    if (host.front() != ':' || host.size() == 1) return false;
    for (char c : host.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

std::string VouClient::GetBaseUrl(std::string_view page, bool) {
    if (!IsServerAddressAllowed(VouConsts::SERVER_ADDRESS())) {
        // The address itself stays out of the log: it may carry credentials.
        Debug::LogError("The coupon server address is refused: it must be https, or http on the loopback address");
        return {};
    }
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
