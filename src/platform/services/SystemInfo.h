#pragma once

#include <string>

namespace kvl {

// Facts about the device that online services are told.
class SystemInfo {
public:
    SystemInfo() = delete;

    /// A stable identifier of this device: a digest of the machine id (never the id itself), or a random
    /// identifier for the process when the machine has none.
    static const std::string& deviceUniqueIdentifier();
    /// The operating system's name and version, as in "Linux 6.1.0-18-amd64".
    static const std::string& operatingSystem();
};

}  // namespace kvl
