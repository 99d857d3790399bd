#include "services/coupons/VouContext.h"

#include "platform/services/SystemInfo.h"

namespace kvl {

namespace {

constexpr int kAppVersionNumber = 10014;

// The context is ready before the first request, as a static initialisation would leave it.
const bool kInitialised = [] {
    VouContext::Init();
    return true;
}();

}  // namespace

void VouContext::Init() {
    DeviceId = SystemInfo::deviceUniqueIdentifier();
    AppVersionNumber = kAppVersionNumber;
    OsVersion = SystemInfo::operatingSystem();
}

std::string VouContext::GetPropertiesString() {
    return "DeviceID=" + DeviceId + ",AppVersion=" + std::to_string(AppVersionNumber) + ",OsVersion=" + OsVersion;
}

}  // namespace kvl
