#pragma once

#include <string>

namespace kvl {

// The device facts sent with every coupon request.
class VouContext {
public:
    VouContext() = delete;

    static inline std::string DeviceId;
    static inline std::string OsVersion;
    static inline int AppVersionNumber = 0;
    static inline bool IsPaidApp = false;
    static inline bool IsLoaded = false;

    /// Fills the device id, the app version number and the operating system text.
    static void Init();
    /// "DeviceID=<id>,AppVersion=<number>,OsVersion=<os>".
    static std::string GetPropertiesString();
};

}  // namespace kvl
