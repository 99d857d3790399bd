#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/object/Event.h"

namespace kvl {

// A local stand-in of the remote configuration service. A fetch answers on a later frame with the values of
// "kvl2remoteconfig.json" in the persistent data folder (an object of integer values, plus an optional
// "origin": "remote", "cached" or "default"); without the file, or with one that cannot be read, the answer
// is the default configuration, which holds no value.
class RemoteConfigService {
public:
    RemoteConfigService() = delete;

    /// Where the values of a fetch came from.
    enum class ConfigOrigin { Default, Cached, Remote };

    /// The answer of a fetch.
    struct ConfigResponse {
        ConfigOrigin requestOrigin = ConfigOrigin::Default;
    };

    /// The attributes a fetch passes (the stand-in ignores them).
    struct UserAttributes {};
    struct AppAttributes {};

    /// The file the values are read from.
    static constexpr std::string_view FileName = "kvl2remoteconfig.json";

    /// Raised on the main thread when a fetch has completed.
    static Event<const ConfigResponse&>& FetchCompleted();
    /// Fetches the configuration; FetchCompleted follows on a later frame.
    static void FetchConfigs(const UserAttributes& user, const AppAttributes& app);
    /// The integer under the key in the last fetched configuration, else the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// Number of fetches asked for since the last reset.
    static int FetchCount();
    /// Forgets the values, the count and every subscriber (a new process, in tests).
    static void Reset();
};

}  // namespace kvl
