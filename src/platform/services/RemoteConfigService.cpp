/*
 * Serves integer settings from one shared State that lives for the whole process. FetchConfigs
 * only counts the call and posts an answer; the file is read when ServiceDispatcher delivers that
 * answer. The delivered answer replaces the whole value map and then raises the event, so a
 * subscriber can call GetInt at once and see the new values.
 */
#include "platform/services/RemoteConfigService.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "platform/services/ServiceDispatcher.h"

namespace kvl {

namespace {

struct State {
    // The transparent comparator lets GetInt look up a string_view without building a std::string.
    std::map<std::string, int, std::less<>> values;
    int fetches = 0;
    Event<const RemoteConfigService::ConfigResponse&> fetchCompleted;
};

State& S() {
    static State state;
    return state;
}

// Reads the file into values; the origin it names, Remote when it names none; Default without a usable file.
RemoteConfigService::ConfigOrigin ReadFile(std::map<std::string, int, std::less<>>& values) {
    using Origin = RemoteConfigService::ConfigOrigin;
    const std::filesystem::path file =
        std::filesystem::path(Application::persistentDataPath()) / std::string(RemoteConfigService::FileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Origin::Default;
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the same path as a wrong root type.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object()) {
        Debug::LogError("The remote configuration '" + file.string() + "' is not a JSON object: defaults used");
        return Origin::Default;
    }
    Origin origin = Origin::Remote;
    for (const auto& [key, value] : parsed.items()) {
        if (key == "origin" && value.is_string()) {
            const std::string name = value.get<std::string>();
            origin = name == "cached" ? Origin::Cached : name == "default" ? Origin::Default : Origin::Remote;
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                   value.get<std::int64_t>() <= INT32_MAX) {
            // Values that are not whole numbers, such as 3.5, true or "7", are skipped without
            // ending the read.
            values[key] = value.get<int>();
        }
    }
    return origin;
}

}  // namespace

Event<const RemoteConfigService::ConfigResponse&>& RemoteConfigService::FetchCompleted() { return S().fetchCompleted; }

void RemoteConfigService::FetchConfigs(const UserAttributes&, const AppAttributes&) {
    ++S().fetches;
    ServiceDispatcher::Post(
        [] {
            // Filling a fresh map drops keys of the previous fetch that the file no longer holds;
            // without a usable file GetInt falls back to its defaults.
            std::map<std::string, int, std::less<>> values;
            ConfigResponse response{ReadFile(values)};
            S().values = std::move(values);
            S().fetchCompleted.Invoke(response);
        },
        0.2f);
}

int RemoteConfigService::GetInt(std::string_view key, int defaultValue) {
    auto it = S().values.find(key);
    return it == S().values.end() ? defaultValue : it->second;
}

int RemoteConfigService::FetchCount() { return S().fetches; }

void RemoteConfigService::Reset() {
    S().values.clear();
    S().fetches = 0;
    S().fetchCompleted.Clear();
}

}  // namespace kvl
