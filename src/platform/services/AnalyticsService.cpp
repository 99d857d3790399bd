/*
 * Writes analytics events to a local file as JSON lines and answers the dependency check from an
 * environment variable. No state is kept between calls: each event works out the path, opens the
 * file, appends and closes it.
 */
#include "platform/services/AnalyticsService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "platform/services/ServiceDispatcher.h"

namespace kvl {

std::string AnalyticsService::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / FileName).string();
}

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    const char* setting = std::getenv("KVL2_ANALYTICS");
    // Settled at the call; a later change of the variable does not alter the posted answer.
    DependencyStatus status =
        setting && std::string_view(setting) == "off" ? DependencyStatus::Unavailable : DependencyStatus::Available;
    ServiceDispatcher::Post([answer = std::move(answer), status] {
        if (answer) answer(status);
    });
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    // An explicit object, so that an event without parameters writes {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    line["params"] = std::move(params);

    std::filesystem::path path = FilePath();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    // Flushed first because buffered output may fail only now; the check also catches a failed
    // open.
    out.flush();
    if (!out) throw std::runtime_error("cannot write the analytics file " + path.string());
}

void AnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

}  // namespace kvl
