#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvl {

// A local stand-in of the platform's analytics service: every event is appended, with its typed
// parameters in order, as one JSON line to "kvl2analytics.jsonl" in the persistent data folder, as in
// {"event":"QuestStarted","params":{"KVL_QuestId":"UND_P01","KVL_HeroLevel":3}}.
class AnalyticsService {
public:
    AnalyticsService() = delete;

    /// One typed parameter of an event: an integer, a floating-point number or a text.
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    /// Whether the service's dependencies are available.
    enum class DependencyStatus { Available, Unavailable };

    // The service's standard events and parameters.
    static constexpr std::string_view EventAdImpression = "ad_impression";
    static constexpr std::string_view ParameterAdUnitName = "ad_unit_name";
    static constexpr std::string_view EventPurchase = "purchase";
    static constexpr std::string_view ParameterItemId = "item_id";
    static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view ParameterItemName = "item_name";

    /// The file the events go to.
    static constexpr std::string_view FileName = "kvl2analytics.jsonl";

    /// Checks the service's dependencies; the answer comes on a later frame ($KVL2_ANALYTICS "off":
    /// Unavailable).
    static void CheckDependencies(std::function<void(DependencyStatus)> answer);
    /// Appends an event with its parameters; throws when the file cannot be written.
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    /// Appends an event without parameters; throws when the file cannot be written.
    static void LogEvent(std::string_view name);
    /// The path of the events file in the current persistent data folder.
    static std::string FilePath();
};

}  // namespace kvl
